/*
 * Installs the screen saver by copying its file into the system directory and starting Rundll32 on
 * the copy. Messages and the start go through the shell handed in, while the existence check and
 * the copy act directly on the paths in places. Each message that reports a problem or an earlier
 * install ends the run.
 */
#include "platform/win32/ScreenSaverSetup.h"

#include "platform/win32/SystemLibrary.h"

#include <shellapi.h>

namespace cv::platform::win32 {

namespace {

constexpr const wchar_t* SaverFile = L"Chronovital.scr";

} // namespace

TScreenSaverSetupPlaces DefaultScreenSaverSetupPlaces() {
    return {ProgramFolder() + L"\\" + SaverFile, SystemFolder()};
}

TScreenSaverSetupShell SystemShell() {
    return {[](HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags) {
                return MessageBoxW(owner, text.c_str(), caption.c_str(), flags);
            },
            [](HWND owner, const std::wstring& operation, const std::wstring& file, const std::wstring& parameters,
               const std::wstring& folder, int show) {
                ShellExecuteW(owner, operation.c_str(), file.c_str(), parameters.c_str(), folder.c_str(), show);
            }};
}

void InstallScreenSaver(const TScreenSaverSetupTexts& texts, HWND owner,
                        const TScreenSaverSetupPlaces& places, const TScreenSaverSetupShell& shell) {
    const std::wstring installed = places.SystemFolder + L"\\" + SaverFile;
    // Only the name is checked, not the content: a different saver file already there under this
    // name is neither compared nor replaced.
    if (GetFileAttributesW(installed.c_str()) != INVALID_FILE_ATTRIBUTES) {
        shell.Message(owner, texts.AlreadyInstalled, texts.Title, MB_OK);
        return;
    }
    if (shell.Message(owner, texts.Question, texts.QuestionCaption, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // FALSE permits overwriting, so a file that turned up while the question was open does not
    // make the copy fail.
    if (!CopyFileW(places.Source.c_str(), installed.c_str(), FALSE)) {
        shell.Message(owner, texts.CopyFailed, texts.Title, MB_OK);
        return;
    }
    // The installer is given the installed file's full path: a bare name would be looked for in
    // the installer's working directory only.
    shell.Execute(owner, L"open", L"Rundll32.exe", L"desk.cpl,InstallScreenSaver " + installed,
                  places.SystemFolder + L"\\", SW_SHOWNORMAL);
}

} // namespace cv::platform::win32

#pragma once
// The main program's "Screen saver" command on Windows: copies Chronovital.scr from beside the
// program into the system directory and starts the system's screen saver installer on it. The
// message boxes and the shell's "open" are handed in, so that tests answer and record them.
// Win32 and the standard library only.

#include <functional>
#include <string>

#include <windows.h>

namespace cv::platform::win32 {

struct TScreenSaverSetupPlaces {
    std::wstring Source;       // the saver beside the main program
    std::wstring SystemFolder; // where it is installed, without a closing backslash
};

// Chronovital.scr in the running program's folder, and the system directory.
TScreenSaverSetupPlaces DefaultScreenSaverSetupPlaces();

struct TScreenSaverSetupShell {
    // MessageBoxW: the answer (IDOK, IDYES, IDNO).
    std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT flags)> Message;
    // ShellExecuteW; the result is not looked at.
    std::function<void(HWND owner, const std::wstring& operation, const std::wstring& file,
                       const std::wstring& parameters, const std::wstring& folder, int show)>
        Execute;
};

// The system's message box and shell.
TScreenSaverSetupShell SystemShell();

// What the message boxes say, in the program's language: the caller's translations.
struct TScreenSaverSetupTexts {
    std::wstring Title; // the caption of the plain messages, as the main window's title
    std::wstring AlreadyInstalled;
    std::wstring Question;
    std::wstring QuestionCaption;
    std::wstring CopyFailed;
};

// In one pass: already installed → say so; otherwise ask, copy, start the installer.
void InstallScreenSaver(const TScreenSaverSetupTexts& texts, HWND owner,
                        const TScreenSaverSetupPlaces& places, const TScreenSaverSetupShell& shell);

} // namespace cv::platform::win32

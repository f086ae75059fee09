// The main program's installation of the screen saver on Windows, in folders of the test's own:
// the saver beside the program is copied into the system folder and the system's installer is
// started on the installed file; an installed saver, a "No" and a failed copy stop it with the
// messages in the language of the English setting.

#include "platform/win32/ScreenSaverSetup.h"
#include "platform/win32/SystemLibrary.h"

#include <doctest/doctest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace cv::platform::win32;

namespace {

// A program folder with the saver in it and an empty system folder, removed at the end.
class TFolders {
public:
    // GetTempPathW's result ends in a backslash, so the folder name is appended directly; the
    // process id in it keeps test programs running at the same time out of each other's folders.
    TFolders() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        Root = std::wstring(temp) + L"lumivara-setup-" + std::to_wstring(GetCurrentProcessId());
        Places.Source = Root + L"\\program\\Chronovital.scr";
        Places.SystemFolder = Root + L"\\system";
        CreateDirectoryW(Root.c_str(), nullptr);
        CreateDirectoryW((Root + L"\\program").c_str(), nullptr);
        CreateDirectoryW(Places.SystemFolder.c_str(), nullptr);
        // The unnamed stream is closed at the end of this statement, so the file is fully written
        // before a test copies it.
        std::ofstream(std::filesystem::path(Places.Source), std::ios::binary) << "the saver";
    }
    TFolders(const TFolders&) = delete;
    TFolders& operator=(const TFolders&) = delete;
    ~TFolders() {
        // RemoveDirectoryW takes only empty folders, so files go first, then the two subfolders,
        // then Root. A file that a test never made just makes its DeleteFileW fail, which is
        // ignored.
        DeleteFileW(Places.Source.c_str());
        DeleteFileW(Installed().c_str());
        RemoveDirectoryW((Root + L"\\program").c_str());
        RemoveDirectoryW(Places.SystemFolder.c_str());
        RemoveDirectoryW(Root.c_str());
    }
    std::wstring Installed() const { return Places.SystemFolder + L"\\Chronovital.scr"; }
    bool IsInstalled() const { return GetFileAttributesW(Installed().c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::wstring Root;
    TScreenSaverSetupPlaces Places;
};

// Filled by position in TShell::Calls, so the order of the fields matters.
struct TMessage {
    std::wstring Text;
    std::wstring Caption;
    UINT Flags = 0;
};

struct TExecution {
    std::wstring Operation, File, Parameters, Folder;
    int Show = 0;
};

// Answers the question as told and records every message and start.
struct TShell {
    explicit TShell(int answer) : Answer(answer) {}
    // The callbacks hold a pointer to this TShell, which must stay alive and in place while they
    // are in use.
    TScreenSaverSetupShell Calls() {
        return {[this](HWND, const std::wstring& text, const std::wstring& caption, UINT flags) {
                    Messages.push_back({text, caption, flags});
                    // Only a box with the MB_YESNO bit gets the test's answer; a plain message is
                    // answered with IDOK, as its single button would be.
                    return (flags & MB_YESNO) != 0 ? Answer : IDOK;
                },
                [this](HWND, const std::wstring& operation, const std::wstring& file, const std::wstring& parameters,
                       const std::wstring& folder, int show) {
                    Executions.push_back({operation, file, parameters, folder, show});
                }};
    }
    int Answer;
    std::vector<TMessage> Messages;
    std::vector<TExecution> Executions;
};

// Each text is different, so a recorded message shows which field it came from.
const TScreenSaverSetupTexts Texts{L"title", L"installed", L"install?", L"attention", L"copy failed"};

} // namespace

TEST_CASE("Yes copies the saver into the system folder and starts the installer on the installed file") {
    TFolders folders;
    TShell shell(IDYES);
    InstallScreenSaver(Texts, nullptr, folders.Places, shell.Calls());
    // The checks below index the first message, so a wrong count has to end the test here.
    REQUIRE(shell.Messages.size() == 1);
    CHECK(shell.Messages[0].Text == L"install?");
    CHECK(shell.Messages[0].Caption == L"attention");
    // MB_YESNO (4) plus MB_ICONQUESTION (32).
    CHECK(shell.Messages[0].Flags == 36u);
    CHECK(folders.IsInstalled());
    std::ifstream copied(std::filesystem::path(folders.Installed()), std::ios::binary);
    std::string content;
    std::getline(copied, content);
    CHECK(content == "the saver");
    REQUIRE(shell.Executions.size() == 1);
    const TExecution& e = shell.Executions[0];
    CHECK(e.Operation == L"open");
    CHECK(e.File == L"Rundll32.exe");
    // The path follows the entry point after one space and without quotes.
    CHECK(e.Parameters == L"desk.cpl,InstallScreenSaver " + folders.Installed());
    CHECK(e.Folder == folders.Places.SystemFolder + L"\\");
    CHECK(e.Show == SW_SHOWNORMAL);
}

TEST_CASE("an installed saver, No, and a failed copy stop with their messages") {
    struct TCase {
        const char* Name;
        bool Installed;
        bool SourceMissing;
        int Answer;
        std::vector<std::wstring> Texts;
    };
    // Each row lists the messages in order: a failed copy comes after a Yes, so its question is
    // recorded first and the error second.
    const std::vector<TCase> cases{
        {"installed", true, false, IDYES, {L"installed"}},
        {"No", false, false, IDNO, {L"install?"}},
        {"copy fails", false, true, IDYES, {L"install?", L"copy failed"}},
    };
    for (const TCase& c : cases) {
        CAPTURE(c.Name);
        TFolders folders;
        if (c.Installed)
            std::ofstream(std::filesystem::path(folders.Installed()), std::ios::binary) << "an older saver";
        // Without its source the copy fails, although the question was answered with Yes.
        if (c.SourceMissing)
            DeleteFileW(folders.Places.Source.c_str());
        TShell shell(c.Answer);
        InstallScreenSaver(Texts, nullptr, folders.Places, shell.Calls());
        std::vector<std::wstring> texts;
        for (const TMessage& m : shell.Messages)
            texts.push_back(m.Text);
        // Compares the whole sequence, so an extra, missing or reordered message fails too.
        CHECK(texts == c.Texts);
        // True only for the "No" row, whose one message is the question.
        if (!c.Installed && !c.SourceMissing)
            CHECK(shell.Messages[0].Caption == L"attention");
        // A plain message carries the program's title, as the main window does.
        if (c.Installed || c.SourceMissing)
            CHECK(shell.Messages.back().Caption == L"title");
        CHECK(shell.Executions.empty());
        // Only the saver placed beforehand may be there: neither a No nor a failed copy leaves a
        // file behind.
        CHECK(folders.IsInstalled() == c.Installed);
    }
}

TEST_CASE("the saver is taken from beside the program, wherever it was started, into the system directory") {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // Moves away from the program's folder, so that a source path built from the working directory
    // would fail the check below.
    REQUIRE(SetCurrentDirectoryW(temp));
    const TScreenSaverSetupPlaces places = DefaultScreenSaverSetupPlaces();
    CHECK(places.SystemFolder == system);
    CHECK(places.Source == ProgramFolder() + L"\\Chronovital.scr");
    // A search from position 0 backwards can match only at the start, so this tests a prefix and
    // lets the path go on after ".exe".
    CHECK(ProgramPath().rfind(ProgramFolder() + L"\\test_win32_screen_saver_setup.exe", 0) == 0);
}

// The compiled help beside the programs, opened through HTML Help at the page of each language:
// its window comes up with the file's title. (Wine's HTML Help shows no page without Gecko, so the
// window is looked for, not its page; the file's pages are checked by CompiledHelpContents.cmake.)

#include "platform/win32/HtmlHelp.h"
#include "platform/win32/SystemLibrary.h"

#include <doctest/doctest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <windows.h>

using namespace cv::platform::win32;

namespace {

constexpr const wchar_t* HelpTitle = L"Lumivara";

// The help window of this process with the given title, once it is there (at most a few seconds).
HWND WaitForWindow(const wchar_t* title) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        const HWND window = FindWindowW(nullptr, title);
        if (window != nullptr || std::chrono::steady_clock::now() > until)
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace

TEST_CASE("the compiled help opens in an HTML Help window at the page of either language") {
    const std::wstring help = ProgramFolder() + L"\\Chronovital.chm";
    REQUIRE(std::filesystem::is_regular_file(help));
    REQUIRE(FindWindowW(nullptr, HelpTitle) == nullptr);
    for (const wchar_t* page : {L"Chronovital.en.html", L"Chronovital.ru.html", L""}) {
        CAPTURE(std::filesystem::path(page).string());
        CHECK(OpenCompiledHelp(help, page));
        const HWND window = WaitForWindow(HelpTitle);
        REQUIRE(window != nullptr);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        CHECK(process == GetCurrentProcessId());
        // Closed as the user closes it, so that HTML Help lets go of the file.
        SendMessageW(window, WM_CLOSE, 0, 0);
        CHECK_FALSE(IsWindow(window));
    }
}

TEST_CASE("a help file that is not there opens no window") {
    const std::wstring missing = ProgramFolder() + L"\\Missing.chm";
    CHECK_FALSE(OpenCompiledHelp(missing, L"Chronovital.en.html"));
    CHECK(FindWindowW(nullptr, HelpTitle) == nullptr);
}

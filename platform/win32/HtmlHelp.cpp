#include "platform/win32/HtmlHelp.h"

#include <windows.h>

namespace cv::platform::win32 {

namespace {

// HtmlHelpW of hhctrl.ocx. Taken from the library at run time, so that the program needs no
// import library of HTML Help and still starts where the control is missing.
using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

// The help file carries no context map: a page is asked for by its name inside the file.
constexpr UINT HhDisplayTopic = 0x0000;

} // namespace

bool OpenCompiledHelp(const std::wstring& path, const std::wstring& page) {
    // The help window runs inside this process, so the library stays loaded until the end. It is
    // taken from the system directory only: a hhctrl.ocx beside the help file is never loaded.
    const HMODULE library = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr)
        return false;
    const FARPROC address = GetProcAddress(library, "HtmlHelpW");
    if (address == nullptr)
        return false;
    // Through a plain function pointer type, which every other function pointer converts from.
    const auto htmlHelp = reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void (*)()>(address));
    // HTML Help's own address of a page inside a compiled file: "file.chm::/page.html".
    const std::wstring topic = page.empty() ? path : path + L"::/" + page;
    return htmlHelp(nullptr, topic.c_str(), HhDisplayTopic, 0) != nullptr;
}

} // namespace cv::platform::win32

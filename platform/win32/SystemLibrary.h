#pragma once
// Libraries of the system loaded at run time from the system directory alone: a DLL of the same
// name planted beside the program or in the working directory is never loaded. Win32 and the
// standard library only.

#include <string>

#include <windows.h>

namespace cv::platform::win32 {

class TSystemLibrary {
public:
    // name: a file name without a folder ("MPR.DLL").
    explicit TSystemLibrary(const wchar_t* name);
    TSystemLibrary(const TSystemLibrary&) = delete;
    TSystemLibrary& operator=(const TSystemLibrary&) = delete;
    ~TSystemLibrary();

    bool IsLoaded() const { return Module != nullptr; }
    // The export as a function of type F; null when the library or the export is missing.
    template <typename F> F Function(const char* name) const {
        // Through a plain function pointer type, which every other function pointer converts from.
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(Address(name)));
    }

private:
    FARPROC Address(const char* name) const;
    HMODULE Module = nullptr;
};

// The system directory as the system names it ("C:\Windows\system32"), without a closing backslash.
std::wstring SystemFolder();
// The folder of the running program's file, without a closing backslash.
std::wstring ProgramFolder();
// The full path of the running program's file.
std::wstring ProgramPath();

} // namespace cv::platform::win32

/*
 * Keeps a system library loaded for the lifetime of an object, and finds the system's and the
 * program's folders. A function taken from the object must not be called after the object is gone,
 * because the destructor releases the library. The path functions enlarge their buffer until the
 * text fits and return an empty string on failure.
 */
#include "platform/win32/SystemLibrary.h"

#include <vector>

namespace cv::platform::win32 {

TSystemLibrary::TSystemLibrary(const wchar_t* name)
    : Module(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

TSystemLibrary::~TSystemLibrary() {
    if (Module != nullptr)
        FreeLibrary(Module);
}

FARPROC TSystemLibrary::Address(const char* name) const {
    return Module != nullptr ? GetProcAddress(Module, name) : nullptr;
}

std::wstring SystemFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const UINT length = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
        if (length == 0)
            return {};
        // On success the length leaves out the closing zero; when the buffer is too small it is
        // the size needed, so it is not below the buffer's size.
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        buffer.resize(length + 1);
    }
}

std::wstring ProgramPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::wstring(buffer.data(), length);
        // A path that does not fit is cut and the needed length is not told, so the buffer
        // doubles: 260, 520, 1040.
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring ProgramFolder() {
    const std::wstring path = ProgramPath();
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

} // namespace cv::platform::win32

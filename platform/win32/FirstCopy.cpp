#include "platform/win32/FirstCopy.h"

#include <windows.h>

namespace cv::platform::win32 {

TFirstCopy::TFirstCopy(const std::wstring& program) {
    const std::wstring name = L"Local\\org.lumivara." + program;
    // The event first: a later copy that finds the mutex always finds the event too, and a signal
    // given before the first copy waits stays set until it does.
    Event = CreateEventW(nullptr, FALSE, FALSE, (name + L".show").c_str());
    Mutex = CreateMutexW(nullptr, FALSE, (name + L".running").c_str());
    First = Mutex == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

TFirstCopy::~TFirstCopy() {
    if (Mutex != nullptr)
        CloseHandle(Mutex);
    if (Event != nullptr)
        CloseHandle(Event);
}

void TFirstCopy::AskToShow() const {
    if (Event == nullptr)
        return;
    AllowSetForegroundWindow(ASFW_ANY);
    SetEvent(Event);
}

} // namespace cv::platform::win32

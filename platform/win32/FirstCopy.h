#pragma once
// One running copy per user on Windows: the first copy holds a named mutex in the user's session
// (Local\), and a later copy signals a named event that the first one waits on to bring its window
// forward. The system closes both handles of a copy that ends, even one that crashed, so nothing
// is ever left behind. Win32 and the standard library only.

#include <string>

namespace cv::platform::win32 {

class TFirstCopy {
public:
    // program: a name of the program's own ("Chronovital").
    explicit TFirstCopy(const std::wstring& program);
    TFirstCopy(const TFirstCopy&) = delete;
    TFirstCopy& operator=(const TFirstCopy&) = delete;
    ~TFirstCopy();

    // True when no other copy held the mutex when this one was made (also where the mutex could
    // not be made at all: the program then runs as a copy of its own).
    bool IsFirst() const { return First; }
    // The event a later copy signals (a HANDLE; auto-reset): what the first copy waits on. Null
    // where it could not be made.
    void* ShowEvent() const { return Event; }
    // From a later copy: lets the first copy take the foreground, which a program in the
    // background may not, and signals its event.
    void AskToShow() const;

private:
    void* Mutex = nullptr;
    void* Event = nullptr;
    bool First = true;
};

} // namespace cv::platform::win32

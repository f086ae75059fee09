#pragma once
// A POSIX file descriptor that closes itself: one owner, which may hand it on.

#include <unistd.h>

#include <utility>

namespace cv::platform {

class TDescriptor {
public:
    explicit TDescriptor(int fd = -1) : Fd(fd) {}
    TDescriptor(TDescriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
    TDescriptor& operator=(TDescriptor&&) = delete;
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() { Close(); }

    int Get() const { return Fd; }
    explicit operator bool() const { return Fd >= 0; }

    // close()'s result, 0 when there was nothing to close.
    int Close() {
        const int result = Fd >= 0 ? ::close(Fd) : 0;
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

} // namespace cv::platform

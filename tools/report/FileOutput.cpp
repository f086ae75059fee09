/*
 * Writes text to a stdio stream and remembers the first failure with its errno, after which Write
 * and Finish return false without touching the stream.
 */
#include "tools/report/FileOutput.h"

#include <cerrno>
#include <cstring>

namespace cv::report {

bool TFileOutput::Failed() {
    if (!Broken) {
        Broken = true;
        Error = errno;
    }
    return false;
}

bool TFileOutput::Write(std::string_view text) {
    if (Broken)
        return false;
    // Cleared so that an older error is not reported as this write's reason; if it stays 0,
    // Failure says "write error".
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), File) != text.size())
        return Failed();
    return true;
}

bool TFileOutput::Finish() {
    if (Broken)
        return false;
    errno = 0;
    // A stream may have failed in a write that reported no error itself.
    if (std::fflush(File) != 0 || std::ferror(File) != 0)
        return Failed();
    return true;
}

std::string TFileOutput::Failure() const {
    if (!Broken || Error == EPIPE)
        return {};
    return Error != 0 ? std::strerror(Error) : "write error";
}

} // namespace cv::report

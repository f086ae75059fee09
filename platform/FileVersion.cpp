#include "platform/FileVersion.h"

// Windows reads the file's version resource (win32/FileVersion.cpp).
#ifndef _WIN32

#include "LumivaraVersion.h"

#include <string_view>

namespace cv::platform {

std::optional<std::string> FileVersion(const std::filesystem::path& /*file*/) {
    constexpr std::string_view built = LUMIVARA_VERSION;
    if (built.empty())
        return std::nullopt;
    return std::string(built);
}

} // namespace cv::platform

#endif

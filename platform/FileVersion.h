#pragma once
// The version of a program file, for the about window. No Qt: the Windows side reads the file's
// version resource with Win32 calls alone.

#include <filesystem>
#include <optional>
#include <string>

namespace cv::platform {

// "major.minor.release.build" of the file version (not the product version) in the file's
// version resource on Windows: "2.0.0.1". Elsewhere program files carry no version, and the
// answer is the version this program was built as. Nothing when there is none.
std::optional<std::string> FileVersion(const std::filesystem::path& file);

} // namespace cv::platform

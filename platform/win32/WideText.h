#pragma once
// UTF-8, the programs' own text, to and from the UTF-16 of the Win32 calls. Win32 and the standard
// library only.

#include <string>
#include <string_view>

namespace cv::platform::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

} // namespace cv::platform::win32

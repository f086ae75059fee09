#pragma once
// HTML Help, the viewer of compiled help files (.chm) that comes with Windows. Win32 and the
// standard library only.

#include <string>

namespace cv::platform::win32 {

// Shows the default topic of the compiled help file at path (a full native path) in an HTML Help
// window without an owner. False when HTML Help is missing or cannot open the file.
bool OpenCompiledHelp(const std::wstring& path);

} // namespace cv::platform::win32

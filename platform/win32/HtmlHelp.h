#pragma once
// HTML Help, the viewer of compiled help files (.chm) that comes with Windows. Win32 and the
// standard library only.

#include <string>

namespace cv::platform::win32 {

// Shows the page of the compiled help file at path (a full native path), the file's default
// topic when page is empty, in an HTML Help window without an owner. page is a file inside the
// help file ("Chronovital.en.html"). False when HTML Help is missing or cannot open the file.
bool OpenCompiledHelp(const std::wstring& path, const std::wstring& page = {});

} // namespace cv::platform::win32

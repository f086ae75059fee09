#pragma once
// Chronovital.scr on Windows: reads the settings from the registry and runs the mode that the
// screen saver command line asks for.

#include <string>
#include <vector>

#include <windows.h>

namespace cv::saver {

// arguments: without the program's own name, UTF-8. The program's exit code.
int RunSaver(HINSTANCE instance, const std::vector<std::string>& arguments);

// A window handle as the command line gives it: decimal, with an optional leading "-"; 0 when it
// is missing, empty or not a number.
HWND WindowArgument(const std::string& text);

} // namespace cv::saver

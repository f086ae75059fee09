#pragma once
// Whether the programs have a window system to show their windows on. Without one the toolkit
// aborts with a message about reinstalling, which tells the user nothing; the programs check first
// and say what is missing.

#include <string>
#include <string_view>

namespace cv::platform {

// True where windows can be shown: always on Windows; elsewhere when DISPLAY or WAYLAND_DISPLAY
// names a display, or when a window system was chosen by hand (QT_QPA_PLATFORM, -platform), which
// is then the toolkit's to answer for. args are main()'s.
bool HasGraphicalDesktop(int argc, const char* const* argv);

// The line (without its line break) for standard error when there is none.
std::string NoGraphicalDesktopMessage(std::string_view program);

} // namespace cv::platform

/*
 * Judges by environment variables first and the arguments after, without trying to connect to a
 * display, and words the message for a negative answer.
 */
#include "platform/GraphicalDesktop.h"

#include <cstdlib>
#include <cstring>

namespace cv::platform {

#ifndef _WIN32
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to empty text counts as unset, so DISPLAY= alone names no display.
    return value != nullptr && *value != '\0';
}

} // namespace
#endif

bool HasGraphicalDesktop(int argc, const char* const* argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return true;
#else
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"))
        return true;
    // Starts at 1 because argv[0] is the program's name; the value after the switch is not looked
    // at.
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "-platform") == 0 || std::strcmp(argv[k], "--platform") == 0)
            return true;
    return false;
#endif
}

std::string NoGraphicalDesktopMessage(std::string_view program) {
    return std::string(program) +
           ": a graphical desktop is needed to show this program's windows, and none was found "
           "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

} // namespace cv::platform

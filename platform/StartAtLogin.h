#pragma once
// Starting a program when the user logs in, the way the desktop itself does it: on freedesktop
// desktops an autostart entry in the user's configuration folder, on Windows a value of the
// user's Run key. Whether the program starts is asked of the system each time, never remembered
// by us, so that a change made elsewhere (the desktop's own settings, another copy of the
// program) is seen.

#include <filesystem>
#include <string>

namespace cv::platform {

struct TLoginItem {
    // The autostart entry's file name without ".desktop" (and its icon's name).
    std::string Id;
    // The name the desktop shows; the name of the Run key's value on Windows.
    std::string Name;
    std::string Comment;
    // The program to start, an absolute path, and the one argument it is started with.
    std::filesystem::path Program;
    std::string Argument;
};

// True when the system will start the item at the next login.
bool IsStartAtLogin(const TLoginItem& item);

// Makes the system start the item at login, or no longer. Returns an empty text on success, else
// what went wrong, in the system's words. A failure leaves the old state as it was.
std::string SetStartAtLogin(const TLoginItem& item, bool enabled);

} // namespace cv::platform

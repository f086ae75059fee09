#pragma once
// The ways XScreenSaver names the window a screen saver draws into: the environment variable
// XSCREENSAVER_WINDOW (set for every saver it runs, also in its settings' preview), "-root" (the
// root window, when the variable is not set) and "-window-id ID". A run with such a window draws
// into it until it is ended; XScreenSaver owns the input, the pointer and the passwords there.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::saver {

struct THackTarget {
    // Empty: the root window.
    std::optional<std::uint64_t> Window;
    friend bool operator==(const THackTarget&, const THackTarget&) = default;
};

struct THackOptions {
    std::optional<THackTarget> Target; // none: the Windows command line decides
    std::string Error;                 // a window id that is not one
};

// A window id as X programs write it: decimal, or hexadecimal after "0x".
std::optional<std::uint64_t> ParseWindowId(std::string_view text);

// arguments without the program's name; environmentWindow is XSCREENSAVER_WINDOW when it is set.
// The variable counts when the command line is empty or holds "-root": the Windows letters
// ("/c", "/p ID") keep their meaning in a shell started from inside XScreenSaver.
THackOptions FindHackTarget(const std::vector<std::string>& arguments,
                            const std::optional<std::string>& environmentWindow);

} // namespace cv::saver

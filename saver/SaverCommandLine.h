#pragma once
// Which mode a start of the screen saver runs, from the Windows screen saver command line: one
// letter, taken from the first argument alone when it is one character long and from its second
// character otherwise, so that s, /s, -s and /c:4711 all say what they mean.

#include <string>
#include <vector>

namespace cv::saver {

enum class TSaverMode {
    None,       // an unknown letter or an empty first argument: the program ends at once
    FullScreen, // "S", and no argument at all
    Preview,    // "P": the picture inside a window of the caller's
    Settings,   // "C": the settings dialog
    Password,   // "A": the change of the screen saver password
};

struct TSaverCommand {
    TSaverMode Mode = TSaverMode::None;
    // The window handle of "P" and "A" as the caller wrote it; empty when it is missing.
    std::string Window;
    friend bool operator==(const TSaverCommand&, const TSaverCommand&) = default;
};

// arguments: the program's arguments without the program's own name.
TSaverCommand SelectSaverMode(const std::vector<std::string>& arguments);

} // namespace cv::saver

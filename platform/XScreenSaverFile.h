#pragma once
// XScreenSaver's settings text: the user's ~/.xscreensaver, or the system's app-defaults file
// that holds the defaults. Both are X resource texts: "name: value" lines, a value running on
// over the next line while a line ends with a backslash, comments starting with "#" or "!". The
// "programs" value lists the screen savers, one a line (each ending in "\n"):
//
//   [-] [visual:] ["Pretty name"] command arguments
//
// with "-" for a saver that is not chosen at random. Adding a saver to the user's text changes
// only what it must: one line is added to the list (and the last line of the list may get the
// separator and backslash that join it to the new one), and "mode" and "selected" are set;
// every other line, comment and setting stays as it was, byte for byte. Plain C++: the main
// program and the tests use it alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::platform {

struct TXScreenSaverEntry {
    bool Enabled = true;
    std::string Visual;
    std::string Name;
    std::string Command;
    friend bool operator==(const TXScreenSaverEntry&, const TXScreenSaverEntry&) = default;
};

// The entries of the "programs" value, in order; none when the text has no such value. The
// app-defaults file's names ("*programs") count as well.
std::vector<TXScreenSaverEntry> XScreenSaverPrograms(std::string_view settings);

// The program a command starts: its first word, with the shell's quoting taken off.
std::string CommandProgram(std::string_view command);

// The command as a shell reads it: the program quoted where it has to be (in single quotes, or in
// double quotes when it holds an apostrophe), then the arguments.
std::string ShellCommand(std::string_view program, std::string_view arguments);

struct TXScreenSaverEdit {
    bool AlreadyPresent = false; // an entry already starts this program; nothing was changed
    std::string Text;            // the new settings text
    int Selected = -1;           // the new entry's place in the list
};

// Adds an entry that runs program with arguments to the user's settings text and makes it the
// only saver shown ("mode: one", "selected: its place"). Without a user text, or with one that
// has no "programs" value, the list starts from the system's defaults (systemDefaults, the
// app-defaults text; may be empty), so that the other savers stay.
TXScreenSaverEdit AddXScreenSaverProgram(const std::optional<std::string>& user,
                                         std::string_view systemDefaults, std::string_view program,
                                         std::string_view arguments, std::string_view prettyName);

} // namespace cv::platform

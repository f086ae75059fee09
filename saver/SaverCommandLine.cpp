/*
 * Turns the first argument into a mode through a single letter and, for the two modes that work
 * with a window, passes the second argument on as unparsed text.
 */
#include "saver/SaverCommandLine.h"

namespace cv::saver {

namespace {

// Compared by hand: the C library's toupper follows the process's locale.
TSaverMode ModeOfLetter(char letter) {
    switch (letter) {
    case 'S':
    case 's':
        return TSaverMode::FullScreen;
    case 'P':
    case 'p':
        return TSaverMode::Preview;
    case 'C':
    case 'c':
        return TSaverMode::Settings;
    case 'A':
    case 'a':
        return TSaverMode::Password;
    default:
        return TSaverMode::None;
    }
}

} // namespace

TSaverCommand SelectSaverMode(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return {TSaverMode::FullScreen, {}};
    const std::string& first = arguments.front();
    if (first.empty())
        return {};
    // The empty argument has returned above, so first[0] exists, and from two characters on
    // first[1] does too. "/c:4711" gives 'c'; "settings" gives 'e' and thus None.
    const char letter = first.size() == 1 ? first[0] : first[1];
    TSaverCommand command{ModeOfLetter(letter), {}};
    if ((command.Mode == TSaverMode::Preview || command.Mode == TSaverMode::Password) &&
        arguments.size() >= 2)
        command.Window = arguments[1];
    return command;
}

} // namespace cv::saver

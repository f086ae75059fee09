// The screen saver's command line, and the window that XScreenSaver names for it. The input's
// fields between NUL bytes are the arguments; when the first byte is odd, the first field is the
// XSCREENSAVER_WINDOW variable instead.

#include "FuzzCheck.h"
#include "saver/SaverCommandLine.h"
#include "saver/qt/HackTarget.h"

#include <string>

using cv::fuzz::Expect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::vector<std::string> arguments = cv::fuzz::Fields(cv::fuzz::Bytes(data + 1, size - 1));
    std::optional<std::string> environmentWindow;
    if ((data[0] & 1) != 0) {
        environmentWindow = arguments.front();
        arguments.erase(arguments.begin());
    } else if (arguments.size() == 1 && arguments.front().empty()) {
        arguments.clear(); // no arguments at all
    }

    using cv::saver::TSaverMode;
    const cv::saver::TSaverCommand command = cv::saver::SelectSaverMode(arguments);
    if (arguments.empty())
        Expect(command.Mode == TSaverMode::FullScreen, "no arguments: full screen");
    if (command.Mode != TSaverMode::Preview && command.Mode != TSaverMode::Password)
        Expect(command.Window.empty(), "only a preview or a password change is handed a window");

    const cv::saver::THackOptions hack = cv::saver::FindHackTarget(arguments, environmentWindow);
    Expect(!(hack.Target && !hack.Error.empty()), "a window or an error, never both");

    for (const std::string& field : arguments) {
        if (const std::optional<std::uint64_t> id = cv::saver::ParseWindowId(field)) {
            char hex[24];
            std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(*id));
            Expect(cv::saver::ParseWindowId(hex) == id, "a window id written in hexadecimal reads back the same");
        }
    }
    return 0;
}

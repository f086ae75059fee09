// The editor of XScreenSaver's settings (~/.xscreensaver and the system's defaults) on any text.
// Fields between NUL bytes: the user's text, the system's defaults, the program's path; when the
// first byte is odd the user has no file at all. Adding the saver keeps every saver listed before
// it, lists the new one where it says, and a second addition finds it already there.

#include "FuzzCheck.h"
#include "platform/XScreenSaverFile.h"

#include <algorithm>

using cv::fuzz::Expect;
using cv::platform::TXScreenSaverEntry;

namespace {

// A path as a file system gives it: no control characters, which no settings line can hold.
bool IsPlausiblePath(std::string_view path) {
    return !path.empty() && std::none_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::vector<std::string> fields = cv::fuzz::Fields(cv::fuzz::Bytes(data + 1, size - 1));
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    std::optional<std::string> user;
    if ((data[0] & 1) == 0)
        user = fields[0];
    const std::string& systemDefaults = fields[1];
    const std::string& program = fields[2];

    const std::vector<TXScreenSaverEntry> before = cv::platform::XScreenSaverPrograms(user.value_or(std::string()));
    const std::vector<TXScreenSaverEntry> defaults = cv::platform::XScreenSaverPrograms(systemDefaults);
    static_cast<void>(cv::platform::CommandProgram(program));

    const cv::platform::TXScreenSaverEdit edit =
        cv::platform::AddXScreenSaverProgram(user, systemDefaults, program, "-root", "Chronovital");
    if (edit.AlreadyPresent) {
        Expect(user && edit.Text == *user, "a saver already listed leaves the text as it was");
        return 0;
    }
    if (!IsPlausiblePath(program))
        return 0;

    Expect(cv::platform::CommandProgram(cv::platform::ShellCommand(program, "-root")) == program,
           "the command starts the program");
    const std::vector<TXScreenSaverEntry> after = cv::platform::XScreenSaverPrograms(edit.Text);
    Expect(edit.Selected >= 0 && static_cast<std::size_t>(edit.Selected) + 1 == after.size(),
           "the new saver ends the list");
    const TXScreenSaverEntry& added = after.back();
    Expect(added.Enabled && added.Name == "Chronovital" && cv::platform::CommandProgram(added.Command) == program,
           "the listed saver is the one added");
    // The list it joins: the user's own, or the system's when the user has none.
    const auto startsWith = [&after](const std::vector<TXScreenSaverEntry>& list) {
        return list.size() + 1 == after.size() && std::equal(list.begin(), list.end(), after.begin());
    };
    Expect(startsWith(before) || (before.empty() && startsWith(defaults)),
           "every saver listed before stays listed, in its place");
    Expect(cv::platform::AddXScreenSaverProgram(edit.Text, systemDefaults, program, "-root", "Chronovital")
               .AlreadyPresent,
           "a second addition finds the saver listed");
    return 0;
}

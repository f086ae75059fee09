#include "saver/qt/HackTarget.h"

#include <algorithm>

namespace cv::saver {

namespace {

bool Is(const std::string& argument, std::string_view option) {
    // XScreenSaver writes its options with one dash or two.
    std::string_view a = argument;
    if (a.starts_with("--"))
        a.remove_prefix(1);
    return a == option;
}

} // namespace

std::optional<std::uint64_t> ParseWindowId(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t id = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        if (id > (UINT64_MAX - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
            return std::nullopt;
        id = id * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    return id;
}

THackOptions FindHackTarget(const std::vector<std::string>& arguments,
                            const std::optional<std::string>& environmentWindow) {
    THackOptions options;
    const auto windowId = std::find_if(arguments.begin(), arguments.end(),
                                       [](const std::string& a) { return Is(a, "-window-id"); });
    if (windowId != arguments.end()) {
        const std::string text = windowId + 1 != arguments.end() ? *(windowId + 1) : std::string();
        if (const auto id = ParseWindowId(text))
            options.Target = THackTarget{*id};
        else
            options.Error =
                "-window-id needs a window id (decimal, or hexadecimal after 0x), not \"" + text + "\"";
        return options;
    }
    const bool root =
        std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) { return Is(a, "-root"); });
    if (environmentWindow && (arguments.empty() || root)) {
        if (const auto id = ParseWindowId(*environmentWindow))
            options.Target = THackTarget{*id};
        else
            options.Error = "XSCREENSAVER_WINDOW is not a window id: \"" + *environmentWindow + "\"";
        return options;
    }
    if (root)
        options.Target = THackTarget{};
    return options;
}

} // namespace cv::saver

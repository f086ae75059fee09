#include "platform/StartAtLogin.h"

#include "platform/FileAccess.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sstream>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

// The freedesktop autostart: <config>/autostart/<id>.desktop, where <config> is the user's
// folder ($XDG_CONFIG_HOME, else ~/.config) and then the system's ($XDG_CONFIG_DIRS, else
// /etc/xdg). An entry of the user's hides one of the same name in a system folder, and an entry
// with Hidden=true starts nothing.

namespace cv::platform {

namespace {

namespace fs = std::filesystem;

// Far more than any entry we or a desktop write; something bigger is not an autostart entry.
constexpr std::uintmax_t MaxEntrySize = 64 * 1024;

std::string SystemError(int error) { return std::error_code(error, std::generic_category()).message(); }

// Only absolute paths count; a relative one in the environment is ignored, as the base
// directory rules say.
std::vector<fs::path> AbsolutePaths(const char* list) {
    std::vector<fs::path> paths;
    if (list == nullptr)
        return paths;
    std::stringstream items{std::string(list)};
    std::string item;
    while (std::getline(items, item, ':'))
        if (!item.empty() && fs::path(item).is_absolute())
            paths.emplace_back(item);
    return paths;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && fs::path(home).is_absolute())
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return "/";
}

fs::path UserAutostartFolder() {
    const std::vector<fs::path> config = AbsolutePaths(std::getenv("XDG_CONFIG_HOME"));
    return (config.empty() ? HomeFolder() / ".config" : config.front()) / "autostart";
}

std::vector<fs::path> SystemAutostartFolders() {
    std::vector<fs::path> folders = AbsolutePaths(std::getenv("XDG_CONFIG_DIRS"));
    if (folders.empty())
        folders.emplace_back("/etc/xdg");
    for (fs::path& folder : folders)
        folder /= "autostart";
    return folders;
}

std::string EntryName(const TLoginItem& item) { return item.Id + ".desktop"; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Whether an entry's text starts its program: not when it says Hidden=true, nor when GNOME's own
// switch is off.
bool EntryStarts(const std::string& text) {
    std::stringstream lines(text);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        const std::string_view l = Trimmed(line);
        if (l.empty() || l.front() == '#')
            continue;
        if (l.front() == '[') {
            inEntry = l == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = l.find('=');
        if (!inEntry || equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(l.substr(0, equals));
        const std::string_view value = Trimmed(l.substr(equals + 1));
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

// The entry that decides: the user's, else the first system folder's that has one.
struct TFoundEntry {
    bool Found = false;
    bool Starts = false;
};

TFoundEntry FindEntry(const TLoginItem& item, bool systemOnly) {
    std::vector<fs::path> folders;
    if (!systemOnly)
        folders.push_back(UserAutostartFolder());
    for (const fs::path& folder : SystemAutostartFolders())
        folders.push_back(folder);
    for (const fs::path& folder : folders) {
        const TFileBytes entry = ReadRegularFile(folder / EntryName(item), MaxEntrySize);
        if (entry.Status == TReadStatus::Read)
            return {true, EntryStarts(entry.Bytes)};
    }
    return {};
}

// A string value of a desktop entry: backslashes and line breaks escaped.
std::string StringValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else if (c == '\t')
            value += "\\t";
        else
            value += c;
    }
    return value;
}

// One argument of the Exec key: quoted when it holds a character the key reserves, with ", `, $
// and \ escaped inside the quotes; a literal % is doubled.
std::string ExecArgument(std::string_view argument) {
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    const bool quote = argument.empty() || argument.find_first_of(Reserved) != std::string_view::npos;
    if (quote)
        quoted += '"';
    for (const char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            quoted += '\\';
        quoted += c;
        if (c == '%')
            quoted += '%';
    }
    if (quote)
        quoted += '"';
    return quoted;
}

std::string EntryText(const TLoginItem& item, bool hidden) {
    std::string exec = ExecArgument(item.Program.string());
    if (!item.Argument.empty())
        exec += ' ' + ExecArgument(item.Argument);
    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + StringValue(item.Name) + '\n';
    if (!item.Comment.empty())
        text += "Comment=" + StringValue(item.Comment) + '\n';
    text += "Exec=" + StringValue(exec) + '\n';
    text += "Icon=" + StringValue(item.Id) + '\n';
    text += "Terminal=false\n";
    text += hidden ? "Hidden=true\n" : "X-GNOME-Autostart-enabled=true\n";
    return text;
}

std::string Remove(const fs::path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        return file.string() + ": " + SystemError(errno);
    return {};
}

} // namespace

bool IsStartAtLogin(const TLoginItem& item) {
    const TFoundEntry entry = FindEntry(item, false);
    return entry.Found && entry.Starts;
}

std::string SetStartAtLogin(const TLoginItem& item, bool enabled) {
    if (item.Program.string().find_first_of("\n\r") != std::string::npos)
        return item.Program.string() + ": a path with a line break cannot be started at login";
    // Replaced whole: a desktop starting meanwhile reads the old entry or the new one, never half.
    const fs::path userEntry = UserAutostartFolder() / EntryName(item);
    if (enabled)
        return ReplaceFileContents(userEntry, EntryText(item, false));
    // An entry the system gives every user is turned off by one of the user's own that hides it.
    if (const TFoundEntry system = FindEntry(item, true); system.Found && system.Starts)
        return ReplaceFileContents(userEntry, EntryText(item, true));
    return Remove(userEntry);
}

} // namespace cv::platform

#include "platform/XScreenSaverFile.h"

#include <algorithm>

namespace cv::platform {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A line that goes on in the next one: it ends with a backslash (before a carriage return of a
// file written on Windows).
bool Continues(std::string_view line) {
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return !line.empty() && line.back() == '\\';
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, bool finalNewline) {
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        text += lines[k];
        if (k + 1 < lines.size() || finalNewline)
            text += '\n';
    }
    return text;
}

// One "name: value" setting over the lines First to Last.
struct TResource {
    std::string Name;
    std::size_t First = 0;
    std::size_t Last = 0;
    std::string Value; // the lines joined, with the escapes taken off
};

// "*programs", "XScreenSaver.programs" and "XScreenSaver*programs" all name "programs".
std::string ResourceName(std::string_view key) {
    key = Trimmed(key);
    while (!key.empty() && key.front() == '*')
        key.remove_prefix(1);
    for (const std::string_view prefix :
         {std::string_view("XScreenSaver."), std::string_view("XScreenSaver*")})
        if (key.starts_with(prefix))
            key.remove_prefix(prefix.size());
    return std::string(key);
}

// A backslash escapes the character after it, so an odd number of them at the end of a text leaves
// the last one waiting for a character.
bool EndsInLoneBackslash(std::string_view s) {
    std::size_t backslashes = 0;
    while (backslashes < s.size() && s[s.size() - 1 - backslashes] == '\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

// Trimmed, but a blank after a backslash is an escaped one that belongs to the text: a value that
// ends in a backslash and a blank keeps its blank, so it reads the same whatever is appended to it.
std::string_view TrimmedEscaped(std::string_view s) {
    const std::string_view trimmed = Trimmed(s);
    const auto start = static_cast<std::size_t>(trimmed.data() - s.data());
    // Only a blank or a tab: a carriage return is the line's end as a Windows editor wrote it.
    const std::size_t next = start + trimmed.size();
    const bool escapedBlank = EndsInLoneBackslash(trimmed) && next < s.size() && (s[next] == ' ' || s[next] == '\t');
    return s.substr(start, trimmed.size() + (escapedBlank ? 1 : 0));
}

std::string Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t k = 0; k < value.size(); ++k) {
        if (value[k] != '\\' || k + 1 == value.size()) {
            out += value[k];
            continue;
        }
        const char next = value[++k];
        out += next == 'n' ? '\n' : next;
    }
    return out;
}

std::vector<TResource> Resources(const std::vector<std::string>& lines) {
    std::vector<TResource> resources;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::size_t first = k;
        std::string logical;
        for (;; ++k) {
            std::string_view line = lines[k];
            if (Continues(line) && k + 1 < lines.size()) {
                while (line.back() == '\r')
                    line.remove_suffix(1);
                logical += line.substr(0, line.size() - 1);
                continue;
            }
            logical += line;
            break;
        }
        const std::string_view content = TrimmedEscaped(logical);
        if (content.empty() || content.front() == '#' || content.front() == '!')
            continue;
        const std::size_t colon = content.find(':');
        if (colon == std::string_view::npos)
            continue;
        resources.push_back(
            {ResourceName(content.substr(0, colon)), first, k, Unescaped(content.substr(colon + 1))});
    }
    return resources;
}

const TResource* Find(const std::vector<TResource>& resources, std::string_view name) {
    const auto found = std::find_if(resources.rbegin(), resources.rend(),
                                    [&](const TResource& r) { return r.Name == name; });
    return found == resources.rend() ? nullptr : &*found;
}

TXScreenSaverEntry ParseEntry(std::string_view s) {
    TXScreenSaverEntry entry;
    if (s.starts_with('-')) {
        entry.Enabled = false;
        s = Trimmed(s.substr(1));
    }
    const std::size_t word = std::min(s.find_first_of(" \t"), s.size());
    if (word > 0 && s[word - 1] == ':' && s.front() != '"') {
        entry.Visual = std::string(s.substr(0, word - 1));
        s = Trimmed(s.substr(word));
    }
    if (s.starts_with('"')) {
        const std::size_t close = s.find('"', 1);
        if (close != std::string_view::npos) {
            entry.Name = std::string(s.substr(1, close - 1));
            s = Trimmed(s.substr(close + 1));
        }
    }
    entry.Command = std::string(s);
    return entry;
}

std::vector<TXScreenSaverEntry> Entries(std::string_view value) {
    std::vector<TXScreenSaverEntry> entries;
    while (!value.empty()) {
        const std::size_t end = value.find('\n');
        if (const std::string_view entry = Trimmed(value.substr(0, end)); !entry.empty())
            entries.push_back(ParseEntry(entry));
        if (end == std::string_view::npos)
            break;
        value.remove_prefix(end + 1);
    }
    return entries;
}

bool IsPlainShellWord(std::string_view word) {
    return !word.empty() && word.front() != '-' && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '/' || c == '+' || c == '-' || c == ',' || c == '@' || c == '%';
    });
}

// A settings value reads a backslash as the escape of the next character: one that is meant
// itself is doubled.
std::string ResourceText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string EntryLine(const std::string& entry) {
    return "\t\t\t\t" + entry + "\t\t\t    \\n\\";
}

// An entry as a line of the list reads it back.
std::string EntryText(const TXScreenSaverEntry& entry) {
    std::string text = entry.Enabled ? "" : "-";
    if (!entry.Visual.empty())
        text.append(entry.Visual).append(": ");
    if (!entry.Name.empty())
        text.append("\"").append(entry.Name).append("\" ");
    text.append(entry.Command);
    return ResourceText(text);
}

// The list over the lines of programs written anew, one entry a line, keeping the setting's name.
void RewriteList(std::vector<std::string>& lines, const TResource& programs,
                 const std::vector<TXScreenSaverEntry>& entries, const std::string& added) {
    const std::string& first = lines[programs.First];
    const std::size_t colon = first.find(':');
    std::vector<std::string> list{(colon == std::string::npos ? std::string("programs:") : first.substr(0, colon + 1)) +
                                  "\t\t\\"};
    for (const TXScreenSaverEntry& entry : entries)
        list.push_back(EntryLine(EntryText(entry)));
    list.push_back(EntryLine(added));
    list.back().pop_back(); // the last entry continues into nothing
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(programs.First),
                lines.begin() + static_cast<std::ptrdiff_t>(programs.Last) + 1);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programs.First), list.begin(), list.end());
}

// Sets "name: value" in place, keeping the name and the blanks after the colon as they were;
// adds the line before the programs list when the text has none.
void SetResource(std::vector<std::string>& lines, std::string_view name, const std::string& value,
                 std::size_t& programsLine) {
    const std::vector<TResource> resources = Resources(lines);
    if (const TResource* r = Find(resources, name)) {
        const std::string& first = lines[r->First];
        const std::size_t colon = first.find(':');
        std::string head;
        if (colon == std::string::npos) {
            // The name runs on over the next line: the setting is written anew on one line.
            head = std::string(name) + ":\t\t";
        } else {
            std::size_t start = colon + 1;
            while (start < first.size() && (first[start] == ' ' || first[start] == '\t'))
                ++start;
            head = first.substr(0, start) + (start == colon + 1 ? "\t" : "");
        }
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(r->First) + 1,
                    lines.begin() + static_cast<std::ptrdiff_t>(r->Last) + 1);
        lines[r->First] = head + value;
        if (programsLine > r->First)
            programsLine -= r->Last - r->First;
        return;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programsLine),
                 std::string(name) + ":\t\t" + value);
    ++programsLine;
}

// A fresh settings text whose programs list is the system's: the lines of that list as the
// app-defaults file has them, under the user file's name for the setting.
std::vector<std::string> FromSystemDefaults(std::string_view systemDefaults) {
    std::vector<std::string> lines{"# The system's list of screen savers, with one added.", ""};
    const std::vector<std::string> system = Lines(systemDefaults);
    // Kept in a variable: Find points into it.
    const std::vector<TResource> resources = Resources(system);
    if (const TResource* programs = Find(resources, "programs")) {
        // The value starts after the colon, which a name run on over lines puts on a later one.
        std::size_t k = programs->First;
        while (k < programs->Last && system[k].find(':') == std::string::npos)
            ++k;
        lines.push_back("programs:" + system[k].substr(system[k].find(':') + 1));
        for (++k; k <= programs->Last; ++k)
            lines.push_back(system[k]);
        // The app-defaults list may end its last line with a backslash before a blank line; the
        // blank line ends the setting here too.
        if (Continues(lines.back()))
            lines.emplace_back();
    } else {
        lines.emplace_back("programs:");
    }
    lines.emplace_back();
    return lines;
}

} // namespace

std::vector<TXScreenSaverEntry> XScreenSaverPrograms(std::string_view settings) {
    const std::vector<TResource> resources = Resources(Lines(settings));
    const TResource* programs = Find(resources, "programs");
    return programs != nullptr ? Entries(programs->Value) : std::vector<TXScreenSaverEntry>();
}

std::string CommandProgram(std::string_view command) {
    command = Trimmed(command);
    std::string word;
    char quote = 0;
    for (std::size_t k = 0; k < command.size(); ++k) {
        const char c = command[k];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else if (quote == '"' && c == '\\' && k + 1 < command.size())
                word += command[++k];
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && k + 1 < command.size()) {
            word += command[++k];
        } else if (c == ' ' || c == '\t') {
            break;
        } else {
            word += c;
        }
    }
    return word;
}

std::string ShellCommand(std::string_view program, std::string_view arguments) {
    // Quoted without backslashes, which the settings file would read as escapes of its own.
    const auto has = [program](std::string_view characters) {
        return program.find_first_of(characters) != std::string_view::npos;
    };
    std::string command;
    if (IsPlainShellWord(program)) {
        command.append(program);
    } else if (!has("'")) {
        command.append("'").append(program).append("'");
    } else if (!has("\"$`\\")) {
        command.append("\"").append(program).append("\"");
    } else {
        command.push_back('\'');
        for (const char c : program) {
            if (c == '\'')
                command.append("'\\''");
            else
                command.push_back(c);
        }
        command.push_back('\'');
    }
    if (!arguments.empty())
        command.append(" ").append(arguments);
    return command;
}

TXScreenSaverEdit AddXScreenSaverProgram(const std::optional<std::string>& user,
                                         std::string_view systemDefaults, std::string_view program,
                                         std::string_view arguments, std::string_view prettyName) {
    TXScreenSaverEdit edit;
    if (user) {
        for (const TXScreenSaverEntry& entry : XScreenSaverPrograms(*user))
            if (CommandProgram(entry.Command) == program) {
                edit.AlreadyPresent = true;
                edit.Text = *user;
                return edit;
            }
    }

    const bool userHasList = user && Find(Resources(Lines(*user)), "programs") != nullptr;
    const bool finalNewline = !userHasList || user->empty() || user->back() == '\n';
    std::vector<std::string> lines = userHasList ? Lines(*user) : FromSystemDefaults(systemDefaults);
    if (user && !userHasList) {
        // The user's own settings come first and stay as they were; the list follows them.
        std::vector<std::string> own = Lines(*user);
        own.emplace_back();
        lines.insert(lines.begin(), own.begin(), own.end());
    }

    const TResource programs = *Find(Resources(lines), "programs");
    // The list the user has now: their own, or the system's.
    const std::vector<TXScreenSaverEntry> listed =
        userHasList ? Entries(programs.Value) : XScreenSaverPrograms(systemDefaults);
    const std::vector<std::string> asRead = lines;
    edit.Selected = static_cast<int>(listed.size());
    std::string entry;
    if (!prettyName.empty())
        entry.append("\"").append(prettyName).append("\" ");
    entry.append(ResourceText(ShellCommand(program, arguments)));

    // Whether the list's last entry is ended already: by the value as read, not by the look of
    // a line, whose colon may be an entry's visual ("- GL:") as well as the setting's own.
    const std::string_view value = programs.Value;
    const std::size_t lastBreak = value.rfind('\n');
    const bool hasSeparator =
        Trimmed(lastBreak == std::string_view::npos ? value : value.substr(lastBreak + 1)).empty();

    std::string& last = lines[programs.Last];
    if (programs.Last > programs.First && Trimmed(last).empty()) {
        // The list ends on a blank line that the line before it continues into: the new entry
        // goes before that blank line and continues into it in the same way, and that line gets
        // the separator before its backslash when it has none.
        if (!hasSeparator) {
            std::string& before = lines[programs.Last - 1];
            const std::size_t continuation = before.find_last_of('\\');
            // A lone backslash before it reads as itself; it must not escape the separator's blank.
            const bool dangling = EndsInLoneBackslash(std::string_view(before).substr(0, continuation));
            before.insert(continuation, dangling ? "\\ \\n" : " \\n");
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programs.Last), EntryLine(entry));
    } else {
        // The list ends on a line of its own: it gets the separator when it has none, and the
        // backslash that joins the new entry to it.
        std::string_view kept = last;
        while (!kept.empty() && (kept.back() == '\r'))
            kept.remove_suffix(1);
        const std::string carriageReturn(last.size() - kept.size(), '\r');
        // A backslash that ends the file continues into nothing and reads as itself; once text
        // follows it, it would escape that text, so it is written as the escaped backslash it read as.
        const std::string dangling = EndsInLoneBackslash(kept) ? "\\" : "";
        last = std::string(kept) + dangling + (hasSeparator ? "" : " \\n") + " \\" + carriageReturn;
        std::string newLine = EntryLine(entry);
        newLine.pop_back(); // the last entry continues into nothing
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(programs.Last) + 1, newLine);
    }

    // The list's last lines can be written in ways whose escapes the added lines would change
    // (a backslash left alone at the end of the file or of the list); the list is then written
    // anew, every entry as it was read, rather than lose or change one.
    std::vector<TXScreenSaverEntry> expected = listed;
    expected.push_back(ParseEntry(Unescaped(entry)));
    if (Entries(Find(Resources(lines), "programs")->Value) != expected) {
        lines = asRead;
        RewriteList(lines, programs, listed, entry);
    }

    std::size_t programsLine = programs.First;
    SetResource(lines, "mode", "one", programsLine);
    SetResource(lines, "selected", std::to_string(edit.Selected), programsLine);
    edit.Text = Joined(lines, finalNewline);
    return edit;
}

} // namespace cv::platform

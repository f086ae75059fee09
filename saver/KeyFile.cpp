/*
 * Keeps a text of name=value lines in memory, reads and replaces single values, and gives the text
 * back with the lines of other names in their old order and wording. The constructor stores each
 * line raw beside its name; comments and lines without an equals sign get an empty name, which
 * lookups skip. Read decodes the last line of a name, and the write methods encode a value into a
 * whole new line that Write puts in place. Names match without regard to ASCII case.
 */
#include "saver/KeyFile.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace cv::saver {

namespace {

constexpr std::string_view NumberPrefix = "dword:";

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Lowered by hand: the C library's tolower follows the process's locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since std::equal takes the length from a alone and would
    // run past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Stands for a value that is present but is neither a number nor a well-formed quoted text. A
// missing name is answered by Read with a default TStoredValue instead.
TStoredValue Other() {
    return {TStoredValue::TKind::Other, 0, {}};
}

TStoredValue ParseNumber(std::string_view digits) {
    // Eight hex digits fill 32 bits exactly, so the loop below cannot overflow. Fewer are
    // accepted: "1f" gives 1 * 16 + 15 = 31.
    if (digits.empty() || digits.size() > 8)
        return Other();
    std::uint32_t number = 0;
    for (const char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return Other();
        number = number * 16 + static_cast<std::uint32_t>(d);
    }
    return {TStoredValue::TKind::Number, number, {}};
}

TStoredValue ParseText(std::string_view quoted) {
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return Other();
    const std::string_view inside = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '"')
            return Other(); // a quote that ends the text before the line does
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash at the very end has escaped the closing quote, as in "a\", so the text is
        // not closed.
        if (++i == inside.size())
            return Other();
        switch (inside[i]) {
        case '\\':
            text += '\\';
            break;
        case '"':
            text += '"';
            break;
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        default:
            return Other();
        }
    }
    return {TStoredValue::TKind::Text, 0, std::move(text)};
}

} // namespace

std::string NumberValueText(std::uint32_t value) {
    // Eight digits and the closing zero: 31 becomes dword:0000001f.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
    return std::string(NumberPrefix) + digits;
}

// The counterpart of ParseText: each escape written here must be understood there. A line feed has
// to be escaped, because the constructor would otherwise split the value into two lines.
std::string TextValueText(std::string_view value) {
    std::string text = "\"";
    for (const char c : value) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '"':
            text += "\\\"";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        default:
            text += c;
        }
    }
    return text + "\"";
}

TStoredValue ParseValueText(std::string_view value) {
    value = Trimmed(value);
    // The prefix matches in either case and blanks may follow it, so "DWORD: 1F" also reads as 31.
    if (value.size() >= NumberPrefix.size() && SameName(value.substr(0, NumberPrefix.size()), NumberPrefix))
        return ParseNumber(Trimmed(value.substr(NumberPrefix.size())));
    return ParseText(value);
}

TKeyFileText::TKeyFileText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A line feed at the end of the text adds no empty line: "a=1" gives one line with or
        // without it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        TLine line{std::string(raw), {}};
        const std::string_view content = Trimmed(raw);
        // The first equals sign divides the line, so a value may contain more of them. Read cuts
        // the raw line at the same sign.
        if (const std::size_t equals = content.find('=');
            equals != std::string_view::npos && !content.starts_with('#') && !content.starts_with(';'))
            line.Name = std::string(Trimmed(content.substr(0, equals)));
        Lines.push_back(std::move(line));
    }
}

TStoredValue TKeyFileText::Read(std::string_view name) const {
    const auto found = std::find_if(Lines.rbegin(), Lines.rend(), [&](const TLine& l) {
        return !l.Name.empty() && SameName(l.Name, name);
    });
    if (found == Lines.rend())
        return {};
    const std::string_view raw = found->Raw;
    return ParseValueText(raw.substr(raw.find('=') + 1));
}

void TKeyFileText::WriteNumber(std::string_view name, std::uint32_t value) {
    // The caller's spelling of the name goes into the line and replaces the one found in the text.
    Write(name, std::string(name) + "=" + NumberValueText(value));
}

void TKeyFileText::WriteText(std::string_view name, std::string_view value) {
    Write(name, std::string(name) + "=" + TextValueText(value));
}

void TKeyFileText::Write(std::string_view name, std::string line) {
    const auto same = [&](const TLine& l) { return !l.Name.empty() && SameName(l.Name, name); };
    // The last line of the name is the one that is read; earlier ones would only mislead.
    const auto last = std::find_if(Lines.rbegin(), Lines.rend(), same);
    if (last == Lines.rend()) {
        Lines.push_back({std::move(line), std::string(name)});
        return;
    }
    const auto kept = std::prev(last.base());
    *kept = {std::move(line), std::string(name)};
    Lines.erase(std::remove_if(Lines.begin(), kept, same), kept);
}

// Each line gets a line feed, so a text that came without a final one gains it. A carriage return
// read with a line is still in its raw text, but rewritten lines have none.
std::string TKeyFileText::Text() const {
    std::string text;
    for (const TLine& line : Lines)
        text += line.Raw + "\n";
    return text;
}

} // namespace cv::saver

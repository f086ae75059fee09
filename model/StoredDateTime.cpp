/*
 * Writes moments in one fixed form and reads that form and the common regional ones back. Both
 * parsers take the same path: Split evens out the blanks and parts date from time, DateFields and
 * TimeFields read the numbers, and Compose builds the value. The field readers check only the
 * shape of the text, while ranges such as month 13 are refused when the value is built. Every
 * failure comes back as std::nullopt.
 */
#include "model/StoredDateTime.h"

#include <array>
#include <cstdio>
#include <vector>

namespace cv {

namespace {

// The text with every kind of blank (tab, no-break space, narrow no-break space, which regional
// time formats put before "AM") as one plain blank, and none at either end.
std::string Blanked(std::string_view text) {
    std::string result;
    for (std::size_t k = 0; k < text.size();) {
        std::size_t blank = 0;
        if (text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n')
            blank = 1;
        else if (text.substr(k, 2) == "\xC2\xA0")
            blank = 2;
        else if (text.substr(k, 3) == "\xE2\x80\xAF")
            blank = 3;
        if (blank == 0) {
            result += text[k++];
            continue;
        }
        // A blank is added only after a character that is not one, so runs shrink to a single
        // blank and leading ones vanish.
        if (!result.empty() && result.back() != ' ')
            result += ' ';
        k += blank;
    }
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}

// The digit count is kept beside the value because the parsers tell a year from a day or month by
// it: "2000" has four digits, "01" has two.
struct TNumber {
    int Value = 0;
    int Digits = 0;
};

// Reads 1..maxDigits digits at `at`.
std::optional<TNumber> Number(std::string_view text, std::size_t& at, int maxDigits) {
    // Reading stops after maxDigits, which also keeps the value from overflowing. Digits beyond
    // that stay unread at `at`, where the callers meet them as an unexpected character and refuse
    // the text.
    TNumber n;
    while (at < text.size() && n.Digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
        n.Value = n.Value * 10 + (text[at] - '0');
        ++n.Digits;
        ++at;
    }
    if (n.Digits == 0)
        return std::nullopt;
    return n;
}

// Three numbers with one separator between them.
struct TDateFields {
    std::array<TNumber, 3> Numbers;
    char Separator = 0;
};

// Accepts the numbers in any order and leaves their meaning to the caller. Both separators must be
// the same, so "15.01/2000" is refused.
std::optional<TDateFields> DateFields(std::string_view text) {
    TDateFields fields;
    std::size_t at = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (k > 0) {
            if (at >= text.size())
                return std::nullopt;
            const char separator = text[at++];
            if (k == 1)
                fields.Separator = separator;
            else if (separator != fields.Separator)
                return std::nullopt;
            if (separator != '.' && separator != '/' && separator != '-')
                return std::nullopt;
        }
        // Four digits are allowed in each place, since the year may come first or last.
        const auto n = Number(text, at, 4);
        if (!n)
            return std::nullopt;
        fields.Numbers[k] = *n;
    }
    // "15.01.2000." as some regional forms end the year.
    if (at + 1 == text.size() && text[at] == fields.Separator)
        ++at;
    if (at != text.size())
        return std::nullopt;
    return fields;
}

struct TTimeFields {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Dots are dropped and ASCII capitals lowered before the comparison, so "PM", "pm" and "p.m." all
// match 'p'.
bool IsMarker(std::string_view word, char first) {
    std::string letters;
    for (const char c : word)
        if (c != '.')
            letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return letters.size() == 2 && letters[0] == first && letters[1] == 'm';
}

// "H:mm", "H:mm:ss", each also followed by "AM" or "PM"; the empty text is midnight.
std::optional<TTimeFields> TimeFields(std::string_view text, bool allowMarker) {
    TTimeFields fields;
    if (text.empty())
        return fields;
    std::size_t at = 0;
    const auto hour = Number(text, at, 2);
    // The bounds test must come before text[at++], which reads the character and steps over it.
    if (!hour || at >= text.size() || text[at++] != ':')
        return std::nullopt;
    const auto minute = Number(text, at, 2);
    if (!minute || minute->Digits != 2)
        return std::nullopt;
    fields.Hour = hour->Value;
    fields.Minute = minute->Value;
    if (at < text.size() && text[at] == ':') {
        ++at;
        const auto second = Number(text, at, 2);
        if (!second || second->Digits != 2)
            return std::nullopt;
        fields.Second = second->Value;
    }
    std::string_view marker = text.substr(at);
    if (marker.starts_with(' '))
        marker.remove_prefix(1);
    if (marker.empty())
        return fields;
    if (!allowMarker)
        return std::nullopt;
    const bool morning = IsMarker(marker, 'a');
    if (!morning && !IsMarker(marker, 'p'))
        return std::nullopt;
    // With a marker the hour is on the 12-hour clock, so "13:00 PM" and "0:30 AM" are refused.
    if (fields.Hour < 1 || fields.Hour > 12)
        return std::nullopt;
    // The remainder turns 12 into 0 first: 12 AM becomes 0, 12 PM becomes 12 and 7 PM becomes 19.
    fields.Hour = fields.Hour % 12 + (morning ? 0 : 12);
    return fields;
}

std::optional<TDateTime> Compose(int year, int month, int day, const TTimeFields& time) {
    return TryEncodeDateTime(DateTimeParts{year, month, day, time.Hour, time.Minute, time.Second, 0});
}

// The date and the time of a text, split at the first blank.
struct TSplit {
    std::string Date;
    std::string Time;
};

// Only the first blank parts the text, so the one before "PM" stays in the time. A text without a
// blank has an empty time, which TimeFields reads as midnight.
TSplit Split(std::string_view text) {
    const std::string blanked = Blanked(text);
    const std::size_t blank = blanked.find(' ');
    if (blank == std::string::npos)
        return {blanked, {}};
    return {blanked.substr(0, blank), blanked.substr(blank + 1)};
}

} // namespace

std::string FormatStoredDateTime(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    char text[32];
    // The year is padded to four digits because ParseStoredDateTime accepts no other length.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", p.Day, p.Month, p.Year, p.Hour, p.Minute,
                  p.Second);
    return text;
}

std::optional<TDateTime> ParseStoredDateTime(std::string_view text) {
    const TSplit split = Split(text);
    const auto date = DateFields(split.Date);
    const auto time = TimeFields(split.Time, false);
    // Day and month may have one digit, but the separator must be a dot and the year must come
    // last with four digits.
    if (!date || !time || date->Separator != '.' || date->Numbers[0].Digits > 2 || date->Numbers[1].Digits > 2 ||
        date->Numbers[2].Digits != 4)
        return std::nullopt;
    return Compose(date->Numbers[2].Value, date->Numbers[1].Value, date->Numbers[0].Value, *time);
}

std::optional<TDateTime> ParseCommonDateTime(std::string_view text) {
    const TSplit split = Split(text);
    const auto date = DateFields(split.Date);
    const auto time = TimeFields(split.Time, true);
    if (!date || !time)
        return std::nullopt;
    const auto& [a, b, c] = date->Numbers;
    // Holds each reading that is a real date. "13/02/2000" keeps one, as there is no month 13,
    // while "05/05/2000" keeps two equal ones and is still accepted.
    std::vector<TDateTime> readings;
    const auto add = [&](int year, int month, int day) {
        if (const auto value = Compose(year, month, day, *time))
            readings.push_back(*value);
    };
    // The four-digit number settles where the year stands; a text with none, such as "01/02/03",
    // gets no reading.
    if (a.Digits == 4 && b.Digits <= 2 && c.Digits <= 2) {
        add(a.Value, b.Value, c.Value);
    } else if (c.Digits == 4 && a.Digits <= 2 && b.Digits <= 2) {
        add(c.Value, b.Value, a.Value);
        // Month first only with slashes, as the United States writes it.
        if (date->Separator == '/')
            add(c.Value, a.Value, b.Value);
    }
    if (readings.empty())
        return std::nullopt;
    for (const TDateTime value : readings)
        if (value != readings.front())
            return std::nullopt;
    return readings.front();
}

} // namespace cv

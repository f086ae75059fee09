/*
 * Writes a moment as text by the user's Windows date and time pictures and reads such text back by
 * the same pictures. One walker splits a picture into letter runs and literal characters; the
 * reader moves along the text as the walker calls it, and the time separator is picked out by the
 * same walk. The constructor widens short years and loads the month names and day-half marks once,
 * so writing and reading share one set of pictures. Writing and reading must also join date and
 * time in the same way, with a single blank.
 */
#include "saver/win32/RegionalDateTime.h"

#include "platform/win32/WideText.h"

#include <cwctype>
#include <optional>
#include <utility>

#include <windows.h>

namespace cv::saver {

namespace {

std::wstring LocaleText(LCTYPE type) {
    wchar_t text[128] = {};
    // The returned length counts the closing null, so 1 is an empty value and 0 a failed call;
    // both give an empty string.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text, 128);
    return length > 1 ? std::wstring(text, static_cast<std::size_t>(length - 1)) : std::wstring();
}

// Calls field(letter, count) for each run of one picture letter outside quotes and literal(c)
// for every other character, quotes removed.
template <typename Field, typename Literal>
void WalkPicture(const std::wstring& picture, Field field, Literal literal) {
    bool quoted = false;
    for (std::size_t k = 0; k < picture.size();) {
        const wchar_t c = picture[k];
        if (c == L'\'') {
            // Two quotes in a row stand for one.
            if (k + 1 < picture.size() && picture[k + 1] == L'\'') {
                // A doubled quote leaves the quoted state alone, so it gives a quote character
                // both inside and outside a quoted part.
                literal(L'\'');
                k += 2;
            } else {
                quoted = !quoted;
                ++k;
            }
            continue;
        }
        if (quoted || std::wstring_view(L"dMyhHmstg").find(c) == std::wstring_view::npos) {
            literal(c);
            ++k;
            continue;
        }
        std::size_t end = k + 1;
        while (end < picture.size() && picture[end] == c)
            ++end;
        // "dd.MM.yyyy" arrives as field(d, 2), literal(.), field(M, 2), literal(.), field(y, 4).
        field(c, static_cast<int>(end - k));
        k = end;
    }
}

bool SameLetters(std::wstring_view a, std::wstring_view b) {
    // Callers pass a substr that is cut short at the end of the text, so the size test also turns
    // down a name the text only begins.
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::towlower(a[k]) != std::towlower(b[k]))
            return false;
    return true;
}

// Reads text by one picture; the fields it has are set in parts.
class TPictureReader {
public:
    // Only a view and references are kept, so the text, names and marks must outlive the reader.
    // Position, status and day half are not reset, so one reader serves one Read.
    TPictureReader(std::wstring_view text, const std::array<std::wstring, 12>& names,
                   const std::array<std::wstring, 12>& abbreviations, const std::wstring& am, const std::wstring& pm)
        : Text(text), Names(names), Abbreviations(abbreviations), Am(am), Pm(pm) {}

    bool Read(const std::wstring& picture, DateTimeParts& parts) {
        WalkPicture(
            picture, [&](wchar_t letter, int count) { Field(letter, count, parts); },
            [&](wchar_t c) { Literal(c); });
        // The half is applied after the walk because its mark may stand before or after the hour.
        // 12 in the morning becomes 12 % 12 = 0, 12 in the afternoon 0 + 12 = 12, and 3 in the
        // afternoon 15. An hour of 0 or 13 beside a mark fails the reading.
        if (Half != THalf::None) {
            if (parts.Hour < 1 || parts.Hour > 12)
                Ok = false;
            else if (Half == THalf::Afternoon)
                parts.Hour = parts.Hour % 12 + 12;
            else
                parts.Hour %= 12;
        }
        // Text left over after the picture has ended is a failure too.
        return Ok && At == Text.size();
    }

private:
    // Takes one to maxDigits digits, so "5" satisfies "dd" as well as "05" does. The upper limit
    // separates fields that touch: with a limit of 2, "1985" gives 19 and leaves "85" for the next
    // field.
    std::optional<int> Number(int maxDigits) {
        int value = 0;
        int digits = 0;
        while (At < Text.size() && digits < maxDigits && Text[At] >= L'0' && Text[At] <= L'9') {
            value = value * 10 + (Text[At] - L'0');
            ++At;
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }

    // The longest of the names that the text goes on with; its index.
    std::optional<int> Name(const std::array<std::wstring, 12>& names) {
        std::optional<int> found;
        std::size_t length = 0;
        for (int k = 0; k < 12; ++k) {
            const std::wstring& name = names[static_cast<std::size_t>(k)];
            // Where one name begins another, the longer must win, or the rest of it would be left
            // to fail at the next part of the picture. Empty names are skipped. When none fits,
            // length stays 0 and the position does not move.
            if (!name.empty() && name.size() > length && SameLetters(Text.substr(At, name.size()), name)) {
                found = k;
                length = name.size();
            }
        }
        At += length;
        return found;
    }

    // Passes over letters and periods without looking at what they say; a weekday is therefore not
    // compared with the date. At least one character is needed.
    void Word() {
        const std::size_t start = At;
        while (At < Text.size() && (std::iswalpha(Text[At]) || Text[At] == L'.'))
            ++At;
        Ok = Ok && At > start;
    }

    // The walker cannot be stopped midway, so after the first mismatch this method and Literal do
    // nothing for the rest of the picture. Apart from the hour beside a day-half mark, numbers are
    // not range-checked in this class: a month of 13 goes on to TryEncodeDateTime.
    void Field(wchar_t letter, int count, DateTimeParts& parts) {
        if (!Ok)
            return;
        std::optional<int> value;
        switch (letter) {
        case L'd':
            if (count >= 3) {
                Word(); // the day of the week
                return;
            }
            value = Number(2);
            if (value)
                parts.Day = *value;
            break;
        case L'M':
            value = count == 3 ? Name(Abbreviations) : count >= 4 ? Name(Names) : Number(2);
            // Name gives an index from 0 and Number the month itself: the third abbreviation is
            // index 2 and becomes month 3, while the digits "03" are 3 already.
            if (value)
                parts.Month = count >= 3 ? *value + 1 : *value;
            break;
        case L'y':
            // With a two-digit picture, 49 becomes 2049 and 50 becomes 1950.
            value = Number(count <= 2 ? 2 : 4);
            // Two digits are read in the century around 2000, as the system's default window.
            if (value)
                parts.Year = count <= 2 ? (*value < 50 ? 2000 + *value : 1900 + *value) : *value;
            break;
        case L'h':
        case L'H':
            // Both letters read the same way; the hour stays as written here, and Read shifts it
            // once the day half is known.
            value = Number(2);
            if (value)
                parts.Hour = *value;
            break;
        case L'm':
            value = Number(2);
            if (value)
                parts.Minute = *value;
            break;
        case L's':
            value = Number(2);
            if (value)
                parts.Second = *value;
            break;
        case L't': {
            // A single "t" stands for just the first character of the mark, "tt" for the whole of
            // it.
            const std::wstring am = count == 1 ? Am.substr(0, 1) : Am;
            const std::wstring pm = count == 1 ? Pm.substr(0, 1) : Pm;
            // In a locale where both marks are empty, none of the branches is taken: the field
            // matches nothing, the reading goes on and the hour is kept as written.
            if (!am.empty() && SameLetters(Text.substr(At, am.size()), am)) {
                Half = THalf::Morning;
                At += am.size();
            } else if (!pm.empty() && SameLetters(Text.substr(At, pm.size()), pm)) {
                Half = THalf::Afternoon;
                At += pm.size();
            } else if (!am.empty() || !pm.empty()) {
                Ok = false;
            }
            return;
        }
        default: // the era
            Word();
            return;
        }
        Ok = value.has_value();
    }

    void Literal(wchar_t c) {
        if (!Ok)
            return;
        // Blanks of any kind and number stand for each other.
        if (std::iswspace(c) || c == 0x00A0 || c == 0x202F) {
            // The number may be zero. By the picture "h:mm tt", "3:05PM" is read as well as "3:05
            // PM", and both give 15:05.
            while (At < Text.size() && (std::iswspace(Text[At]) || Text[At] == 0x00A0 || Text[At] == 0x202F))
                ++At;
            return;
        }
        if (At < Text.size() && Text[At] == c)
            ++At;
        else
            Ok = false;
    }

    std::wstring_view Text;
    const std::array<std::wstring, 12>& Names;
    const std::array<std::wstring, 12>& Abbreviations;
    const std::wstring& Am;
    const std::wstring& Pm;
    std::size_t At = 0;
    bool Ok = true;
    // The half of the day that a 12-hour time names.
    enum class THalf { None, Morning, Afternoon } Half = THalf::None;
};

} // namespace

std::wstring WithFullYear(const std::wstring& picture) {
    std::wstring result;
    bool quoted = false;
    for (std::size_t k = 0; k < picture.size();) {
        const wchar_t c = picture[k];
        std::size_t end = k + 1;
        // Only an unquoted run of y is taken whole; other characters are copied one at a time. The
        // run's length is what tells "yy" from "yyyy", and a quoted y is plain text that has to
        // stay.
        while (!quoted && c == L'y' && end < picture.size() && picture[end] == c)
            ++end;
        // A doubled quote flips the flag twice and so leaves it as it was, while both characters
        // are copied.
        if (c == L'\'')
            quoted = !quoted;
        if (!quoted && c == L'y' && end - k <= 2)
            result += L"yyyy";
        else
            result.append(picture, k, end - k);
        k = end;
    }
    return result;
}

TWin32RegionalDateTime::TWin32RegionalDateTime()
    : TWin32RegionalDateTime(LocaleText(LOCALE_SSHORTDATE), LocaleText(LOCALE_STIMEFORMAT)) {}

TWin32RegionalDateTime::TWin32RegionalDateTime(std::wstring datePicture, std::wstring timePicture)
    : DatePictureValue(WithFullYear(datePicture)), TimePictureValue(std::move(timePicture)),
      ShortTimePicture(LocaleText(LOCALE_SSHORTTIME)), Am(LocaleText(LOCALE_S1159)), Pm(LocaleText(LOCALE_S2359)) {
    // The system numbers the constants for months 1 to 12 consecutively, which is what lets k be
    // added to the first one.
    for (int k = 0; k < 12; ++k) {
        MonthNames[static_cast<std::size_t>(k)] = LocaleText(static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + k));
        MonthAbbreviations[static_cast<std::size_t>(k)] =
            LocaleText(static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + k));
    }
}

SYSTEMTIME SystemTimeOf(const DateTimeParts& p) {
    // The weekday field stays 0; the system's date formatting works the weekday out from the date
    // itself.
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(p.Year);
    time.wMonth = static_cast<WORD>(p.Month);
    time.wDay = static_cast<WORD>(p.Day);
    time.wHour = static_cast<WORD>(p.Hour);
    time.wMinute = static_cast<WORD>(p.Minute);
    time.wSecond = static_cast<WORD>(p.Second);
    return time;
}

std::string TWin32RegionalDateTime::FormatBirth(TDateTime birth) const {
    const DateTimeParts p = DecodeDateTime(birth);
    SYSTEMTIME time = SystemTimeOf(p);
    wchar_t date[128] = {};
    wchar_t clock[128] = {};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, DatePictureValue.c_str(), date, 128, nullptr);
    GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, TimePictureValue.c_str(), clock, 128);
    // This blank is the one ParseBirth puts between the two pictures; change them together.
    return platform::win32::Utf8(std::wstring(date) + L" " + clock);
}

std::optional<TDateTime> TWin32RegionalDateTime::ParseBirth(std::string_view text) const {
    const std::wstring wide = platform::win32::Wide(text);
    // The picture of the date and the time with one blank between them, as they are written.
    DateTimeParts parts;
    TPictureReader reader(wide, MonthNames, MonthAbbreviations, Am, Pm);
    if (!reader.Read(DatePictureValue + L" " + TimePictureValue, parts))
        return std::nullopt;
    return TryEncodeDateTime(parts);
}

std::string TWin32RegionalDateTime::TimeSeparator() const {
    // What the short time writes between the hours and the minutes.
    std::wstring separator;
    // Counts hour and minute fields only, so literals are collected just between the first and the
    // second. "HH:mm" gives ":", and in "tt h:mm" the blank after the mark is passed over because
    // the count is still 0.
    int fields = 0;
    WalkPicture(
        ShortTimePicture,
        [&](wchar_t letter, int) {
            if (letter == L'h' || letter == L'H' || letter == L'm')
                ++fields;
        },
        [&](wchar_t c) {
            if (fields == 1)
                separator += c;
        });
    // The colon serves when the short time is missing or has nothing between its first two fields.
    return separator.empty() ? std::string(":") : platform::win32::Utf8(separator);
}

} // namespace cv::saver

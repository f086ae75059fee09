/*
 * Computes the numbers of one date and renders them as a text table or as JSON. ComputeDay
 * collects the model's results in a DayReport, and TReportFormat turns that into strings, leaving
 * the writing to its caller. The pieces form a whole document when Opening comes first, then Day
 * for each date, then Closing. Day records in AnyDay that a date has been rendered, which decides
 * the separators of the JSON. Both renderings share the names from ReportMeridianName but use
 * their own words for the zones.
 */
#include "tools/report/ReportWriter.h"

#include "model/MeridianTables.h"
#include "model/ViewPeriods.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace cv::report {

namespace {

// The Russian names as the main window shows them, in Cyrillic letters only: the screen saver's
// table keeps two Latin letters from its past, which a terminal reader would find in a search or
// a spelling check. The Triple Heater is "тройной", not "тройничный" (trigeminal).
constexpr std::array<std::string_view, MeridianCount> RussianNames{
    "Меридиан Лёгких",          "Меридиан Толстого кишечника",
    "Меридиан Желудка",         "Меридиан Селезёнки-Поджелудочной железы",
    "Меридиан Сердца",          "Меридиан Тонкого кишечника",
    "Меридиан Мочевого пузыря", "Меридиан Почек",
    "Меридиан Перикарда",       "Меридиан Тройного обогревателя",
    "Меридиан Желчного пузыря", "Меридиан Печени"};

// The longest long long takes 20 characters with its sign, so the buffer suffices and the error
// code is not looked at. to_chars writes no terminating zero, hence the append by range.
void AppendInt(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Needs a value from 0 to 99: 7 gives "07". From 100 on the first character would no longer be a
// digit.
void AppendTwoDigits(std::string& out, int value) {
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out.push_back(c); // UTF-8 passes through unchanged
            }
        }
    }
    out.push_back('"');
}

// Columns are lined up by characters, not bytes: the Russian names are two bytes a letter.
std::size_t DisplayWidth(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "Код" has six
    // bytes, three of them continuations, so its width is 3; "№" has three bytes and width 1.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text wider than the column is not cut; it pushes the rest of its row to the right.
void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    for (std::size_t w = DisplayWidth(text); w < width; ++w)
        out.push_back(' ');
}

// Lines numbers up at their last digit: "7" in a column of 3 gets two spaces in front.
void AppendPaddedLeft(std::string& out, std::string_view text, std::size_t width) {
    for (std::size_t w = DisplayWidth(text); w < width; ++w)
        out.push_back(' ');
    out += text;
}

// Both tables below fill this by position, so a new or moved field must be changed in each of them
// at the same place.
struct TextLabels {
    std::string_view Birth, Index, Code, Meridian, Amplitude, Percent, Zone, GoodPeriods, LuckyPoints, None;
    std::string_view Good, SoSo, Bad;
    std::string_view BothRows;
};

constexpr TextLabels EnglishLabels{"Birth date", "#",     "Code",         "Meridian",      "Amplitude",
                                   "%",          "Zone",  "Good periods", "Lucky points",  "none",
                                   "good",       "50/50", "bad",          "(in both rows)"};
constexpr TextLabels RussianLabels{
    "Дата рождения",   "№",           "Код", "Меридиан", "Амплитуда", "%",     "Зона",
    "Хорошие периоды", "Точки удачи", "нет", "хорошо",   "50/50",     "плохо", "(в обеих строках)"};

// The words for the text table, in the reader's language. The return after the switch also serves
// any value outside the three cases.
std::string_view ZoneLabel(TZone zone, const TextLabels& labels) {
    switch (zone) {
    case TZone::Good:
        return labels.Good;
    case TZone::SoSo:
        return labels.SoSo;
    case TZone::Bad:
        break;
    }
    return labels.Bad;
}

// Seven decimals, as people compare amplitudes; the JSON output carries the exact float.
std::string AmplitudeText(float value) {
    // A value such as 0.5 gives "0.5000000", nine characters, which is the width of the amplitude
    // column in TextDay.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7f", static_cast<double>(value));
    return buffer;
}

// "YYYY-MM-DD HH:mm" for the headings.
std::string ShortDateTime(TDateTime t) {
    // The first 16 of the 19 characters leave out the seconds, and position 10 holds the T:
    // "2024-03-05T14:07:09" becomes "2024-03-05 14:07".
    std::string text = IsoDateTime(t).substr(0, 16);
    text[10] = ' ';
    return text;
}

} // namespace

// The Russian names come from the table above and the others from the model. An index outside that
// table makes at() throw.
std::string_view ReportMeridianName(int i, TLanguage language) {
    return language == TLanguage::Russian ? RussianNames.at(static_cast<std::size_t>(i))
                                          : MeridianName(i, language);
}


// The caller computes birthAngle once, as it is the same for each date of a run.
DayReport ComputeDay(TDateTime at, float birthAngle) {
    DayReport day;
    day.At = at;
    day.Minute = MinuteOfTheDay(at);
    const float dateAngle = DayAngle(at);
    for (int i = 0; i < MeridianCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        day.Amplitudes[k] = Amplitude(i, dateAngle, birthAngle);
        // The percent is the activity at this minute and needs the amplitude stored just before.
        // The periods and lucky points below are computed from the two angles without the minute.
        day.Percents[k] = ActivityAt(i, day.Minute, day.Amplitudes[k]);
    }
    day.Periods = ComputePeriods(dateAngle, birthAngle);
    // The sort that follows is stable, so points of the same minute stay in the order the model
    // gave them.
    day.LuckyPoints = ComputeLuckyPoints(dateAngle, birthAngle);
    // People read the points by the clock; the model lists them by meridian.
    std::stable_sort(day.LuckyPoints.begin(), day.LuckyPoints.end(),
                     [](const TLuckyPoint& a, const TLuckyPoint& b) { return a.Minute < b.Minute; });
    return day;
}

// Gives 19 characters for years up to 9999, without milliseconds or a time zone. The year is
// written in two halves: 1752 as 17 and 52.
std::string IsoDateTime(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    std::string text;
    text.reserve(19);
    AppendTwoDigits(text, p.Year / 100);
    AppendTwoDigits(text, p.Year % 100);
    text.push_back('-');
    AppendTwoDigits(text, p.Month);
    text.push_back('-');
    AppendTwoDigits(text, p.Day);
    text.push_back('T');
    AppendTwoDigits(text, p.Hour);
    text.push_back(':');
    AppendTwoDigits(text, p.Minute);
    text.push_back(':');
    AppendTwoDigits(text, p.Second);
    return text;
}

// Without a precision, to_chars gives the shortest text that reads back as the same float: 0.1f is
// written as "0.1". The C locale has no influence on it, so the decimal separator stays a point.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// These words do not change with the language, unlike those of ZoneLabel, so programs reading the
// JSON can compare them.
std::string_view ZoneKey(TZone zone) {
    switch (zone) {
    case TZone::Good:
        return "good";
    case TZone::SoSo:
        return "50/50";
    case TZone::Bad:
        break;
    }
    return "bad";
}

// The JSON form leaves an object and its "days" array open for Closing to end.
std::string TReportFormat::Opening(TDateTime birth) const {
    std::string out;
    if (Json) {
        out += "{\"birth\": ";
        AppendJsonString(out, IsoDateTime(birth));
        out += ", \"days\": [";
    } else {
        out += (Language == TLanguage::Russian ? RussianLabels : EnglishLabels).Birth;
        out += ": ";
        out += ShortDateTime(birth);
        out += '\n';
    }
    return out;
}

// AnyDay is set after the rendering because JsonDay reads it: the first date must see false, or
// the array would begin with a comma.
std::string TReportFormat::Day(const DayReport& day) {
    std::string out = Json ? JsonDay(day) : TextDay(day);
    AnyDay = true;
    return out;
}

// With no date rendered the array closes directly as "[]". The text form has nothing left open.
std::string TReportFormat::Closing() const {
    if (!Json)
        return {};
    return AnyDay ? "\n]}\n" : "]}\n";
}

std::string TReportFormat::JsonDay(const DayReport& day) const {
    std::string out;
    out.reserve(6000);
    out += AnyDay ? ",\n" : "\n";
    out += " {\"at\": ";
    AppendJsonString(out, IsoDateTime(day.At));
    out += ", \"minute\": ";
    AppendInt(out, day.Minute);
    out += ", \"meridians\": [";
    for (int i = 0; i < MeridianCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The separator is put before an item and not after it, as JSON allows no comma behind the
        // last one. The periods and points below are handled the same way.
        out += i == 0 ? "\n  {\"index\": " : ",\n  {\"index\": ";
        AppendInt(out, i);
        out += ", \"code\": ";
        AppendJsonString(out, SaverMeridians[k].Code);
        out += ", \"name\": ";
        AppendJsonString(out, ReportMeridianName(i, Language));
        out += ", \"amplitude\": ";
        out += FloatText(day.Amplitudes[k]);
        out += ", \"percent\": ";
        AppendInt(out, day.Percents[k]);
        out += ", \"zone\": ";
        AppendJsonString(out, ZoneKey(ZoneOf(day.Percents[k])));
        out += ", \"periods\": [";
        bool firstPair = true;
        for (const TPeriodPair& pair : day.Periods[k].Pairs) {
            out += firstPair ? "" : ", ";
            firstPair = false;
            // A threshold never reached has no period: null, where [0, 0] would read as midnight.
            if (pair == TPeriodPair{}) {
                // The null keeps the place of its pair, so the position in the array still tells
                // which pair a period belongs to.
                out += "null";
                continue;
            }
            out += "[";
            AppendInt(out, pair.From);
            out += ", ";
            AppendInt(out, pair.To);
            out += "]";
        }
        out += "]}";
    }
    out += "\n ], \"luckyPoints\": [";
    bool firstPoint = true;
    for (const TLuckyPoint& point : day.LuckyPoints) {
        out += firstPoint ? "\n  {\"dominant\": " : ",\n  {\"dominant\": ";
        firstPoint = false;
        // Both numbers are meridian indexes, matching "index" in the list above.
        AppendInt(out, point.Dominate);
        out += ", \"other\": ";
        AppendInt(out, point.Meridian);
        out += ", \"minute\": ";
        AppendInt(out, point.Minute);
        out += ", \"time\": ";
        AppendJsonString(out, MinuteText(point.Minute));
        out += ", \"percent\": ";
        AppendInt(out, point.Percent);
        out += "}";
    }
    // An empty list closes on the same line. The brace ends this date's object, while the array of
    // dates stays open.
    out += day.LuckyPoints.empty() ? "]}" : "\n ]}";
    return out;
}

std::string TReportFormat::TextDay(const DayReport& day) const {
    const TextLabels& labels = Language == TLanguage::Russian ? RussianLabels : EnglishLabels;
    // The column fits the heading and the names in the chosen language, not the data, so the
    // tables of a run of several dates have the same layout.
    std::size_t nameWidth = DisplayWidth(labels.Meridian);
    for (int i = 0; i < MeridianCount; ++i)
        nameWidth = std::max(nameWidth, DisplayWidth(ReportMeridianName(i, Language)));
    // Four fits the heading "Code", nine fits both "Amplitude" and a value like 0.1234567, and
    // three fits 100.
    constexpr std::size_t indexWidth = 2, codeWidth = 4, amplitudeWidth = 9, percentWidth = 3;
    const std::size_t zoneWidth = std::max({DisplayWidth(labels.Zone), DisplayWidth(labels.Good),
                                            DisplayWidth(labels.SoSo), DisplayWidth(labels.Bad)});

    std::string out;
    out.reserve(3000);
    out += '\n';
    out += ShortDateTime(day.At);
    out += '\n';

    // The heading and the rows below must keep the same column order, widths and gaps of two
    // spaces, or they no longer line up.
    AppendPaddedLeft(out, labels.Index, indexWidth);
    out += "  ";
    AppendPadded(out, labels.Code, codeWidth);
    out += "  ";
    AppendPadded(out, labels.Meridian, nameWidth);
    out += "  ";
    AppendPadded(out, labels.Amplitude, amplitudeWidth);
    out += "  ";
    AppendPaddedLeft(out, labels.Percent, percentWidth);
    out += "  ";
    AppendPadded(out, labels.Zone, zoneWidth);
    out += "  ";
    out += labels.GoodPeriods;
    out += '\n';

    for (int i = 0; i < MeridianCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        std::string index;
        AppendInt(index, i);
        std::string percent;
        AppendInt(percent, day.Percents[k]);
        AppendPaddedLeft(out, index, indexWidth);
        out += "  ";
        AppendPadded(out, SaverMeridians[k].Code, codeWidth);
        out += "  ";
        AppendPadded(out, ReportMeridianName(i, Language), nameWidth);
        out += "  ";
        AppendPadded(out, AmplitudeText(day.Amplitudes[k]), amplitudeWidth);
        out += "  ";
        AppendPaddedLeft(out, percent, percentWidth);
        out += "  ";
        AppendPadded(out, ZoneLabel(ZoneOf(day.Percents[k]), labels), zoneWidth);
        out += "  ";
        // A copy is sorted, as the day itself is const: the row lists the periods by their start.
        std::vector<TPeriod> good = ViewPeriods(day.Periods[k], ViewGood);
        std::sort(good.begin(), good.end(),
                  [](const TPeriod& a, const TPeriod& b) { return a.Start < b.Start; });
        if (good.empty())
            out += labels.None;
        for (std::size_t g = 0; g < good.size(); ++g) {
            if (g > 0)
                out += ", ";
            out += MinuteText(good[g].Start);
            out += "\u2013";
            out += MinuteText(good[g].End);
        }
        // The last column is ragged: drop the padding of an empty tail.
        while (out.back() == ' ')
            out.pop_back();
        out += '\n';
    }

    out += labels.LuckyPoints;
    out += ":";
    if (day.LuckyPoints.empty()) {
        out += ' ';
        out += labels.None;
    }
    out += '\n';
    // Looks for the same minute with the two meridians swapped and returns end() when there is
    // none.
    const auto reversed = [&day](const TLuckyPoint& point) {
        return std::find_if(day.LuckyPoints.begin(), day.LuckyPoints.end(),
                            [&point](const TLuckyPoint& other) {
                                return other.Minute == point.Minute && other.Dominate == point.Meridian &&
                                       other.Meridian == point.Dominate;
                            });
    };
    for (auto it = day.LuckyPoints.begin(); it != day.LuckyPoints.end(); ++it) {
        const TLuckyPoint& point = *it;
        // A moment in the good zones of both meridians is a point in each one's row: it is listed
        // once, where it first comes, naming both rows.
        const auto partner = reversed(point);
        // With partners at positions 2 and 5, position 2 is listed and marked, and position 5
        // finds its partner behind it and is skipped. A point without a partner gets end(), which
        // is not less than `it`, so it is listed.
        if (partner < it)
            continue;
        const bool both = partner != day.LuckyPoints.end();
        const auto d = static_cast<std::size_t>(point.Dominate);
        const auto o = static_cast<std::size_t>(point.Meridian);
        out += "  ";
        out += MinuteText(point.Minute);
        out += "  ";
        out += SaverMeridians[d].Code;
        out += ' ';
        out += ReportMeridianName(point.Dominate, Language);
        out += " / ";
        out += SaverMeridians[o].Code;
        out += ' ';
        out += ReportMeridianName(point.Meridian, Language);
        out += "  ";
        // For a pair this is the percent of the point listed; the skipped partner's own value does
        // not appear here, whereas the JSON form lists both points.
        AppendInt(out, point.Percent);
        out += '%';
        if (both) {
            out += "  ";
            out += labels.BothRows;
        }
        out += '\n';
    }
    return out;
}

} // namespace cv::report

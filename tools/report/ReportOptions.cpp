/*
 * Turns the command line into a ReportOptions value or one error line. ParseReportArguments walks
 * the arguments once, hands each value to a small parser that returns std::nullopt for text it
 * does not accept, and stops at the first bad argument. Conditions that involve several options
 * are tested after the walk, so the order of the options does not matter. CheckDateRange is also
 * called by RunReport, for the present date when --at is absent. The error texts go through
 * ErrorLine, and arguments shown in them through Quoted.
 */
#include "tools/report/ReportOptions.h"

#include <charconv>
#include <chrono>
#include <tuple>

namespace cv::report {

namespace {

constexpr std::string_view Program = "chronovital-report";

// The main program's birth date picker starts here, after Britain's change of calendar: earlier
// dates would be read in a calendar their writer did not use.
constexpr DateTimeParts Earliest{1752, 10, 1, 0, 0, 0, 0};
// The same date for the error text. Neither constant is derived from the other, so they must be
// changed together.
constexpr std::string_view EarliestText = "1752-10-01";

// The first field that differs decides, from the year down. 1752-09-30T23:59:59 is before Earliest
// because month 9 is less than 10, while 1752-10-01 is equal and so accepted. Milliseconds are
// left out; parsed arguments have zero there.
bool IsBefore(const DateTimeParts& a, const DateTimeParts& b) {
    return std::tie(a.Year, a.Month, a.Day, a.Hour, a.Minute, a.Second) <
           std::tie(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second);
}

// Exactly `width` decimal digits, nothing else.
std::optional<int> FixedDigits(std::string_view text, std::size_t width) {
    // The callers ask for 2 or 4 digits, so this check also keeps the sum below within 9999 and
    // far from overflow.
    if (text.size() != width)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        // Signs and spaces are refused here too, which a library number parser might let through.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Accepts 1 to MaxDays. Leading zeros pass while the text has at most six characters: "000007"
// gives 7, but "0036600" is refused for its length.
std::optional<int> ParseDays(std::string_view text) {
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong to the number and still reports
    // success, so "12x" is caught by comparing end with the end of the text. front() may be read
    // because empty text has already returned.
    if (ec != std::errc{} || end != text.data() + text.size() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    if (value < 1 || value > MaxDays)
        return std::nullopt;
    return value;
}

// "N[,N...]" with meridian numbers 0..11, as the report's first column shows them.
std::optional<TMeridianSet> ParseMeridians(std::string_view text) {
    // The result is a set, so order and repetition are lost: "3,0,3" gives meridians 0 and 3.
    TMeridianSet meridians;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma the count is npos, and substr takes the whole rest as the last item.
        const std::string_view item = text.substr(0, comma);
        int value = -1;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // An empty item is an error, so "", "1,,2" and "1," are refused. At most two characters
        // are taken: "07" gives 7, "007" fails. "-1" does parse as a number and is stopped by the
        // range check.
        if (item.empty() || item.size() > 2 || ec != std::errc{} || end != item.data() + item.size() ||
            value < 0 || value >= MeridianCount)
            return std::nullopt;
        meridians.set(static_cast<std::size_t>(value));
        if (comma == std::string_view::npos)
            return meridians;
        // Drops the item and its comma: "1,5" becomes "5". After "1," the rest is empty, and the
        // next pass refuses it.
        text.remove_prefix(comma + 1);
    }
}

// Zero minutes is a valid value, so failure is told by an empty optional and not by a special
// number. Four characters are enough for the largest value: 1440 passes and 1441 fails the range
// check.
std::optional<int> ParseAlarm(std::string_view text) {
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 4 || ec != std::errc{} || end != text.data() + text.size() ||
        value < 0 || value > MaxAlarmMinutes)
        return std::nullopt;
    return value;
}

// An argument as the error line shows it: in quotes, with control characters written as escapes,
// so that an argument holding a line break still gives one line.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    for (const char c : text) {
        switch (c) {
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        // Escaping the backslash itself keeps a typed backslash followed by n apart from a real
        // line break.
        case '"':
        case '\\':
            quoted.push_back('\\');
            quoted.push_back(c);
            break;
        default:
            // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would
            // count as less than 0x20. The cast prevents that, so such letters are shown
            // unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                constexpr std::string_view Hex = "0123456789abcdef";
                const auto byte = static_cast<unsigned char>(c);
                quoted += "\\x";
                // The high four bits come first, then the low four: byte 0x1b is written as \x1b.
                quoted.push_back(Hex[byte >> 4]);
                quoted.push_back(Hex[byte & 0xf]);
            } else {
                quoted.push_back(c);
            }
        }
    }
    quoted.push_back('"');
    return quoted;
}

} // namespace

std::string ErrorLine(std::string_view message) { return std::string(Program) + ": " + std::string(message); }

std::optional<DateTimeParts> ParseDateTimeArgument(std::string_view text) {
    // YYYY-MM-DD, optionally followed by THH:MM and then optionally :SS.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19)
        return std::nullopt;
    // The length is now 10, 16 or 19, so the fixed positions read here and below lie within the
    // text.
    if (text[4] != '-' || text[7] != '-')
        return std::nullopt;
    DateTimeParts parts{};
    const auto year = FixedDigits(text.substr(0, 4), 4);
    const auto month = FixedDigits(text.substr(5, 2), 2);
    const auto day = FixedDigits(text.substr(8, 2), 2);
    if (!year || !month || !day)
        return std::nullopt;
    parts.Year = *year;
    parts.Month = *month;
    parts.Day = *day;
    // A date without a time means midnight, and a time without seconds means second zero.
    parts.Hour = parts.Minute = parts.Second = parts.Millisecond = 0;
    // A text of 19 characters passes through here as well; its seconds are read in the next block.
    if (text.size() >= 16) {
        if (text[10] != 'T' || text[13] != ':')
            return std::nullopt;
        const auto hour = FixedDigits(text.substr(11, 2), 2);
        const auto minute = FixedDigits(text.substr(14, 2), 2);
        if (!hour || !minute)
            return std::nullopt;
        parts.Hour = *hour;
        parts.Minute = *minute;
    }
    if (text.size() == 19) {
        if (text[16] != ':')
            return std::nullopt;
        const auto second = FixedDigits(text.substr(17, 2), 2);
        if (!second)
            return std::nullopt;
        parts.Second = *second;
    }
    // FixedDigits would let 2023-02-30 through, as it looks at digits alone. The encoded value is
    // not kept, just the fact that the parts could be encoded.
    if (!TryEncodeDateTime(parts))
        return std::nullopt;
    return parts;
}

// `first` must be a real date and `days` at least 1. The time of day plays no part.
std::optional<std::string> CheckDateRange(const DateTimeParts& first, int days) {
    using namespace std::chrono;
    const year_month_day start{year{first.Year}, month{static_cast<unsigned>(first.Month)},
                               day{static_cast<unsigned>(first.Day)}};
    // The first date counts as one of the days, hence the minus one: 9999-12-31 with 1 day passes,
    // with 2 days it reaches 10000-01-01 and is refused. The addition goes through sys_days
    // because year_month_day has no day arithmetic, and std::chrono::days is spelled out because
    // the parameter hides the name.
    const year_month_day last{sys_days{start} + std::chrono::days{days - 1}};
    if (static_cast<int>(last.year()) > 9999)
        return ErrorLine("--days " + std::to_string(days) + " runs past 9999-12-31");
    return std::nullopt;
}

// When an option is repeated, the last value wins. After an error the outcome still holds the
// options read so far, so a caller must look at Ok() before using them.
ParseOutcome ParseReportArguments(const std::vector<std::string>& args) {
    ParseOutcome outcome;
    ReportOptions& options = outcome.Options;
    // options.Meridians starts with the full set, so it cannot tell whether --meridian was given.
    // AlarmMinutes is optional and needs no such flag.
    bool meridiansGiven = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string_view arg = args[k];
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            // Splits at the first equals sign. "--lang=" yields a value that is present but empty,
            // so it is refused as a language and does not swallow the next argument. Arguments
            // with a single dash are not split.
            if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const bool takesValue = arg == "--at" || arg == "--birth" || arg == "--days" || arg == "--lang" ||
                                arg == "--meridian" || arg == "--alarm";
        // -h is what people type first; it is --help.
        if (arg == "-h")
            arg = "--help";
        const bool isFlag = arg == "--json" || arg == "--help" || arg == "--version" || arg == "--ics";
        if (!takesValue && !isFlag) {
            outcome.Error = ErrorLine((arg.starts_with("-") ? "unknown option " : "unexpected argument ") +
                                      Quoted(args[k]) + " (see --help)");
            return outcome;
        }
        if (isFlag) {
            if (inlineValue) {
                outcome.Error =
                    ErrorLine("option " + std::string(arg) + " takes no value: " + Quoted(args[k]));
                return outcome;
            }
            // Parsing goes on after --help and --version, so a bad argument behind them still ends
            // in an error.
            if (arg == "--json")
                options.Json = true;
            else if (arg == "--ics")
                options.Ics = true;
            else if (arg == "--help")
                options.Help = true;
            else
                options.Version = true;
            continue;
        }
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (k + 1 < args.size()) {
            // The next argument is taken whatever it looks like: in "--at --json" the date is
            // "--json", which is then refused. Advancing k keeps the loop from reading the value
            // again as an option.
            value = args[++k];
        } else {
            outcome.Error = ErrorLine("missing value for " + std::string(arg));
            return outcome;
        }
        if (arg == "--at" || arg == "--birth") {
            const auto parts = ParseDateTimeArgument(value);
            if (!parts) {
                outcome.Error = ErrorLine("invalid date for " + std::string(arg) + ": " + Quoted(value) +
                                          " (expected YYYY-MM-DD[THH:MM[:SS]])");
                return outcome;
            }
            if (IsBefore(*parts, Earliest)) {
                outcome.Error =
                    ErrorLine("date for " + std::string(arg) + " before " + std::string(EarliestText) + ": " +
                              Quoted(value) + " (the earliest date accepted)");
                return outcome;
            }
            if (arg == "--at")
                options.At = *parts;
            else
                options.Birth = *parts;
        } else if (arg == "--days") {
            const auto days = ParseDays(value);
            if (!days) {
                outcome.Error = ErrorLine("invalid value for --days: " + Quoted(value) + " (expected 1 to " +
                                          std::to_string(MaxDays) + ")");
                return outcome;
            }
            options.Days = *days;
        } else if (arg == "--meridian") {
            const auto meridians = ParseMeridians(value);
            if (!meridians) {
                outcome.Error = ErrorLine("invalid value for --meridian: " + Quoted(value) +
                                          " (expected numbers 0 to 11, separated by commas)");
                return outcome;
            }
            options.Meridians = *meridians;
            meridiansGiven = true;
        } else if (arg == "--alarm") {
            const auto alarm = ParseAlarm(value);
            if (!alarm) {
                outcome.Error = ErrorLine("invalid value for --alarm: " + Quoted(value) + " (expected 0 to " +
                                          std::to_string(MaxAlarmMinutes) + ")");
                return outcome;
            }
            options.AlarmMinutes = *alarm;
        } else {
            // What remains here is --lang. A new name in takesValue needs its own branch above, or
            // its value would be read as a language.
            if (value == "en" || value == "ru") {
                options.Language = value == "ru" ? TLanguage::Russian : TLanguage::English;
            } else {
                outcome.Error =
                    ErrorLine("invalid value for --lang: " + Quoted(value) + " (expected en or ru)");
                return outcome;
            }
        }
    }
    if (options.Ics && options.Json) {
        outcome.Error = ErrorLine("--ics and --json cannot be given together");
        return outcome;
    }
    // The presence of the alarm is tested, not its value, so "--alarm 0" needs --ics too. If both
    // options are given without --ics, the message names --alarm.
    if (!options.Ics && (options.AlarmMinutes || meridiansGiven)) {
        outcome.Error =
            ErrorLine(std::string(options.AlarmMinutes ? "--alarm" : "--meridian") + " needs --ics");
        return outcome;
    }
    if (options.At) {
        if (auto rangeError = CheckDateRange(*options.At, options.Days))
            outcome.Error = std::move(*rangeError);
    }
    return outcome;
}

// The limits are written out by hand and must follow Earliest, MaxDays and MaxAlarmMinutes when
// those change; the exit codes must follow the constants in ReportRunner.h.
std::string UsageText() {
    return "Usage: chronovital-report [options]\n"
           "Prints the activity of the twelve meridians of the organ clock.\n"
           "Dates from 1752-10-01 to 9999-12-31; a birth date after the reported date is allowed.\n"
           "\n"
           "  --at YYYY-MM-DD[THH:MM[:SS]]     the moment to report (default: now, local time)\n"
           "  --birth YYYY-MM-DD[THH:MM[:SS]]  the date of birth (default: 2000-01-01)\n"
           "  --days N                         N consecutive dates at the same time of day (1 to 36600,\n"
           "                                   default 1)\n"
           "  --lang en|ru                     language of names and headings (default: the system's)\n"
           "  --json                           machine-readable output\n"
           "  --ics                            an iCalendar file of the good zones and lucky points of\n"
           "                                   the --days dates from the date of --at on\n"
           "  --meridian N[,N...]              with --ics: the meridians, numbered 0 to 11 as in the\n"
           "                                   report's first column (default: all twelve)\n"
           "  --alarm MINUTES                  with --ics: a reminder MINUTES (0 to 1440) before each\n"
           "                                   event\n"
           "  -h, --help                       show this text\n"
           "  --version                        show the version\n"
           "\n"
           "Exit codes: 0 success, 1 the output could not be written, 2 bad arguments.\n";
}

} // namespace cv::report

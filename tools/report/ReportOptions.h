#pragma once
// The command line of chronovital-report.

#include "model/DateTime.h"
#include "model/DayEvents.h"
#include "model/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::report {

inline constexpr int MaxDays = 36600;
inline constexpr int MaxAlarmMinutes = 1440;

struct ReportOptions {
    std::optional<DateTimeParts> At; // unset: the present moment, local time
    DateTimeParts Birth{2000, 1, 1, 0, 0, 0, 0};
    int Days = 1;
    std::optional<TLanguage> Language; // unset: decided by the system language
    bool Json = false;
    bool Ics = false; // an iCalendar file of the dates' good zones and lucky points
    TMeridianSet Meridians = TMeridianSet{}.set(); // the meridians the calendar holds
    std::optional<int> AlarmMinutes;               // a calendar reminder that many minutes before each event
    bool Help = false;
    bool Version = false;
};

struct ParseOutcome {
    ReportOptions Options;
    std::string Error; // one line naming the offending argument; empty when the line was good
    bool Ok() const { return Error.empty(); }
};

// The arguments without the program name. Each option may be given as "--at VALUE" or "--at=VALUE".
ParseOutcome ParseReportArguments(const std::vector<std::string>& args);

// "YYYY-MM-DD[THH:MM[:SS]]" with a real calendar date, years 1..9999.
std::optional<DateTimeParts> ParseDateTimeArgument(std::string_view text);

// An error text when `days` dates from `first` on would run past 31 December 9999.
std::optional<std::string> CheckDateRange(const DateTimeParts& first, int days);

std::string UsageText();

// A line for standard error (without its line break): the program's name, then the message.
std::string ErrorLine(std::string_view message);

} // namespace cv::report

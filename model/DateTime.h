#pragma once
// Date-time values as day numbers: whole days since 30 December 1899 00:00, the fraction is
// the time of day. Before that day the number is negative and the absolute value of the
// fraction is still the time of day (-1.25 is 29 December 1899 06:00).
// Calendar arithmetic is done on <chrono> calendar types; nothing else in the program does
// date arithmetic by hand.

#include <chrono>
#include <optional>

namespace cv {

using TDateTime = double;

struct DateTimeParts {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// Builds a value; std::nullopt when a part is out of range (month 13, 29 February of a
// common year, hour 24, ...). Years 1..9999.
std::optional<TDateTime> TryEncodeDateTime(const DateTimeParts& parts);
// As above, for callers that already hold valid parts; throws std::invalid_argument otherwise.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
DateTimeParts DecodeDateTime(TDateTime t);

std::chrono::year_month_day DateOf(TDateTime t);
// Time of day in milliseconds, 0 .. 86'399'999.
std::chrono::milliseconds TimeOf(TDateTime t);
TDateTime Combine(std::chrono::year_month_day date, std::chrono::milliseconds timeOfDay);
// Whether a comes before b: also before 30 December 1899, where the day numbers of one day fall
// as its time of day rises.
bool Earlier(TDateTime a, TDateTime b);

int YearOf(TDateTime t);
int MonthOf(TDateTime t);
int DayOf(TDateTime t);
int HourOf(TDateTime t);
int MinuteOf(TDateTime t);
int SecondOf(TDateTime t);
int MilliSecondOf(TDateTime t);
// 1 for 1 January, the calendar day of the year for every date (also before 1899).
int DayOfTheYear(TDateTime t);
int DaysInAYear(int year);
int DaysInTheYear(TDateTime t);
// Minute of the day, hour * 60 + minute; seconds are dropped.
int MinuteOfTheDay(TDateTime t);

// Calendar steps; every smaller part (seconds included) is kept.
TDateTime IncDay(TDateTime t, int days = 1);
// The day is clamped to the target month's last day (31 January + 1 month = end of February).
TDateTime IncMonth(TDateTime t, int months = 1);
// 29 February becomes 28 February in a common year.
TDateTime IncYear(TDateTime t, int years = 1);
TDateTime IncHour(TDateTime t, int hours = 1);
TDateTime IncMinute(TDateTime t, int minutes = 1);

} // namespace cv

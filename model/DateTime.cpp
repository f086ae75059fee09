#include "model/DateTime.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace cv {

namespace {

using namespace std::chrono;

constexpr std::int64_t MsPerDay = 86'400'000;
constexpr std::int64_t MsPerHour = 3'600'000;
constexpr std::int64_t MsPerMinute = 60'000;

constexpr sys_days Epoch{year{1899} / December / 30};

// Day numbers of 1 January 0001 and 31 December 9999.
constexpr std::int64_t FirstDay = (sys_days{year{1} / January / 1} - Epoch).count();
constexpr std::int64_t LastDay = (sys_days{year{9999} / December / 31} - Epoch).count();

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A moment as the calendar day (days from the epoch, counted the ordinary way, so
// 29 December 1899 is -1 whatever the time of day) and the time of day in milliseconds.
// Unlike the day-number value itself, day * MsPerDay + ms grows steadily with time on
// both sides of the epoch, which is what the steps need.
struct Moment {
    std::int64_t Day = 0;
    std::int64_t Ms = 0;

    [[nodiscard]] std::int64_t Linear() const { return Day * MsPerDay + Ms; }
    static Moment FromLinear(std::int64_t linear) {
        const std::int64_t day = FloorDiv(linear, MsPerDay);
        return {day, linear - day * MsPerDay};
    }
};

void CheckDay(std::int64_t day) {
    if (day < FirstDay || day > LastDay)
        throw std::out_of_range("date-time value outside the years 1..9999");
}

Moment Split(TDateTime t) {
    if (!std::isfinite(t) || t <= static_cast<double>(FirstDay - 1) || t >= static_cast<double>(LastDay + 1))
        throw std::out_of_range("date-time value outside the years 1..9999");
    const double whole = std::trunc(t);
    // Subtracting the integral part is exact, so the only rounding is the one to milliseconds.
    const double fraction = std::fabs(t - whole);
    Moment moment{static_cast<std::int64_t>(whole), std::llround(fraction * static_cast<double>(MsPerDay))};
    if (moment.Ms == MsPerDay) { // 23:59:59.9995 and later round up to midnight of the next day
        ++moment.Day;
        moment.Ms = 0;
    }
    CheckDay(moment.Day);
    return moment;
}

TDateTime Join(Moment moment) {
    CheckDay(moment.Day);
    // One division of an exact integer, so the value is the double nearest to the moment.
    if (moment.Day >= 0)
        return static_cast<double>(moment.Day * MsPerDay + moment.Ms) / static_cast<double>(MsPerDay);
    return -static_cast<double>(-moment.Day * MsPerDay + moment.Ms) / static_cast<double>(MsPerDay);
}

year_month_day CalendarDate(std::int64_t day) {
    return year_month_day{Epoch + days{day}};
}

std::int64_t DayNumber(year_month_day date) {
    return (sys_days{date} - Epoch).count();
}

// Moves the date to another year and month, keeping the day where the target month has it
// and taking the month's last day where it has not.
std::int64_t MoveMonths(std::int64_t dayNumber, std::int64_t months) {
    const year_month_day date = CalendarDate(dayNumber);
    const std::int64_t index =
        static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 + static_cast<unsigned>(date.month()) - 1 + months;
    const std::int64_t targetYear = FloorDiv(index, 12);
    if (targetYear < 1 || targetYear > 9999)
        throw std::out_of_range("calendar step leaves the years 1..9999");
    const year_month target{year{static_cast<int>(targetYear)},
                            month{static_cast<unsigned>(index - targetYear * 12 + 1)}};
    const day lastDay = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    return DayNumber(target / (date.day() < lastDay ? date.day() : lastDay));
}

int Part(std::int64_t value) {
    return static_cast<int>(value);
}

} // namespace

std::optional<TDateTime> TryEncodeDateTime(const DateTimeParts& parts) {
    if (parts.Year < 1 || parts.Year > 9999 || parts.Month < 1 || parts.Month > 12 || parts.Day < 1 ||
        parts.Day > 31)
        return std::nullopt;
    if (parts.Hour < 0 || parts.Hour > 23 || parts.Minute < 0 || parts.Minute > 59 || parts.Second < 0 ||
        parts.Second > 59 || parts.Millisecond < 0 || parts.Millisecond > 999)
        return std::nullopt;
    const year_month_day date{year{parts.Year}, month{static_cast<unsigned>(parts.Month)},
                              day{static_cast<unsigned>(parts.Day)}};
    if (!date.ok())
        return std::nullopt;
    const std::int64_t ms = parts.Hour * MsPerHour + parts.Minute * MsPerMinute + parts.Second * 1000LL +
                            parts.Millisecond;
    return Join({DayNumber(date), ms});
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto value = TryEncodeDateTime({year, month, day, hour, minute, second, millisecond});
    if (!value)
        throw std::invalid_argument("no such date and time");
    return *value;
}

DateTimeParts DecodeDateTime(TDateTime t) {
    const Moment moment = Split(t);
    const year_month_day date = CalendarDate(moment.Day);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            Part(moment.Ms / MsPerHour),
            Part(moment.Ms / MsPerMinute % 60),
            Part(moment.Ms / 1000 % 60),
            Part(moment.Ms % 1000)};
}

year_month_day DateOf(TDateTime t) {
    return CalendarDate(Split(t).Day);
}

milliseconds TimeOf(TDateTime t) {
    return milliseconds{Split(t).Ms};
}

bool Earlier(TDateTime a, TDateTime b) {
    return std::pair(DateOf(a), TimeOf(a)) < std::pair(DateOf(b), TimeOf(b));
}

TDateTime Combine(year_month_day date, milliseconds timeOfDay) {
    if (!date.ok())
        throw std::invalid_argument("no such date");
    // A time of day outside one day carries into the date.
    return Join(Moment::FromLinear(Moment{DayNumber(date), 0}.Linear() + timeOfDay.count()));
}

int YearOf(TDateTime t) {
    return static_cast<int>(DateOf(t).year());
}

int MonthOf(TDateTime t) {
    return static_cast<int>(static_cast<unsigned>(DateOf(t).month()));
}

int DayOf(TDateTime t) {
    return static_cast<int>(static_cast<unsigned>(DateOf(t).day()));
}

int HourOf(TDateTime t) {
    return Part(Split(t).Ms / MsPerHour);
}

int MinuteOf(TDateTime t) {
    return Part(Split(t).Ms / MsPerMinute % 60);
}

int SecondOf(TDateTime t) {
    return Part(Split(t).Ms / 1000 % 60);
}

int MilliSecondOf(TDateTime t) {
    return Part(Split(t).Ms % 1000);
}

int DayOfTheYear(TDateTime t) {
    // Counted on the calendar date: subtracting two negative day numbers would mix the time
    // of day into the count and lose a day before 30 December 1899.
    const year_month_day date = DateOf(t);
    return static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count()) + 1;
}

int DaysInAYear(int year) {
    return std::chrono::year{year}.is_leap() ? 366 : 365;
}

int DaysInTheYear(TDateTime t) {
    return DaysInAYear(YearOf(t));
}

int MinuteOfTheDay(TDateTime t) {
    return Part(Split(t).Ms / MsPerMinute);
}

TDateTime IncDay(TDateTime t, int days) {
    const Moment moment = Split(t);
    return Join({moment.Day + days, moment.Ms});
}

TDateTime IncMonth(TDateTime t, int months) {
    const Moment moment = Split(t);
    return Join({MoveMonths(moment.Day, months), moment.Ms});
}

TDateTime IncYear(TDateTime t, int years) {
    const Moment moment = Split(t);
    return Join({MoveMonths(moment.Day, static_cast<std::int64_t>(years) * 12), moment.Ms});
}

TDateTime IncHour(TDateTime t, int hours) {
    return Join(Moment::FromLinear(Split(t).Linear() + hours * MsPerHour));
}

TDateTime IncMinute(TDateTime t, int minutes) {
    return Join(Moment::FromLinear(Split(t).Linear() + minutes * MsPerMinute));
}

} // namespace cv

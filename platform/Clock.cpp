#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace cv::platform {

namespace {

std::tm LocalCalendar(std::time_t seconds) {
    std::tm calendar{};
    // The reentrant conversions may keep the zone they found first; tzset looks again, so that a
    // change of the system's time zone while the program runs shows in the next reading.
#ifdef _WIN32
    _tzset();
    localtime_s(&calendar, &seconds);
#else
    tzset();
    localtime_r(&seconds, &calendar);
#endif
    return calendar;
}

} // namespace

std::optional<TDateTime> UtcOfLocal(TDateTime local) {
    const DateTimeParts p = DecodeDateTime(local);
    std::tm calendar{};
    calendar.tm_year = p.Year - 1900;
    calendar.tm_mon = p.Month - 1;
    calendar.tm_mday = p.Day;
    calendar.tm_hour = p.Hour;
    calendar.tm_min = p.Minute;
    calendar.tm_sec = p.Second;
    calendar.tm_isdst = -1; // the rules decide whether summer time is on at that moment
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
    const std::time_t seconds = std::mktime(&calendar);
    if (seconds == static_cast<std::time_t>(-1))
        return std::nullopt;
    std::tm utc{};
#ifdef _WIN32
    if (gmtime_s(&utc, &seconds) != 0)
        return std::nullopt;
#else
    if (gmtime_r(&seconds, &utc) == nullptr)
        return std::nullopt;
#endif
    return TryEncodeDateTime({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                              std::min(utc.tm_sec, 59), 0});
}

TDateTime LocalNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const auto millisecond = static_cast<int>(duration_cast<milliseconds>(now - wholeSeconds).count());
    const std::tm c = LocalCalendar(system_clock::to_time_t(wholeSeconds));
    // A leap second (tm_sec 60) has no place in a day number: it reads as the second before it.
    return EncodeDateTime(c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min,
                          std::min(c.tm_sec, 59), millisecond);
}

} // namespace cv::platform

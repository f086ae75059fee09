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

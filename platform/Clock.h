#pragma once
// The system clock, in the program's day numbers. No Qt: the report tool reads it too.

#include "model/DateTime.h"

#include <functional>
#include <optional>

namespace cv::platform {

// Local date and time now, with seconds and milliseconds.
TDateTime LocalNow();

// The UTC date and time of a local one, to the second, by the system's time zone rules, summer time
// included. A local time that a change to summer time skips is read as the clock would show it
// after the change. std::nullopt where the system cannot place the time (Windows before 1970).
std::optional<TDateTime> UtcOfLocal(TDateTime local);

// A source of "now" that tests can replace.
using NowFunction = std::function<TDateTime()>;

} // namespace cv::platform

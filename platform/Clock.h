#pragma once
// The system clock, in the program's day numbers. No Qt: the report tool reads it too.

#include "model/DateTime.h"

#include <functional>

namespace cv::platform {

// Local date and time now, with seconds and milliseconds.
TDateTime LocalNow();

// A source of "now" that tests can replace.
using NowFunction = std::function<TDateTime()>;

} // namespace cv::platform

#pragma once
// The system clock and the conversions between the program's day numbers and Qt's date-times.

#include "model/DateTime.h"

#include <QDateTime>
#include <functional>

namespace cv::platform {

// Local date and time now, with seconds and milliseconds.
TDateTime LocalNow();

// A source of "now" that tests can replace.
using NowFunction = std::function<TDateTime()>;

TDateTime FromQDateTime(const QDateTime& dateTime);
// A local QDateTime with the same calendar parts.
QDateTime ToQDateTime(TDateTime t);

} // namespace cv::platform

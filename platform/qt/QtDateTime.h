#pragma once
// Conversions between the program's day numbers and Qt's date-times.

#include "model/DateTime.h"

#include <QDateTime>

namespace cv::platform {

TDateTime FromQDateTime(const QDateTime& dateTime);
// A local QDateTime with the same calendar parts.
QDateTime ToQDateTime(TDateTime t);

} // namespace cv::platform

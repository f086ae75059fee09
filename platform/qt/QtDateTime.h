#pragma once
// Conversions between the program's day numbers and Qt's date-times, and the user's regional
// formats as a birth moment is written with them.

#include "model/DateTime.h"

#include <QDateTime>
#include <QString>

namespace cv::platform {

TDateTime FromQDateTime(const QDateTime& dateTime);
// A local QDateTime with the same calendar parts.
QDateTime ToQDateTime(TDateTime t);

// Qt's short dates often have a two-digit year ("M/d/yy"), which would read a birth back a century
// off: "M/d/yy" becomes "M/d/yyyy". Quoted text stays as it is.
QString WithFourDigitYear(const QString& format);
bool HasTwoDigitYear(const QString& format);
// The long time format may carry a time-zone name ("HH:mm:ss t", "H:mm:ss (t)"); a birth time has
// no zone, and Qt cannot read the name back: "H:mm:ss (t)" becomes "H:mm:ss".
QString WithoutTimeZone(const QString& format);

} // namespace cv::platform

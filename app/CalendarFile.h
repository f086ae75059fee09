#pragma once
// "Export to calendar": the good zones and lucky points of the coming days as an iCalendar file,
// with the texts the alerts show.

#include "model/DayEvents.h"

#include <QString>

#include <functional>

namespace cv {

struct TCalendarFileTexts {
    std::function<QString(const TDayEvent&)> Summary;
    std::function<QString(const TDayEvent&)> Description;
};

inline constexpr int CalendarExportDays = 30;

// Writes the events of `days` dates from the date of `first` on to path, whole or not at all.
// False on failure, with *error naming the path and the cause.
bool WriteCalendarFile(const QString& path, TDateTime birth, TDateTime first, int days, const TMeridianSet& meridians,
                       const TCalendarFileTexts& texts, QString* error);

} // namespace cv

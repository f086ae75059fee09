#pragma once
// The alerts' section of the settings file, [Alerts]. A file without it chooses no alerts, and a
// file that never had alerts chosen gets no such section: the older keys stay as they were.

#include "model/AlertSchedule.h"
#include "settings/IniFile.h"

#include <QString>

namespace cv {

// A key that is missing or cannot be read takes its default; the store brings minutes early into
// range, as it does every value of the file.
TAlertChoice ReadAlerts(const TIniFile& ini);
void WriteAlerts(TIniFile& ini, const TAlertChoice& choice);

// "HH:MM" of a minute of the day, and back; std::nullopt for anything else.
QString QuietTimeText(int minute);
std::optional<int> QuietTimeFrom(const QString& text);

} // namespace cv

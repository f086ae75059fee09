/*
 * Turns the alert choice into text values of one settings section and back. ReadAlerts fills a
 * fresh choice key by key, so one unreadable value costs only its own key; WriteAlerts puts out
 * the same six keys. The meridians travel as a list of numbers and the quiet hours as clock times,
 * each through a pair of helpers that must stay each other's inverse.
 */
#include "settings/AlertSettings.h"

#include <QStringList>

#include <algorithm>

namespace cv {

namespace {

const QString Section = QStringLiteral("Alerts");

// The chosen meridians by their numbers 0..11, as the report tool's --meridian takes them.
QString MeridiansText(const TMeridianSet& meridians) {
    QStringList numbers;
    for (int i = 0; i < MeridianCount; ++i)
        if (meridians.test(static_cast<std::size_t>(i)))
            numbers << QString::number(i);
    return numbers.join(QLatin1Char(','));
}

// Parts that are not numbers or lie outside the range are dropped and the rest kept, so "3,
// 7,x,-1" chooses 3 and 7. Empty text gives an empty set.
TMeridianSet MeridiansFrom(const QString& text) {
    TMeridianSet meridians;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = part.trimmed().toInt(&ok);
        if (ok && i >= 0 && i < MeridianCount)
            meridians.set(static_cast<std::size_t>(i));
    }
    return meridians;
}

// The default serves twice: as text for a missing key, and through value_or for a text that is no
// time.
int ReadQuietTime(const TIniFile& ini, QStringView key, int defaultMinute) {
    return QuietTimeFrom(ini.ReadString(Section, key, QuietTimeText(defaultMinute))).value_or(defaultMinute);
}

} // namespace

QString QuietTimeText(int minute) {
    // Clamping keeps the text one that QuietTimeFrom accepts: -5 is written as midnight.
    return QString::fromStdString(MinuteText(std::clamp(minute, 0, MinutesPerDay - 1)));
}

// Leading zeros are not required: "7:5" gives 7 * 60 + 5 = 425, while "24:00" and "7:05:00" are
// refused.
std::optional<int> QuietTimeFrom(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

TAlertChoice ReadAlerts(const TIniFile& ini) {
    const TAlertChoice defaults;
    TAlertChoice choice;
    choice.Meridians = MeridiansFrom(ini.ReadString(Section, u"Meridians", {}));
    choice.GoodZones = ini.ReadBool(Section, u"GoodZones", defaults.GoodZones);
    choice.LuckyPoints = ini.ReadBool(Section, u"LuckyPoints", defaults.LuckyPoints);
    choice.MinutesBefore = ini.ReadInteger(Section, u"MinutesBefore", defaults.MinutesBefore);
    choice.QuietFrom = ReadQuietTime(ini, u"QuietFrom", defaults.QuietFrom);
    choice.QuietTo = ReadQuietTime(ini, u"QuietTo", defaults.QuietTo);
    return choice;
}

void WriteAlerts(TIniFile& ini, const TAlertChoice& choice) {
    // Default values are still written over an existing section; skipping them there would leave
    // the former alerts to come back at the next read.
    if (choice == TAlertChoice{} && !ini.Sections().contains(Section))
        return;
    ini.WriteString(Section, u"Meridians", MeridiansText(choice.Meridians));
    ini.WriteBool(Section, u"GoodZones", choice.GoodZones);
    ini.WriteBool(Section, u"LuckyPoints", choice.LuckyPoints);
    ini.WriteInteger(Section, u"MinutesBefore", choice.MinutesBefore);
    ini.WriteString(Section, u"QuietFrom", QuietTimeText(choice.QuietFrom));
    ini.WriteString(Section, u"QuietTo", QuietTimeText(choice.QuietTo));
}

} // namespace cv

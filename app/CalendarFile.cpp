/*
 * Builds the whole calendar text in memory, opening, one entry per day event and closing, and only
 * then touches the disk. The caller supplies the texts as functions, so no wording is decided
 * here.
 */
#include "app/CalendarFile.h"

#include "model/Calendar.h"
#include "platform/Clock.h"
#include "platform/qt/SaveFile.h"

#include "LumivaraVersion.h"

#include <QDir>
#include <QSaveFile>

namespace cv {

bool WriteCalendarFile(const QString& path, TDateTime birth, TDateTime first, int days, const TMeridianSet& meridians,
                       const TCalendarFileTexts& texts, QString* error) {
    // Taken once before the loop, so that all entries of one export carry the same stamp.
    const TDateTime stamp = CalendarTimeOf(platform::LocalNow(), platform::UtcOfLocal).Moment;
    std::string text = CalendarOpening("-//Lumivara//Chronovital " LUMIVARA_VERSION "//EN");
    for (const TDayEvent& event : DayEvents(birth, first, days, meridians)) {
        TCalendarEvent entry = CalendarEventOf(event, birth, platform::UtcOfLocal);
        entry.Summary = texts.Summary(event).toStdString();
        entry.Description = texts.Description(event).toStdString();
        text += CalendarEventText(entry, stamp);
    }
    text += CalendarClosing();

    QSaveFile file(path);
    QString why;
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure too. Leaving without the commit discards the new data and
    // keeps an existing file as it was; error must not be null.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size)
        why = file.errorString();
    else if (platform::CommitWhole(file, &why))
        return true;
    *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
    return false;
}

} // namespace cv

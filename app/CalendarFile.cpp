#include "app/CalendarFile.h"

#include "model/Calendar.h"
#include "platform/Clock.h"

#include "LumivaraVersion.h"

#include <QDir>
#include <QSaveFile>

namespace cv {

namespace {

TCalendarTime CalendarTimeOf(TDateTime local) {
    if (const auto utc = platform::UtcOfLocal(local))
        return {*utc, true};
    return {local, false};
}

} // namespace

bool WriteCalendarFile(const QString& path, TDateTime birth, TDateTime first, int days, const TMeridianSet& meridians,
                       const TCalendarFileTexts& texts, QString* error) {
    const TDateTime stamp = CalendarTimeOf(platform::LocalNow()).Moment;
    std::string text = CalendarOpening("-//Lumivara//Chronovital " LUMIVARA_VERSION "//EN");
    for (const TDayEvent& event : DayEvents(birth, first, days, meridians)) {
        TCalendarEvent entry;
        entry.Uid = DayEventUid(event, birth);
        entry.Start = CalendarTimeOf(event.Start);
        if (Earlier(event.Start, event.End))
            entry.End = CalendarTimeOf(event.End);
        entry.Summary = texts.Summary(event).toStdString();
        entry.Description = texts.Description(event).toStdString();
        text += CalendarEventText(entry, stamp);
    }
    text += CalendarClosing();

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), static_cast<qint64>(text.size())) ==
                                                static_cast<qint64>(text.size()) &&
        file.commit())
        return true;
    *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + file.errorString();
    return false;
}

} // namespace cv

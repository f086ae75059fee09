/*
 * Converts between day numbers and Qt's date-times part by part, and adapts Qt format strings by
 * editing their fields. The three format functions share RewriteFields, which splits a format into
 * runs and leaves quoted text alone, so a letter inside quotes is not mistaken for a field.
 */
#include "platform/qt/QtDateTime.h"

namespace cv::platform {

namespace {

// Qt date and time formats: letters are fields, text in single quotes is literal. `rewrite`
// gets each unquoted run of one letter and returns its replacement.
template <typename Rewrite>
QString RewriteFields(const QString& format, Rewrite rewrite) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            // The quotes are kept in the result. A doubled quote flips the state twice and so
            // changes nothing.
            result += c;
            ++i;
            continue;
        }
        // Only unquoted letters form longer runs; other characters go one at a time, so a run is
        // never empty and front() is valid.
        qsizetype end = i + 1;
        if (!quoted && c.isLetter())
            while (end < format.size() && format.at(end) == c)
                ++end;
        const QStringView run = QStringView(format).mid(i, end - i);
        result += quoted ? run.toString() : rewrite(run);
        i = end;
    }
    return result;
}

} // namespace

TDateTime FromQDateTime(const QDateTime& dateTime) {
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Takes the calendar parts as they read; the time zone of dateTime is dropped.
    return EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
}

QDateTime ToQDateTime(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.Millisecond));
}

QString WithFourDigitYear(const QString& format) {
    return RewriteFields(format, [](QStringView run) {
        return run.front() == QLatin1Char('y') ? QStringLiteral("yyyy") : run.toString();
    });
}

bool HasTwoDigitYear(const QString& format) {
    bool found = false;
    RewriteFields(format, [&](QStringView run) {
        // Compares the whole run, so "yyyy" does not count as two digits. The rewritten text is
        // not used.
        if (run == QLatin1String("yy"))
            found = true;
        return run.toString();
    });
    return found;
}

QString WithoutTimeZone(const QString& format) {
    QString result = RewriteFields(format, [](QStringView run) {
        return run.front() == QLatin1Char('t') ? QString() : run.toString();
    });
    // Dropping the field can leave empty brackets and blanks: "H:mm:ss (t)" becomes "H:mm:ss ()",
    // then "H:mm:ss " and, simplified, "H:mm:ss".
    result.remove(QLatin1String("()"));
    result.remove(QLatin1String("[]"));
    return result.simplified();
}

} // namespace cv::platform

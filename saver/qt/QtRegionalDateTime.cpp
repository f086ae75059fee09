#include "saver/qt/QtRegionalDateTime.h"

#include "platform/qt/QtDateTime.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace cv::saver {

TQtRegionalDateTime::TQtRegionalDateTime(const QLocale& locale)
    : Locale(locale), DateFormatValue(platform::WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat))),
      TimeFormatValue(platform::WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))) {}

std::string TQtRegionalDateTime::FormatBirth(TDateTime birth) const {
    const DateTimeParts p = DecodeDateTime(birth);
    const QString text = Locale.toString(QDate(p.Year, p.Month, p.Day), DateFormatValue) + QLatin1Char(' ') +
                         Locale.toString(QTime(p.Hour, p.Minute, p.Second), TimeFormatValue);
    return text.toStdString();
}

std::optional<TDateTime> TQtRegionalDateTime::ParseBirth(std::string_view text) const {
    // The time is as many words as its format: the rest is the date. Read apart, a time that a
    // change to summer time skipped on that day is still the time that was written.
    const QStringList words = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype timeWords = TimeFormatValue.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (words.size() <= timeWords)
        return std::nullopt;
    const QDate date =
        Locale.toDate(words.first(words.size() - timeWords).join(QLatin1Char(' ')), DateFormatValue);
    const QTime time = Locale.toTime(words.last(timeWords).join(QLatin1Char(' ')), TimeFormatValue);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    DateTimeParts parts;
    parts.Year = date.year();
    parts.Month = date.month();
    parts.Day = date.day();
    parts.Hour = time.hour();
    parts.Minute = time.minute();
    parts.Second = time.second();
    return TryEncodeDateTime(parts);
}

std::string TQtRegionalDateTime::TimeSeparator() const {
    // What the short time writes between the hour and the minutes.
    const QString format = Locale.timeFormat(QLocale::ShortFormat);
    qsizetype k = 0;
    while (k < format.size() && format[k] != QLatin1Char('h') && format[k] != QLatin1Char('H'))
        ++k;
    while (k < format.size() && (format[k] == QLatin1Char('h') || format[k] == QLatin1Char('H')))
        ++k;
    const qsizetype start = k;
    while (k < format.size() && format[k] != QLatin1Char('m'))
        ++k;
    const QString separator = format.mid(start, k - start).remove(QLatin1Char('\''));
    return separator.isEmpty() || k == format.size() ? std::string(":") : separator.toStdString();
}

} // namespace cv::saver

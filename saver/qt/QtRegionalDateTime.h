#pragma once
// The user's regional date and time formats through QLocale: how the birth moment is written to
// the settings store and read back, and the time separator of the picture. Two things of Qt's
// formats are left out: a two-digit year (Qt's short date for the United States and much of
// Europe), which would read a birth back a century off, and the time zone of the long time,
// which is no part of a birth time and whose name changes with summer time.

#include "saver/SaverSettings.h"

#include <QLocale>
#include <QString>

namespace cv::saver {

class TQtRegionalDateTime final : public TRegionalDateTime {
public:
    explicit TQtRegionalDateTime(const QLocale& locale = QLocale::system());

    std::string FormatBirth(TDateTime birth) const override;
    std::optional<TDateTime> ParseBirth(std::string_view text) const override;
    std::string TimeSeparator() const override;

    const QString& DateFormat() const { return DateFormatValue; }
    const QString& TimeFormat() const { return TimeFormatValue; }

private:
    QLocale Locale;
    QString DateFormatValue;
    QString TimeFormatValue;
};

} // namespace cv::saver

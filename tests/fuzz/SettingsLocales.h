#pragma once
// The date formats the settings targets read in: the neutral one and three countries whose short
// dates differ in order, separators and year digits.

#include <QLocale>

#include <array>
#include <cstddef>

namespace cv::fuzz {

inline const QLocale& SettingsLocale(std::size_t choice) {
    static const std::array<QLocale, 4> locales{QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                                QLocale(QLocale::Russian, QLocale::Russia),
                                                QLocale(QLocale::German, QLocale::Germany)};
    return locales[choice % locales.size()];
}

} // namespace cv::fuzz

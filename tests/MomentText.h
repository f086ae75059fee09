/*
 * Splits a moment into its parts and pads each with zeros to a fixed width, so that 5 March 2024,
 * 07:08:09 and 10 milliseconds, reads 2024-03-05 07:08:09.010.
 */
#pragma once
// A moment as text, to the millisecond, for readable comparisons.

#include "model/DateTime.h"

#include <QLatin1Char>
#include <QString>

inline QString MomentText(cv::TDateTime t) {
    const cv::DateTimeParts p = cv::DecodeDateTime(t);
    return QStringLiteral("%1-%2-%3 %4:%5:%6.%7")
        .arg(p.Year, 4, 10, QLatin1Char('0'))
        .arg(p.Month, 2, 10, QLatin1Char('0'))
        .arg(p.Day, 2, 10, QLatin1Char('0'))
        .arg(p.Hour, 2, 10, QLatin1Char('0'))
        .arg(p.Minute, 2, 10, QLatin1Char('0'))
        .arg(p.Second, 2, 10, QLatin1Char('0'))
        .arg(p.Millisecond, 3, 10, QLatin1Char('0'));
}

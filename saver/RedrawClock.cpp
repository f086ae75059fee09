/*
 * Reduces a moment to year, month, day, hour and minute and compares that with the one Drawn
 * stored, so the same clock time on another day is due too.
 */
#include "saver/RedrawClock.h"

namespace cv::saver {

TRedrawClock::TMinute TRedrawClock::MinuteOf(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    return {p.Year, p.Month, p.Day, p.Hour, p.Minute};
}

bool TRedrawClock::IsDue(TDateTime now) const {
    return !LastDrawn || *LastDrawn != MinuteOf(now);
}

void TRedrawClock::Drawn(TDateTime now) {
    LastDrawn = MinuteOf(now);
}

std::chrono::milliseconds TRedrawClock::UntilNextSecond(TDateTime now) {
    return std::chrono::milliseconds(1000 - MilliSecondOf(now));
}

} // namespace cv::saver

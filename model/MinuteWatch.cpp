/*
 * Compares whole calendar minutes, so a step back counts as new too; IsNew records nothing, which
 * is left to Seen.
 */
#include "model/MinuteWatch.h"

namespace cv {

TMinuteWatch::TMinute TMinuteWatch::MinuteOf(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    return {p.Year, p.Month, p.Day, p.Hour, p.Minute};
}

bool TMinuteWatch::IsNew(TDateTime now) const { return !LastSeen || *LastSeen != MinuteOf(now); }

void TMinuteWatch::Seen(TDateTime now) { LastSeen = MinuteOf(now); }

std::chrono::milliseconds TMinuteWatch::UntilNextSecond(TDateTime now) {
    return std::chrono::milliseconds(1000 - MilliSecondOf(now));
}

// At 58.250 seconds this is 1000 + 750 = 1750 ms.
std::chrono::milliseconds TMinuteWatch::UntilNextMinute(TDateTime now) {
    return std::chrono::milliseconds((59 - SecondOf(now)) * 1000) + UntilNextSecond(now);
}

} // namespace cv

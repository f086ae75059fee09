#pragma once
// The activity model of the twelve meridians: pure functions of the shown date, the birth
// date and the minute of the day. The numbers are exact: extended-precision intermediates with
// the roundings to 32-bit floats that decide the integer percents at the zone edges.

#include "DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cv {

inline constexpr int MeridianCount = 12;
inline constexpr int MinutesPerDay = 1440;

// Hour of the daily peak of meridian i: ((i + 1) * 2) mod 24.
inline constexpr std::array<int, MeridianCount> PeakHours{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 0};

// Colour value in the Windows layout: red in the low byte, then green, then blue.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) | (static_cast<TColor>(blue) << 16);
}

// One meridian as the main window holds it. Texts are UTF-8.
struct TMeridian {
    std::string Title;
    std::string Hint;
    std::string Short;
    TColor Color = 0;
    std::string Descript;
    float Amplitude = 0.0f;
    std::int32_t Percent = 0;
};

struct TPeriodPair {
    std::int32_t From = 0;
    std::int32_t To = 0;
    friend bool operator==(const TPeriodPair&, const TPeriodPair&) = default;
};

// Eight (From, To) pairs, one per threshold: pair 0 p <= 9 (first), 1 p = 10 (last),
// 2 p = 29 (first), 3 p = 30 (last), 4 p = 70 (first), 5 p = 71 (last), 6 p = 90 (first),
// 7 p = 91 (last). From lies after the peak, To is the same moment mirrored before it.
// A threshold never reached leaves its pair at (0, 0).
struct TPeriodBounds {
    std::array<TPeriodPair, 8> Pairs{};
    friend bool operator==(const TPeriodBounds&, const TPeriodBounds&) = default;
};

using TPeriodTable = std::array<TPeriodBounds, MeridianCount>;

// A moment at which two meridians are equally active inside the good zone of the dominant one.
struct TLuckyPoint {
    int Dominate = 0; // the meridian in whose good zone the point lies
    int Meridian = 0; // the other meridian
    int Minute = 0;   // minute of the day, 0..1439
    int Percent = 0;  // the common percent, in the good zone
    friend bool operator==(const TLuckyPoint&, const TLuckyPoint&) = default;
};

// The zones of an activity percent: good from GoodZoneLow to GoodZoneHigh, 50/50 from SoSoZoneLow
// below it and up to SoSoZoneHigh above it, bad beyond those. Both programs, the report tool and
// the tips' bands take them from here.
inline constexpr int SoSoZoneLow = 10;
inline constexpr int GoodZoneLow = 30;
inline constexpr int GoodZoneHigh = 70;
inline constexpr int SoSoZoneHigh = 90;
enum class TZone { Good, SoSo, Bad };
constexpr TZone ZoneOf(int percent) {
    if (percent >= GoodZoneLow && percent <= GoodZoneHigh)
        return TZone::Good;
    if (percent >= SoSoZoneLow && percent <= SoSoZoneHigh)
        return TZone::SoSo;
    return TZone::Bad;
}

// 2 pi * day of the year / days in the year, as a 32-bit float.
float DayAngle(TDateTime t);
// (11 - i) * pi / 6, as a 32-bit float.
float MeridianAngle(int i);
// (cos(D + a_i) + 2 + cos(B + a_i)) * 0.5, as a 32-bit float, 0..2.
float Amplitude(int i, float dateAngle, float birthAngle);
// Trunc((cos(2 pi m / 1440 + a_i) + 1) * A * 25), 0..100.
int ActivityAt(int i, int minute, float amplitude);

// The band of an activity percent that chooses a meridian's tip, by the zone limits: up to
// SoSoZoneLow -> 0, up to GoodZoneLow -> 1, up to GoodZoneHigh -> 2, up to SoSoZoneHigh -> 3, above -> 4.
inline constexpr int TipBandCount = 5;
int TipBand(int percent);
TColor ZoneColor(int percent, TColor good, TColor soso, TColor bad);

TPeriodTable ComputePeriods(float dateAngle, float birthAngle);
// The period scan of one meridian (0..11) for its amplitude; ComputePeriods runs it for all twelve.
TPeriodBounds ComputePeriodBounds(int i, float amplitude);
// Points in scan order: dominant meridian ascending, then the other meridian ascending.
std::vector<TLuckyPoint> ComputeLuckyPoints(float dateAngle, float birthAngle);

// "HH:mm"; minute must be 0..1439.
std::string MinuteText(int minute);

namespace detail {
// The period scan finds each threshold by bisection, which needs percents that never rise over
// the half day after a peak. These let the tests check that premise and the minute-by-minute
// scan that ComputePeriodBounds falls back on without it.
bool ActivityFallsAfterEveryPeak();
TPeriodBounds ScanPeriodsEveryMinute(int i, float amplitude);
} // namespace detail

} // namespace cv

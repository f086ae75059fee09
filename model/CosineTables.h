#pragma once
// The minute-dependent cosines of the activity model. They are the same for every date, so the
// build works them out once (WriteCosineTables.cpp) with the maths library of the system the
// program is built for, and the programs read them instead of computing some thirty thousand
// extended-precision cosines at every start. A date then costs a few dozen cosines and the
// multiplications, done in the same order and with the same roundings as the plain formulas, so
// every result is bit for bit the same.

#include "model/ActivityModel.h"

#include <array>
#include <cmath>
#include <numbers>

namespace cv::detail {

inline constexpr long double Pi = std::numbers::pi_v<long double>;
// pi/6 as the model's formulas write it; in 80 bits it is the same number as Pi / 6.
inline constexpr long double PiBy6 = 0.52359877559829887307L;
// Half a day: the period scan runs from the peak to just before the trough.
inline constexpr int HalfDay = MinutesPerDay / 2;

// (11 - i) pi/6 as a float.
inline float MeridianAngleOf(int i) {
    return static_cast<float>((11 - i) * PiBy6);
}

// cos(2 pi m / 1440 + a_i).
inline long double ActivityCosine(int i, int minute) {
    long double x = 2 * Pi;
    x = x * minute;
    x = x / MinutesPerDay;
    x = x + MeridianAngleOf(i);
    return std::cos(x);
}

// 1 + cos((11 - j) pi/6 + theta_m), theta_m being the angle of the minute rounded to a float.
inline long double PointsCosinePlusOne(int j, int minute) {
    const float theta = static_cast<float>(2 * Pi * minute / MinutesPerDay);
    return std::cos((11 - j) * PiBy6 + theta) + 1;
}

// The minute `minutesAfter` minutes after meridian i's peak.
inline int MinuteAfterPeak(int i, int minutesAfter) {
    return (PeakHours[i] * 60 + minutesAfter) % MinutesPerDay;
}

using MinuteRow = std::array<long double, MinutesPerDay>;
using MinuteTable = std::array<MinuteRow, MeridianCount>;

struct TCosineTables {
    MinuteTable Activity;    // ActivityCosine(i, m)
    MinuteTable PointsPlus1; // PointsCosinePlusOne(j, m)
    bool ActivityFalls;      // every meridian's cosine never rises over the half day after its peak
};

// Whether the cosines of `activity` never rise over the half day after each meridian's peak.
inline bool FallsAfterEveryPeak(const MinuteTable& activity) {
    for (int i = 0; i < MeridianCount; ++i)
        for (int l = 1; l < HalfDay; ++l)
            if (activity[i][MinuteAfterPeak(i, l)] > activity[i][MinuteAfterPeak(i, l - 1)])
                return false;
    return true;
}

// The build's tables (CosineTableValues.cpp in the build folder).
extern const TCosineTables CosineTables;

} // namespace cv::detail

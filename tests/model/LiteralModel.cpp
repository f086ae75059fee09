/*
 * Turns the angles of a date and a birth date into a factor for each meridian, and that factor
 * with a minute into a whole percent, then scans the percents minute by minute. ComputePeriods
 * reads them through ActivityAt, the two lucky-point scans through PointsPercentAt. These two
 * paths round to float at different steps, so one can't stand in for the other.
 */
#include "LiteralModel.h"

#include <cmath>
#include <numbers>

namespace cv::literal {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double PiBy6 = 0.52359877559829887307L;

} // namespace

// Rounds to float only at the return. Day 73 of 365 is a fifth of a turn, about 1.2566.
float DayAngle(TDateTime t) {
    long double angle = DayOfTheYear(t);
    angle = angle / DaysInTheYear(t);
    angle = angle * 2;
    angle = angle * Pi;
    return static_cast<float>(angle);
}

float MeridianAngle(int i) {
    return static_cast<float>((11 - i) * PiBy6);
}

// Lies between 0 and 2, so ActivityAt tops out at 2 * 2 * 25 = 100.
float Amplitude(int i, float dateAngle, float birthAngle) {
    const long double a = MeridianAngle(i);
    long double sum = std::cos(dateAngle + a);
    sum = sum + 2;
    sum = sum + std::cos(birthAngle + a);
    return static_cast<float>(sum * 0.5L);
}

// For i = 11 the meridian angle is 0: amplitude 1.5 gives 75 at minute 0, and 37.5, cut to 37, at
// minute 360.
int ActivityAt(int i, int minute, float amplitude) {
    long double x = 2 * Pi;
    x = x * minute;
    x = x / 1440;
    x = x + MeridianAngle(i);
    x = std::cos(x);
    x = x + 1;
    x = x * amplitude;
    x = x * 25;
    return static_cast<int>(std::trunc(x));
}

float PointsAmplitude(int j, float dateAngle, float birthAngle) {
    // Rounded to float before the second cosine joins it, unlike in Amplitude; the last bits can
    // decide where a percent is cut.
    const float c = static_cast<float>(std::cos((11 - j) * PiBy6 + dateAngle) + 1);
    return static_cast<float>((std::cos((11 - j) * PiBy6 + birthAngle) + 1 + c) * 0.5L);
}

int PointsPercentAt(int j, int minute, float pointsAmplitude) {
    const float theta = static_cast<float>(2 * Pi * minute / 1440);
    const float v = static_cast<float>((std::cos((11 - j) * PiBy6 + theta) + 1) * pointsAmplitude);
    return static_cast<int>(std::trunc(v * 25.0L));
}

int PointsPercent(int j, int minute, float dateAngle, float birthAngle) {
    return PointsPercentAt(j, minute, PointsAmplitude(j, dateAngle, birthAngle));
}

TPeriodTable ComputePeriods(float dateAngle, float birthAngle) {
    TPeriodTable table{};
    for (int i = 0; i < MeridianCount; ++i) {
        auto& pairs = table[i].Pairs;
        pairs = {};
        const float a = Amplitude(i, dateAngle, birthAngle);
        for (int l = 0; l < 720; ++l) {
            const int m = (PeakHours[i] * 60 + l) % 1440;
            const int p = ActivityAt(i, m, a);
            // The minute as far before the peak as m is after it. With a peak at hour 2, m = 839
            // gives 240 - 839 = -599, and % keeps the sign, hence the added day: 841.
            int mirror = (2 * PeakHours[i] * 60 - m) % 1440;
            if (mirror < 0)
                mirror += 1440;
            const TPeriodPair here{m, mirror};
            // Even slots keep the first minute that matches, odd slots the last, as each match
            // overwrites. A level the scan doesn't meet leaves its pair zero: amplitude 1 peaks at
            // 50, so slots 4 to 7 stay empty.
            if (p <= 9 && pairs[0].From == 0)
                pairs[0] = here;
            else if (p == 10)
                pairs[1] = here;
            else if (p == 29 && pairs[2].From == 0)
                pairs[2] = here;
            else if (p == 30)
                pairs[3] = here;
            else if (p == 70 && pairs[4].From == 0)
                pairs[4] = here;
            else if (p == 71)
                pairs[5] = here;
            else if (p == 90 && pairs[6].From == 0)
                pairs[6] = here;
            else if (p == 91)
                pairs[7] = here;
        }
    }
    return table;
}

std::vector<TLuckyPoint> ComputeLuckyPoints(float dateAngle, float birthAngle) {
    std::vector<TLuckyPoint> points;
    for (int d = 0; d < MeridianCount; ++d) {
        for (int i = 0; i < MeridianCount; ++i) {
            if (i == d)
                continue;
            // Stops at the first shared percent, so an ordered pair d, i yields at most one point.
            for (int k = 1; k <= 720; ++k) {
                const int m = (PeakHours[d] * 60 + k) % 1440;
                const int pd = PointsPercent(d, m, dateAngle, birthAngle);
                if (pd >= 30 && pd <= 70) {
                    const int pi = PointsPercent(i, m, dateAngle, birthAngle);
                    if (pi == pd) {
                        points.push_back({d, i, m, pd});
                        break;
                    }
                }
            }
        }
    }
    return points;
}

std::vector<TLuckyPoint> ComputeLuckyPointsHoisted(float dateAngle, float birthAngle) {
    std::array<float, MeridianCount> amplitude{};
    for (int j = 0; j < MeridianCount; ++j)
        amplitude[j] = PointsAmplitude(j, dateAngle, birthAngle);
    std::vector<TLuckyPoint> points;
    for (int d = 0; d < MeridianCount; ++d) {
        // Indexed by k, which runs from 1 to 720; slot 0 is unused.
        std::array<int, 721> pd{};
        for (int k = 1; k <= 720; ++k)
            pd[k] = PointsPercentAt(d, (PeakHours[d] * 60 + k) % 1440, amplitude[d]);
        for (int i = 0; i < MeridianCount; ++i) {
            if (i == d)
                continue;
            for (int k = 1; k <= 720; ++k) {
                const int m = (PeakHours[d] * 60 + k) % 1440;
                // Same helpers, float factor and loop order as ComputeLuckyPoints, so both lists
                // match element by element.
                if (pd[k] >= 30 && pd[k] <= 70 && PointsPercentAt(i, m, amplitude[i]) == pd[k]) {
                    points.push_back({d, i, m, pd[k]});
                    break;
                }
            }
        }
    }
    return points;
}

} // namespace cv::literal

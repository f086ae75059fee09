#include "model/ActivityModel.h"

#include "model/CosineTables.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace cv {

namespace {

using detail::ActivityCosine;
using detail::CosineTables;
using detail::HalfDay;
using detail::MinuteAfterPeak;
using detail::MinuteRow;
using detail::PiBy6;

int PercentOf(long double cosine, float amplitude) {
    long double x = cosine + 1;
    x = x * amplitude;
    x = x * 25;
    return static_cast<int>(x); // never negative, so this truncates toward zero
}

int MirrorOf(int i, int minute) {
    const int mirror = (2 * PeakHours[i] * 60 - minute) % MinutesPerDay;
    return mirror < 0 ? mirror + MinutesPerDay : mirror;
}

bool IsMeridian(int i) {
    return i >= 0 && i < MeridianCount;
}

// The half day after the peak of one meridian for one amplitude, step l = 0..719.
class HalfDayScan {
public:
    HalfDayScan(int i, float amplitude) : Meridian(i), AmplitudeValue(amplitude), Row(CosineTables.Activity[i]) {}

    [[nodiscard]] int Minute(int l) const { return MinuteAfterPeak(Meridian, l); }
    [[nodiscard]] int Percent(int l) const { return PercentOf(Row[Minute(l)], AmplitudeValue); }
    [[nodiscard]] TPeriodPair Pair(int l) const { return {Minute(l), MirrorOf(Meridian, Minute(l))}; }

    // The first step at or after `from` whose percent is at most `threshold`; HalfDay if none.
    // Needs percents that never rise over the scan.
    [[nodiscard]] int FirstAtMost(int threshold, int from) const {
        int low = from;
        int high = HalfDay;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (Percent(middle) <= threshold)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }

private:
    int Meridian;
    float AmplitudeValue;
    const MinuteRow& Row;
};

// An even pair keeps the first match, but a From of 0 (midnight) counts as not yet found, so
// a match at midnight is replaced by the next match when there is one.
void KeepFirst(TPeriodPair& pair, const HalfDayScan& scan, int begin, int end) {
    for (int l = begin; l < end && pair.From == 0; ++l)
        pair = scan.Pair(l);
}

void KeepLast(TPeriodPair& pair, const HalfDayScan& scan, int begin, int end) {
    if (begin < end)
        pair = scan.Pair(end - 1);
}

TPeriodBounds ScanFallingPercents(const HalfDayScan& scan) {
    // The percents never rise, so the steps with percent t are exactly those from the first
    // step at most t up to the first step at most t - 1.
    // Each zone limit, the percents on either side of it, and below the good zone's low limit
    // the one after too.
    constexpr std::array<int, 11> thresholds{SoSoZoneHigh + 1, SoSoZoneHigh,    SoSoZoneHigh - 1,
                                             GoodZoneHigh + 1, GoodZoneHigh,    GoodZoneHigh - 1,
                                             GoodZoneLow,      GoodZoneLow - 1, GoodZoneLow - 2,
                                             SoSoZoneLow,      SoSoZoneLow - 1};
    std::array<int, 11> first{};
    int from = 0;
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        first[k] = from = scan.FirstAtMost(thresholds[k], from);
    const auto [at91, at90, at89, at71, at70, at69, at30, at29, at28, at10, at9] = first;

    TPeriodBounds bounds{};
    auto& pairs = bounds.Pairs;
    KeepFirst(pairs[0], scan, at9, HalfDay);
    KeepLast(pairs[1], scan, at10, at9);
    KeepFirst(pairs[2], scan, at29, at28);
    KeepLast(pairs[3], scan, at30, at29);
    KeepFirst(pairs[4], scan, at70, at69);
    KeepLast(pairs[5], scan, at71, at70);
    KeepFirst(pairs[6], scan, at90, at89);
    KeepLast(pairs[7], scan, at91, at90);
    return bounds;
}

TPeriodBounds ScanEveryMinute(const HalfDayScan& scan) {
    TPeriodBounds bounds{};
    auto& pairs = bounds.Pairs;
    for (int l = 0; l < HalfDay; ++l) {
        switch (const int p = scan.Percent(l); p) {
        case SoSoZoneLow:
            pairs[1] = scan.Pair(l);
            break;
        case GoodZoneLow - 1:
            KeepFirst(pairs[2], scan, l, l + 1);
            break;
        case GoodZoneLow:
            pairs[3] = scan.Pair(l);
            break;
        case GoodZoneHigh:
            KeepFirst(pairs[4], scan, l, l + 1);
            break;
        case GoodZoneHigh + 1:
            pairs[5] = scan.Pair(l);
            break;
        case SoSoZoneHigh:
            KeepFirst(pairs[6], scan, l, l + 1);
            break;
        case SoSoZoneHigh + 1:
            pairs[7] = scan.Pair(l);
            break;
        default:
            if (p < SoSoZoneLow)
                KeepFirst(pairs[0], scan, l, l + 1);
        }
    }
    return bounds;
}

// The points variant's per-date factor of meridian j: the amplitude rounded its own way.
float PointsAmplitude(int j, float dateAngle, float birthAngle) {
    const float c = static_cast<float>(std::cos((11 - j) * PiBy6 + dateAngle) + 1);
    return static_cast<float>((std::cos((11 - j) * PiBy6 + birthAngle) + 1 + c) * 0.5L);
}

} // namespace

float DayAngle(TDateTime t) {
    long double angle = DayOfTheYear(t);
    angle = angle / DaysInTheYear(t);
    angle = angle * 2;
    angle = angle * detail::Pi;
    return static_cast<float>(angle);
}

float MeridianAngle(int i) {
    return detail::MeridianAngleOf(i);
}

float Amplitude(int i, float dateAngle, float birthAngle) {
    const long double a = MeridianAngle(i);
    long double sum = std::cos(dateAngle + a);
    sum = sum + 2;
    sum = sum + std::cos(birthAngle + a);
    return static_cast<float>(sum * 0.5L);
}

int ActivityAt(int i, int minute, float amplitude) {
    if (IsMeridian(i) && minute >= 0 && minute < MinutesPerDay)
        return PercentOf(CosineTables.Activity[i][minute], amplitude);
    return PercentOf(ActivityCosine(i, minute), amplitude);
}

int TipBand(int percent) {
    if (percent <= SoSoZoneLow)
        return 0;
    if (percent <= GoodZoneLow)
        return 1;
    if (percent <= GoodZoneHigh)
        return 2;
    if (percent <= SoSoZoneHigh)
        return 3;
    return 4;
}

TColor ZoneColor(int percent, TColor good, TColor soso, TColor bad) {
    switch (ZoneOf(percent)) {
    case TZone::Good:
        return good;
    case TZone::SoSo:
        return soso;
    case TZone::Bad:
        break;
    }
    return bad;
}

TPeriodBounds ComputePeriodBounds(int i, float amplitude) {
    if (!IsMeridian(i))
        throw std::out_of_range("meridian index outside 0..11");
    const HalfDayScan scan(i, amplitude);
    return CosineTables.ActivityFalls ? ScanFallingPercents(scan) : ScanEveryMinute(scan);
}

TPeriodTable ComputePeriods(float dateAngle, float birthAngle) {
    TPeriodTable table{};
    for (int i = 0; i < MeridianCount; ++i)
        table[i] = ComputePeriodBounds(i, Amplitude(i, dateAngle, birthAngle));
    return table;
}

std::vector<TLuckyPoint> ComputeLuckyPoints(float dateAngle, float birthAngle) {
    // The points-variant percent of every meridian at every minute of this date: about as
    // quick as computing only those the scan visits, and without branches. The product of a
    // float and 25 is exact in double.
    std::array<std::array<std::uint8_t, MinutesPerDay>, MeridianCount> percent;
    for (int j = 0; j < MeridianCount; ++j) {
        const float a = PointsAmplitude(j, dateAngle, birthAngle);
        const MinuteRow& row = CosineTables.PointsPlus1[j];
        for (int m = 0; m < MinutesPerDay; ++m) {
            const float v = static_cast<float>(row[m] * a);
            percent[j][m] = static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v) * 25.0));
        }
    }
    std::vector<TLuckyPoint> points;
    std::array<int, HalfDay> goodMinutes{};
    for (int d = 0; d < MeridianCount; ++d) {
        // The minutes after d's peak, in scan order, at which d is in its good zone.
        int goodCount = 0;
        for (int k = 1; k <= HalfDay; ++k) {
            const int m = MinuteAfterPeak(d, k);
            if (ZoneOf(percent[d][m]) == TZone::Good)
                goodMinutes[goodCount++] = m;
        }
        for (int i = 0; i < MeridianCount; ++i) {
            if (i == d)
                continue;
            for (int n = 0; n < goodCount; ++n) {
                const int m = goodMinutes[n];
                if (percent[i][m] == percent[d][m]) {
                    points.push_back({d, i, m, percent[d][m]});
                    break;
                }
            }
        }
    }
    return points;
}

std::string MinuteText(int minute) {
    if (minute < 0 || minute >= MinutesPerDay)
        throw std::out_of_range("minute of the day outside 0..1439");
    char text[6];
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60, minute % 60);
    return text;
}

namespace detail {

bool ActivityFallsAfterEveryPeak() {
    return CosineTables.ActivityFalls;
}

TPeriodBounds ScanPeriodsEveryMinute(int i, float amplitude) {
    if (!IsMeridian(i))
        throw std::out_of_range("meridian index outside 0..11");
    return ScanEveryMinute(HalfDayScan(i, amplitude));
}

} // namespace detail

} // namespace cv

#include "model/ViewPeriods.h"

namespace cv {

namespace {

// A zone bounded by an outer pair (first met, the zone starts there) and an inner pair (last met,
// the zone ends there). When the outer threshold is never reached the zone straddles the peak and
// shrinks to one period from the rising to the falling inner bound.
void AppendTwoSlopeZone(std::vector<TPeriod>& periods, const TPeriodPair& outer, const TPeriodPair& inner,
                        bool innerNeedsTo) {
    if (outer.From > 0 && outer.From != outer.To) {
        periods.push_back({outer.From, inner.From});
        periods.push_back({inner.To, outer.To});
    } else if (inner.From > 0 && (!innerNeedsTo || inner.To > 0) && inner.From != inner.To) {
        periods.push_back({inner.To, inner.From});
    }
}

} // namespace

std::vector<TPeriod> ViewPeriods(const TPeriodBounds& bounds, int viewTag) {
    const auto& p = bounds.Pairs;
    std::vector<TPeriod> periods;
    if (viewTag == ViewGood) {
        // Only the good view also asks for a found rising bound before using the single period.
        AppendTwoSlopeZone(periods, p[4], p[3], true);
    } else if (viewTag == ViewSoSo) {
        AppendTwoSlopeZone(periods, p[6], p[5], false);
        AppendTwoSlopeZone(periods, p[2], p[1], false);
    } else {
        if (p[7].From > 0)
            periods.push_back({p[7].To, p[7].From});
        // P0.From equal to P0.To means the low zone begins at the peak: the whole day is below 10.
        if (p[0].From > 0 && p[0].From != p[0].To)
            periods.push_back({p[0].From, p[0].To});
        else
            periods.push_back({0, MinutesPerDay - 1, true});
    }
    return periods;
}

bool Contains(const TPeriod& period, int minute) {
    if (period.WholeDay)
        return true;
    if (period.Start > period.End)
        return minute >= period.Start || minute <= period.End;
    return minute >= period.Start && minute <= period.End;
}

} // namespace cv

/*
 * Turns the good zones and lucky points of the chosen meridians over a run of dates into one
 * sorted list of events. Zones are first gathered as minute ranges counted from the first date's
 * midnight, so that ranges meeting at a midnight can be joined by comparing integers. Only then
 * are they clipped to the asked dates and turned back into date-times. Points need no joining and
 * become events at once.
 */
#include "model/DayEvents.h"

#include "model/ViewPeriods.h"

#include <algorithm>
#include <tuple>

namespace cv {

namespace {

// A stretch of minutes counted from midnight of the first asked date, both ends included.
struct TMinutes {
    long long From = 0;
    long long To = 0;
};

// Division rounded down, where the plain operator rounds toward zero. Minute -300 must fall on day
// -1, which leaves 1140 minutes (19:00) as the time of day; day 0 would leave a negative time.
long long FloorDiv(long long a, long long b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

std::vector<TDayEvent> DayEvents(TDateTime birth, TDateTime firstDate, int days,
                                 const TMeridianSet& meridians) {
    std::vector<TDayEvent> events;
    if (days <= 0 || meridians.none())
        return events;
    const TDateTime first = Combine(DateOf(firstDate), std::chrono::milliseconds{0});
    const auto at = [first](long long minute) {
        const long long day = FloorDiv(minute, MinutesPerDay);
        const TDateTime date = IncDay(first, static_cast<int>(day));
        return Combine(DateOf(date), std::chrono::minutes{minute - day * MinutesPerDay});
    };
    const float birthAngle = DayAngle(birth);
    // The date before the first too: a zone that began that evening keeps its own start as its name.
    const int before = DateOf(first) > std::chrono::year{1} / 1 / 1 ? -1 : 0;

    std::array<std::vector<TMinutes>, MeridianCount> pieces;
    for (int k = before; k < days; ++k) {
        const TDateTime date = IncDay(first, k);
        const float dateAngle = DayAngle(date);
        const long long midnight = static_cast<long long>(k) * MinutesPerDay;
        for (int i = 0; i < MeridianCount; ++i) {
            if (!meridians.test(static_cast<std::size_t>(i)))
                continue;
            auto& own = pieces[static_cast<std::size_t>(i)];
            for (const TPeriod& p :
                 ViewPeriods(ComputePeriodBounds(i, Amplitude(i, dateAngle, birthAngle)), ViewGood)) {
                if (p.Start <= p.End) {
                    own.push_back({midnight + p.Start, midnight + p.End});
                } else {
                    // The panel draws a zone over midnight as its evening and its early morning.
                    own.push_back({midnight, midnight + p.End});
                    // A period from 1380 to 60 on the first date gives 0..60 and 1380..1439; the
                    // next date's piece from 1440 is joined to the latter below.
                    own.push_back({midnight + p.Start, midnight + MinutesPerDay - 1});
                }
            }
        }
        // The date before the first only supplies zone pieces; its points lie outside the asked
        // dates.
        if (k < 0)
            continue;
        for (const TLuckyPoint& point : ComputeLuckyPoints(dateAngle, birthAngle)) {
            if (!meridians.test(static_cast<std::size_t>(point.Dominate)))
                continue;
            const TDateTime moment = at(midnight + point.Minute);
            events.push_back({TDayEventKind::LuckyPoint, point.Dominate, point.Meridian, moment, moment,
                              moment, TipBand(point.Percent), point.Percent});
        }
    }

    const long long lastMinute = static_cast<long long>(days) * MinutesPerDay - 1;
    // Every percent of a zone lies in 30..70; the tips' band of its inside stands for all of them.
    const int zoneBand = TipBand(GoodZoneHigh);
    for (int i = 0; i < MeridianCount; ++i) {
        auto& own = pieces[static_cast<std::size_t>(i)];
        std::sort(own.begin(), own.end(),
                  [](const TMinutes& a, const TMinutes& b) { return a.From < b.From; });
        // With the pieces in order of start, only the last joined range can touch the next one.
        // Both ends are included, so 1439 and 1440 are neighbours, hence the + 1 in the test.
        std::vector<TMinutes> joined;
        for (const TMinutes& piece : own) {
            if (!joined.empty() && piece.From <= joined.back().To + 1)
                joined.back().To = std::max(joined.back().To, piece.To);
            else
                joined.push_back(piece);
        }
        for (const TMinutes& zone : joined) {
            if (zone.To < 0)
                continue;
            // A zone from -60 to 60 is shown from minute 0 but keeps minute -60, 23:00 of the date
            // before, as its full start.
            events.push_back({TDayEventKind::GoodZone, i, -1, at(std::max(zone.From, 0LL)),
                              at(std::min(zone.To, lastMinute)), at(zone.From), zoneBand, 0});
        }
    }

    std::sort(events.begin(), events.end(), [](const TDayEvent& a, const TDayEvent& b) {
        // Plain < on the values would misorder moments within a day before 30 December 1899.
        if (Earlier(a.Start, b.Start) || Earlier(b.Start, a.Start))
            return Earlier(a.Start, b.Start);
        return std::tuple(a.Kind, a.Meridian, a.Other) < std::tuple(b.Kind, b.Meridian, b.Other);
    });
    return events;
}

} // namespace cv

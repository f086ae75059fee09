#pragma once
// The alerts the user asked for, for today and the next day: the start of a chosen meridian's
// good zone and its lucky points, the chosen minutes early, none in the quiet hours.

#include "model/AlertGate.h"
#include "model/DayEvents.h"

#include <functional>
#include <vector>

namespace cv {

struct TAlertChoice {
    static constexpr int MaxMinutesBefore = 60;

    TMeridianSet Meridians; // none: no alerts at all
    bool GoodZones = true;
    bool LuckyPoints = true;
    int MinutesBefore = 0; // 0..MaxMinutesBefore
    int QuietFrom = 22 * 60; // minutes of the day; from == to: no quiet hours
    int QuietTo = 7 * 60;

    friend bool operator==(const TAlertChoice&, const TAlertChoice&) = default;
};

struct TAlert {
    TDayEvent Event;
    TAlertMoment Moment;
};

// Real time of a local date-time; where the clock is put back and a local time comes twice, one of
// them, and for a local time that a change to summer time skips, the moment it would have been.
using TToRealTime = std::function<TRealTime(TDateTime local)>;

// The alerts of the two dates from the date of `today` on, in time order. A zone that began before
// that date (one running over its midnight) is not announced: it has begun already.
std::vector<TAlert> ScheduleAlerts(TDateTime birth, TDateTime today, const TAlertChoice& choice,
                                   const TToRealTime& toRealTime);

// The moments of a schedule, for the gate.
std::vector<TAlertMoment> AlertMoments(const std::vector<TAlert>& alerts);

} // namespace cv

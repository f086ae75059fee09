/*
 * Turns the day events of two dates into alerts, dropping unwanted kinds, zones already running
 * and those in quiet hours. AlertMoments keeps the order, so a position that the gate returns also
 * indexes the alert list.
 */
#include "model/AlertSchedule.h"

#include <algorithm>
#include <cstdio>

namespace cv {

namespace {

// Names the event, not the alert: a change of MinutesBefore keeps an alert already shown shown.
std::string EventKey(const TDayEvent& event) {
    const DateTimeParts start = DecodeDateTime(event.Start);
    char key[64];
    std::snprintf(key, sizeof key, "%c%d/%d@%04d-%02d-%02dT%02d:%02d",
                  event.Kind == TDayEventKind::GoodZone ? 'Z' : 'P', event.Meridian, event.Other, start.Year,
                  start.Month, start.Day, start.Hour, start.Minute);
    return key;
}

} // namespace

std::vector<TAlert> ScheduleAlerts(TDateTime birth, TDateTime today, const TAlertChoice& choice,
                                   const TToRealTime& toRealTime) {
    std::vector<TAlert> alerts;
    if (choice.Meridians.none() || (!choice.GoodZones && !choice.LuckyPoints))
        return alerts;
    const int before = choice.MinutesBefore;
    for (const TDayEvent& event : DayEvents(birth, today, 2, choice.Meridians)) {
        const bool zone = event.Kind == TDayEventKind::GoodZone;
        if ((zone && !choice.GoodZones) || (!zone && !choice.LuckyPoints) || event.FullStart != event.Start)
            continue;
        // Quiet hours are tested against the time of showing, not of the event: ten minutes early,
        // a 07:05 start shows at 06:55 and is dropped if quiet hours end at 07:00.
        const TDateTime shownAt = IncMinute(event.Start, -before);
        if (InQuietHours(MinuteOfTheDay(shownAt), choice.QuietFrom, choice.QuietTo))
            continue;
        // The minutes come off after the conversion to real time, so the lead keeps its length
        // across a clock change.
        alerts.push_back({event, {EventKey(event), toRealTime(event.Start) - std::chrono::minutes(before)}});
    }
    return alerts;
}

std::vector<TAlertMoment> AlertMoments(const std::vector<TAlert>& alerts) {
    std::vector<TAlertMoment> moments;
    moments.reserve(alerts.size());
    for (const TAlert& alert : alerts)
        moments.push_back(alert.Moment);
    return moments;
}

} // namespace cv

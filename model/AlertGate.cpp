/*
 * Decides which alerts to show by comparing a schedule with the clock, remembering shown keys and
 * the last look from one call of Due to the next.
 */
#include "model/AlertGate.h"

#include <algorithm>

namespace cv {

bool InQuietHours(int minuteOfDay, int from, int to) {
    if (from == to)
        return false;
    if (from < to)
        return minuteOfDay >= from && minuteOfDay < to;
    // From 1320 to 420, minute 1380 passes the first test and 180 the second, while 720 fails
    // both.
    return minuteOfDay >= from || minuteOfDay < to;
}

std::vector<std::size_t> TAlertGate::Due(const std::vector<TAlertMoment>& schedule, TRealTime now) {
    const bool jumped = !LastLook || now < *LastLook || now - *LastLook > JumpGap;
    LastLook = now;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const TAlertMoment& alert = schedule[i];
        if (alert.Moment > now || now - alert.Moment > Grace)
            continue;
        // The insertion fails for a key already there, so testing and marking are one step, done
        // before a jump thins the list.
        if (Shown.insert(alert.Key).second)
            due.push_back(i);
    }
    if (jumped && due.size() > 1) {
        const auto latest = std::max_element(due.begin(), due.end(), [&schedule](std::size_t a, std::size_t b) {
            return schedule[a].Moment < schedule[b].Moment;
        });
        due = {*latest};
    }
    return due;
}

void TAlertGate::Keep(const std::vector<TAlertMoment>& schedule) {
    std::set<std::string> kept;
    for (const TAlertMoment& alert : schedule)
        if (Shown.count(alert.Key) != 0)
            kept.insert(alert.Key);
    Shown = std::move(kept);
}

} // namespace cv

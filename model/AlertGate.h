#pragma once
// Which alerts to show at a moment of real time. The program looks several times a minute, but
// the clock it reads can jump (a suspend, a change of the system time): an alert is shown at the
// first look at or after its moment, only while that moment lies no more than the grace before
// the look, and never twice. The first look and a look after a jump show at most one, the latest
// of those due; the others count as shown. So a jump forward shows one alert instead of a storm of
// missed ones, and a jump back repeats nothing.

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cv {

using TRealTime = std::chrono::sys_seconds;

struct TAlertMoment {
    std::string Key;  // the same alert has the same key in every recomputed schedule
    TRealTime Moment; // when to show it
};

// Quiet hours from `from` to `to`, minutes of the day; they run over midnight when from > to, and
// from == to means none.
bool InQuietHours(int minuteOfDay, int from, int to);

class TAlertGate {
public:
    static constexpr std::chrono::minutes DefaultGrace{5};
    // Looks further apart than this, or one going back, mean the clock jumped.
    static constexpr std::chrono::minutes JumpGap{2};

    explicit TAlertGate(std::chrono::seconds grace = DefaultGrace) : Grace(grace) {}

    // The positions in `schedule` of the alerts to show at `now`, in schedule order; each is
    // remembered as shown.
    std::vector<std::size_t> Due(const std::vector<TAlertMoment>& schedule, TRealTime now);

    // A new schedule (a new day, a new birth date, other alert settings): what was shown and is
    // still in it stays shown, the rest is forgotten.
    void Keep(const std::vector<TAlertMoment>& schedule);

private:
    std::chrono::seconds Grace;
    std::set<std::string> Shown;
    std::optional<TRealTime> LastLook;
};

} // namespace cv

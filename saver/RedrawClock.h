#pragma once
// When the saver's picture is drawn anew. The picture shows the time to the minute, so it is
// drawn whenever the minute of the local time is no longer the one drawn last: a rule that
// does not depend on a wake-up landing on second 0, which a late wake-up would miss for a whole
// minute. The front ends wake at the start of every second and ask.

#include "model/DateTime.h"

#include <array>
#include <chrono>
#include <optional>

namespace cv::saver {

class TRedrawClock {
public:
    // True before the first drawing and whenever now lies in another minute than the one drawn
    // last (a clock set back counts as well as one that went on).
    bool IsDue(TDateTime now) const;
    void Drawn(TDateTime now);

    // From now to the start of the next second: 1 to 1000 ms.
    static std::chrono::milliseconds UntilNextSecond(TDateTime now);

private:
    // Year, month, day, hour and minute.
    using TMinute = std::array<int, 5>;
    static TMinute MinuteOf(TDateTime t);

    std::optional<TMinute> LastDrawn;
};

} // namespace cv::saver

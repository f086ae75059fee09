#pragma once
// Whether a moment lies in another minute of the calendar than the last one seen. Everything that
// follows the minute (the pictures, the alerts, the screen saver) asks this rather than waiting
// for second 0, which a late wake-up would miss for a whole minute; a clock set back counts as
// well as one that went on.

#include "model/DateTime.h"

#include <array>
#include <chrono>
#include <optional>

namespace cv {

class TMinuteWatch {
public:
    // True before the first Seen and whenever now lies in another minute than the one seen last.
    bool IsNew(TDateTime now) const;
    void Seen(TDateTime now);

    // From now to the start of the next second: 1 to 1000 ms.
    static std::chrono::milliseconds UntilNextSecond(TDateTime now);
    // From now to the start of the next minute: 1 ms to 60 s.
    static std::chrono::milliseconds UntilNextMinute(TDateTime now);

private:
    // Year, month, day, hour and minute.
    using TMinute = std::array<int, 5>;
    static TMinute MinuteOf(TDateTime t);

    std::optional<TMinute> LastSeen;
};

} // namespace cv

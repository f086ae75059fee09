#pragma once
// Which stretches of the day a view of the periods panel shows for one meridian, read from its
// period bounds. The periods panel draws these bars and the report tool prints the good ones.

#include "model/ActivityModel.h"

#include <vector>

namespace cv {

// View filters of the periods panel (the main window's ViewTag).
inline constexpr int ViewGood = 1;
inline constexpr int ViewSoSo = 0;
inline constexpr int ViewBad = -1;

// A period from Start to End, both minutes of the day. Start > End runs over midnight.
// WholeDay marks the bad view's bar over the whole day (a meridian below 10 all day), which is
// drawn and labelled as one bar from 00:00 to 23:59.
struct TPeriod {
    int Start = 0;
    int End = 0;
    bool WholeDay = false;
    friend bool operator==(const TPeriod&, const TPeriod&) = default;
};

// The periods of a view in drawing order: ViewGood, ViewSoSo, anything else is the bad view.
std::vector<TPeriod> ViewPeriods(const TPeriodBounds& bounds, int viewTag);

// Whether minute (0..1439) lies in the period, its first and last minute included.
bool Contains(const TPeriod& period, int minute);

} // namespace cv

#pragma once
// The moments of a stretch of dates that are worth a reminder: each good zone of a chosen meridian
// and each lucky point of one, in time order. The calendar export writes them and the alerts are
// scheduled from them.

#include "model/ActivityModel.h"

#include <bitset>
#include <vector>

namespace cv {

// Which meridians are chosen: bit i for meridian i.
using TMeridianSet = std::bitset<MeridianCount>;

enum class TDayEventKind { GoodZone, LuckyPoint };

struct TDayEvent {
    TDayEventKind Kind = TDayEventKind::GoodZone;
    int Meridian = 0; // the zone's meridian; for a lucky point the dominant one
    int Other = -1;   // for a lucky point the other meridian; -1 for a zone
    // Local date-times to the minute, both minutes included, as the periods panel draws them. A
    // lucky point lasts its one minute: End equals Start.
    TDateTime Start = 0.0;
    TDateTime End = 0.0;
    // The start before clipping to the asked dates (a zone that began the night before the first
    // date): what names the event, so that an export of other dates still names it the same.
    TDateTime FullStart = 0.0;
    int Band = 0;    // TipBand of the event's percents: which of the meridian's tips suits it
    int Percent = 0; // a lucky point's common percent; 0 for a zone
    friend bool operator==(const TDayEvent&, const TDayEvent&) = default;
};

// The events of `days` dates from the date of `firstDate` on (its time of day is not used), each
// date computed with its own DayAngle. A zone over midnight is one event from its start before
// midnight to its end on the next date, where that date's own periods end it; the events are
// clipped to the minutes of the asked dates. Sorted by start, then zones before points, then by
// meridian.
std::vector<TDayEvent> DayEvents(TDateTime birth, TDateTime firstDate, int days,
                                 const TMeridianSet& meridians);

} // namespace cv

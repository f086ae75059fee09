#pragma once
// iCalendar text (RFC 5545): the calendar export's events as a file that calendar programs import.
// Plain text work only: the caller turns local times into UTC (platform) and chooses the texts.

#include "model/DayEvents.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

// A DATE-TIME value: in UTC ("...Z"), or as a floating local time where no UTC time is known.
struct TCalendarTime {
    TDateTime Moment = 0.0;
    bool Utc = true;
};

struct TCalendarEvent {
    std::string Uid;
    TCalendarTime Start;
    // Unset for a moment: an event without DTEND ends where it starts.
    std::optional<TCalendarTime> End;
    std::string Summary;             // UTF-8
    std::string Description;         // UTF-8; line breaks are kept
    std::optional<int> AlarmMinutes; // a reminder that many minutes before the start
};

// The UTC time of a local one; std::nullopt where it is not known.
using TUtcOfLocal = std::function<std::optional<TDateTime>(TDateTime local)>;
// In UTC where utcOfLocal knows it (an empty function knows nothing), else floating local time.
TCalendarTime CalendarTimeOf(TDateTime local, const TUtcOfLocal& utcOfLocal);
// The event of a day event, without its texts: the UID for that birth date, the start, and the end
// unless it is a moment.
TCalendarEvent CalendarEventOf(const TDayEvent& event, TDateTime birth, const TUtcOfLocal& utcOfLocal);

// A TEXT value with backslash, semicolon, comma and line breaks escaped; other control
// characters, which TEXT cannot hold, are left out.
std::string CalendarText(std::string_view text);
// A content line folded into lines of at most 75 octets, each ended by CR LF; a fold never splits
// a UTF-8 character.
std::string FoldedLine(std::string_view line);
// "YYYYMMDDTHHMMSS", with "Z" for UTC.
std::string CalendarDateTime(const TCalendarTime& time);

// The same event of the same birth date gets the same UID in every export, whatever dates the
// export covers, so that an import again updates the events instead of adding them twice.
std::string DayEventUid(const TDayEvent& event, TDateTime birth);

// The file in pieces: its opening, one event at a time, its close.
std::string CalendarOpening(std::string_view productId);
// `stamp`: when the file was made (DTSTAMP), in UTC.
std::string CalendarEventText(const TCalendarEvent& event, TDateTime stamp);
std::string CalendarClosing();

} // namespace cv

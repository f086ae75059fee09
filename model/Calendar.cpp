/*
 * Builds the calendar text in pieces that the caller joins in order: opening, events, closing.
 * Each line passes through AppendLine, which folds it and ends it. CalendarEventOf fills in the
 * UID and times of a day event, and the caller adds the texts and any reminder before
 * CalendarEventText writes it. Nothing is kept between calls.
 */
#include "model/Calendar.h"

#include <cstdint>
#include <cstdio>

namespace cv {

namespace {

constexpr std::size_t MaxLineOctets = 75;

// Writes the value as given, so free text must go through CalendarText first: a raw line break
// would end the content line early.
void AppendLine(std::string& out, std::string_view name, std::string_view value) {
    std::string line(name);
    line.push_back(':');
    line += value;
    out += FoldedLine(line);
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// 64-bit FNV-1a: small, and the same on every system and in every build.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise extend its sign
        // into the upper bits and change the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Seconds are left out, so birth times within the same minute lead to the same UID.
std::string MinuteStamp(TDateTime t) {
    const DateTimeParts p = DecodeDateTime(t);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute);
    return text;
}

} // namespace

std::string CalendarText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out.push_back('\\');
            out.push_back(c);
            break;
        case '\r':
            // CR LF is one line break, and so is a lone CR (the advice texts break their lines so).
            if (k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // The break leaves only the switch, so the character is dropped and the loop goes on;
            // a tab is kept.
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                break;
            out.push_back(c);
        }
    }
    return out;
}

std::string FoldedLine(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    // A continuation line starts with a space, which counts among its octets.
    std::size_t room = MaxLineOctets;
    while (line.size() > room) {
        // 150 ASCII octets become pieces of 75, 74 and 1, as the leading space takes one octet of
        // each later line.
        std::size_t cut = room;
        // line[cut] would open the next line, and it exists because the line is longer than room.
        // If it is the second byte of a character, cut steps back and the whole character moves
        // down.
        while (cut > 0 && IsContinuationByte(line[cut]))
            --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = MaxLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string CalendarDateTime(const TCalendarTime& time) {
    const DateTimeParts p = DecodeDateTime(time.Moment);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                  p.Second, time.Utc ? "Z" : "");
    return text;
}

std::string DayEventUid(const TDayEvent& event, TDateTime birth) {
    std::string key = event.Kind == TDayEventKind::GoodZone ? "zone" : "point";
    key += '/' + std::to_string(event.Meridian) + '/' + std::to_string(event.Other);
    // FullStart rather than Start goes into the key, so a zone cut off at the edge of an export
    // keeps the UID it has when shown whole.
    key += '/' + MinuteStamp(event.FullStart) + '/' + MinuteStamp(birth);
    char text[48];
    std::snprintf(text, sizeof text, "%016llx@lumivara", static_cast<unsigned long long>(Fnv1a(key)));
    return text;
}

TCalendarTime CalendarTimeOf(TDateTime local, const TUtcOfLocal& utcOfLocal) {
    // Calling an empty std::function would throw, so it is tested first; an unknown time falls
    // through to the floating form.
    if (utcOfLocal) {
        if (const auto utc = utcOfLocal(local))
            return {*utc, true};
    }
    return {local, false};
}

TCalendarEvent CalendarEventOf(const TDayEvent& event, TDateTime birth, const TUtcOfLocal& utcOfLocal) {
    TCalendarEvent entry;
    entry.Uid = DayEventUid(event, birth);
    entry.Start = CalendarTimeOf(event.Start, utcOfLocal);
    if (Earlier(event.Start, event.End))
        entry.End = CalendarTimeOf(event.End, utcOfLocal);
    return entry;
}

std::string CalendarOpening(std::string_view productId) {
    std::string out;
    AppendLine(out, "BEGIN", "VCALENDAR");
    AppendLine(out, "VERSION", "2.0");
    AppendLine(out, "PRODID", productId);
    AppendLine(out, "CALSCALE", "GREGORIAN");
    return out;
}

std::string CalendarEventText(const TCalendarEvent& event, TDateTime stamp) {
    std::string out;
    AppendLine(out, "BEGIN", "VEVENT");
    AppendLine(out, "UID", event.Uid);
    // The flag only adds the "Z" and converts nothing, so stamp must already be in UTC.
    AppendLine(out, "DTSTAMP", CalendarDateTime({stamp, true}));
    AppendLine(out, "DTSTART", CalendarDateTime(event.Start));
    if (event.End)
        AppendLine(out, "DTEND", CalendarDateTime(*event.End));
    AppendLine(out, "SUMMARY", CalendarText(event.Summary));
    if (!event.Description.empty())
        AppendLine(out, "DESCRIPTION", CalendarText(event.Description));
    // Busy is what a calendar assumes; these are hints for the day, not appointments.
    AppendLine(out, "TRANSP", "TRANSPARENT");
    // Tests whether a value is present, not its size: 0 still writes a reminder, "-PT0M", at the
    // start itself, and 10 gives "-PT10M".
    if (event.AlarmMinutes) {
        AppendLine(out, "BEGIN", "VALARM");
        AppendLine(out, "ACTION", "DISPLAY");
        AppendLine(out, "TRIGGER", "-PT" + std::to_string(*event.AlarmMinutes) + "M");
        // A DISPLAY alarm must have a description of its own, so the summary serves again.
        AppendLine(out, "DESCRIPTION", CalendarText(event.Summary));
        AppendLine(out, "END", "VALARM");
    }
    AppendLine(out, "END", "VEVENT");
    return out;
}

std::string CalendarClosing() {
    std::string out;
    AppendLine(out, "END", "VCALENDAR");
    return out;
}

} // namespace cv

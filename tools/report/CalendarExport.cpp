#include "tools/report/CalendarExport.h"

#include "model/Calendar.h"
#include "model/MeridianTables.h"
#include "tools/report/ReportWriter.h"

#include "LumivaraVersion.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace cv::report {

namespace {

// Dates per call of the model: enough to make the extra date of each call cheap.
constexpr int ChunkDays = 31;

struct CalendarLabels {
    std::string_view GoodZone, LuckyPoint;
    std::string_view InGoodZone, From, To, And, EquallyActive, At, InTheFirstsZone;
};

constexpr CalendarLabels EnglishLabels{"Good zone",      "Lucky point", "in its good zone",
                                       "from",           "to",          "and",
                                       "equally active", "at",          "in the good zone of the first"};
constexpr CalendarLabels RussianLabels{
    "Хорошая зона",      "Точка удачи", "в хорошей зоне",        "с", "до", "и",
    "одинаково активны", "в",           "в хорошей зоне первого"};

// "YYYY-MM-DD HH:MM", local time.
std::string LocalMinuteText(TDateTime t) {
    return IsoDateTime(t).substr(0, 10) + " " + MinuteText(MinuteOfTheDay(t));
}

std::string Summary(const TDayEvent& event, TLanguage language) {
    const CalendarLabels& labels = language == TLanguage::Russian ? RussianLabels : EnglishLabels;
    std::string text(event.Kind == TDayEventKind::GoodZone ? labels.GoodZone : labels.LuckyPoint);
    text += ": ";
    text += ReportMeridianName(event.Meridian, language);
    if (event.Kind == TDayEventKind::LuckyPoint) {
        text += " / ";
        text += ReportMeridianName(event.Other, language);
    }
    return text;
}

// The meridian's zone and times, then its advice. The advice by tip band lives in the main
// program's database, which this tool does not read; the advice built into the program is the one
// for the good zone, where every event of the calendar lies.
std::string Description(const TDayEvent& event, TLanguage language) {
    const CalendarLabels& labels = language == TLanguage::Russian ? RussianLabels : EnglishLabels;
    std::string text(ReportMeridianName(event.Meridian, language));
    const auto words = [&text](std::initializer_list<std::string_view> parts) {
        for (const std::string_view part : parts) {
            text += ' ';
            text += part;
        }
    };
    if (event.Kind == TDayEventKind::GoodZone) {
        std::string range = "(";
        range += std::to_string(GoodZoneLow);
        range += "\u2013";
        range += std::to_string(GoodZoneHigh);
        range += " %)";
        words({labels.InGoodZone, range, labels.From, LocalMinuteText(event.Start), labels.To,
               LocalMinuteText(event.End)});
    } else {
        std::string percent = "(";
        percent += std::to_string(event.Percent);
        percent += " %)";
        words({labels.And, ReportMeridianName(event.Other, language), labels.EquallyActive, percent, labels.At,
               LocalMinuteText(event.Start)});
        text += ',';
        words({labels.InTheFirstsZone});
    }
    const SaverMeridianRow& row = SaverMeridians[static_cast<std::size_t>(event.Meridian)];
    text += ".\n";
    text += language == TLanguage::Russian ? row.AdviceLineRu : row.AdviceLineEn;
    text += ".\n";
    text += language == TLanguage::Russian ? row.AdviceTextRu : row.AdviceTextEn;
    return text;
}

} // namespace

bool WriteCalendar(const ReportOptions& options, TDateTime first, TDateTime stamp, TLanguage language,
                   const ReportEnvironment& environment, TReportOutput& out) {
    const TDateTime birth =
        EncodeDateTime(options.Birth.Year, options.Birth.Month, options.Birth.Day, options.Birth.Hour,
                       options.Birth.Minute, options.Birth.Second, options.Birth.Millisecond);
    const TCalendarTime stampTime = CalendarTimeOf(stamp, environment.UtcOfLocal);
    // DTSTAMP is always UTC; a local stamp that cannot be converted is the best there is.
    const TDateTime stampUtc = stampTime.Moment;
    if (!out.Write(CalendarOpening("-//Lumivara//chronovital-report " LUMIVARA_VERSION "//EN")))
        return false;
    for (int done = 0; done < options.Days; done += ChunkDays) {
        const TDateTime chunkFirst = Combine(DateOf(IncDay(first, done)), std::chrono::milliseconds{0});
        const int count = std::min(ChunkDays, options.Days - done);
        const bool last = done + count == options.Days;
        // One date more than written, so that a zone running over the chunk's last midnight ends
        // where it really ends; it is written by this chunk and not by the next one.
        const std::vector<TDayEvent> events =
            DayEvents(birth, chunkFirst, last ? count : count + 1, options.Meridians);
        const TDateTime chunkEnd = IncDay(chunkFirst, count);
        for (const TDayEvent& event : events) {
            if (!Earlier(event.Start, chunkEnd) || (done > 0 && Earlier(event.FullStart, chunkFirst)))
                continue;
            TCalendarEvent entry = CalendarEventOf(event, birth, environment.UtcOfLocal);
            entry.Summary = Summary(event, language);
            entry.Description = Description(event, language);
            entry.AlarmMinutes = options.AlarmMinutes;
            if (!out.Write(CalendarEventText(entry, stampUtc)))
                return false;
        }
    }
    return out.Write(CalendarClosing());
}

} // namespace cv::report

#pragma once
// The numbers of one reported moment and their two printed forms: an aligned text table for
// people and a JSON document whose shape and key order scripts can rely on.

#include "model/ActivityModel.h"
#include "model/Language.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cv::report {

struct DayReport {
    TDateTime At = 0.0;
    int Minute = 0; // minute of the day of At
    std::array<float, MeridianCount> Amplitudes{};
    std::array<int, MeridianCount> Percents{};
    TPeriodTable Periods{};
    std::vector<TLuckyPoint> LuckyPoints;
};

// Runs the model once for the moment `at`.
DayReport ComputeDay(TDateTime at, float birthAngle);

// A meridian's name as the report prints it; in Russian in Cyrillic letters only, as the main
// window shows it.
std::string_view ReportMeridianName(int i, TLanguage language);

// "YYYY-MM-DDTHH:MM:SS"
std::string IsoDateTime(TDateTime t);
// The shortest text that reads back as the same 32-bit float.
std::string FloatText(float value);
// The zone as JSON names it: "good", "50/50" or "bad".
std::string_view ZoneKey(TZone zone);

// The printed report in pieces: its opening, then one date at a time, then its close, so that a
// report of many dates is written as it is computed and never held whole.
class TReportFormat {
public:
    TReportFormat(bool json, TLanguage language) : Json(json), Language(language) {}

    std::string Opening(TDateTime birth) const;
    std::string Day(const DayReport& day);
    std::string Closing() const;

private:
    std::string JsonDay(const DayReport& day) const;
    std::string TextDay(const DayReport& day) const;

    bool Json;
    TLanguage Language;
    bool AnyDay = false; // JSON separates the dates with commas
};

} // namespace cv::report

#pragma once
// The numbers of one reported moment and their two printed forms: an aligned text table for
// people and a JSON document whose shape and key order scripts can rely on.

#include "model/ActivityModel.h"

#include <array>
#include <span>
#include <string>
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

// `days` consecutive dates from `first` on, each at the time of day of `first`.
std::vector<DayReport> ComputeDays(TDateTime first, int days, TDateTime birth);

// "YYYY-MM-DDTHH:MM:SS"
std::string IsoDateTime(TDateTime t);
// The shortest text that reads back as the same 32-bit float.
std::string FloatText(float value);
// The zone as JSON names it: "good", "50/50" or "bad".
std::string_view ZoneKey(Zone zone);

std::string FormatJson(TDateTime birth, std::span<const DayReport> days, bool russian);
std::string FormatText(TDateTime birth, std::span<const DayReport> days, bool russian);

} // namespace cv::report

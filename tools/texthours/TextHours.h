#pragma once
// At which minutes of the day each text of the reference database can be shown. A band tip is
// chosen by the meridian's percent, a lucky-point text by the pair of meridians, never by the
// clock; whoever writes or edits those texts checks their advice against these hours.

#include "model/ActivityModel.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace cv {

// One bit per minute of the day.
using TMinuteSet = std::bitset<1440>;

struct TTextHours {
    // [meridian][band]: minutes at which the meridian's percent can fall into the band.
    std::array<std::array<TMinuteSet, TipBandCount>, 12> Bands{};
    // [dominate][meridian]: minutes at which the pair's lucky point can lie.
    std::array<std::array<TMinuteSet, 12>, 12> Points{};
};

// The zones in which the window colors the percents of a tip band: a tip may praise only what is
// all good and sound an alarm only where nothing is good.
struct TBandZones {
    bool Good = false;
    bool SoSo = false;
    bool Bad = false;
};
TBandZones ZonesOfBand(int band);
// "good", "50/50 and bad", ...
std::string ZonesText(const TBandZones& zones);

// Scans every day of a year (2023, 365 days) against every birth day of the year for the band
// hours, and against the birth days 1, 1 + step, 1 + 2 step, ... for the lucky points, whose scan
// is the costly part.
TTextHours ComputeTextHours(int birthStepDays);

// The set as a list of circular ranges "HH:mm-HH:mm", ranges over midnight written as one;
// "-" for an empty set, "all day" for a full one.
std::string RangesText(const TMinuteSet& minutes);

} // namespace cv

#pragma once
// What the main window shows: the shown moment, the birth date, the flags and the twelve meridians
// with everything the refresh cycle computes for them. The program's state object fills it; every
// picture of the main window reads it and none changes it. Texts are UTF-8.

#include "model/ActivityModel.h"
#include "model/DateTime.h"
#include "model/ViewPeriods.h"

#include <array>
#include <string>
#include <vector>

namespace cv {

// A lucky point with the text its marker shows.
struct TLuckyPointMark {
    TLuckyPoint Point;
    std::string Time; // "HH:mm"
    std::string Text; // what the point means for its two meridians
    friend bool operator==(const TLuckyPointMark&, const TLuckyPointMark&) = default;
};

struct TShownState {
    TDateTime CurrentDate = 0;
    TDateTime BirthDate = 0;
    // True while the clock keeps the shown moment at the present.
    bool Running = false;
    // True while the user drags the time slider.
    bool Dragging = false;
    bool ShowPoints = true;
    // ViewGood, ViewSoSo or ViewBad.
    int ViewTag = ViewGood;

    std::array<TMeridian, MeridianCount> Meridians{};
    // Per meridian: its title and the tip for its percent (the indicator's hint), and its short
    // text for the view (the row icon's hint).
    std::array<std::string, MeridianCount> Tips{};
    std::array<std::string, MeridianCount> ShortTexts{};
    TPeriodTable Periods{};
    // The lucky points of the shown day, empty while they are hidden.
    std::vector<TLuckyPointMark> Points;
};

} // namespace cv

#pragma once
// One frame of the screen saver as numbers: everything the picture shows, computed from the
// settings, the present moment and the size of the window, before anything is drawn. The
// full-screen frame is a 24-hour dial with 00:00 at the left and 06:00 at the top, time running
// clockwise: one ring per meridian showing when it lies in its good zone today, a hand at the
// present, the date and time in the middle, the twelve meridians as discs at their peak hours,
// and texts in the corners. The preview frame is only the ground, the dial and the product word.
// SaverPaint.h draws it.

#include "canvas/Colors.h"
#include "model/ActivityModel.h"
#include "saver/SaverSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cv::saver {

inline constexpr TColor GroundColor = RGBColor(0, 0, 30);
inline constexpr TColor StarColor = RGBColor(195, 195, 195);
inline constexpr TColor DialColor = RGBColor(0, 47, 94);
inline constexpr TColor CornerTextColor = RGBColor(128, 128, 128);
inline constexpr TColor GoodZoneColor = RGBColor(0, 255, 0);
inline constexpr TColor SoSoZoneColor = RGBColor(255, 255, 0);
inline constexpr TColor BadZoneColor = RGBColor(255, 0, 0);

inline constexpr int DialRadius = 240;
inline constexpr int DiscOrbit = 290;
inline constexpr int StarCount = 21;

// The ring of meridian i lies on the circle of radius 110 + 10 i.
constexpr int RingRadius(int i) {
    return 110 + 10 * i;
}

TColor MeridianColor(int i);

struct TFrameInput {
    TSaverSettings Settings;
    TDateTime Now = 0.0;
    int Width = 0;
    int Height = 0;
    bool Preview = false;
    // The saver ends on a key itself (its own full-screen windows); drawing into another
    // program's window, that program handles the keys and the close hint is left out.
    bool HandlesKeys = true;
    std::string TimeSeparator = ":";
    // The product web site as the corner shows it, already in capitals.
    std::string SiteText;
    // Where the stars fall: a new seed each frame moves them.
    std::uint32_t StarSeed = 0;
};

struct TDialPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TDialPoint&, const TDialPoint&) = default;
};

// An arc of a ring, drawn counterclockwise on the screen from the point of minute Start to the
// point of minute End; on this dial that runs back in time, so it covers the times End to Start.
struct TRingArc {
    int Start = 0;
    int End = 0;
    friend bool operator==(const TRingArc&, const TRingArc&) = default;
};

struct TDisc {
    int Meridian = 0;
    TDialPoint Centre;
    int Percent = 0;
    TColor ZoneColor = 0;
    // The three lines of advice text show only while the meridian lies in its good zone.
    bool ShowsAdviceText = false;
    // The name and the advice line stand left of the disc (else right of it).
    bool TextsLeft = true;
};

struct TFrame {
    bool Preview = false;
    TLanguage Language = TLanguage::English;
    int Width = 0;
    int Height = 0;
    int Cx = 0;
    int Cy = 0;

    std::array<float, MeridianCount> Amplitudes{};
    // Of the period scan only the edges of the good zone: pair 3 (the last minute at 30 and its
    // mirror) and pair 4 (the first minute at 70 and its mirror); a From of 0 is "not found".
    std::array<TPeriodPair, MeridianCount> Pair3{};
    std::array<TPeriodPair, MeridianCount> Pair4{};
    std::array<std::vector<TRingArc>, MeridianCount> Arcs{};
    std::array<TDisc, MeridianCount> Discs{};

    int HandMinute = 0;
    TDialPoint HandEnd;
    std::vector<TDialPoint> Stars;

    std::string DateText;  // "05 Jan 2021"
    std::string TimeText;  // "14:30"
    std::string CloseText; // top left; empty where the saver does not handle the keys
    std::string UserText;  // bottom left: the user and the birth moment
    std::string SiteText;  // bottom right
    std::string TitleText; // top centre, and the preview's one word
};

TFrame ComputeFrame(const TFrameInput& input);

// A ring's arcs from the two pairs: two when the meridian reaches 70 (the rise from 30 to 70 before
// its peak, the fall back after it), one over the whole time at 30 or more when it reaches only 30,
// none otherwise. A pair whose From is 0 counts as not found, also when its minute is 00:00.
std::vector<TRingArc> RingArcs(const TPeriodPair& pair3, const TPeriodPair& pair4);

// The point of minute m of the day on the circle of radius r around (cx, cy).
TDialPoint MinutePoint(int cx, int cy, int r, int minute);
// The centre of meridian i's disc, at the place of its peak hour.
TDialPoint DiscCentre(int cx, int cy, int i);

// "07 Mar 1985", the month in the language.
std::string DateText(TDateTime t, TLanguage language);
std::string TimeText(TDateTime t, const std::string& separator);
// "Anna, 07.03.1985 14:30".
std::string UserText(const std::string& user, TDateTime birth, const std::string& separator);

} // namespace cv::saver

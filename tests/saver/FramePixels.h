#pragma once
// Where the saver's frame for the worked example (1 January 2000, 00:00, born 1 January 2000,
// 00:00, no stars) has which colour, worked out here from the picture's own geometry: the dial
// centre at the middle of the window, the rings of radius 110 + 10 i drawn over the times the
// meridian lies between 30 and 70, the hand at 00:00, the discs on radius 290 at the peak hours
// with their zone. The times and percents are the worked example's; nothing is taken from the
// saver's code. Plain C++, so that every canvas's picture test reads the same table.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace cv::saver::test {

using TPixelColor = std::uint32_t; // red in the low byte, then green, then blue

constexpr TPixelColor Rgb(int r, int g, int b) {
    return static_cast<TPixelColor>(r) | (static_cast<TPixelColor>(g) << 8) |
           (static_cast<TPixelColor>(b) << 16);
}

struct TExpectedPixel {
    int X = 0;
    int Y = 0;
    TPixelColor Color = 0;
    std::string What;
};

inline constexpr TPixelColor Ground = Rgb(0, 0, 30);
inline constexpr TPixelColor White = Rgb(255, 255, 255);
inline constexpr TPixelColor Green = Rgb(0, 255, 0);
inline constexpr TPixelColor Yellow = Rgb(255, 255, 0);
inline constexpr TPixelColor Red = Rgb(255, 0, 0);

// The meridians' colours as the built-in table gives them.
inline const std::vector<TPixelColor> MeridianColors{
    Rgb(205, 205, 205), Rgb(255, 255, 255), Rgb(255, 255, 102), Rgb(255, 204, 51),
    Rgb(255, 136, 136), Rgb(255, 15, 15),   Rgb(255, 0, 204),   Rgb(255, 153, 255),
    Rgb(153, 255, 255), Rgb(0, 255, 255),   Rgb(102, 204, 102), Rgb(153, 204, 153)};

// The worked example's percents of meridians 0 to 11.
inline const std::vector<int> WorkedExamplePercents{87, 56, 25, 6, 0, 0, 0, 6, 24, 55, 86, 99};

// A short description of a pixel for the failure message (built by snprintf: g++ 12 warns wrongly
// about strings joined with +).
inline std::string Described(const char* format, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

inline int Minute(int hour, int minute) {
    return hour * 60 + minute;
}

// The point of a time of day on a circle of the dial: 00:00 at the left, 06:00 at the top,
// clockwise; the angle held as a 32-bit float, the coordinates truncated toward zero.
inline void DialPoint(int cx, int cy, int radius, int minute, int& x, int& y) {
    const long double pi = std::numbers::pi_v<long double>;
    const auto b = static_cast<float>(-pi / 2 - minute * 2 * pi / 1440);
    x = static_cast<int>(cx + radius * std::sin(static_cast<long double>(b)));
    y = static_cast<int>(cy + radius * std::cos(static_cast<long double>(b)));
}

inline TPixelColor ZoneOf(int percent) {
    if (percent >= 30 && percent <= 70)
        return Green;
    if ((percent >= 10 && percent <= 29) || (percent >= 71 && percent <= 90))
        return Yellow;
    return Red;
}

inline std::vector<TExpectedPixel> WorkedExamplePixels(int width, int height) {
    const int cx = width / 2;
    const int cy = height / 2;
    std::vector<TExpectedPixel> pixels;
    const auto ring = [&](int i, int hour, int minute, bool drawn) {
        int x = 0;
        int y = 0;
        DialPoint(cx, cy, 110 + 10 * i, Minute(hour, minute), x, y);
        pixels.push_back(
            {x, y, drawn ? MeridianColors[static_cast<std::size_t>(i)] : Ground,
             Described(drawn ? "ring %d over %02d:%02d" : "no ring %d at %02d:%02d", i, hour, minute)});
    };
    // Meridian 0: 18:36 to 22:04 and 05:56 to 09:24, nothing around its peak at 02:00.
    ring(0, 20, 20, true);
    ring(0, 7, 40, true);
    ring(0, 2, 15, false);
    ring(0, 14, 15, false);
    // Meridian 1: 21:13 to 02:04 and 05:56 to 10:47, nothing around 04:00.
    ring(1, 23, 40, true);
    ring(1, 8, 20, true);
    ring(1, 4, 15, false);
    ring(1, 16, 15, false);
    // Meridian 2: one arc, 00:42 to 11:18; meridian 8: one arc, 12:52 to 23:08.
    ring(2, 6, 15, true);
    ring(2, 1, 15, true);
    ring(2, 18, 15, false);
    ring(8, 18, 15, true);
    ring(8, 22, 45, true);
    ring(8, 6, 15, false);
    // Meridians 3 to 7 have no ring.
    for (int i = 3; i <= 7; ++i)
        for (const int hour : {3, 9, 15, 21})
            ring(i, hour, 15, false);

    // The hand at 00:00 runs from the centre to the left, its tip a small white disc.
    int tipX = 0;
    int tipY = 0;
    DialPoint(cx, cy, 240, 0, tipX, tipY);
    pixels.push_back({cx - 60, cy, White, "hand"});
    pixels.push_back({tipX, tipY, White, "hand's tip"});

    // The discs at the peak hours: the meridian's colour around the zone's inner disc.
    const long double pi = std::numbers::pi_v<long double>;
    for (int i = 0; i < 12; ++i) {
        const long double c = (11 - i) * pi / 6 - pi / 2;
        const int x = cx + static_cast<int>(290 * std::sin(c));
        const int y = cy + static_cast<int>(290 * std::cos(c));
        pixels.push_back({x - 20, y, MeridianColors[static_cast<std::size_t>(i)], Described("disc %d", i)});
        pixels.push_back({x, y + 20, ZoneOf(WorkedExamplePercents[static_cast<std::size_t>(i)]),
                          Described("zone of disc %d", i)});
    }
    return pixels;
}

} // namespace cv::saver::test

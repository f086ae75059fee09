#pragma once
// Named colour values in the TColor layout (red in the low byte, then green, then blue), so that
// a paint handler can say "pen colour clGray" and the settings file can write a colour by name.
// Plain C++, like the canvas itself, so that drawing code without Qt has them too.

#include "model/ActivityModel.h"

namespace cv {

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// Two system colours that the pictures use as plain colours. They are fixed at the Windows
// defaults (button face 240,240,240 and 3-D light 227,227,227) rather than taken from the
// desktop's palette, so the pictures look the same on every desktop theme.
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor cl3DLight = 0xE3E3E3;

// How bright a colour looks (0..255), its parts weighted as the eye weighs them.
constexpr int Luma(TColor c) {
    const int r = static_cast<int>(c & 0xFF);
    const int g = static_cast<int>((c >> 8) & 0xFF);
    const int b = static_cast<int>((c >> 16) & 0xFF);
    return (r * 299 + g * 587 + b * 114) / 1000;
}

// Two colours that the eye hardly tells apart side by side: their parts differ by little once
// weighed as the eye weighs them (yellow on pale yellow differs in blue alone).
constexpr bool LookAlike(TColor a, TColor b) {
    const auto part = [](TColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    const auto diff = [&part, a, b](int shift) {
        const int d = part(a, shift) - part(b, shift);
        return d < 0 ? -d : d;
    };
    return (diff(0) * 299 + diff(8) * 587 + diff(16) * 114) / 1000 < 48;
}

// Black or white, whichever stands out against c.
constexpr TColor ContrastingColor(TColor c) {
    return Luma(c) > 140 ? clBlack : clWhite;
}

} // namespace cv

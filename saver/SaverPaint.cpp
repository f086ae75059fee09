/*
 * Draws a computed frame on a canvas and finds the fonts whose character cells suit it. The
 * canvas's pen, brush, font and background mode are shared state that the helpers change and do
 * not put back, so the order of the steps matters: HourMarks, for one, draws with what SaverPaint
 * has just set. TemplateFont is the exception and restores the font it measures with. Texts are
 * centred or set against the right by measuring them in the font chosen last.
 */
#include "saver/SaverPaint.h"

#include "model/MeridianTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace cv::saver {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

TFont Tahoma(int emHeight, bool italic) {
    TFont font;
    font.Name = "Tahoma";
    font.Height = emHeight;
    font.Italic = italic;
    return font;
}

// The four text sizes of a frame, found once per frame: finding one measures a few fonts.
class TFrameFonts {
public:
    explicit TFrameFonts(TCanvas& canvas) {
        // The em heights are found with upright text; Font uses the same ones for italic.
        for (std::size_t k = 0; k < Cells.size(); ++k)
            Ems[k] = TemplateFont(canvas, Cells[k]).Height;
    }

    TFont Font(int cellHeight, TColor color, bool italic = false) const {
        // cellHeight must be one of the values in Cells, because its place there is also the index
        // into Ems. A new text size has to be added to Cells first.
        const auto k =
            static_cast<std::size_t>(std::find(Cells.begin(), Cells.end(), cellHeight) - Cells.begin());
        TFont font = Tahoma(Ems[k], italic);
        font.Color = color;
        return font;
    }

private:
    static constexpr std::array<int, 4> Cells{15, 20, 35, 60};
    std::array<int, 4> Ems{};
};

std::string Formatted(const char* format, int n) {
    char text[16];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void HourMarks(TCanvas& c, int cx, int cy) {
    for (int k = 1; k <= 24; ++k) {
        // The angle grows counterclockwise on the screen while time runs clockwise, hence the
        // label 24 - k. k = 24 lands at the left as "00", k = 18 at the top as "06", k = 6 at the
        // bottom as "18".
        const long double a = 2 * k * Pi / 24 - Pi / 2;
        const int x = cx + static_cast<int>(DialRadius * std::sin(a));
        const int y = cy + static_cast<int>(DialRadius * std::cos(a));
        c.Line(cx, cy, x, y);
        c.Ellipse(x - 11, y - 11, x + 11, y + 11);
        const std::string label = Formatted("%02d", 24 - k);
        c.TextOut(x - c.TextWidth(label) / 2, y - c.TextHeight(label) / 2, label);
    }
}

void Rings(TCanvas& c, const TFrame& f) {
    for (int i = 0; i < MeridianCount; ++i) {
        c.Pen = TPen{MeridianColor(i), TPenStyle::Solid, 5};
        const int r = RingRadius(i);
        for (const TRingArc& arc : f.Arcs[static_cast<std::size_t>(i)]) {
            const TDialPoint start = MinutePoint(f.Cx, f.Cy, r, arc.Start);
            const TDialPoint end = MinutePoint(f.Cx, f.Cy, r, arc.End);
            // Neighbouring rings differ by 10 in radius and the pen is 5 wide, so they do not
            // touch.
            c.Arc(f.Cx - r, f.Cy - r, f.Cx + r, f.Cy + r, start.X, start.Y, end.X, end.Y);
        }
    }
}

void Hand(TCanvas& c, const TFrame& f) {
    c.Brush = TBrush{clWhite, TBrushStyle::Solid};
    c.Pen = TPen{clWhite, TPenStyle::Solid, 1};
    const TDialPoint tip = f.HandEnd;
    c.Line(f.Cx, f.Cy, tip.X, tip.Y);
    c.Ellipse(tip.X - 3, tip.Y - 3, tip.X + 3, tip.Y + 3);
}

void DateAndTime(TCanvas& c, const TFrame& f, const TFrameFonts& fonts) {
    c.Font = fonts.Font(35, clWhite);
    // The date's cell ends 10 pixels above the centre and the time's starts 5 below it, whatever
    // the heights of the fonts.
    c.TextOut((f.Width - c.TextWidth(f.DateText)) / 2, f.Cy - c.TextHeight(f.DateText) - 10, f.DateText);
    c.Font = fonts.Font(60, clWhite);
    c.TextOut((f.Width - c.TextWidth(f.TimeText)) / 2, f.Cy + 5, f.TimeText);
}

// Meridian 2 sits at the top of the dial and 8 at the bottom: their texts move up and down out of
// the dial's way, and their advice text goes to the right, where there is room.
void Disc(TCanvas& c, const TDisc& d, TLanguage language, const TFrameFonts& fonts) {
    const SaverMeridianRow& row = SaverMeridians[static_cast<std::size_t>(d.Meridian)];
    const int x = d.Centre.X;
    const int y = d.Centre.Y;
    const int i = d.Meridian;

    c.Font = fonts.Font(15, clBlack);
    c.Pen = TPen{clBlack, TPenStyle::Solid, 1};
    c.Brush = TBrush{MeridianColor(i), TBrushStyle::Solid};
    c.Ellipse(x - 25, y - 25, x + 25, y + 25);
    // The code's cell, at most 15 pixels high, runs from y - 22 to y - 7 and so ends just above
    // the inner circle, whose top is at y - 6.
    c.TextOut(x - c.TextWidth(row.Code) / 2, y - 22, row.Code);

    c.Brush = TBrush{d.ZoneColor, TBrushStyle::Solid};
    c.Ellipse(x - 15, y - 6, x + 15, y + 24);
    const std::string percent = Formatted("%d%%", d.Percent);
    c.TextOut(x - c.TextWidth(percent) / 2, y + 2, percent);

    c.Font.Color = MeridianColor(i);
    // Measures with the font the canvas holds at the call, so the font must be set before. The
    // text keeps 30 pixels from the disc's centre, 5 beyond its rim.
    const auto side = [&](std::string_view text, bool left) {
        return left ? x - c.TextWidth(text) - 30 : x + 30;
    };

    const std::string_view name = MeridianName(i, language);
    const int h = c.TextHeight(name);
    // Rows count text heights from the disc's centre. With a height of 15 the name usually starts
    // at y - 30, the advice line at y - 15 and the advice text at y; for meridian 2 the name
    // starts at y - 60 and the advice line at y - 45.
    const int nameRow = i == 2 ? -4 : i == 8 ? 2 : -2;
    c.TextOut(side(name, d.TextsLeft), y + nameRow * h, name);

    if (d.ShowsAdviceText) {
        const int firstRow = i == 2 ? -4 : i == 8 ? 2 : 0;
        const bool left = d.TextsLeft && i != 2 && i != 8;
        int j = 0;
        for (const std::string_view line :
             SplitAdviceText(language == TLanguage::Russian ? row.AdviceTextRu : row.AdviceTextEn)) {
            c.TextOut(side(line, left), y + (j + firstRow) * c.TextHeight(line), line);
            ++j;
        }
    }

    c.Font = fonts.Font(15, MeridianColor(i), true);
    const std::string_view advice = language == TLanguage::Russian ? row.AdviceLineRu : row.AdviceLineEn;
    const int adviceRow = i == 2 ? -3 : i == 8 ? 3 : -1;
    c.TextOut(side(advice, d.TextsLeft), y + adviceRow * c.TextHeight(advice), advice);
}

void Corners(TCanvas& c, const TFrame& f, const TFrameFonts& fonts) {
    c.Font = fonts.Font(20, CornerTextColor);
    // One height serves both bottom texts, so they stand on the same line.
    const int h = c.TextHeight(f.CloseText);
    c.TextOut(10, 10, f.CloseText);
    c.TextOut(10, f.Height - h - 10, f.UserText);
    c.TextOut(f.Width - c.TextWidth(f.SiteText) - 10, f.Height - h - 10, f.SiteText);
    c.TextOut((f.Width - c.TextWidth(f.TitleText)) / 2, 10, f.TitleText);
}

} // namespace

TFont TemplateFont(TCanvas& canvas, int cellHeight, bool italic) {
    const TFont saved = canvas.Font;
    const auto cellOf = [&](int em) {
        canvas.Font = Tahoma(em, italic);
        return canvas.TextHeight("0");
    };
    // A first guess from the cell of a font as high as the cell, then the steps to the answer.
    int em = std::max(1, cellHeight * cellHeight / std::max(1, cellOf(cellHeight)));
    while (em > 1 && cellOf(em) > cellHeight)
        --em;
    // Bounded, for a canvas that measures nothing (a device out of fonts answers 0).
    while (em < 4 * cellHeight && cellOf(em + 1) <= cellHeight)
        ++em;
    canvas.Font = saved;
    return Tahoma(em, italic);
}

void SaverPaint(TCanvas& c, const TFrame& f) {
    const TFrameFonts fonts(c);

    // A frame ends in transparent mode, so the next one on the same canvas has to set this again.
    c.SetBkMode(TBkMode::Opaque);
    c.Pen = TPen{};
    c.Brush = TBrush{GroundColor, TBrushStyle::Solid};
    c.Rectangle(0, 0, f.Width, f.Height);

    // The stars come before any font is chosen: in the drawing surface's own default font.
    for (const TDialPoint& star : f.Stars) {
        c.Font = TFont::SurfaceDefault();
        c.Font.Color = StarColor;
        c.TextOut(star.X, star.Y, "*");
    }

    c.Font = fonts.Font(15, clWhite);
    c.Pen = TPen{DialColor, TPenStyle::Solid, 1};
    // The brush still has the ground colour here, so the dial's disc covers the stars that fell
    // inside it. DialColor follows only afterwards, for the hour marks.
    c.Ellipse(f.Cx - DialRadius, f.Cy - DialRadius, f.Cx + DialRadius, f.Cy + DialRadius);
    c.Brush = TBrush{DialColor, TBrushStyle::Solid};
    // From here on texts leave the picture around their glyphs visible.
    c.SetBkMode(TBkMode::Transparent);
    HourMarks(c, f.Cx, f.Cy);

    if (f.Preview) {
        // The preview names the product as the full picture's title does.
        const std::string_view word = f.TitleText;
        c.TextOut((f.Width - c.TextWidth(word)) / 2, (f.Height - c.TextHeight(word)) / 2, word);
        return;
    }

    Rings(c, f);
    Hand(c, f);
    DateAndTime(c, f, fonts);
    // Where discs or their texts overlap, the meridian with the lower number ends up on top.
    for (int i = MeridianCount - 1; i >= 0; --i)
        Disc(c, f.Discs[static_cast<std::size_t>(i)], f.Language, fonts);
    Corners(c, f, fonts);
}

} // namespace cv::saver

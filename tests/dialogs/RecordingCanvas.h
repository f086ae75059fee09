#pragma once
// A canvas that draws nothing and keeps what a paint handler asked for: the texts with where they
// went, the shapes, the lines and the single pixels. Its text is 10 pixels wide per character and
// its cell 3 pixels higher than the font, so that where a text lands can be worked out by hand.

#include "canvas/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

class TRecordingCanvas final : public cv::TCanvas {
public:
    static constexpr int CharacterWidth = 10;

    struct TText {
        int X = 0;
        int Y = 0;
        std::string Text;
        cv::TFont Font;
        cv::TBrush Brush;
        cv::TBkMode BkMode = cv::TBkMode::Opaque;
    };
    struct TShape {
        cv::TRect Box;
        cv::TPen Pen;
        cv::TBrush Brush;
    };
    struct TLine {
        int X1 = 0;
        int Y1 = 0;
        int X2 = 0;
        int Y2 = 0;
        cv::TColor Color = 0;
    };
    struct TPixel {
        int X = 0;
        int Y = 0;
        cv::TColor Color = 0;
    };

    // What was asked for, in order.
    struct TRecord {
        std::vector<TText> Texts;
        std::vector<TShape> Ellipses;
        std::vector<TLine> Lines;
        std::vector<TPixel> PixelsSet;
    };

    explicit TRecordingCanvas(int width, int height) : Clip{0, 0, width, height} {}

    TRecord Record;

    // Characters, not bytes: "Ж" is one.
    static int Length(std::string_view text) {
        int n = 0;
        for (const char c : text)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    }

    cv::TRect ClipRect() const override { return Clip; }
    void FillRect(const cv::TRect&) override {}
    void Rectangle(int, int, int, int) override {}
    void RoundRect(int, int, int, int, int, int) override {}
    void Ellipse(int x1, int y1, int x2, int y2) override { Record.Ellipses.push_back({{x1, y1, x2, y2}, Pen, Brush}); }
    void Arc(int, int, int, int, int, int, int, int) override {}
    cv::TColor Pixels(int, int) const override { return cv::InvalidPixel; }
    void SetPixels(int x, int y, cv::TColor color) override { Record.PixelsSet.push_back({x, y, color}); }
    void TextOut(int x, int y, std::string_view text) override {
        Record.Texts.push_back({x, y, std::string(text), Font, Brush, GetBkMode()});
    }
    int TextWidth(std::string_view text) const override { return CharacterWidth * Length(text); }
    int TextHeight(std::string_view) const override { return Font.Height + 3; }

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override { Record.Lines.push_back({x1, y1, x2, y2, Pen.Color}); }

private:
    cv::TRect Clip;
};

#pragma once
// The GDI-style canvas every picture of the programs is drawn on, so that a paint handler reads
// like the picture it draws: "pen colour clGray; Rectangle(1, y0, Width, y0 + h)". Plain C++: the
// main program draws through a QPainter (canvas/qt/QtCanvas.h), the Windows screen saver through
// GDI, and both run the same paint code.
//
// Pixel rules, the same for every implementation (coordinates are logical pixels; the pixel
// (x, y) is the unit square to the right of and below the point (x, y)):
// - A box (x1, y1, x2, y2) covers the pixels x1 .. x2 - 1 and y1 .. y2 - 1: the right and the
//   bottom edge are left out. Corners may come in any order. A box without width or without
//   height draws nothing.
// - Rectangle, RoundRect and Ellipse draw their outline with the pen and the inside with the
//   brush. A 1-pixel pen lies on the outermost pixels of the box. A wider pen is centred on that
//   outline: Width / 2 pixels outside the box, the rest inside it. With a clear pen the brush
//   covers the whole shape.
// - RoundRect's corner ellipse is at most as large as the box; under 2 pixels it leaves the
//   corners square.
// - LineTo (and Line) leaves out its end point (a line from a point to itself draws nothing);
//   with the dotted pen it draws 3 pixels on and 3 off, starting with "on" at the first point,
//   like GDI's dotted 1-pixel pen. The gaps take the brush colour in the opaque background mode
//   with a solid brush (the background colour follows the brush there), and stay untouched
//   otherwise. Shape outlines are always drawn solid.
// - The hatched brush draws only its lines ("/" every 8 pixels, aligned to the canvas origin);
//   between them the picture stays as it was, whatever the background mode.
// - Shapes are never antialiased; text is drawn as the platform draws it.
// - Text is placed by the top of its character cell, as GDI places it: the cell is the font's
//   ascent plus descent high, the ascent being the one GDI uses for the font.
// Pen, Brush and Font are plain values that each call reads as they are at that moment. Texts
// are UTF-8.

#include "canvas/Colors.h"

#include <string>
#include <string_view>

// The Windows headers make TextOut a macro for GDI's TextOutW; where both are seen, the canvas's
// own name wins.
#undef TextOut

namespace cv {

// A box with GDI's RECT meaning: Right and Bottom are the first column and row outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// What Pixels answers where it cannot read a pixel (GDI's CLR_INVALID).
inline constexpr TColor InvalidPixel = 0xFFFFFFFF;

enum class TPenStyle { Solid, Dot, Clear };
enum class TBrushStyle { Solid, Clear, BDiagonal };
enum class TBkMode { Opaque, Transparent };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
};

inline constexpr int FontWeightNormal = 400;
inline constexpr int FontWeightBold = 700;

// Sizes are held in pixels, never in points of the screen, so that text metrics (and so every
// layout computed from TextWidth and TextHeight) are the same on every screen.
struct TFont {
    // The drawing surface's own font, the one it draws with before any font is chosen (GDI's
    // system font); a plain default font of the given height where the surface has none.
    static TFont SurfaceDefault();
    bool IsSurfaceDefault() const { return Name.empty(); }

    std::string Name = "Tahoma";
    TColor Color = clBlack;
    // Character height in pixels (the em height, without the internal leading), as GDI's
    // negative lfHeight.
    int Height = 11; // 8 points
    int Weight = FontWeightNormal;
    bool Italic = false;

    // Points at 96 pixels per inch: the character height becomes Round(points * 96 / 72) pixels.
    void SetSize(int points);
};

class TCanvas {
public:
    virtual ~TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Opaque at the start. Only this call changes it; the brush style does not.
    void SetBkMode(TBkMode mode) { BkMode = mode; }
    TBkMode GetBkMode() const { return BkMode; }

    // The part of the canvas that can be painted: the device's area, narrowed to the clip.
    virtual TRect ClipRect() const = 0;

    // Brush only, no outline.
    virtual void FillRect(const TRect& rect) = 0;
    void FillRect(int x1, int y1, int x2, int y2) { FillRect(TRect{x1, y1, x2, y2}); }

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // rx and ry are the width and the height of the ellipse that rounds the corners.
    virtual void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) = 0;
    // The ellipse that fills the box: its leftmost pixel in column x1, its rightmost in x2 - 1.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // The part of the outline of Ellipse(x1, y1, x2, y2) that runs counterclockwise (on the
    // screen) from the ray from the box's centre toward (x3, y3) to the ray toward (x4, y4);
    // the whole outline when the two rays coincide.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

    // The pen position: LineTo draws from it and moves it to the end point.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // MoveTo(x1, y1) and LineTo(x2, y2).
    void Line(int x1, int y1, int x2, int y2);

    // Reading answers InvalidPixel where the device cannot be read or (x, y) lies outside it.
    virtual TColor Pixels(int x, int y) const = 0;
    virtual void SetPixels(int x, int y, TColor color) = 0;

    // (x, y) is the top-left corner of the text's cell, which is TextWidth wide and TextHeight
    // high. In the opaque background mode with a solid brush the cell is first filled with the
    // brush colour.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual int TextWidth(std::string_view text) const = 0;
    // Every text of a font has the one cell height.
    virtual int TextHeight(std::string_view text) const = 0;

protected:
    TCanvas() = default;
    // One straight line from (x1, y1) to (x2, y2), its end point left out.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;

private:
    TBkMode BkMode = TBkMode::Opaque;
    int PenX = 0;
    int PenY = 0;
};

} // namespace cv

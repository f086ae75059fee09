#pragma once
// The canvas over a GDI device context, for the Windows screen saver: the same pixel rules as the
// QPainter canvas, which are GDI's own. Every pen, brush and font is made for the one call that
// needs it and released before the call returns, so a frame leaves no GDI object behind, and the
// device context is handed back with the objects it came with.

#include "canvas/Canvas.h"

#include <windows.h>

// <windows.h> renames TextOut to TextOutW; the canvas's TextOut is meant here, and GDI's is called
// by its full name.
#undef TextOut

namespace cv {

class TGdiCanvas final : public TCanvas {
public:
    // dc must outlive the canvas; width and height are the device's area in pixels.
    TGdiCanvas(HDC dc, int width, int height);
    ~TGdiCanvas() override;

    TRect ClipRect() const override;
    void FillRect(const TRect& rect) override;
    using TCanvas::FillRect;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    TColor Pixels(int x, int y) const override;
    void SetPixels(int x, int y, TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;

private:
    SIZE Extent(std::string_view text) const;

    HDC Dc;
    int Width;
    int Height;
    int SavedState;
};

// The GDI font of a canvas font: the character height as a negative height, the weight, italics,
// the default character set.
LOGFONTW LogFontOf(const TFont& font);

} // namespace cv

#include "canvas/win32/GdiCanvas.h"

#include "platform/win32/WideText.h"

#include <algorithm>
#include <string>

namespace cv {

namespace {

// A GDI object selected into the device context for one call: selected on creation, the one it
// replaced selected back and the object deleted at the end. Stock objects are never deleted.
class TSelected {
public:
    TSelected(HDC dc, HGDIOBJ object, bool owned) : Dc(dc), Object(object), Owned(owned) {
        Previous = object != nullptr ? SelectObject(dc, object) : nullptr;
    }
    TSelected(const TSelected&) = delete;
    TSelected& operator=(const TSelected&) = delete;
    ~TSelected() {
        if (Previous != nullptr)
            SelectObject(Dc, Previous);
        if (Owned && Object != nullptr)
            DeleteObject(Object);
    }

private:
    HDC Dc;
    HGDIOBJ Object;
    bool Owned;
    HGDIOBJ Previous = nullptr;
};

TSelected PenOf(HDC dc, const TPen& pen) {
    switch (pen.Style) {
    case TPenStyle::Clear:
        return TSelected(dc, GetStockObject(NULL_PEN), false);
    case TPenStyle::Dot:
        // GDI's dotted pen is a cosmetic 1-pixel pen.
        return TSelected(dc, CreatePen(PS_DOT, 1, pen.Color), true);
    case TPenStyle::Solid:
        break;
    }
    return TSelected(dc, CreatePen(PS_SOLID, std::max(1, pen.Width), pen.Color), true);
}

// The surface's default font is the one the device context has: nothing is selected for it.
TSelected FontOf(HDC dc, const TFont& font) {
    if (font.IsSurfaceDefault())
        return TSelected(dc, nullptr, false);
    const LOGFONTW log = LogFontOf(font);
    return TSelected(dc, CreateFontIndirectW(&log), true);
}

TSelected BrushOf(HDC dc, const TBrush& brush) {
    switch (brush.Style) {
    case TBrushStyle::Clear:
        return TSelected(dc, GetStockObject(NULL_BRUSH), false);
    case TBrushStyle::BDiagonal:
        return TSelected(dc, CreateHatchBrush(HS_BDIAGONAL, brush.Color), true);
    case TBrushStyle::Solid:
        break;
    }
    return TSelected(dc, CreateSolidBrush(brush.Color), true);
}

} // namespace

LOGFONTW LogFontOf(const TFont& font) {
    LOGFONTW log{};
    log.lfHeight = -std::max(1, font.Height);
    log.lfWeight = font.Weight;
    log.lfItalic = font.Italic ? TRUE : FALSE;
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring name = platform::win32::Wide(font.Name);
    wcsncpy(log.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    return log;
}

TGdiCanvas::TGdiCanvas(HDC dc, int width, int height)
    : Dc(dc), Width(width), Height(height), SavedState(SaveDC(dc)) {
    // GDI's own defaults for what the canvas rules rely on: counterclockwise arcs, text placed by
    // the top of its cell, plain pixels.
    SetArcDirection(Dc, AD_COUNTERCLOCKWISE);
    SetTextAlign(Dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    SetMapMode(Dc, MM_TEXT);
    SetROP2(Dc, R2_COPYPEN);
}

TGdiCanvas::~TGdiCanvas() {
    RestoreDC(Dc, SavedState);
}

TRect TGdiCanvas::ClipRect() const {
    RECT box{};
    const TRect device{0, 0, Width, Height};
    if (GetClipBox(Dc, &box) == ERROR)
        return device;
    const TRect clip{std::max<int>(box.left, 0), std::max<int>(box.top, 0), std::min<int>(box.right, Width),
                     std::min<int>(box.bottom, Height)};
    return clip.IsEmpty() ? TRect{} : clip;
}

void TGdiCanvas::FillRect(const TRect& rect) {
    if (rect.IsEmpty() || Brush.Style == TBrushStyle::Clear)
        return;
    const RECT box{rect.Left, rect.Top, rect.Right, rect.Bottom};
    // A hatched brush leaves the picture between its lines as it was.
    ::SetBkMode(Dc, TRANSPARENT);
    const HBRUSH brush = Brush.Style == TBrushStyle::BDiagonal ? CreateHatchBrush(HS_BDIAGONAL, Brush.Color)
                                                               : CreateSolidBrush(Brush.Color);
    ::FillRect(Dc, &box, brush);
    DeleteObject(brush);
}

void TGdiCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    ::SetBkMode(Dc, TRANSPARENT);
    const TSelected pen = PenOf(Dc, Pen);
    const TSelected brush = BrushOf(Dc, Brush);
    ::Rectangle(Dc, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void TGdiCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    ::SetBkMode(Dc, TRANSPARENT);
    const TSelected pen = PenOf(Dc, Pen);
    const TSelected brush = BrushOf(Dc, Brush);
    ::RoundRect(Dc, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), rx, ry);
}

void TGdiCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    ::SetBkMode(Dc, TRANSPARENT);
    const TSelected pen = PenOf(Dc, Pen);
    const TSelected brush = BrushOf(Dc, Brush);
    ::Ellipse(Dc, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void TGdiCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TSelected pen = PenOf(Dc, Pen);
    ::Arc(Dc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TGdiCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    // The gaps of the dotted pen take the brush colour in the opaque mode with a solid brush.
    const bool fillGaps = GetBkMode() == TBkMode::Opaque && Brush.Style == TBrushStyle::Solid;
    ::SetBkMode(Dc, fillGaps ? OPAQUE : TRANSPARENT);
    SetBkColor(Dc, Brush.Color);
    const TSelected pen = PenOf(Dc, Pen);
    MoveToEx(Dc, x1, y1, nullptr);
    ::LineTo(Dc, x2, y2);
}

TColor TGdiCanvas::Pixels(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return InvalidPixel;
    return GetPixel(Dc, x, y);
}

void TGdiCanvas::SetPixels(int x, int y, TColor color) {
    SetPixelV(Dc, x, y, color);
}

void TGdiCanvas::TextOut(int x, int y, std::string_view text) {
    const std::wstring wide = platform::win32::Wide(text);
    const TSelected font = FontOf(Dc, Font);
    const bool opaque = GetBkMode() == TBkMode::Opaque && Brush.Style == TBrushStyle::Solid;
    ::SetBkMode(Dc, opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(Dc, Brush.Color);
    SetTextColor(Dc, Font.Color);
    ::TextOutW(Dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

SIZE TGdiCanvas::Extent(std::string_view text) const {
    const std::wstring wide = platform::win32::Wide(text);
    const TSelected font = FontOf(Dc, Font);
    SIZE size{};
    GetTextExtentPoint32W(Dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    if (wide.empty()) {
        // An empty text is as high as any other of its font.
        TEXTMETRICW metrics{};
        GetTextMetricsW(Dc, &metrics);
        size.cy = metrics.tmHeight;
    }
    return size;
}

int TGdiCanvas::TextWidth(std::string_view text) const {
    return Extent(text).cx;
}

int TGdiCanvas::TextHeight(std::string_view text) const {
    return Extent(text).cy;
}

} // namespace cv

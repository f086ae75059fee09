#pragma once
// A small GDI-style canvas over a QPainter, so that every paint handler of the program reads
// like the picture it draws: "pen colour clGray; Rectangle(1, y0, Width, y0 + h)".
//
// Pixel rules, the same for every shape (coordinates are the canvas's logical pixels; the
// pixel (x, y) is the unit square to the right of and below the point (x, y)):
// - A box (x1, y1, x2, y2) covers the pixels x1 .. x2 - 1 and y1 .. y2 - 1: the right and the
//   bottom edge are left out. Corners may come in any order. A box without width or without
//   height draws nothing.
// - Rectangle, RoundRect and Ellipse draw their outline with the pen and the inside with the
//   brush. A 1-pixel pen lies on the outermost pixels of the box. A wider pen is centred on that
//   outline: Width / 2 pixels outside the box, the rest inside it. With a clear pen the brush
//   covers the whole shape.
// - RoundRect's corner ellipse is at most as large as the box; under 2 pixels it leaves the
//   corners square.
// - Line leaves out its end point (a line from a point to itself draws nothing); with the
//   dotted pen it draws 3 pixels on and 3 off, starting with "on" at the first point, like
//   GDI's dotted 1-pixel pen. The gaps take the brush colour in the opaque background mode with
//   a solid brush (the background colour follows the brush there), and stay untouched
//   otherwise. Shape outlines are always drawn solid.
// - The hatched brush draws only its lines ("/" every 8 pixels, aligned to the canvas origin);
//   between them the picture stays as it was, whatever the background mode.
// - Shapes are never antialiased; text is drawn as the platform draws it.
// Pen, Brush and Font are plain values that each call reads as they are at that moment.

#include "model/ActivityModel.h"
#include "view/Colors.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QIcon;
class QPainter;
class QPixmap;
class QSize;

namespace cv {

// Kept inline so that programs that draw without the main program's library (the screen saver)
// have them too.
inline QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

inline TColor FromQColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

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

// Sizes are held in pixels, never in points of the screen, so that text metrics (and so every
// layout computed from TextWidth and TextHeight) are the same on every screen.
class TFont {
public:
    QString Name = QStringLiteral("Tahoma");
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;

    // Points at 96 pixels per inch: the character height becomes Round(points * 96 / 72) pixels.
    void SetSize(int points);
    // Character height in pixels (the em height, without the internal leading).
    void SetPixelHeight(int pixels);
    // Character cell height in pixels (ascent + descent): picks the largest character height
    // whose cell fits, measured with the Name, Bold and Italic set at the moment of the call.
    void SetCellHeight(int pixels);
    int PixelHeight() const { return pixelHeight_; }

    QFont ToQFont() const;

private:
    int pixelHeight_ = 11; // 8 points
};

class TCanvas {
public:
    // Draws on painter, which must stay active while the canvas lives; the painter's state is
    // saved here and restored when the canvas goes.
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Opaque at the start. Only this call changes it; the brush style does not.
    void SetBkMode(TBkMode mode) { bkMode_ = mode; }
    TBkMode BkMode() const { return bkMode_; }

    // The part of the canvas that can be painted: the device's area in the painter's
    // coordinates, narrowed to the painter's clip when it has one.
    QRect ClipRect() const;

    // Brush only.
    void FillRect(int x1, int y1, int x2, int y2);
    void FillRect(const QRect& rect);

    void Rectangle(int x1, int y1, int x2, int y2);
    // rx and ry are the width and the height of the ellipse that rounds the corners.
    void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
    // The ellipse that fills the box: its leftmost pixel in column x1, its rightmost in x2 - 1.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Line(int x1, int y1, int x2, int y2);
    // The part of the outline of Ellipse(x1, y1, x2, y2) that runs counterclockwise (on the
    // screen) from the ray from the box's centre toward (x3, y3) to the ray toward (x4, y4);
    // the whole outline when the two rays coincide.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Reading works when the painter paints on a QImage and answers InvalidPixel elsewhere
    // (outside the image, or on a widget or a pixmap). Writing works on every device.
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

    // (x, y) is the top-left corner of the text's cell, which is TextWidth wide and TextHeight
    // high. In the opaque background mode with a solid brush the cell is first filled with the
    // brush colour.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Image-list pictures with their top-left corner at (x, y); a disabled picture is drawn
    // greyed the way the platform greys disabled icons.
    void Draw(int x, int y, const QPixmap& picture, bool enabled = true);
    void Draw(int x, int y, const QIcon& picture, const QSize& size, bool enabled = true);

private:
    void PaintPen(const QRect& rect);
    void PaintBrush(const QRect& rect);

    QPainter& painter_;
    TBkMode bkMode_ = TBkMode::Opaque;
};

} // namespace cv

#pragma once
// The canvas drawn through a QPainter: what the main program's paint handlers draw on. The pixel
// rules are the canvas's own (canvas/Canvas.h); this adds only what Qt code needs around them.

#include "canvas/Canvas.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QIcon;
class QPainter;
class QPixmap;
class QSize;

namespace cv {

// Inline, as code that reads a picture back converts every pixel it looks at.
inline QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

inline TColor FromQColor(const QColor& color) {
    return RGBColor(color.red(), color.green(), color.blue());
}

// Both keep the GDI meaning of TRect: its Right and Bottom lie just outside the box.
inline QRect ToQRect(const TRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

inline TRect FromQRect(const QRect& rect) {
    return TRect{rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

// The font at its pixel height (the em height), bold from FontWeightBold on.
QFont ToQFont(const TFont& font);

class TQtCanvas final : public TCanvas {
public:
    // Draws on painter, which must stay active while the canvas lives; the painter's state is
    // saved here and restored when the canvas goes.
    explicit TQtCanvas(QPainter& painter);
    ~TQtCanvas() override;

    // The device's area in the painter's coordinates, narrowed to the painter's clip when it has
    // one.
    TRect ClipRect() const override;

    using TCanvas::FillRect;
    void FillRect(const TRect& rect) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    // Reading works when the painter paints on a QImage and answers InvalidPixel elsewhere
    // (outside the image, or on a widget or a pixmap). Writing works on every device.
    TColor Pixels(int x, int y) const override;
    void SetPixels(int x, int y, TColor color) override;

    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;

    // Image-list pictures with their top-left corner at (x, y); a disabled picture is drawn
    // greyed the way the platform greys disabled icons.
    void Draw(int x, int y, const QPixmap& picture, bool enabled = true);
    void Draw(int x, int y, const QIcon& picture, const QSize& size, bool enabled = true);

protected:
    void DrawLine(int x1, int y1, int x2, int y2) override;

private:
    // A font as Qt draws it with the character cell GDI gives it.
    struct TFontCell {
        QFont Font;
        int Ascent = 0;
        int Descent = 0;
    };

    // The cell of the current Font. Finding it reads the font's tables, and a paint handler
    // measures and draws many texts in one font, so the last one found is kept.
    const TFontCell& FontCell() const;
    void PaintPen(const QRect& rect);
    void PaintBrush(const QRect& rect);

    QPainter& Painter;
    mutable TFont CellFont;
    mutable TFontCell Cell;
    mutable bool HasCell = false;
};

} // namespace cv

#include "canvas/qt/QtCanvas.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace cv {

namespace {

constexpr int DotRun = 3; // pixels on, then as many off

enum Cell : std::uint8_t { Outside, Inside, OnPen };

// The cells of one shape, relative to the top-left corner of the area it covers.
class ShapeMask {
public:
    ShapeMask() = default;
    ShapeMask(int width, int height)
        : WidthValue(std::max(width, 0)), HeightValue(std::max(height, 0)),
          Cells(static_cast<std::size_t>(WidthValue) * static_cast<std::size_t>(HeightValue), Outside) {}

    int Width() const { return WidthValue; }
    int Height() const { return HeightValue; }
    Cell At(int x, int y) const { return Cells[Index(x, y)]; }
    void Set(int x, int y, Cell cell) { Cells[Index(x, y)] = cell; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(WidthValue) +
               static_cast<std::size_t>(x);
    }

    int WidthValue = 0;
    int HeightValue = 0;
    std::vector<Cell> Cells;
};

struct PlacedMask {
    QPoint Origin;
    ShapeMask Mask;
};

// The box's pixels: the right and the bottom edge left out, corners in any order.
QRect BoxRect(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

int FloorDiv(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    if (numerator % denominator != 0 && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return static_cast<int>(quotient);
}

int Mod8(int value) {
    return ((value % 8) + 8) % 8;
}

// The first and the last cell of a row (or column) of n cells whose ends lie `offset` cells in
// from either side. Both come from the one offset, so every shape is exactly symmetric; when
// they cross at the middle of an even count, the two middle cells are taken.
std::pair<int, int> Ends(double offset, int n) {
    int first = static_cast<int>(std::floor(offset + 0.5));
    int last = n - 1 - first;
    if (first > last)
        std::swap(first, last);
    return {first, last};
}

// The ellipse through the centres of the outermost cells of a width x height area. The outline
// takes the cells nearest the curve row by row and column by column: rows alone would leave
// gaps where the curve runs flat, columns alone where it runs steep.
ShapeMask EllipseMask(int width, int height) {
    ShapeMask mask(width, height);
    const double a = (width - 1) / 2.0;
    const double b = (height - 1) / 2.0;
    const auto reach = [](double radius, double otherRadius, double along) {
        if (otherRadius == 0.0)
            return radius;
        const double t = along / otherRadius;
        return radius * std::sqrt(std::max(0.0, 1.0 - t * t));
    };
    for (int y = 0; y < height; ++y) {
        const auto [first, last] = Ends(a - reach(a, b, y - b), width);
        mask.Set(first, y, OnPen);
        mask.Set(last, y, OnPen);
    }
    for (int x = 0; x < width; ++x) {
        const auto [first, last] = Ends(b - reach(b, a, x - a), height);
        mask.Set(x, first, OnPen);
        mask.Set(x, last, OnPen);
    }
    for (int y = 0; y < height; ++y) {
        int first = 0;
        while (mask.At(first, y) != OnPen)
            ++first;
        int last = width - 1;
        while (mask.At(last, y) != OnPen)
            --last;
        for (int x = first + 1; x < last; ++x)
            if (mask.At(x, y) == Outside)
                mask.Set(x, y, Inside);
    }
    return mask;
}

// Which cell of a corner ellipse `corner` cells across stands for cell i of a side `size`
// cells long: the ellipse's first half at the start, its second half at the end, and its
// middle repeated along the straight part between.
int CornerCell(int i, int corner, int size) {
    const int firstHalf = (corner + 1) / 2;
    const int secondHalf = corner / 2;
    if (i < firstHalf)
        return i;
    if (i >= size - secondHalf)
        return i - (size - corner);
    return firstHalf - 1;
}

// A width x height area with its corners rounded by a cornerWidth x cornerHeight ellipse; with
// both corner sizes equal to the area's, an ellipse; with a corner under 2 cells, a rectangle.
ShapeMask RoundShape(int width, int height, int cornerWidth, int cornerHeight) {
    if (width <= 0 || height <= 0)
        return {};
    cornerWidth = std::clamp(cornerWidth, 0, width);
    cornerHeight = std::clamp(cornerHeight, 0, height);
    ShapeMask mask(width, height);
    if (cornerWidth < 2 || cornerHeight < 2) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                mask.Set(x, y, border ? OnPen : Inside);
            }
        return mask;
    }
    const ShapeMask corner = EllipseMask(cornerWidth, cornerHeight);
    // Corners as large as the area: the ellipse itself, cell for cell.
    if (cornerWidth == width && cornerHeight == height)
        return corner;
    for (int y = 0; y < height; ++y) {
        const int cornerY = CornerCell(y, cornerHeight, height);
        for (int x = 0; x < width; ++x)
            mask.Set(x, y, corner.At(CornerCell(x, cornerWidth, width), cornerY));
    }
    return mask;
}

// A shape of the box as the pen draws it: a 1-pixel outline on the box's outermost cells, a
// wider one centred there (Width / 2 cells outside), or none for a clear pen.
PlacedMask ShapeWithPen(const QRect& box, int cornerWidth, int cornerHeight, const TPen& pen) {
    if (pen.Style == TPenStyle::Clear) {
        ShapeMask mask = RoundShape(box.width(), box.height(), cornerWidth, cornerHeight);
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                if (mask.At(x, y) == OnPen)
                    mask.Set(x, y, Inside);
        return {box.topLeft(), std::move(mask)};
    }
    const int penWidth = std::max(1, pen.Width);
    if (penWidth == 1)
        return {box.topLeft(), RoundShape(box.width(), box.height(), cornerWidth, cornerHeight)};

    const int outward = penWidth / 2;
    const int shrink = penWidth - outward; // from the outer edge of the outline to the inside
    const auto grown = [](int corner, int by) { return corner < 2 ? corner : std::max(0, corner + by); };
    ShapeMask outer = RoundShape(box.width() + 2 * outward, box.height() + 2 * outward,
                                 grown(cornerWidth, 2 * outward), grown(cornerHeight, 2 * outward));
    const ShapeMask inner = RoundShape(box.width() - 2 * shrink, box.height() - 2 * shrink,
                                       grown(cornerWidth, -2 * shrink), grown(cornerHeight, -2 * shrink));
    for (int y = 0; y < outer.Height(); ++y)
        for (int x = 0; x < outer.Width(); ++x)
            if (outer.At(x, y) != Outside)
                outer.Set(x, y, OnPen);
    const int offset = outward + shrink;
    for (int y = 0; y < inner.Height(); ++y)
        for (int x = 0; x < inner.Width(); ++x)
            if (inner.At(x, y) != Outside)
                outer.Set(x + offset, y + offset, Inside);
    return {box.topLeft() - QPoint(outward, outward), std::move(outer)};
}

// Hands each run of equal cells of a row to the pen or the brush painter.
template <typename PenPainter, typename BrushPainter>
void PaintRuns(const PlacedMask& shape, PenPainter&& paintPen, BrushPainter&& paintBrush) {
    const ShapeMask& mask = shape.Mask;
    for (int y = 0; y < mask.Height(); ++y) {
        int x = 0;
        while (x < mask.Width()) {
            const Cell cell = mask.At(x, y);
            int end = x + 1;
            while (end < mask.Width() && mask.At(end, y) == cell)
                ++end;
            const QRect run(shape.Origin.x() + x, shape.Origin.y() + y, end - x, 1);
            if (cell == OnPen)
                paintPen(run);
            else if (cell == Inside)
                paintBrush(run);
            x = end;
        }
    }
}

// The direction of (dx, dy) counterclockwise on the screen (y grows downward) as a number in
// [0, 4) that grows with the angle: 0 to the right, 1 up, 2 to the left, 3 down. Arcs only compare
// directions, and this orders them as the angle does without a trigonometric call per pixel.
double ScreenDirection(double dx, double dy) {
    const double x = dx;
    const double y = -dy;
    if (x == 0.0 && y == 0.0)
        return 0.0;
    if (y >= 0.0)
        return x >= 0.0 ? y / (x + y) : 1.0 - x / (y - x);
    return x < 0.0 ? 2.0 - y / (-x - y) : 3.0 + x / (x - y);
}

double CounterclockwiseFrom(double from, double to) {
    const double turn = to - from;
    return turn < 0.0 ? turn + 4.0 : turn;
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct CellHeights {
    int Ascent = 0;
    int Descent = 0;
};

// GDI's character cell, which is not always Qt's: for a face that asks for its typographic
// metrics (USE_TYPO_METRICS, as Wine's Tahoma does) Qt takes the typographic ascent (for that
// Tahoma 9, 10 and 13 pixels at 11, 13 and 16 pixels high), while GDI always takes usWinAscent
// and usWinDescent (there 11, 13 and 16), so text placed by Qt's ascent would sit 2 or 3 pixels
// higher than on Windows. For a font asked for by its character height (a negative lfHeight),
// as TFont is, GDI scales both by the em height over unitsPerEm and rounds each to the nearest
// pixel on its own. That gives Tahoma the cells Windows shows, 13 pixels at 8 points and 16 at
// 10; truncating would give 15 at 10 points, rounding up 15 at 8.
CellHeights GdiCell(const QFont& font, int emHeight) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    constexpr int WinAscentAt = 74;
    constexpr int WinDescentAt = 76;
    constexpr int UnitsPerEmAt = 18;
    if (os2.size() >= WinDescentAt + 2 && head.size() >= UnitsPerEmAt + 2) {
        const auto field = [](const QByteArray& table, int at) {
            return static_cast<long long>(qFromBigEndian<quint16>(table.constData() + at));
        };
        const long long unitsPerEm = field(head, UnitsPerEmAt);
        if (unitsPerEm > 0) {
            const auto scaled = [&](long long units) {
                return static_cast<int>((units * emHeight * 2 + unitsPerEm) / (2 * unitsPerEm));
            };
            return {scaled(field(os2, WinAscentAt)), scaled(field(os2, WinDescentAt))};
        }
    }
    // Bitmap and Type 1 faces have no OS/2 table; Qt's own metrics are the nearest there are.
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

} // namespace

// ---- Fonts -------------------------------------------------------------------------------

QFont ToQFont(const TFont& font) {
    // A painter has no font of its own before one is chosen: the application's stands in.
    QFont result;
    if (!font.IsSurfaceDefault())
        result.setFamily(QString::fromStdString(font.Name));
    result.setPixelSize(std::max(1, font.Height));
    result.setBold(font.Weight >= FontWeightBold);
    result.setItalic(font.Italic);
    return result;
}

// ---- TQtCanvas ---------------------------------------------------------------------------

TQtCanvas::TQtCanvas(QPainter& painter) : Painter(painter) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

TQtCanvas::~TQtCanvas() {
    Painter.restore();
}

TRect TQtCanvas::ClipRect() const {
    const QPaintDevice* device = Painter.device();
    if (device == nullptr)
        return {};
    // Images and pixmaps count their size in device pixels, widgets in their own.
    QSizeF size(device->width(), device->height());
    if (device->devType() == QInternal::Image)
        size = static_cast<const QImage*>(device)->deviceIndependentSize();
    else if (device->devType() == QInternal::Pixmap)
        size = static_cast<const QPixmap*>(device)->deviceIndependentSize();
    QRect area = Painter.worldTransform().inverted().mapRect(QRectF(QPointF(0, 0), size)).toAlignedRect();
    if (Painter.hasClipping())
        area &= Painter.clipBoundingRect().toAlignedRect();
    return FromQRect(area);
}

void TQtCanvas::FillRect(const TRect& rect) {
    const QRect box = BoxRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (!box.isEmpty())
        PaintBrush(box);
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = BoxRect(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    if (Pen.Style == TPenStyle::Clear) {
        PaintBrush(box);
        return;
    }
    const int penWidth = std::max(1, Pen.Width);
    const int outward = penWidth / 2;
    const int shrink = penWidth - outward;
    const QRect outer = box.adjusted(-outward, -outward, outward, outward);
    const QRect inner = box.adjusted(shrink - outward, shrink - outward, outward - shrink, outward - shrink);
    if (inner.isEmpty()) {
        PaintPen(outer);
        return;
    }
    PaintBrush(inner);
    PaintPen(QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)));
    PaintPen(QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())));
    PaintPen(QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())));
    PaintPen(QRect(QPoint(inner.right() + 1, inner.top()), QPoint(outer.right(), inner.bottom())));
}

void TQtCanvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    const QRect box = BoxRect(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    PaintRuns(
        ShapeWithPen(box, std::abs(rx), std::abs(ry), Pen), [this](const QRect& run) { PaintPen(run); },
        [this](const QRect& run) { PaintBrush(run); });
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRect box = BoxRect(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    PaintRuns(
        ShapeWithPen(box, box.width(), box.height(), Pen), [this](const QRect& run) { PaintPen(run); },
        [this](const QRect& run) { PaintBrush(run); });
}

void TQtCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    if (Pen.Style == TPenStyle::Clear)
        return;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    const int penWidth = std::max(1, Pen.Width);
    const int outward = penWidth / 2;
    const bool dotted = Pen.Style == TPenStyle::Dot;

    if (!dotted && (dx == 0 || dy == 0)) {
        const int lastX = x2 - (dx > 0) + (dx < 0);
        const int lastY = y2 - (dy > 0) + (dy < 0);
        PaintPen(QRect(QPoint(std::min(x1, lastX) - outward, std::min(y1, lastY) - outward),
                       QPoint(std::max(x1, lastX) - outward + penWidth - 1,
                              std::max(y1, lastY) - outward + penWidth - 1)));
        return;
    }
    // In the opaque mode the gaps of a dotted line take the background colour, which is the
    // brush colour as long as the brush is solid.
    const bool fillGaps = GetBkMode() == TBkMode::Opaque && Brush.Style == TBrushStyle::Solid;
    for (int k = 0; k < steps; ++k) {
        // The pixel nearest the exact line at each step of the longer axis.
        const int x = x1 + FloorDiv(2LL * k * dx + steps, 2LL * steps);
        const int y = y1 + FloorDiv(2LL * k * dy + steps, 2LL * steps);
        const QRect stamp(x - outward, y - outward, penWidth, penWidth);
        if (!dotted || (k / DotRun) % 2 == 0)
            Painter.fillRect(stamp, ToQColor(Pen.Color));
        else if (fillGaps)
            Painter.fillRect(stamp, ToQColor(Brush.Color));
    }
}

void TQtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRect box = BoxRect(x1, y1, x2, y2);
    if (box.isEmpty() || Pen.Style == TPenStyle::Clear)
        return;
    const PlacedMask shape = ShapeWithPen(box, box.width(), box.height(), Pen);

    // Rays and pixels are measured from the box's true centre; a pixel stands for its centre.
    const double centreX = (box.left() + box.right() + 1) / 2.0;
    const double centreY = (box.top() + box.bottom() + 1) / 2.0;
    const double startX = x3 - centreX;
    const double startY = y3 - centreY;
    const double endX = x4 - centreX;
    const double endY = y4 - centreY;
    const bool sameRay = startX * endY - startY * endX == 0.0 && startX * endX + startY * endY >= 0.0;
    const double start = ScreenDirection(startX, startY);
    const double sweep = CounterclockwiseFrom(start, ScreenDirection(endX, endY));

    // The outline's cells within the sweep, painted a run at a time as each row is read.
    const ShapeMask& mask = shape.Mask;
    for (int y = 0; y < mask.Height(); ++y) {
        const double dy = shape.Origin.y() + y + 0.5 - centreY;
        const auto inSweep = [&](int x) {
            const double direction = ScreenDirection(shape.Origin.x() + x + 0.5 - centreX, dy);
            return sameRay || CounterclockwiseFrom(start, direction) <= sweep;
        };
        int runStart = -1;
        for (int x = 0; x <= mask.Width(); ++x) {
            const bool drawn = x < mask.Width() && mask.At(x, y) == OnPen && inSweep(x);
            if (drawn && runStart < 0)
                runStart = x;
            if (!drawn && runStart >= 0) {
                PaintPen(QRect(shape.Origin.x() + runStart, shape.Origin.y() + y, x - runStart, 1));
                runStart = -1;
            }
        }
    }
}

TColor TQtCanvas::Pixels(int x, int y) const {
    const QPaintDevice* device = Painter.device();
    if (device == nullptr || device->devType() != QInternal::Image)
        return InvalidPixel;
    const auto* image = static_cast<const QImage*>(device);
    const QPoint at = Painter.deviceTransform().map(QPoint(x, y));
    if (!image->valid(at))
        return InvalidPixel;
    return FromQColor(image->pixelColor(at));
}

void TQtCanvas::SetPixels(int x, int y, TColor color) {
    Painter.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void TQtCanvas::TextOut(int x, int y, std::string_view text) {
    const QString string = ToQString(text);
    const TFontCell& cell = FontCell();
    if (GetBkMode() == TBkMode::Opaque && Brush.Style == TBrushStyle::Solid)
        Painter.fillRect(QRect(x, y, QFontMetrics(cell.Font, Painter.device()).horizontalAdvance(string),
                               cell.Ascent + cell.Descent),
                         ToQColor(Brush.Color));
    Painter.setFont(cell.Font);
    Painter.setPen(ToQColor(Font.Color));
    Painter.drawText(QPoint(x, y + cell.Ascent), string);
}

int TQtCanvas::TextWidth(std::string_view text) const {
    return QFontMetrics(FontCell().Font, Painter.device()).horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(std::string_view /*text*/) const {
    const TFontCell& cell = FontCell();
    return cell.Ascent + cell.Descent;
}

void TQtCanvas::Draw(int x, int y, const QPixmap& picture, bool enabled) {
    if (enabled) {
        Painter.drawPixmap(QPoint(x, y), picture);
        return;
    }
    const QSize size = picture.deviceIndependentSize().toSize();
    Painter.drawPixmap(QPoint(x, y),
                       QIcon(picture).pixmap(size, picture.devicePixelRatio(), QIcon::Disabled));
}

void TQtCanvas::Draw(int x, int y, const QIcon& picture, const QSize& size, bool enabled) {
    // Rendered at the device's pixel density so that scalable pictures stay sharp.
    const qreal ratio = Painter.device() != nullptr ? Painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = picture.pixmap(size, ratio, enabled ? QIcon::Normal : QIcon::Disabled);
    Painter.drawPixmap(QRect(QPoint(x, y), size), pixmap);
}

const TQtCanvas::TFontCell& TQtCanvas::FontCell() const {
    const bool same = HasCell && CellFont.Name == Font.Name && CellFont.Height == Font.Height &&
                      CellFont.Weight == Font.Weight && CellFont.Italic == Font.Italic;
    if (!same) {
        CellFont = Font;
        Cell.Font = ToQFont(Font);
        const CellHeights heights = GdiCell(Cell.Font, Cell.Font.pixelSize());
        Cell.Ascent = heights.Ascent;
        Cell.Descent = heights.Descent;
        HasCell = true;
    }
    return Cell;
}

void TQtCanvas::PaintPen(const QRect& rect) {
    Painter.fillRect(rect, ToQColor(Pen.Color));
}

void TQtCanvas::PaintBrush(const QRect& rect) {
    switch (Brush.Style) {
    case TBrushStyle::Clear:
        return;
    case TBrushStyle::Solid:
        Painter.fillRect(rect, ToQColor(Brush.Color));
        return;
    case TBrushStyle::BDiagonal:
        // "/" lines: the pixels where x + y is 7 modulo 8.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left() + Mod8(7 - rect.left() - y); x <= rect.right(); x += 8)
                Painter.fillRect(QRect(x, y, 1, 1), ToQColor(Brush.Color));
        return;
    }
}

} // namespace cv

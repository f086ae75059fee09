// The canvas's pixel rules, checked pixel by pixel on white RGB32 images.

#include "canvas/Canvas.h"
#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

using namespace cv;

// QTest columns travel through QVariant, which needs the enums known as metatypes. The macro
// specializes a Qt template, so it has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(cv::TBkMode)
Q_DECLARE_METATYPE(cv::TBrushStyle)

namespace {

// Width and height of the default picture. Several tests scan 0 .. Side - 1 in both directions, so
// the shapes in their tables have to fit inside it.
constexpr int Side = 64;
// Pen, brush and the white background are three different colours, so the colour of a pixel tells
// which of them put it there.
constexpr TColor PenColor = clBlue;
constexpr TColor BrushColor = clYellow;

// Runs the callback on a canvas whose pen and brush colours are already set, so a test changes
// only what its case is about, and returns the finished picture. Measurements taken inside the
// callback have to leave through captured variables, since the canvas ends with this function.
QImage Paint(const std::function<void(TQtCanvas&)>& draw, QSize size = QSize(Side, Side)) {
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it has to be filled before anything can be compared
    // with the background.
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Pen.Color = PenColor;
    canvas.Brush.Color = BrushColor;
    draw(canvas);
    return image;
}

TColor At(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

// Everything a shape drew is one of the three colours: nothing is antialiased.
bool OnlyPlainColors(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A blended edge pixel would be a fourth colour. The check therefore holds only for
            // pictures that keep the default pen and brush colours.
            const TColor c = At(image, x, y);
            if (c != clWhite && c != PenColor && c != BrushColor)
                return false;
        }
    return true;
}

// All four sides are inclusive pixel positions. The defaults describe an empty extent: the right
// side lies left of the left one and the count is 0.
struct Extent {
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;
    int Count = 0;
};

Extent ExtentWhere(const QImage& image, const std::function<bool(TColor)>& wanted) {
    // The sides start beyond the opposite ends, so the first wanted pixel sets all four. If none
    // is found in a 64 by 64 picture, the result stays Left 64, Right -1 and Count 0, which
    // callers can tell by the count.
    Extent e{image.width(), image.height(), -1, -1, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (wanted(At(image, x, y))) {
                e.Left = std::min(e.Left, x);
                e.Right = std::max(e.Right, x);
                e.Top = std::min(e.Top, y);
                e.Bottom = std::max(e.Bottom, y);
                ++e.Count;
            }
    return e;
}

Extent ExtentOf(const QImage& image, TColor color) {
    return ExtentWhere(image, [color](TColor c) { return c == color; });
}

// Mirror symmetry of the whole picture about the centre of the pixels left .. right, top .. bottom.
bool Symmetric(const QImage& image, int left, int top, int right, int bottom) {
    // The bounds are inclusive, so the partner of x is left + right - x: for the pixels 10 .. 49,
    // column 10 is compared with column 49 and column 29 with column 30.
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (At(image, x, y) != At(image, left + right - x, y) ||
                At(image, x, y) != At(image, x, top + bottom - y))
                return false;
    return true;
}

// No brush pixel touches the background: the outline is closed.
bool OutlineClosed(const QImage& image) {
    // The outermost rows and columns are left out because each pixel reads its four neighbours.
    // Diagonal neighbours are not looked at: a closed outline one pixel wide may step diagonally,
    // and there brush and background meet corner to corner.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x) {
            if (At(image, x, y) != BrushColor)
                continue;
            if (At(image, x - 1, y) == clWhite || At(image, x + 1, y) == clWhite ||
                At(image, x, y - 1) == clWhite || At(image, x, y + 1) == clWhite)
                return false;
        }
    return true;
}

// The cell GDI gives a font asked for by its character height, from the font's own tables:
// usWinAscent and usWinDescent scaled by the em height over unitsPerEm, each rounded. Fonts without
// those tables keep Qt's metrics.
struct CellMetrics {
    // Ascent counts the rows from the top of the cell to the baseline, Descent those below it.
    // Their sum is the height TextHeight has to give.
    int Ascent = 0;
    int Descent = 0;
};

int TableField(const QByteArray& table, int at) {
    // Font tables store their numbers with the high byte first, whatever the machine. The offset
    // is in bytes and is not checked here, so the caller must first make sure that the table
    // reaches at least two bytes past it.
    return qFromBigEndian<quint16>(table.constData() + at);
}

CellMetrics ExpectedCell(const TFont& font) {
    const QFont qfont = ToQFont(font);
    const QRawFont raw = QRawFont::fromFont(qfont);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // The last fields read below are two bytes at offset 76 and two bytes at offset 18, hence the
    // least sizes of 78 and 20. A font without the table gives an empty array, which takes this
    // branch too.
    if (os2.size() < 78 || head.size() < 20) {
        const QFontMetrics metrics(qfont);
        return {metrics.ascent(), metrics.descent()};
    }
    // Offset 18 of "head" is unitsPerEm, so this is pixels per font unit. The two parts are
    // rounded one by one: 11.4 and 2.4 give 11 + 2 = 13 rows, where rounding their sum of 13.8
    // would give 14.
    const double scale = double(font.Height) / TableField(head, 18);
    return {int(std::lround(TableField(os2, 74) * scale)), int(std::lround(TableField(os2, 76) * scale))};
}

// Whether "Tahoma" is a real Tahoma, not a face Qt put in its place.
bool HaveTahoma() {
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void colorConversions_data();
    void colorConversions();
    void rectConversions_data();
    void rectConversions();
    void rectangle_data();
    void rectangle();
    void fillRect_data();
    void fillRect();
    void ellipse_data();
    void ellipse();
    void roundRect_data();
    void roundRect();
    void line_data();
    void line();
    void lineOfNoLength();
    void lineToFollowsPenPosition_data();
    void lineToFollowsPenPosition();
    void dottedLine_data();
    void dottedLine();
    void arc_data();
    void arc();
    void textBackground_data();
    void textBackground();
    void textPlacement_data();
    void textPlacement();
    void tahomaCellAsOnWindows_data();
    void tahomaCellAsOnWindows();
    void fontSizeInPixels_data();
    void fontSizeInPixels();
    void cellHeight_data();
    void cellHeight();
    void cellGrowsWithCharacterHeight();
    void pixels();
    void clipRect_data();
    void clipRect();
    void drawPicture();
};

void TestCanvas::initTestCase() {
    // The pictures are drawn in Tahoma, as the program draws them.
    platform::EnsureTahoma();
}

void TestCanvas::colorConversions_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("low byte is red") << TColor{0x0000FF} << 255 << 0 << 0;
    QTest::newRow("middle byte is green") << TColor{0x00FF00} << 0 << 255 << 0;
    QTest::newRow("high byte is blue") << TColor{0xFF0000} << 0 << 0 << 255;
    QTest::newRow("clCream") << clCream << 255 << 251 << 240;
    QTest::newRow("clBtnFace") << clBtnFace << 240 << 240 << 240;
    // Red sits in the low byte, the reverse of the usual RRGGBB notation: 0x123456 has red 0x56,
    // green 0x34 and blue 0x12. A conversion that swapped the ends would still pass the grey and
    // green rows but not this one.
    QTest::newRow("mixed") << TColor{0x123456} << 0x56 << 0x34 << 0x12;
}

void TestCanvas::colorConversions() {
    QFETCH(TColor, color);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QCOMPARE(ToQColor(color), QColor(red, green, blue));
    QCOMPARE(FromQColor(QColor(red, green, blue)), color);
    // The same colour once more through a real drawing call, so the conversion is checked where it
    // is used and not only in the two helpers.
    const QImage image = Paint([&](TQtCanvas& c) { c.SetPixels(3, 4, color); });
    QCOMPARE(image.pixelColor(3, 4), QColor(red, green, blue));
}

void TestCanvas::rectConversions_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QRect>("qrect");
    // Right and bottom of a TRect lie one past the last pixel, so the width is 30 - 10 = 20 and
    // the height 40 - 12 = 28, with nothing added.
    QTest::newRow("box") << 10 << 12 << 30 << 40 << QRect(10, 12, 20, 28);
    QTest::newRow("one pixel") << -3 << 7 << -2 << 8 << QRect(-3, 7, 1, 1);
    // An empty side must not lose the other one: the height stays 4 while both kinds of rectangle
    // report themselves empty.
    QTest::newRow("no width") << 5 << 5 << 5 << 9 << QRect(5, 5, 0, 4);
}

void TestCanvas::rectConversions() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(QRect, qrect);
    const TRect rect{left, top, right, bottom};
    QCOMPARE(ToQRect(rect), qrect);
    QVERIFY(FromQRect(qrect) == rect);
    QCOMPARE(ToQRect(rect).isEmpty(), rect.IsEmpty());
}

void TestCanvas::rectangle_data() {
    QTest::addColumn<QRect>("corners"); // x1, y1 as the top-left point, x2, y2 as the bottom-right point
    QTest::addColumn<bool>("clearPen");
    QTest::addColumn<QRect>("covered"); // the pixels the rectangle must cover; empty for none
    // The point x2, y2 is not covered: 10 .. 30 across and 12 .. 40 down end at column 29 and row
    // 39.
    QTest::newRow("ordered") << QRect(QPoint(10, 12), QPoint(30, 40)) << false
                             << QRect(QPoint(10, 12), QPoint(29, 39));
    // The corners are put in order before the far side is left out, so the result is 10 .. 29 as
    // before and not 11 .. 30.
    QTest::newRow("corners swapped") << QRect(QPoint(30, 40), QPoint(10, 12)) << false
                                     << QRect(QPoint(10, 12), QPoint(29, 39));
    QTest::newRow("x swapped only") << QRect(QPoint(30, 12), QPoint(10, 40)) << false
                                    << QRect(QPoint(10, 12), QPoint(29, 39));
    // One column is left and right border at once, so all 45 pixels, rows 5 to 49, are in the
    // pen's colour and the brush does not show. The next row does the same with two rows.
    QTest::newRow("one pixel wide") << QRect(QPoint(20, 5), QPoint(21, 50)) << false << QRect(20, 5, 1, 45);
    QTest::newRow("two pixels high") << QRect(QPoint(3, 7), QPoint(50, 9)) << false << QRect(3, 7, 47, 2);
    QTest::newRow("zero width") << QRect(QPoint(20, 5), QPoint(20, 50)) << false << QRect();
    QTest::newRow("zero height") << QRect(QPoint(5, 20), QPoint(50, 20)) << false << QRect();
    // Without a pen the brush takes over the border pixels, and the covered area stays the same
    // size.
    QTest::newRow("clear pen") << QRect(QPoint(10, 12), QPoint(30, 40)) << true
                               << QRect(QPoint(10, 12), QPoint(29, 39));
}

void TestCanvas::rectangle() {
    QFETCH(QRect, corners);
    QFETCH(bool, clearPen);
    QFETCH(QRect, covered);
    const QImage image = Paint([&](TQtCanvas& c) {
        if (clearPen)
            c.Pen.Style = TPenStyle::Clear;
        // QRect's right() and bottom() carry x2 and y2 here, not the last pixel.
        c.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
    });
    // The whole picture is compared, not just the box, so a stray pixel outside it fails the test
    // as well.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            TColor expected = clWhite;
            if (covered.contains(x, y)) {
                const bool border = x == covered.left() || x == covered.right() || y == covered.top() ||
                                    y == covered.bottom();
                expected = border && !clearPen ? PenColor : BrushColor;
            }
            if (At(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

void TestCanvas::fillRect_data() {
    QTest::addColumn<TBrushStyle>("style");
    QTest::addColumn<bool>("asTRect");
    QTest::newRow("solid") << TBrushStyle::Solid << false;
    QTest::newRow("solid, TRect") << TBrushStyle::Solid << true;
    QTest::newRow("backward diagonal") << TBrushStyle::BDiagonal << false;
    QTest::newRow("clear") << TBrushStyle::Clear << false;
}

void TestCanvas::fillRect() {
    QFETCH(TBrushStyle, style);
    QFETCH(bool, asTRect);
    const QImage image = Paint([&](TQtCanvas& c) {
        // Red is neither the brush's colour nor the background, so an outline drawn by mistake
        // would be found at the edge of the rectangle.
        c.Pen.Color = clRed; // the pen must not show
        c.Brush.Style = style;
        // Both forms must fill the same pixels. The form with four numbers gets its corners in
        // reverse, which checks that FillRect puts them in order too.
        if (asTRect)
            c.FillRect(TRect{5, 6, 35, 26});
        else
            c.FillRect(35, 26, 5, 6);
    });
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const bool inside = x >= 5 && x < 35 && y >= 6 && y < 26;
            bool painted = false;
            if (inside && style == TBrushStyle::Solid)
                painted = true;
            // The hatch lines rise to the right, eight pixels apart, and are counted from the
            // picture's origin, not from the rectangle's corner. In row 6 that paints columns 9,
            // 17, 25 and 33. The pixels between them stay white.
            if (inside && style == TBrushStyle::BDiagonal)
                painted = (x + y) % 8 == 7;
            // A clear brush leaves painted false everywhere, so that row expects an untouched
            // picture.
            if (At(image, x, y) != (painted ? BrushColor : clWhite))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

void TestCanvas::ellipse_data() {
    QTest::addColumn<QRect>("corners");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("penExtent"); // leftmost .. rightmost, topmost .. bottommost pen pixel
    QTest::newRow("circle 40") << QRect(QPoint(10, 10), QPoint(50, 50)) << 1
                               << QRect(QPoint(10, 10), QPoint(49, 49));
    QTest::newRow("odd 25 x 15") << QRect(QPoint(5, 20), QPoint(30, 35)) << 1
                                 << QRect(QPoint(5, 20), QPoint(29, 34));
    QTest::newRow("corners swapped") << QRect(QPoint(50, 50), QPoint(10, 10)) << 1
                                     << QRect(QPoint(10, 10), QPoint(49, 49));
    QTest::newRow("flat 50 x 4") << QRect(QPoint(6, 30), QPoint(56, 34)) << 1
                                 << QRect(QPoint(6, 30), QPoint(55, 33));
    QTest::newRow("tall 3 x 40") << QRect(QPoint(30, 10), QPoint(33, 50)) << 1
                                 << QRect(QPoint(30, 10), QPoint(32, 49));
    QTest::newRow("ruler dot 4 x 4") << QRect(QPoint(20, 28), QPoint(24, 32)) << 1
                                     << QRect(QPoint(20, 28), QPoint(23, 31));
    // A wide pen is centred on the outline, so two of its five pixels lie outside on each side: 10
    // - 2 = 8 and 49 + 2 = 51.
    QTest::newRow("pen 5 wide") << QRect(QPoint(10, 10), QPoint(50, 50)) << 5
                                << QRect(QPoint(8, 8), QPoint(51, 51));
}

void TestCanvas::ellipse() {
    QFETCH(QRect, corners);
    QFETCH(int, penWidth);
    QFETCH(QRect, penExtent);
    const QImage image = Paint([&](TQtCanvas& c) {
        c.Pen.Width = penWidth;
        c.Ellipse(corners.left(), corners.top(), corners.right(), corners.bottom());
    });
    const Extent pen = ExtentOf(image, PenColor);
    QCOMPARE(QRect(QPoint(pen.Left, pen.Top), QPoint(pen.Right, pen.Bottom)), penExtent);
    QVERIFY(OnlyPlainColors(image));
    QVERIFY(Symmetric(image, penExtent.left(), penExtent.top(), penExtent.right(), penExtent.bottom()));
    // With the outline closed, the brush can neither leak out nor stop short of the background
    // through a gap in the pen.
    QVERIFY(OutlineClosed(image));
    // Corners of the box stay background; the centre is brush once there is room inside.
    QCOMPARE(At(image, penExtent.left(), penExtent.top()), clWhite);
    QCOMPARE(At(image, penExtent.right(), penExtent.bottom()), clWhite);
    // The penExtent includes the outline on both sides, so there must be more than two pen widths
    // and a pixel to spare. The 4 by 4 dot passes with 4 > 3 and is checked, the ellipse 3 wide is
    // not.
    if (penExtent.width() > 2 * penWidth + 1 && penExtent.height() > 2 * penWidth + 1)
        QCOMPARE(At(image, penExtent.center().x(), penExtent.center().y()), BrushColor);
}

void TestCanvas::roundRect_data() {
    QTest::addColumn<QRect>("corners");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("ry");
    QTest::newRow("name box 12 x 12") << QRect(QPoint(4, 10), QPoint(60, 27)) << 12 << 12;
    QTest::newRow("indicator box") << QRect(QPoint(5, 0), QPoint(50, 17)) << 12 << 12;
    QTest::newRow("tall corners") << QRect(QPoint(4, 4), QPoint(40, 60)) << 10 << 20;
    QTest::newRow("odd corners") << QRect(QPoint(4, 4), QPoint(41, 33)) << 9 << 7;
    // The corner ellipse is twice as wide as the box, so it has to be limited to the box's 20
    // pixels, which leaves 10 for the rounding on either side.
    QTest::newRow("corner wider than box") << QRect(QPoint(10, 10), QPoint(30, 50)) << 40 << 8;
}

void TestCanvas::roundRect() {
    QFETCH(QRect, corners);
    QFETCH(int, rx);
    QFETCH(int, ry);
    const int x1 = corners.left();
    const int y1 = corners.top();
    const int x2 = corners.right();
    const int y2 = corners.bottom();
    const QImage image = Paint([&](TQtCanvas& c) { c.RoundRect(x1, y1, x2, y2, rx, ry); });
    // The last column drawn is x2 - 1, so the middle is taken between that and x1: for the name
    // box (4 + 59) / 2 = 31.
    const int midX = (x1 + x2 - 1) / 2;
    const int midY = (y1 + y2 - 1) / 2;

    for (const QPoint corner :
         {QPoint(x1, y1), QPoint(x2 - 1, y1), QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)})
        QCOMPARE(At(image, corner.x(), corner.y()), clWhite);
    for (const QPoint edge : {QPoint(midX, y1), QPoint(midX, y2 - 1), QPoint(x1, midY), QPoint(x2 - 1, midY)})
        QCOMPARE(At(image, edge.x(), edge.y()), PenColor);
    // The column x2 and the row y2 are already outside, as with Rectangle. These two checks would
    // catch a box drawn one pixel too large.
    QCOMPARE(At(image, x2, midY), clWhite);
    QCOMPARE(At(image, midX, y2), clWhite);
    QCOMPARE(At(image, midX, midY), BrushColor);
    const Extent pen = ExtentOf(image, PenColor);
    QCOMPARE(QRect(QPoint(pen.Left, pen.Top), QPoint(pen.Right, pen.Bottom)),
             QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));

    // The rounding takes at most half the corner ellipse along each edge.
    int firstOnTop = x1;
    // The search is sure to end: the check above has already found a pen pixel in the middle of
    // this edge. The same holds for the left edge below.
    while (At(image, firstOnTop, y1) != PenColor)
        ++firstOnTop;
    QVERIFY(firstOnTop > x1);
    // rx is the width of the whole corner ellipse, not its radius, so a value of 12 may take up to
    // 6 pixels off the edge. For a corner wider than the box, the box's width counts instead.
    QVERIFY(firstOnTop - x1 <= std::min(rx, x2 - x1) / 2);
    int firstOnLeft = y1;
    while (At(image, x1, firstOnLeft) != PenColor)
        ++firstOnLeft;
    QVERIFY(firstOnLeft > y1);
    QVERIFY(firstOnLeft - y1 <= std::min(ry, y2 - y1) / 2);

    QVERIFY(OnlyPlainColors(image));
    QVERIFY(Symmetric(image, x1, y1, x2 - 1, y2 - 1));
    QVERIFY(OutlineClosed(image));
}

void TestCanvas::line_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The directions come in pairs because the two ends are not alike: the start is drawn and the
    // end is not, so a line and its reverse differ by a pixel at each end.
    QTest::newRow("horizontal, rightward") << QPoint(5, 10) << QPoint(25, 10);
    QTest::newRow("horizontal, leftward") << QPoint(25, 10) << QPoint(5, 10);
    QTest::newRow("vertical, downward") << QPoint(8, 3) << QPoint(8, 40);
    QTest::newRow("vertical, upward") << QPoint(8, 40) << QPoint(8, 3);
    QTest::newRow("diagonal") << QPoint(5, 5) << QPoint(25, 25);
    QTest::newRow("diagonal, up-left") << QPoint(40, 30) << QPoint(20, 10);
    QTest::newRow("steep") << QPoint(10, 5) << QPoint(17, 40);
    QTest::newRow("shallow, leftward") << QPoint(40, 20) << QPoint(3, 11);
}

void TestCanvas::line() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage image = Paint([&](TQtCanvas& c) { c.Line(from.x(), from.y(), to.x(), to.y()); });
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));

    QCOMPARE(At(image, from.x(), from.y()), PenColor);
    QCOMPARE(At(image, to.x(), to.y()), clWhite);
    QCOMPARE(ExtentOf(image, PenColor).Count, steps);
    QVERIFY(OnlyPlainColors(image));
    // One pixel per step of the longer axis, each within half a pixel of the exact line.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            if (At(image, x, y) != PenColor)
                continue;
            const bool xMajor = std::abs(dx) >= std::abs(dy);
            // How far along the line the pixel lies, 0 at the start and 1 at the end. For a
            // leftward or upward line both differences are negative and t still comes out
            // positive. The divisor is the longer axis, which is not zero for the lines in the
            // table.
            const double t = xMajor ? double(x - from.x()) / dx : double(y - from.y()) / dy;
            QVERIFY2(t >= 0.0 && t < 1.0,
                     qPrintable(QStringLiteral("pixel (%1, %2) off the segment").arg(x).arg(y)));
            // The distance is measured along the shorter axis. From (40, 20) to (3, 11) the exact
            // line at column 21 is at y = 15.38, so row 15 is accepted, 0.38 away, and row 16 is
            // not, 0.62 away.
            const double off = xMajor ? y - (from.y() + t * dy) : x - (from.x() + t * dx);
            QVERIFY2(std::abs(off) <= 0.5,
                     qPrintable(QStringLiteral("pixel (%1, %2) off the line").arg(x).arg(y)));
        }
}

void TestCanvas::lineOfNoLength() {
    // The end point is left out, and here it is the start as well, so not even a dot remains.
    const QImage image = Paint([](TQtCanvas& c) { c.Line(20, 20, 20, 20); });
    QCOMPARE(ExtentOf(image, PenColor).Count, 0);
}

void TestCanvas::lineToFollowsPenPosition_data() {
    QTest::addColumn<QPolygon>("points"); // MoveTo the first, LineTo each of the others
    QTest::newRow("one segment") << QPolygon({QPoint(5, 9), QPoint(30, 9)});
    QTest::newRow("corner") << QPolygon({QPoint(5, 5), QPoint(25, 5), QPoint(25, 25)});
    QTest::newRow("zigzag") << QPolygon({QPoint(40, 50), QPoint(10, 40), QPoint(30, 10), QPoint(50, 12)});
}

void TestCanvas::lineToFollowsPenPosition() {
    QFETCH(QPolygon, points);
    const QImage image = Paint([&](TQtCanvas& c) {
        c.MoveTo(points.first().x(), points.first().y());
        for (qsizetype i = 1; i < points.size(); ++i)
            c.LineTo(points[i].x(), points[i].y());
    });
    // Each segment drawn as Line draws it from the previous end point.
    const QImage asLines = Paint([&](TQtCanvas& c) {
        for (qsizetype i = 1; i < points.size(); ++i)
            c.Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
    });
    // The pictures are compared whole, so LineTo has to choose the same pixels as Line, not merely
    // pass through the same corners.
    QCOMPARE(image, asLines);
    // Each segment leaves out its own end, but the next one starts on that pixel and draws it.
    // Just the last point of the chain stays white.
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        QCOMPARE(At(image, points[i].x(), points[i].y()), PenColor);
    QCOMPARE(At(image, points.last().x(), points.last().y()), clWhite);

    // Line leaves the pen at its end point too.
    const QImage continued = Paint([&](TQtCanvas& c) {
        // Line stands here in place of MoveTo and the first LineTo. If it left the pen position
        // unchanged, the second segment would start from the wrong place.
        c.Line(points[0].x(), points[0].y(), points[1].x(), points[1].y());
        for (qsizetype i = 2; i < points.size(); ++i)
            c.LineTo(points[i].x(), points[i].y());
    });
    QCOMPARE(continued, asLines);
}

void TestCanvas::dottedLine_data() {
    QTest::addColumn<TBkMode>("mode");
    QTest::addColumn<QPoint>("step");
    QTest::newRow("transparent, horizontal") << TBkMode::Transparent << QPoint(1, 0);
    QTest::newRow("transparent, vertical") << TBkMode::Transparent << QPoint(0, 1);
    QTest::newRow("opaque, horizontal") << TBkMode::Opaque << QPoint(1, 0);
    // Drawn from row 30 up to row 10, which shows that the pattern is counted from the start of
    // the line and not from the top of the picture.
    QTest::newRow("opaque, upward") << TBkMode::Opaque << QPoint(0, -1);
}

void TestCanvas::dottedLine() {
    QFETCH(TBkMode, mode);
    QFETCH(QPoint, step);
    constexpr int Length = 20;
    const QPoint start(30, 30);
    const QPoint end = start + step * Length;
    const QImage image = Paint([&](TQtCanvas& c) {
        c.Pen.Style = TPenStyle::Dot;
        c.SetBkMode(mode);
        c.Line(start.x(), start.y(), end.x(), end.y());
    });
    // An opaque background fills the gaps with the brush's colour, a transparent one leaves what
    // was there.
    const TColor gap = mode == TBkMode::Opaque ? BrushColor : clWhite;
    for (int k = 0; k < Length; ++k) {
        const QPoint p = start + step * k;
        // A dot is three pixels long, and so is a gap: pixels 0 to 2 are drawn, 3 to 5 are not, 6
        // to 8 are again. With 20 pixels the line ends inside a dot, after pixels 18 and 19.
        const TColor expected = (k / 3) % 2 == 0 ? PenColor : gap;
        QVERIFY2(At(image, p.x(), p.y()) == expected,
                 qPrintable(QStringLiteral("pixel %1 of the line").arg(k)));
    }
    // By the pattern alone pixel 20 would still belong to the dot, since 20 / 3 = 6 is even. It is
    // white because the end point is not drawn.
    QCOMPARE(At(image, end.x(), end.y()), clWhite);
}

void TestCanvas::arc_data() {
    // The box (4, 4, 44, 44) has its centre at (24, 24); the rays point at 0, 90, 180, 270 degrees.
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QString>("quadrants"); // of the drawn part: UR, UL, LL, LR (upper/lower, left/right)
    const QPoint at0(44, 24);
    const QPoint at90(24, 4);
    const QPoint at180(4, 24);
    const QPoint at270(24, 44);
    // The arc runs counter-clockwise from the start ray to the end ray. That is why these two
    // points give one quadrant in this order and the other three when they change places in the
    // next row.
    QTest::newRow("0 to 90") << at0 << at90 << 1 << "UR";
    QTest::newRow("90 to 0") << at90 << at0 << 1 << "UL LL LR";
    QTest::newRow("90 to 180") << at90 << at180 << 1 << "UL";
    QTest::newRow("270 to 0") << at270 << at0 << 1 << "LR";
    // The points need not lie on the ellipse or even in the picture: only the direction from the
    // centre counts. Here they point left and right, which leaves the lower half.
    QTest::newRow("180 to 0, far points") << QPoint(-100, 24) << QPoint(63, 24) << 1 << "LL LR";
    // Two different points on one ray give no angle between them, and that means the full ellipse,
    // not an empty arc.
    QTest::newRow("same ray: whole ellipse") << at0 << QPoint(60, 24) << 1 << "UR UL LL LR";
    QTest::newRow("0 to 90, pen 5 wide") << at0 << at90 << 5 << "UR";
}

void TestCanvas::arc() {
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(int, penWidth);
    QFETCH(QString, quadrants);
    const QImage image = Paint([&](TQtCanvas& c) {
        c.Pen.Width = penWidth;
        c.Arc(4, 4, 44, 44, start.x(), start.y(), end.x(), end.y());
    });
    // The full ellipse with the same pen serves as the pattern. An arc has to use exactly its
    // pixels within the drawn quadrants, so the two shapes can be laid over each other without a
    // seam.
    const QImage outline = Paint([&](TQtCanvas& c) {
        c.Pen.Width = penWidth;
        c.Brush.Style = TBrushStyle::Clear;
        c.Ellipse(4, 4, 44, 44);
    });
    int drawn = 0;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // The outline covers columns 4 to 43, so dividing at 24 gives 20 columns to each side,
            // and likewise for the rows. The spaces in the list keep letters of neighbouring names
            // from being read as a quadrant.
            const QString quadrant = QString(y < 24 ? "U" : "L") + (x < 24 ? "L" : "R");
            const bool onOutline = At(outline, x, y) == PenColor;
            const bool expected = onOutline && quadrants.contains(quadrant);
            const bool isDrawn = At(image, x, y) == PenColor;
            QVERIFY2(isDrawn == expected, qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            drawn += isDrawn;
        }
    // If neither shape drew anything, the comparison above would pass for all pixels. This makes
    // sure that there was something to compare.
    QVERIFY(drawn > 0);
    QVERIFY(OnlyPlainColors(image));
}

void TestCanvas::textBackground_data() {
    QTest::addColumn<TBkMode>("mode");
    QTest::newRow("opaque") << TBkMode::Opaque;
    QTest::newRow("transparent") << TBkMode::Transparent;
}

void TestCanvas::textBackground() {
    QFETCH(TBkMode, mode);
    constexpr int X = 10;
    constexpr int Y = 12;
    const std::string text = "HH";
    int width = 0;
    int height = 0;
    const QImage image = Paint(
        [&](TQtCanvas& c) {
            // The cell behind opaque text is painted with the brush, so red shows whether it was
            // painted and how far it reaches.
            c.Brush.Color = clRed;
            c.Font.SetSize(10);
            c.SetBkMode(mode);
            c.TextOut(X, Y, text);
            // Measured after the font is set and on the same canvas, since the size belongs to the
            // font in force. The values leave through the captured variables.
            width = c.TextWidth(text);
            height = c.TextHeight(text);
        },
        QSize(80, 50));
    QVERIFY(width > 0 && height > 0);
    const TColor cell = mode == TBkMode::Opaque ? clRed : clWhite;
    // The corners of the cell carry no glyph ink: above the capitals and below the baseline.
    QCOMPARE(At(image, X, Y), cell);
    QCOMPARE(At(image, X + width - 1, Y), cell);
    QCOMPARE(At(image, X, Y + height - 1), cell);
    QCOMPARE(At(image, X + width - 1, Y + height - 1), cell);
    // Nothing outside the cell.
    QCOMPARE(At(image, X - 1, Y), clWhite);
    QCOMPARE(At(image, X, Y - 1), clWhite);
    // Width and height count pixels, so the cell ends at X + width - 1 and the first column
    // outside it is X + width.
    QCOMPARE(At(image, X + width, Y + height / 2), clWhite);
    QCOMPARE(At(image, X + width / 2, Y + height), clWhite);
    // And the text itself is there, dark on either background.
    int ink = 0;
    // The red of the cell has a lightness of about 127 and white has 255, so a limit of 100 counts
    // the dark strokes and neither background.
    for (int y = Y; y < Y + height; ++y)
        for (int x = X; x < X + width; ++x)
            ink += image.pixelColor(x, y).lightness() < 100;
    QVERIFY(ink > 10);
}

void TestCanvas::textPlacement_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    // Texts whose first glyph does not overhang to the left (as "T" does in some faces).
    QTest::newRow("Cyrillic, 8 pt") << QStringLiteral("Печень") << 8 << false;
    QTest::newRow("time label, 8 pt") << QStringLiteral("23:59") << 8 << false;
    QTest::newRow("hour label, 7 pt") << QStringLiteral("01:00") << 7 << false;
    QTest::newRow("title, 20 pt bold") << QStringLiteral("Chronovital") << 20 << true;
}

void TestCanvas::textPlacement() {
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(bool, bold);
    constexpr int X = 17;
    constexpr int Y = 9;
    int width = 0;
    int height = 0;
    TFont font;
    font.SetSize(points);
    font.Weight = bold ? FontWeightBold : FontWeightNormal;
    const std::string utf8 = text.toStdString();
    const QImage image = Paint(
        [&](TQtCanvas& c) {
            // The one font goes both to the canvas and to ExpectedCell below, so that what was
            // drawn and what was expected cannot drift apart.
            c.Font = font;
            c.SetBkMode(TBkMode::Transparent);
            c.TextOut(X, Y, utf8);
            width = c.TextWidth(utf8);
            height = c.TextHeight(utf8);
        },
        QSize(260, 80));
    // Counts the pale edges of smoothed letters too. It serves the limits the text must not cross,
    // while the baseline is found from the dark pixels alone.
    const Extent ink = ExtentWhere(image, [](TColor c) { return c != clWhite; });
    QVERIFY(ink.Count > 0);
    QVERIFY2(ink.Left >= X && ink.Top >= Y, "ink left of or above the text's corner");
    // None of these texts goes below the baseline, which lies GDI's ascent below the corner, in a
    // cell GDI's ascent plus descent high.
    const CellMetrics cell = ExpectedCell(font);
    const Extent darkInk = ExtentWhere(image, [](TColor c) { return ToQColor(c).lightness() < 128; });
    // The last row above the baseline: with an ascent of 11 and the corner at row 9, the letters
    // end at row 19. Pale pixels are ignored because smoothing may spill a little into the row
    // below.
    QCOMPARE(darkInk.Bottom, Y + cell.Ascent - 1);
    QCOMPARE(height, cell.Ascent + cell.Descent);
    QVERIFY2(ink.Bottom < Y + height, "ink below the text's cell");
    // The text starts at the corner, not somewhere further in.
    QVERIFY(ink.Left <= X + height / 4);
    QVERIFY(ink.Top <= Y + height / 2);
    QVERIFY(ink.Right > X + width / 2);
}

void TestCanvas::tahomaCellAsOnWindows_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("ascent"); // as Windows gives Tahoma (tmAscent, tmHeight)
    QTest::addColumn<int>("cell");
    // 11 rows above the baseline and 2 below make the cell of 13. The size is the character height
    // in pixels, so the cell is taller than the number asked for.
    QTest::newRow("8 pt") << 11 << false << 11 << 13;
    QTest::newRow("8 pt bold") << 11 << true << 11 << 13;
    QTest::newRow("10 pt") << 13 << false << 13 << 16;
    QTest::newRow("12 pt") << 16 << false << 16 << 19;
}

void TestCanvas::tahomaCellAsOnWindows() {
    // The numbers in the table belong to Tahoma alone. With another face in its place they would
    // fail without saying anything about the canvas.
    if (!HaveTahoma())
        QSKIP("no Tahoma on this system");
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, ascent);
    QFETCH(int, cell);
    TFont font;
    font.Height = pixels;
    font.Weight = bold ? FontWeightBold : FontWeightNormal;
    int height = 0;
    const QImage image = Paint(
        [&](TQtCanvas& c) {
            c.Font = font;
            c.SetBkMode(TBkMode::Transparent);
            // Drawn at the origin, so that rows of the picture are rows of the cell and can be
            // compared with the ascent directly.
            c.TextOut(0, 0, "H");
            height = c.TextHeight("H");
        },
        QSize(40, 40));
    QCOMPARE(height, cell);
    const CellMetrics expected = ExpectedCell(font);
    QCOMPARE(expected.Ascent, ascent);
    QCOMPARE(expected.Ascent + expected.Descent, cell);

    // "H" stands on the baseline and is as high as the face's capitals (sCapHeight), so its ink
    // spans the rows from ascent - capitals to ascent - 1.
    const QByteArray os2 = QRawFont::fromFont(ToQFont(font)).fontTable("OS/2");
    const QByteArray head = QRawFont::fromFont(ToQFont(font)).fontTable("head");
    // The height of the capitals is a two-byte field at offset 88 and exists from version 2 of the
    // table on. The version is the table's first field.
    QVERIFY(os2.size() >= 90 && TableField(os2, 0) >= 2);
    const int capitals = int(std::lround(double(TableField(os2, 88)) * pixels / TableField(head, 18)));
    const Extent ink = ExtentWhere(image, [](TColor c) { return ToQColor(c).lightness() < 128; });
    QCOMPARE(ink.Bottom, ascent - 1);
    // If the capitals come out 8 pixels high at an ascent of 11, the letter fills rows 3 to 10.
    QCOMPARE(ink.Top, ascent - capitals);
}

void TestCanvas::fontSizeInPixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    // Points are turned into pixels at 96 per inch and rounded: 7 * 96 / 72 = 9.33 gives 9, 8
    // points make 10.67 and give 11, 20 points make 26.67 and give 27.
    QTest::newRow("7 pt") << 7 << 9;
    QTest::newRow("8 pt") << 8 << 11;
    QTest::newRow("9 pt") << 9 << 12;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("20 pt") << 20 << 27;
}

void TestCanvas::fontSizeInPixels() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    TFont font;
    font.SetSize(points);
    QCOMPARE(font.Height, pixels);
    QCOMPARE(ToQFont(font).pixelSize(), pixels);

    // The same metrics on a screen of 96 and of 192 dots per inch.
    const std::string text = "Точки Удачи 23:59";
    const auto measure = [&](int dotsPerInch) {
        QImage image(8, 8, QImage::Format_RGB32);
        // QImage keeps its resolution in dots per metre, and an inch is 0.0254 m: 96 per inch
        // become 3780 and 192 become 7559.
        image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.Font.SetSize(points);
        return QSize(canvas.TextWidth(text), canvas.TextHeight(text));
    };
    const QSize at96 = measure(96);
    QVERIFY(at96.height() >= pixels);
    // A font set in points would double at 192 dots per inch. Equal sizes show that the canvas
    // asks for its fonts in pixels and that layouts do not depend on the screen.
    QCOMPARE(measure(192), at96);
}

void TestCanvas::cellHeight_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("11") << 11 << false << false;
    QTest::newRow("15 bold") << 15 << true << false;
    QTest::newRow("20 italic") << 20 << false << true;
    QTest::newRow("35") << 35 << false << false;
    QTest::newRow("60 bold") << 60 << true << false;
}

void TestCanvas::cellHeight() {
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // Nothing is drawn, so a few pixels are enough: the painter is needed only to have a canvas
    // that can measure.
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Font.Height = pixels;
    canvas.Font.Weight = bold ? FontWeightBold : FontWeightNormal;
    canvas.Font.Italic = italic;
    const CellMetrics cell = ExpectedCell(canvas.Font);
    QCOMPARE(canvas.TextHeight("Ag"), cell.Ascent + cell.Descent);
    // The cell holds ascent and descent, so it is not allowed to be smaller than the character
    // height that was asked for.
    QVERIFY(canvas.TextHeight("Ag") >= pixels);
    // Every text of the font has the one cell, whatever it holds.
    QCOMPARE(canvas.TextHeight(""), canvas.TextHeight("Ag"));
    QCOMPARE(canvas.TextHeight("Печень"), canvas.TextHeight("Ag"));
}

// Layouts that look for the largest font whose cell fits a height rely on this.
void TestCanvas::cellGrowsWithCharacterHeight() {
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Font.Height = 1;
    int previous = canvas.TextHeight("Ag");
    for (int pixels = 2; pixels <= 60; ++pixels) {
        canvas.Font.Height = pixels;
        const int height = canvas.TextHeight("Ag");
        // Equal heights are allowed, since rounding may give two neighbouring sizes the same cell.
        // Only a step down would mislead a search for the largest font that fits.
        QVERIFY2(height >= previous, qPrintable(QStringLiteral("%1 pixels high").arg(pixels)));
        previous = height;
    }
    // After the loop this is the cell at 60 pixels. Without the check a height that stays the same
    // for all sizes would pass as never shrinking.
    QVERIFY(previous >= 60);
}

void TestCanvas::pixels() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read directly further down.
        QPainter painter(&image);
        TQtCanvas canvas(painter);
        canvas.SetPixels(3, 4, clRed);
        QCOMPARE(canvas.Pixels(3, 4), clRed);
        QCOMPARE(canvas.Pixels(4, 4), clWhite);
        QCOMPARE(canvas.Pixels(-1, 4), InvalidPixel);
        // Rows run from 0 to 19, so 20 is the first one outside. Reading there gives a marker
        // value instead of a colour.
        QCOMPARE(canvas.Pixels(3, 20), InvalidPixel);

        // Both directions follow the painter's origin.
        painter.translate(10, 5);
        canvas.SetPixels(1, 1, clGreen);
        QCOMPARE(canvas.Pixels(1, 1), clGreen);
        // With the origin moved by (10, 5), the point (-7, -1) is the picture's (3, 4), painted
        // red before the move. Negative coordinates can therefore be valid, and the limits apply
        // only after the origin is added.
        QCOMPARE(canvas.Pixels(-7, -1), clRed);
    }
    QCOMPARE(FromQColor(image.pixelColor(11, 6)), clGreen);

    // Anything but an image cannot be read back.
    QPixmap pixmap(10, 10);
    QPainter onPixmap(&pixmap);
    TQtCanvas pixmapCanvas(onPixmap);
    pixmapCanvas.SetPixels(1, 1, clRed);
    QCOMPARE(pixmapCanvas.Pixels(1, 1), InvalidPixel);
}

void TestCanvas::clipRect_data() {
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("whole image") << QRect() << QPoint() << QRect(0, 0, 40, 30);
    QTest::newRow("clipped") << QRect(2, 3, 10, 8) << QPoint() << QRect(2, 3, 10, 8);
    // The clip is cut to the picture: from column 30 of 40 and row 20 of 30 there are 10 left in
    // each direction, not 50.
    QTest::newRow("clip beyond the image") << QRect(30, 20, 50, 50) << QPoint() << QRect(30, 20, 10, 10);
    // The result is in the painter's coordinates. With the origin at (5, 7) the picture's own
    // corner is (-5, -7), and its size does not change.
    QTest::newRow("moved origin") << QRect() << QPoint(5, 7) << QRect(-5, -7, 40, 30);
}

void TestCanvas::clipRect() {
    QFETCH(QRect, clip);
    QFETCH(QPoint, origin);
    QFETCH(QRect, expected);
    QImage image(40, 30, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(origin);
    // An empty QRect in the table means that no clip is set at all, which is not the same as a
    // clip that lets nothing through.
    if (!clip.isNull())
        painter.setClipRect(clip);
    const TQtCanvas canvas(painter);
    QCOMPARE(ToQRect(canvas.ClipRect()), expected);
}

void TestCanvas::drawPicture() {
    QPixmap red(4, 4);
    red.fill(Qt::red);
    const QImage image = Paint([&](TQtCanvas& c) {
        c.Draw(5, 6, red);
        c.Draw(20, 6, red, false);
        // The icon holds a picture of 4 by 4 and is asked for at 8 by 8. QIcon does not enlarge
        // its pictures by itself, so Draw has to scale it.
        c.Draw(5, 20, QIcon(red), QSize(8, 8));
    });
    QCOMPARE(At(image, 5, 6), clRed);
    // The picture covers columns 5 to 8 and rows 6 to 9. Its first and last pixels are checked,
    // and then the neighbours just outside.
    QCOMPARE(At(image, 8, 9), clRed);
    QCOMPARE(At(image, 9, 6), clWhite);
    QCOMPARE(At(image, 5, 10), clWhite);
    QCOMPARE(At(image, 4, 6), clWhite);
    // Disabled: drawn, but not in the picture's own colour.
    QVERIFY(At(image, 21, 7) != clRed);
    QVERIFY(At(image, 21, 7) != clWhite);
    // An icon fills the size asked for.
    QCOMPARE(At(image, 12, 27), clRed);
    // Eight pixels from (5, 20) end at column 12 and row 27, so column 13 and row 28 must still be
    // white.
    QCOMPARE(At(image, 13, 27), clWhite);
    QCOMPARE(At(image, 12, 28), clWhite);
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"

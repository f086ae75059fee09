// The image list: every picture renders at 16 and 32 px from its scalable source, Draw paints
// exactly its own square at any device pixel ratio, and the time slider's arrow sits low.

#include "view/ImageList.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <climits>
#include <optional>

using cv::TImageList;

namespace {

// Gives the pixels one known format with plain, not premultiplied, colours, whatever format the
// platform keeps its pixmaps in.
QImage Argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels with an alpha above 0, so the half-transparent edge of a shape counts as well as
// its solid inside.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

// The smallest rectangle (in physical pixels) holding every pixel that is not transparent.
std::optional<QRect> InkBounds(const QImage& image) {
    // Stays empty for a wholly transparent image, so a caller has to check for a value before
    // reading the rectangle.
    std::optional<QRect> bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds = bounds ? bounds->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return bounds;
}

// Pixels that are fully opaque and close to the house colour #404040.
int HouseGreyPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel may lie from 0x38 to 0x48. Asking for full alpha leaves out the soft
            // edges, whose colour is less exact.
            if (qAlpha(p) == 255 && qAbs(qRed(p) - 0x40) <= 8 && qAbs(qGreen(p) - 0x40) <= 8 &&
                qAbs(qBlue(p) - 0x40) <= 8)
                ++count;
        }
    return count;
}

// The saturation runs from 0 for a grey to 255. An image without a fully opaque pixel gives 0 as
// well, so a low result alone does not show that something was painted.
int MaxSaturation(const QImage& image) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255)
                best = qMax(best, QColor::fromRgba(p).hsvSaturation());
        }
    return best;
}

// The size is given in logical units: 40 x 30 at ratio 2 makes an image of 80 x 60 pixels. With
// the ratio set on it, a painter goes on working in logical coordinates.
QImage Canvas(QSize logical, qreal ratio) {
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without this fill, leftovers in memory would count as
    // ink.
    image.fill(Qt::transparent);
    return image;
}

// The physical pixels of the logical 16 x 16 square at (x, y), without the ratio attached, so
// that they compare with another image pixel for pixel.
QImage Square(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    // At ratio 2 the square at (10, 6) is cut from (20, 12) with a side of 32; at ratio 3 from
    // (30, 18) with a side of 48.
    const int side = qRound(16 * ratio);
    QImage square = image.copy(QRect(qRound(x * ratio), qRound(y * ratio), side, side));
    square.setDevicePixelRatio(1.0);
    return square.convertToFormat(QImage::Format_ARGB32);
}

// The icon's own pixmap for a 16 x 16 square at the given ratio, without the ratio attached.
QImage IconPicture(const QIcon& icon, qreal ratio) {
    // The size is logical here too, so ratio 3 asks the icon for 48 x 48 pixels.
    QImage picture = icon.pixmap(QSize(16, 16), ratio).toImage();
    picture.setDevicePixelRatio(1.0);
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage DrawOnCanvas(const TImageList& list, QSize logical, qreal ratio, int x, int y, int index,
                    bool enabled = true) {
    QImage image = Canvas(logical, ratio);
    QPainter painter(&image);
    list.Draw(painter, x, y, index, enabled);
    // The painter has to let go of the image before the image leaves this function.
    painter.end();
    return image;
}

} // namespace

// The pictures are reached by two routes, as pixmaps from Icon and through a painter with Draw,
// and several tests hold one against the other. The checks read pixels (ink, its bounds, its
// colour) and need no stored reference pictures.
class TestImageList : public QObject {
    Q_OBJECT

private slots:
    void picturesRenderAtEachSize_data();
    void picturesRenderAtEachSize();
    void indexesOutsideTheListGiveNullIcons_data();
    void indexesOutsideTheListGiveNullIcons();
    void drawPaintsOnlyItsOwnSquare_data();
    void drawPaintsOnlyItsOwnSquare();
    void drawRendersForTheDevicePixelRatio_data();
    void drawRendersForTheDevicePixelRatio();
    void drawDisabledLosesTheAccentColour_data();
    void drawDisabledLosesTheAccentColour();
    void drawOfAnUnknownIndexPaintsNothing_data();
    void drawOfAnUnknownIndexPaintsNothing();
    void timeSliderArrowLiesInTheLowerHalf_data();
    void timeSliderArrowLiesInTheLowerHalf();
    void programIconAndSpeechBubbleRender();

private:
    // Being a member, the list is built together with the test object, after QTEST_MAIN has made
    // the application that pixmaps and icons need.
    TImageList List;
};

// The rows follow TImageList::Count, so a picture added to the list is tested without a change
// here.
void TestImageList::picturesRenderAtEachSize_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < TImageList::Count; ++i)
        QTest::addRow("picture %d", i) << i;
}

void TestImageList::picturesRenderAtEachSize() {
    QFETCH(int, index);
    const QIcon icon = List.Icon(index);
    QVERIFY(!icon.isNull());

    // The ratio is given explicitly, so that a dense screen does not change the number of pixels.
    const QImage small = Argb(icon.pixmap(QSize(16, 16), 1.0));
    const QImage large = Argb(icon.pixmap(QSize(32, 32), 1.0));
    // A raster source would come back at its own size instead of 32 x 32.
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(large.size(), QSize(32, 32));
    const int smallInk = OpaquePixels(small);
    const int largeInk = OpaquePixels(large);
    QVERIFY2(smallInk > 0, qPrintable(QStringLiteral("no ink at 16 px")));
    // Twice the side covers about four times the area; asking only for more leaves room for
    // pictures made of thin lines.
    QVERIFY2(largeInk > smallInk,
             qPrintable(QStringLiteral("%1 px at 32 vs %2 at 16").arg(largeInk).arg(smallInk)));
    // Every picture is drawn in the house dark grey.
    QVERIFY(HouseGreyPixels(Argb(icon.pixmap(QSize(48, 48), 1.0))) > 0);
}

// Count is the first index past the end, as the list runs from 0 to Count - 1. The two extreme
// values would show a check made on one side only, or index arithmetic that overflows.
void TestImageList::indexesOutsideTheListGiveNullIcons_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << TImageList::Count;
    QTest::newRow("int min") << INT_MIN;
    QTest::newRow("int max") << INT_MAX;
}

void TestImageList::indexesOutsideTheListGiveNullIcons() {
    QFETCH(int, index);
    QVERIFY(List.Icon(index).isNull());
}

void TestImageList::drawPaintsOnlyItsOwnSquare_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The cast makes the value's type match the column's, which QTest checks for each value; an
    // enumerator alone would not.
    QTest::newRow("settings at the origin") << int(cv::imgSettings) << 0 << 0;
    QTest::newRow("calendar in the middle") << int(cv::imgCalendar) << 21 << 13;
    // The last place where the square still fits on the 64 x 48 canvas: 48 + 16 = 64 and 32 + 16 =
    // 48.
    QTest::newRow("lucky point at the far corner") << int(cv::imgLuckyPoint) << 48 << 32;
    QTest::newRow("activity periods") << int(cv::imgActivityPeriods) << 30 << 5;
    QTest::newRow("time slider") << int(cv::imgTimeSlider) << 7 << 29;
}

void TestImageList::drawPaintsOnlyItsOwnSquare() {
    QFETCH(int, index);
    QFETCH(int, x);
    QFETCH(int, y);
    const QImage image =
        DrawOnCanvas(List, QSize(64, 48), 1.0, x, y, index).convertToFormat(QImage::Format_ARGB32);
    const std::optional<QRect> ink = InkBounds(image);
    // A failed QVERIFY leaves the function, so the rectangle is read below only when there is one.
    QVERIFY(ink.has_value());
    QVERIFY2(QRect(x, y, 16, 16).contains(*ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                                .arg(ink->x())
                                                                .arg(ink->y())
                                                                .arg(ink->width())
                                                                .arg(ink->height())));
    // The same picture as the icon gives at 16 px, pixel for pixel.
    QCOMPARE(Square(image, x, y), IconPicture(List.Icon(index), 1.0));
}

void TestImageList::drawRendersForTheDevicePixelRatio_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("clock at 2") << int(cv::imgClock) << 2.0;
    QTest::newRow("help at 2") << int(cv::imgHelp) << 2.0;
    QTest::newRow("hint at 3") << int(cv::imgHint) << 3.0;
}

void TestImageList::drawRendersForTheDevicePixelRatio() {
    QFETCH(int, index);
    QFETCH(qreal, ratio);
    const int x = 10, y = 6;
    const QImage dense = DrawOnCanvas(List, QSize(40, 30), ratio, x, y, index);
    const std::optional<QRect> ink = InkBounds(dense.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(ink.has_value());
    const int side = qRound(16 * ratio);
    // The bounds are in physical pixels, so the square is scaled too before the two are compared.
    QVERIFY(QRect(qRound(x * ratio), qRound(y * ratio), side, side).contains(*ink));
    // Rendered for the dense device, not a 16 px picture blown up: exactly the icon's own
    // pixmap at that ratio, which differs from the 16 px one scaled up.
    const QImage picture = IconPicture(List.Icon(index), ratio);
    QCOMPARE(picture.size(), QSize(side, side));
    QCOMPARE(Square(dense, x, y), picture);
    // The comparison above would also hold if both routes enlarged the same small picture. This
    // builds that enlarged picture so that the last check can rule it out.
    const QImage blownUp = IconPicture(List.Icon(index), 1.0)
                               .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(Square(dense, x, y) != blownUp.convertToFormat(QImage::Format_ARGB32));
}

// Only pictures with an accent colour belong here; a purely grey one would fail the saturation
// check on its enabled form.
void TestImageList::drawDisabledLosesTheAccentColour_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("start") << int(cv::imgStart);
    QTest::newRow("stop") << int(cv::imgStop);
    QTest::newRow("hint") << int(cv::imgHint);
}

void TestImageList::drawDisabledLosesTheAccentColour() {
    QFETCH(int, index);
    const QImage enabled = Square(DrawOnCanvas(List, QSize(16, 16), 1.0, 0, 0, index, true), 0, 0);
    const QImage disabled = Square(DrawOnCanvas(List, QSize(16, 16), 1.0, 0, 0, index, false), 0, 0);
    // Shows first that there is a colour to lose. The gap between 100 here and 60 below keeps the
    // two states clearly apart.
    QVERIFY(MaxSaturation(enabled) > 100);
    // An empty picture has a saturation of 0 and would pass the next check without having been
    // drawn.
    QVERIFY(OpaquePixels(disabled) > 0);
    QVERIFY(MaxSaturation(disabled) < 60);
}

void TestImageList::drawOfAnUnknownIndexPaintsNothing_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("count") << TImageList::Count;
}

// The square at (8, 8) leaves a margin of 8 pixels on every side of the 32 x 32 canvas, and the
// count covers the whole image, so paint beside the square would show as well.
void TestImageList::drawOfAnUnknownIndexPaintsNothing() {
    QFETCH(int, index);
    const QImage image =
        DrawOnCanvas(List, QSize(32, 32), 1.0, 8, 8, index).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(OpaquePixels(image), 0);
}

void TestImageList::timeSliderArrowLiesInTheLowerHalf_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("32") << 32;
    QTest::newRow("48") << 48;
}

void TestImageList::timeSliderArrowLiesInTheLowerHalf() {
    QFETCH(int, size);
    const QImage image = Argb(List.Icon(cv::imgTimeSlider).pixmap(QSize(size, size), 1.0));
    const std::optional<QRect> ink = InkBounds(image);
    QVERIFY(ink.has_value());
    // Rows count from the top: at 16 px the ink may start at row 8, at 48 px at row 24.
    QVERIFY(ink->top() >= size / 2);
    // It reaches the bottom edge and points down: its lowest row is narrower than its widest.
    QCOMPARE(ink->bottom(), size - 1);
    // Counts the ink in the bottom row alone, to be held against the width of the whole arrow.
    int lowestRowInk = 0;
    for (int x = 0; x < size; ++x)
        if (qAlpha(image.pixel(x, size - 1)) > 0)
            ++lowestRowInk;
    // Stricter than merely narrower: with ink 15 pixels wide the halved width is 7, so the lowest
    // row may hold at most 6.
    QVERIFY(lowestRowInk < ink->width() / 2);
}

void TestImageList::programIconAndSpeechBubbleRender() {
    const QIcon program = List.ProgramIcon();
    QVERIFY(!program.isNull());
    // The program icon is asked for at sizes far apart, and each has to come back at exactly that
    // size.
    for (const int size : {16, 32, 256}) {
        const QImage image = Argb(program.pixmap(QSize(size, size), 1.0));
        QCOMPARE(image.size(), QSize(size, size));
        // More than half of the square has to be covered: over 128 of 256 pixels at 16 px, over
        // 32768 of 65536 at 256 px.
        QVERIFY(OpaquePixels(image) > size * size / 2);
        QVERIFY(MaxSaturation(image) > 150); // the coloured sectors
    }
    const QIcon bubble = List.SpeechBubble();
    QVERIFY(!bubble.isNull());
    const QImage bubbleImage = Argb(bubble.pixmap(QSize(16, 16), 1.0));
    // Asks for more than the list's pictures have to show, where a single grey pixel at 48 px is
    // enough: here over 40 of the 256 pixels have to be solid house grey.
    QVERIFY(HouseGreyPixels(bubbleImage) > 40);
}

// Pixmaps and icons need a GUI application, which this main function creates before the tests run.
QTEST_MAIN(TestImageList)
#include "test_image_list.moc"

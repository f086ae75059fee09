// The screen saver's picture drawn by the Qt canvas, read pixel by pixel where the picture puts
// its rings, hand and discs (FramePixels.h), and the preview frame and the stars.

#include "FramePixels.h"

#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"
#include "saver/SaverFrame.h"
#include "saver/SaverLayout.h"
#include "saver/SaverPaint.h"
#include "saver/qt/SaverPicture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace cv;
using namespace cv::saver;

namespace {

QImage Picture(const TFrameInput& input) {
    QImage image(input.Width, input.Height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    SaverPaint(canvas, ComputeFrame(input));
    return image;
}

TFrameInput Input(TDateTime now, int width, int height, bool star = false, bool preview = false) {
    TFrameInput input;
    input.Settings = TSaverSettings{cv::TLanguage::English, star, "Anna", EncodeDateTime(2000, 1, 1)};
    input.Now = now;
    input.Width = width;
    input.Height = height;
    input.Preview = preview;
    input.SiteText = "LUMIVARA";
    input.StarSeed = 4711;
    return input;
}

TColor At(const QImage& image, int x, int y) {
    return FromQColor(image.pixelColor(x, y));
}

int Count(const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += At(image, x, y) == color;
    return n;
}

} // namespace

class TestSaverPicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExample_data();
    void workedExample();
    void handFollowsTheTime_data();
    void handFollowsTheTime();
    void preview_data();
    void preview();
    void starsOnlyWhenOn();
    void templateFontFitsItsCell_data();
    void templateFontFitsItsCell();
    void wholePictureInAnyWindow_data();
    void wholePictureInAnyWindow();
    void closeHintOnlyWhereTheSaverHandlesKeys();
};

void TestSaverPicture::initTestCase() {
    platform::EnsureTahoma();
}

void TestSaverPicture::workedExample_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1024 x 768") << 1024 << 768;
    QTest::newRow("1920 x 1080") << 1920 << 1080;
    // An odd size: the centre is the integer half.
    QTest::newRow("1367 x 769") << 1367 << 769;
}

void TestSaverPicture::workedExample() {
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage image = Picture(Input(EncodeDateTime(2000, 1, 1), width, height));
    for (const test::TExpectedPixel& p : test::WorkedExamplePixels(width, height))
        QVERIFY2(At(image, p.X, p.Y) == p.Color,
                 qPrintable(QStringLiteral("%1 at (%2, %3): %4 instead of %5")
                                .arg(QString::fromStdString(p.What))
                                .arg(p.X)
                                .arg(p.Y)
                                .arg(At(image, p.X, p.Y), 6, 16, QLatin1Char('0'))
                                .arg(p.Color, 6, 16, QLatin1Char('0'))));
    // The ground is drawn as a rectangle with the default pen: a black line around the edges.
    QCOMPARE(At(image, width - 1, height / 2), test::Rgb(0, 0, 0));
    QCOMPARE(At(image, width - 2, height / 2), test::Ground);
    QCOMPARE(At(image, 0, height / 2 + 50), test::Rgb(0, 0, 0));
    QCOMPARE(At(image, 1, height / 2 + 50), test::Ground);
}

void TestSaverPicture::handFollowsTheTime_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("06:00, up") << 6 << 0;
    QTest::newRow("09:37") << 9 << 37;
    QTest::newRow("15:00") << 15 << 0;
    QTest::newRow("23:59") << 23 << 59;
}

void TestSaverPicture::handFollowsTheTime() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    const QImage image = Picture(Input(EncodeDateTime(2024, 9, 17, hour, minute, 30), 1024, 768));
    int x = 0;
    int y = 0;
    test::DialPoint(512, 384, 240, test::Minute(hour, minute), x, y);
    // The tip's disc is white around the tip.
    for (const auto& [dx, dy] :
         {std::pair{0, 0}, std::pair{-2, 0}, std::pair{2, 0}, std::pair{0, -2}, std::pair{0, 2}})
        QVERIFY2(At(image, x + dx, y + dy) == test::White,
                 qPrintable(QStringLiteral("(%1, %2)").arg(x + dx).arg(y + dy)));
    // Halfway out the line is white within a pixel of the exact line (it passes the rings there).
    int halfX = 0;
    int halfY = 0;
    test::DialPoint(512, 384, 175, test::Minute(hour, minute), halfX, halfY);
    bool white = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            white = white || At(image, halfX + dx, halfY + dy) == test::White;
    QVERIFY(white);
}

void TestSaverPicture::preview_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("a small pane") << 152 << 112;
    QTest::newRow("a large pane") << 640 << 540;
}

void TestSaverPicture::preview() {
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage image = Picture(Input(EncodeDateTime(2000, 1, 1), width, height, true, true));
    // The ground, the dial (here the line to 18:00 below the centre) and the product word; no
    // stars, rings, hand, discs or corner texts.
    QCOMPARE(At(image, 1, 1), test::Ground);
    QCOMPARE(At(image, width / 2, height / 2 + 40), DialColor);
    for (const TColor absent : {test::Green, test::Yellow, test::Red, test::MeridianColors[3],
                                test::MeridianColors[9], StarColor, CornerTextColor})
        QCOMPARE(Count(image, absent), 0);
    QVERIFY(Count(image, test::White) > 0);
}

void TestSaverPicture::starsOnlyWhenOn() {
    // Light grey on the ground, the text's edges blended into it: red and green equal, blue a
    // little more. The white and grey texts blend the same way, so the two pictures are compared.
    const auto greys = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() == c.green() && c.red() > 40 && c.blue() >= c.red();
            }
        return n;
    };
    const TDateTime now = EncodeDateTime(2000, 1, 1);
    const int without = greys(Picture(Input(now, 800, 600, false)));
    QVERIFY(greys(Picture(Input(now, 800, 600, true))) >= without + StarCount);
    QCOMPARE(greys(Picture(Input(now, 800, 600, false))), without);
}

void TestSaverPicture::templateFontFitsItsCell_data() {
    QTest::addColumn<int>("cell");
    for (const int cell : {15, 20, 35, 60})
        QTest::newRow(qPrintable(QString::number(cell))) << cell;
}

void TestSaverPicture::templateFontFitsItsCell() {
    QFETCH(int, cell);
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Font = TemplateFont(canvas, cell);
    QCOMPARE(canvas.Font.Name, std::string("Tahoma"));
    QVERIFY(canvas.TextHeight("0") <= cell);
    // The next size up would not fit.
    canvas.Font.Height += 1;
    QVERIFY(canvas.TextHeight("0") > cell);
}

void TestSaverPicture::wholePictureInAnyWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rus");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("designedPlaces"); // the picture's own places fit: drawn unscaled
    for (const bool rus : {false, true}) {
        const char* lang = rus ? ", Russian" : "";
        QTest::newRow(qPrintable(QStringLiteral("XScreenSaver's preview pane%1").arg(lang)))
            << QSize(200, 150) << rus << false << false;
        QTest::newRow(qPrintable(QStringLiteral("a small window%1").arg(lang)))
            << QSize(640, 480) << rus << false << false;
        // The English texts fit their places at 1024 x 768, the longer Russian ones do not.
        QTest::newRow(qPrintable(QStringLiteral("1024 x 768%1").arg(lang)))
            << QSize(1024, 768) << rus << false << !rus;
        QTest::newRow(qPrintable(QStringLiteral("a wide, low window%1").arg(lang)))
            << QSize(1600, 400) << rus << false << false;
        QTest::newRow(qPrintable(QStringLiteral("1920 x 1080%1").arg(lang)))
            << QSize(1920, 1080) << rus << false << true;
        QTest::newRow(qPrintable(QStringLiteral("4K%1").arg(lang)))
            << QSize(3840, 2160) << rus << false << true;
    }
    QTest::newRow("preview in a preview pane") << QSize(200, 150) << false << true << false;
    QTest::newRow("preview in a wide window") << QSize(1280, 300) << false << true << false;
}

// At any size from a preview pane to 4K every text and the whole dial lie inside the window: the
// pixels along the window's edge are all ground. Where the places fit (large screens) they stay as
// designed; elsewhere the laid-out frame keeps the corner texts clear of the dial's texts.
void TestSaverPicture::wholePictureInAnyWindow() {
    QFETCH(QSize, size);
    QFETCH(bool, rus);
    QFETCH(bool, preview);
    QFETCH(bool, designedPlaces);
    // Noon: several meridians in their good zone, with their three lines of advice.
    const TSaverPicture picture(TSaverSettings{rus ? TLanguage::Russian : TLanguage::English, false, "Anna",
                                               EncodeDateTime(2000, 1, 1)},
                                ":", "LUMIVARA", [] { return EncodeDateTime(2024, 3, 15, 12, 0); });
    const QImage image = picture.Render(size, preview);
    // The ground's outline (the pen's black) is the outermost ring, a pixel further in where the
    // picture is scaled down; the ring inside that is ground.
    for (int x = 2; x < size.width() - 2; ++x)
        for (const int y : {2, size.height() - 3})
            QVERIFY2(At(image, x, y) == GroundColor, qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
    for (int y = 2; y < size.height() - 2; ++y)
        for (const int x : {2, size.width() - 3})
            QVERIFY2(At(image, x, y) == GroundColor, qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));

    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TQtCanvas measure(painter);
    const auto frameAt = [&](int w, int h) { return picture.Frame(QSize(w, h), preview); };
    const TLayoutFit fit = FitLayout(measure, size.width(), size.height(), frameAt);
    QCOMPARE(fit.Scale == 1.0, designedPlaces);
    const TFrameExtent extent = MeasureFrame(measure, frameAt(fit.Width, fit.Height));
    for (const TRect& corner : extent.Corners)
        for (const TRect& middle : extent.Middle)
            QVERIFY(corner.Right <= middle.Left || middle.Right <= corner.Left ||
                    corner.Bottom <= middle.Top || middle.Bottom <= corner.Top);
}

// Drawing into another program's window (XScreenSaver's, -window-id), that program handles the
// keys: the picture has no close hint there, and keeps it in the saver's own windows.
void TestSaverPicture::closeHintOnlyWhereTheSaverHandlesKeys() {
    const TSaverPicture picture(TSaverSettings{TLanguage::English, false, "Anna", EncodeDateTime(2000, 1, 1)},
                                ":", "LUMIVARA", [] { return EncodeDateTime(2024, 3, 15, 12, 0); });
    QCOMPARE(picture.Frame(QSize(1920, 1080), false).CloseText, std::string("Close - any key"));
    QCOMPARE(picture.Frame(QSize(1920, 1080), false, false).CloseText, std::string());
    // Where the hint stood, only ground.
    const QImage foreign = picture.Render(QSize(1920, 1080), false, false);
    const QImage own = picture.Render(QSize(1920, 1080), false, true);
    const QRect hint(10, 10, 150, 20);
    int ink = 0;
    for (int y = hint.top(); y <= hint.bottom(); ++y)
        for (int x = hint.left(); x <= hint.right(); ++x) {
            QCOMPARE(At(foreign, x, y), GroundColor);
            ink += At(own, x, y) == CornerTextColor;
        }
    QVERIFY(ink > 0);
}

QTEST_MAIN(TestSaverPicture)
#include "test_saver_picture.moc"

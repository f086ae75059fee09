// Where windows open: whole on the screen they belong to, also from a place saved on a monitor
// that is gone; a window that belongs beside another in the first place that fits.

#include "platform/qt/WindowPlace.h"

#include <QTest>

using namespace cv::platform;

namespace {

// A primary screen with a second one on its left, a little lower.
const QRect Primary(0, 0, 1920, 1080);
const QRect Left(-1280, 0, 1280, 1024);
const QList<QRect> Screens{Primary, Left};
const QSize Main(805, 600);

} // namespace

class TestWindowPlace : public QObject {
    Q_OBJECT

private slots:
    void fitOnScreen_data();
    void fitOnScreen();
    void placeBeside_data();
    void placeBeside();
    void placeOver();
};

void TestWindowPlace::fitOnScreen_data() {
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("on the primary screen") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("on the left screen") << QPoint(-1200, 50) << QPoint(-1200, 50);
    QTest::newRow("partly off the bottom right") << QPoint(1900, 1000) << QPoint(1920 - 805, 1080 - 600);
    QTest::newRow("title bar above the screen") << QPoint(300, -28) << QPoint(300, 0);
    QTest::newRow("across both, mostly left") << QPoint(-700, 300) << QPoint(-805, 300);
    QTest::newRow("right of every screen: a monitor gone") << QPoint(1920, 0) << QPoint(557, 240);
    QTest::newRow("far away") << QPoint(30000, -30000) << QPoint(557, 240);
    QTest::newRow("above the left screen") << QPoint(-1280, -700) << QPoint(557, 240);
}

void TestWindowPlace::fitOnScreen() {
    QFETCH(QPoint, topLeft);
    QFETCH(QPoint, expected);
    QCOMPARE(FitOnScreen(QRect(topLeft, Main), Screens, Primary), expected);
    // A frame larger than its screen keeps its title bar on it.
    QCOMPARE(FitOnScreen(QRect(QPoint(10, -50), QSize(2000, 1200)), Screens, Primary), QPoint(0, 0));
}

void TestWindowPlace::placeBeside_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");
    // The main window centred on a 1024x768 screen leaves room on neither side.
    QTest::newRow("1024x768, centred: moved onto the screen") << QRect(0, 0, 1024, 768) << QRect(QPoint(109, 84), Main)
                                                              << QPoint(1024 - 420, 84);
    QTest::newRow("1280x1024, main at the left: right of it")
        << QRect(0, 0, 1280, 1024) << QRect(QPoint(0, 100), Main) << QPoint(805, 100);
    QTest::newRow("1280x1024, main at the right: left of it")
        << QRect(0, 0, 1280, 1024) << QRect(QPoint(470, 100), Main) << QPoint(50, 100);
    QTest::newRow("main low on the screen: moved up, still beside")
        << QRect(0, 0, 1280, 1024) << QRect(QPoint(0, 700), Main) << QPoint(805, 1024 - 460);
}

void TestWindowPlace::placeBeside() {
    QFETCH(QRect, screen);
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    const QSize size(420, 460);
    const QPoint place = PlaceBeside(owner, size, {screen}, screen);
    QCOMPARE(place, expected);
    QVERIFY(screen.contains(QRect(place, size)));
}

void TestWindowPlace::placeOver() {
    const QRect owner(QPoint(100, 100), Main);
    QCOMPARE(PlaceOver(owner, QSize(205, 300), Screens, Primary), owner.center() - QPoint(102, 150));
    // Over a window at the screen's edge, the dialog stays whole on the screen.
    QCOMPARE(PlaceOver(QRect(QPoint(-100, -50), Main), QSize(600, 700), Screens, Primary), QPoint(2, 0));
}

QTEST_GUILESS_MAIN(TestWindowPlace)
#include "test_window_place.moc"

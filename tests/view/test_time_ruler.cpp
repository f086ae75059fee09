// The time ruler's picture (hour marks and labels, the lucky point sentence) and the slider that
// sets the time of day when dragged with the left button.

#include "Pictures.h"
#include "tests/app/WindowFixture.h"

#include "canvas/Colors.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace cv;

namespace {

constexpr int RulerHeight = 30;
const TDateTime SomeMoment = EncodeDateTime(2024, 3, 15, 10, 7, 30);

std::unique_ptr<TWindowFixture> Window(TDateTime now, bool inEnglish = true) {
    auto f = std::make_unique<TWindowFixture>(now, QByteArray("[Chronovital]\nHint=1\nEnglish=") +
                                                       (inEnglish ? "1" : "0") + "\n");
    f->Main.show();
    return f;
}

QToolButton& Slider(const TWindowFixture& f) {
    return *f.Find<QToolButton>(QStringLiteral("SpeedButtonTime"));
}

} // namespace

class TestTimeRuler : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hourMarks();
    void hourLabels_data();
    void hourLabels();
    void sentence_data();
    void sentence();
    void drag_data();
    void drag();
    void dragFollowsThePointer();
    void rightButtonDoesNotDrag();
    void plainMoveStopsTheClock();
    void releaseEndsTheDrag();
};

void TestTimeRuler::initTestCase() {
    platform::EnsureTahoma();
}

void TestTimeRuler::hourMarks() {
    const auto f = Window(SomeMoment);
    const QImage image = Picture(*f->Find<QWidget>(QStringLiteral("PanelTime")));
    QCOMPARE(image.size(), QSize(740, RulerHeight));
    // Grey dots of diameter 4 centred on the lower edge at x = 30 k + 10: the upper half shows.
    for (int k = 1; k <= 23; ++k) {
        const int x = 30 * k + 10;
        for (const int dx : {-2, -1, 0, 1})
            QVERIFY2(At(image, x + dx, 29) == clGray,
                     qPrintable(QStringLiteral("hour %1, x %2").arg(k).arg(x + dx)));
        QCOMPARE(At(image, x - 1, 28), clGray);
        QCOMPARE(At(image, x, 28), clGray);
        QCOMPARE(At(image, x - 3, 29), cl3DLight);
        QCOMPARE(At(image, x + 2, 29), cl3DLight);
        QCOMPARE(At(image, x + 15, 29), cl3DLight);
    }
    // No marks for 00:00 and 24:00.
    QCOMPARE(At(image, 10, 29), cl3DLight);
    QCOMPARE(At(image, 730, 29), cl3DLight);
}

void TestTimeRuler::hourLabels_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("text");
    QTest::newRow("01:00") << 1 << "01:00";
    QTest::newRow("09:00 with a leading zero") << 9 << "09:00";
    QTest::newRow("10:00") << 10 << "10:00";
    QTest::newRow("23:00") << 23 << "23:00";
}

void TestTimeRuler::hourLabels() {
    QFETCH(int, hour);
    QFETCH(QString, text);
    const auto f = Window(SomeMoment);
    const QImage image = Picture(*f->Find<QWidget>(QStringLiteral("PanelTime")));
    const int x = 30 * hour + 10;
    const int width = QFontMetrics(ToQFont(FontOfSize(7))).horizontalAdvance(text);
    // Between the sentence and the marks, from half-way to the left neighbour to half-way to the
    // right one.
    const QRect ink = Ink(image, QRect(x - 15, 17, 30, 11), cl3DLight);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(std::abs(ink.left() - (x - width / 2)) <= 2,
             qPrintable(QStringLiteral("from %1").arg(ink.left())));
    QVERIFY2(std::abs(ink.right() - (x - width / 2 + width - 1)) <= 2,
             qPrintable(QStringLiteral("to %1").arg(ink.right())));
    // The digits stand on the baseline, the font's ascent below the labels' top at Round(30 / 1.8).
    QCOMPARE(ink.bottom(), 17 + TextCell(FontOfSize(7)).Ascent - 1);
    // Nothing stands at 00:00.
    QVERIFY(Ink(image, QRect(0, 17, 20, 11), cl3DLight).isEmpty());
}

void TestTimeRuler::sentence_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::newRow("English")
        << true
        << "The Lucky Points arise, when the life Time moments allow You to move ahead, excluding "
           "Your stagnation being!";
    QTest::newRow("Russian")
        << false
        << "Точки Удачи- это момент Времени, который позволит Вам продвинуться вперёд, а не "
           "стоять на месте!";
}

void TestTimeRuler::sentence() {
    QFETCH(bool, english);
    QFETCH(QString, text);
    const auto f = Window(SomeMoment, english);
    const QImage image = Picture(*f->Find<QWidget>(QStringLiteral("PanelTime")));
    const int width = QFontMetrics(ToQFont(FontOfSize(9))).horizontalAdvance(text);
    const int left = (740 - width) / 2;
    const QRect ink = Ink(image, QRect(0, 0, 740, 14), cl3DLight);
    // Centred at the top, as wide as the text of this language.
    QVERIFY2(std::abs(ink.left() - left) <= 2,
             qPrintable(QStringLiteral("from %1, not %2").arg(ink.left()).arg(left)));
    QVERIFY2(std::abs(ink.right() - (left + width - 1)) <= 2,
             qPrintable(QStringLiteral("to %1, not %2").arg(ink.right()).arg(left + width - 1)));
}

void TestTimeRuler::drag_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("time");

    // The slider starts at Trunc(minute / 2); the time follows its left edge in 2-minute steps.
    const TDateTime early = EncodeDateTime(2024, 3, 15, 0, 30, 45);
    const TDateTime late = EncodeDateTime(2024, 3, 15, 23, 0, 45);
    QTest::newRow("to Left 1: 00:02") << early << -14 << 1 << "2024-03-15 00:02:00.000";
    QTest::newRow("to Left 719: 23:58") << late << 29 << 719 << "2024-03-15 23:58:00.000";
    QTest::newRow("a few pixels right") << SomeMoment << 7 << 310 << "2024-03-15 10:20:00.000";
    QTest::newRow("to Left 0: stays, time from its place")
        << SomeMoment << -303 << 303 << "2024-03-15 10:06:00.000";
    QTest::newRow("to Left 720: stays, time from its place")
        << late << 30 << 690 << "2024-03-15 23:00:00.000";
    QTest::newRow("far left: stays") << early << -100 << 15 << "2024-03-15 00:30:00.000";
}

void TestTimeRuler::drag() {
    QFETCH(TDateTime, start);
    QFETCH(int, dx);
    QFETCH(int, left);
    QFETCH(QString, time);
    const auto f = Window(start);
    QToolButton& slider = Slider(*f);
    QCOMPARE(slider.x(), static_cast<int>(MinuteOfTheDay(start) / 2));
    QVERIFY(f->State().IsRunning());

    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(f->State().IsDragging());
    QTest::mouseMove(&slider, QPoint(10 + dx, 10));
    QCOMPARE(slider.x(), left);
    QCOMPARE(MomentText(f->State().GetCurrentDate()), time);
    QVERIFY(!f->State().IsRunning());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!f->State().IsDragging());
}

void TestTimeRuler::dragFollowsThePointer() {
    // Through the window, as the pointer's events come: the slider under the press keeps the
    // mouse while it moves, and each move is seen from where the slider is by then.
    const auto f = Window(SomeMoment);
    QToolButton& slider = Slider(*f);
    QWindow* window = f->Main.windowHandle();
    QVERIFY(window != nullptr);
    const QPoint grip = slider.mapTo(&f->Main, QPoint(10, 10));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QVERIFY(f->State().IsDragging());
    for (const int dx : {5, 17, 40, 41}) {
        QTest::mouseMove(window, grip + QPoint(dx, 3));
        QCOMPARE(slider.x(), 303 + dx);
    }
    QCOMPARE(MomentText(f->State().GetCurrentDate()), QStringLiteral("2024-03-15 11:28:00.000"));
    // A move past the left end leaves the slider where it was; one that lands on Left 1 takes it there.
    QTest::mouseMove(window, grip + QPoint(-400, 0));
    QCOMPARE(slider.x(), 303 + 41);
    QTest::mouseMove(window, grip + QPoint(-302, 0));
    QCOMPARE(slider.x(), 1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(-302, 0));
    QVERIFY(!f->State().IsDragging());
    QCOMPARE(MomentText(f->State().GetCurrentDate()), QStringLiteral("2024-03-15 00:02:00.000"));
}

void TestTimeRuler::rightButtonDoesNotDrag() {
    const auto f = Window(SomeMoment);
    QToolButton& slider = Slider(*f);
    QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!f->State().IsDragging());
    QTest::mouseMove(&slider, QPoint(60, 10));
    QCOMPARE(slider.x(), 303);
    QCOMPARE(f->State().GetCurrentDate(), SomeMoment);
    // A move over the slider stops the clock all the same.
    QVERIFY(!f->State().IsRunning());
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(60, 10));
}

void TestTimeRuler::plainMoveStopsTheClock() {
    const auto f = Window(SomeMoment);
    QToolButton& slider = Slider(*f);
    QVERIFY(f->State().IsRunning());
    // The pointer passes over the slider with no button held.
    QWindow* window = f->Main.windowHandle();
    QTest::mouseMove(window, slider.mapTo(&f->Main, QPoint(-30, 10)));
    QVERIFY(f->State().IsRunning());
    QTest::mouseMove(window, slider.mapTo(&f->Main, QPoint(12, 10)));
    QVERIFY(!f->State().IsRunning());
    QCOMPARE(slider.x(), 303);
    QCOMPARE(f->State().GetCurrentDate(), SomeMoment);
    // Stopped, the clock's ticks leave the shown time alone.
    f->FakeNow = SomeMoment + 1.0 / 24;
    f->State().TimeTick();
    QCOMPARE(f->State().GetCurrentDate(), SomeMoment);
}

void TestTimeRuler::releaseEndsTheDrag() {
    const auto f = Window(SomeMoment);
    QToolButton& slider = Slider(*f);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&slider, QPoint(30, 10));
    QCOMPARE(slider.x(), 323);
    // While dragged, a recalculation leaves the slider under the mouse.
    f->State().Recalculate();
    QCOMPARE(slider.x(), 323);
    // Any button's release ends the drag; from then on the time places the slider again.
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(10, 10));
    QVERIFY(!f->State().IsDragging());
    f->State().UpDownMinuteChangingEx(true);
    QCOMPARE(MomentText(f->State().GetCurrentDate()), QStringLiteral("2024-03-15 10:47:00.000"));
    QCOMPARE(slider.x(), 323);
    f->State().UpDownHourChangingEx(true);
    QCOMPARE(slider.x(), 353);
}

QTEST_MAIN(TestTimeRuler)
#include "test_time_ruler.moc"

// The minute clock: a new minute is announced once, whatever second the wake-up lands on, and the
// clock sleeps until the next minute in between.

#include "model/MinuteWatch.h"
#include "platform/qt/MinuteClock.h"

#include <QSignalSpy>
#include <QTest>

using namespace cv;

namespace {

TDateTime At(int hour, int minute, int second, int millisecond = 0, int day = 17) {
    return EncodeDateTime(2024, 9, day, hour, minute, second, millisecond);
}

} // namespace

class TestMinuteClock : public QObject {
    Q_OBJECT

private slots:
    void newMinute_data();
    void newMinute();
    void waits_data();
    void waits();
    void clockAnnouncesEachMinuteOnce();
};

void TestMinuteClock::newMinute_data() {
    QTest::addColumn<double>("seen");
    QTest::addColumn<double>("now");
    QTest::addColumn<bool>("isNew");
    QTest::newRow("same minute, a second later") << At(10, 0, 1) << At(10, 0, 2) << false;
    QTest::newRow("same minute, its last millisecond") << At(10, 0, 0) << At(10, 0, 59, 999) << false;
    QTest::newRow("next minute at second 0") << At(10, 0, 59) << At(10, 1, 0) << true;
    // The wake-up missed second 0: the minute changed all the same.
    QTest::newRow("next minute, second 0 missed") << At(10, 0, 59, 600) << At(10, 1, 1, 10) << true;
    QTest::newRow("same time a day later") << At(10, 0, 5) << At(10, 0, 6, 0, 18) << true;
    QTest::newRow("clock set back") << At(10, 5, 0) << At(10, 4, 30) << true;
}

void TestMinuteClock::newMinute() {
    QFETCH(double, seen);
    QFETCH(double, now);
    QFETCH(bool, isNew);
    TMinuteWatch watch;
    QVERIFY(watch.IsNew(seen));
    watch.Seen(seen);
    QCOMPARE(watch.IsNew(now), isNew);
}

void TestMinuteClock::waits_data() {
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("untilSecond");
    QTest::addColumn<int>("untilMinute");
    QTest::newRow("at a full minute") << At(10, 0, 0) << 1000 << 60000;
    QTest::newRow("10 ms before") << At(10, 0, 59, 990) << 10 << 10;
    QTest::newRow("just after a second") << At(10, 0, 30, 1) << 999 << 29999;
}

void TestMinuteClock::waits() {
    QFETCH(double, now);
    QFETCH(int, untilSecond);
    QFETCH(int, untilMinute);
    QCOMPARE(TMinuteWatch::UntilNextSecond(now).count(), untilSecond);
    QCOMPARE(TMinuteWatch::UntilNextMinute(now).count(), untilMinute);
}

void TestMinuteClock::clockAnnouncesEachMinuteOnce() {
    TDateTime now = At(10, 0, 59, 990);
    platform::TMinuteClock clock([&now] { return now; });
    QSignalSpy changed(&clock, &platform::TMinuteClock::MinuteChanged);

    clock.Start(); // the present minute at once
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clock.NextWake().count(), 10);

    now = At(10, 1, 0, 3);
    clock.Look();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(clock.NextWake().count(), 59997);

    // Looks in between (a tick of the seconds) announce nothing new.
    now = At(10, 1, 1, 2);
    clock.Look();
    now = At(10, 1, 59, 999);
    clock.Look();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(clock.NextWake().count(), 1);

    // A late wake-up passes second 0 by: the next minute is announced at once, not a minute late.
    now = At(10, 2, 1, 40);
    clock.Look();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(clock.NextWake().count(), 58960);

    clock.Stop();
    now = At(10, 3, 0);
    QTest::qWait(20);
    QCOMPARE(changed.count(), 3);
}

QTEST_MAIN(TestMinuteClock)
#include "test_minute_clock.moc"

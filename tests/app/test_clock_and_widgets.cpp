// The small parts under the main window: the clock thread, the termination notice, the step
// arrows and the paint box.

#include "app/TimeThread.h"
#include "canvas/Canvas.h"
#include "platform/qt/TerminationSignal.h"
#include "view/PaintBox.h"
#include "view/UpDown.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// A worker that sleeps a fixed time after each tick.
cv::TTimeThread::DelayFunction Every(std::chrono::nanoseconds delay) {
    return [delay] { return delay; };
}

// Open file descriptors of this process, where the system shows them.
qsizetype OpenFiles() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

class TestClockAndWidgets : public QObject {
    Q_OBJECT

private slots:
    void ticksRunOnTheGuiThreadUntilStopped();
    void stopEndsTheWaitAtOnce();
    void stopWhileATickIsWaitingForTheGuiThread();
    void stopFromInsideATick();
    void untilNextSecond_data();
    void untilNextSecond();
    void theWaitIsMeasuredAfterEachTick();
    void aTickThatThrowsLeavesTheThreadJoinable();
    void terminationRequest_data();
    void terminationRequest();
    void onlyOneTerminationListener();
    void theSignalPipeOutlivesItsListeners();
    void aSecondRequestWhileClosingEndsAtOnce();
    void upDownTellsTheDirection_data();
    void upDownTellsTheDirection();
    void paintBoxPaintsThroughItsHandler();
};

void TestClockAndWidgets::ticksRunOnTheGuiThreadUntilStopped() {
    int ticks = 0;
    bool allOnGuiThread = true;
    cv::TTimeThread thread(
        [&] {
            ++ticks;
            allOnGuiThread = allOnGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        },
        Every(5ms));
    thread.start();
    QTRY_VERIFY(ticks >= 3);
    thread.Stop();
    QVERIFY(thread.isFinished());
    QVERIFY(allOnGuiThread);
    const int atStop = ticks;
    QTest::qWait(30);
    QCOMPARE(ticks, atStop);
}

void TestClockAndWidgets::stopEndsTheWaitAtOnce() {
    // With an hour between ticks, only a wait that Stop interrupts lets this test end.
    int ticks = 0;
    cv::TTimeThread thread([&] { ++ticks; }, Every(1h));
    thread.start(QThread::HighestPriority);
    QTRY_COMPARE(ticks, 1);
    thread.Stop();
    QVERIFY(thread.isFinished());
    QCOMPARE(ticks, 1);
}

void TestClockAndWidgets::stopWhileATickIsWaitingForTheGuiThread() {
    // The GUI thread does not pick up the first tick before Stop: Stop must neither deadlock on
    // the blocked hand-over nor run the tick.
    int ticks = 0;
    cv::TTimeThread thread([&] { ++ticks; }, Every(1h));
    thread.start();
    QThread::msleep(20);
    thread.Stop();
    QVERIFY(thread.isFinished());
    QCOMPARE(ticks, 0);
}

void TestClockAndWidgets::stopFromInsideATick() {
    int ticks = 0;
    std::unique_ptr<cv::TTimeThread> thread;
    thread = std::make_unique<cv::TTimeThread>(
        [&] {
            ++ticks;
            thread->Stop();
        },
        Every(1ms));
    thread->start();
    QTRY_VERIFY(thread->isFinished());
    QCOMPARE(ticks, 1);
    thread.reset();
}


void TestClockAndWidgets::untilNextSecond_data() {
    QTest::addColumn<qint64>("sinceEpoch"); // nanoseconds
    QTest::addColumn<qint64>("expected");   // nanoseconds
    constexpr qint64 second = 1'000'000'000;
    const qint64 day = 19'797LL * 86'400 * second; // 15 March 2024 00:00 UTC
    QTest::newRow("on the second: a whole one") << day << second;
    QTest::newRow("a quarter past") << day + second / 4 << second * 3 / 4;
    QTest::newRow("a nanosecond before the next") << day + second - 1 << qint64(1);
    QTest::newRow("late in the minute") << day + 59 * second + 999'000'000 << qint64(1'000'000);
    QTest::newRow("before 1970") << -second / 4 << second / 4;
}

void TestClockAndWidgets::untilNextSecond() {
    QFETCH(qint64, sinceEpoch);
    QFETCH(qint64, expected);
    const std::chrono::system_clock::time_point now{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(sinceEpoch))};
    QCOMPARE(qint64(cv::UntilNextSecond(now).count()), expected);
}

void TestClockAndWidgets::theWaitIsMeasuredAfterEachTick() {
    // A tick that keeps the GUI thread busy must not shift the next one: the wait is asked for
    // only once the tick has run.
    std::atomic<int> ticks = 0;
    QList<int> ticksBeforeEachWait;
    std::atomic<int> waits = 0;
    cv::TTimeThread thread([&] { ++ticks; },
                           [&] {
                               ticksBeforeEachWait << ticks.load();
                               ++waits;
                               return std::chrono::nanoseconds(waits < 3 ? 1ms : 1h);
                           });
    thread.start();
    QTRY_COMPARE(waits.load(), 3);
    thread.Stop();
    QCOMPARE(ticksBeforeEachWait, (QList<int>{1, 2, 3}));
}

void TestClockAndWidgets::aTickThatThrowsLeavesTheThreadJoinable() {
    // As when an exception from a tick ends the event loop: the tick is delivered here, outside
    // any loop, and after it this thread picks up no more events until it stops the clock.
    int ticks = 0;
    std::atomic<int> waits = 0;
    cv::TTimeThread thread(
        [&] {
            ++ticks;
            throw std::runtime_error("tick");
        },
        [&] {
            ++waits;
            return std::chrono::nanoseconds(0);
        });
    thread.start();
    bool thrown = false;
    QDeadlineTimer deadline(30s);
    while (!thrown && !deadline.hasExpired()) {
        try {
            QCoreApplication::sendPostedEvents(&thread, QEvent::MetaCall);
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QThread::msleep(1);
    }
    QVERIFY(thrown);
    // The worker goes straight on to hand over the next tick, and waits for this thread.
    while (waits.load() == 0)
        QThread::msleep(1);
    QThread::msleep(20);

    // Stop is not called from inside a tick: it must deliver the waiting hand-over, end the
    // worker and join it.
    thread.Stop();
    QVERIFY(thread.isFinished());
    QCOMPARE(ticks, 1);
}

void TestClockAndWidgets::terminationRequest_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestClockAndWidgets::terminationRequest() {
    QFETCH(int, signalNumber);
    const auto before = std::signal(signalNumber, SIG_IGN);
    {
        cv::platform::TTerminationSignal termination;
        if (!termination.IsListening()) {
            std::signal(signalNumber, before);
            QSKIP("this platform gives no termination notice");
        }
        QSignalSpy spy(&termination, &cv::platform::TTerminationSignal::TerminationRequested);
        std::raise(signalNumber);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.front().front().toInt(), signalNumber);
    }
    // The handler that was there before comes back.
    QVERIFY(std::signal(signalNumber, before) == SIG_IGN);
}

void TestClockAndWidgets::onlyOneTerminationListener() {
    auto first = std::make_unique<cv::platform::TTerminationSignal>();
    if (!first->IsListening())
        QSKIP("this platform gives no termination notice");
    const cv::platform::TTerminationSignal second;
    QVERIFY(!second.IsListening());
    first.reset();
    const cv::platform::TTerminationSignal third;
    QVERIFY(third.IsListening());
}


void TestClockAndWidgets::theSignalPipeOutlivesItsListeners() {
    if (!QDir(QStringLiteral("/proc/self/fd")).exists())
        QSKIP("this system does not list a process's open files");
    {
        const cv::platform::TTerminationSignal first;
        if (!first.IsListening())
            QSKIP("this platform gives no termination notice");
    }
    // A handler still running when a listener goes away writes into a descriptor that stays
    // open, never into one closed (or reused by another file) meanwhile.
    const qsizetype afterFirst = OpenFiles();
    const auto before = std::signal(SIGTERM, SIG_IGN);
    {
        cv::platform::TTerminationSignal second;
        QVERIFY(second.IsListening());
        QCOMPARE(OpenFiles(), afterFirst);
        QSignalSpy spy(&second, &cv::platform::TTerminationSignal::TerminationRequested);
        std::raise(SIGTERM);
        QTRY_COMPARE(spy.count(), 1);
    }
    std::signal(SIGTERM, before);
    QCOMPARE(OpenFiles(), afterFirst);
}

void TestClockAndWidgets::aSecondRequestWhileClosingEndsAtOnce() {
    // The listener program answers the first request by staying busy closing for minutes; only
    // a second request that ends it at once lets it finish within the wait below.
    QProcess listener;
    listener.start(QStringLiteral(TERMINATION_LISTENER_PATH), {});
    QVERIFY(listener.waitForStarted());
    QVERIFY(listener.waitForReadyRead(30000));
    const QByteArray ready = listener.readLine();
    if (ready.startsWith("not listening"))
        QSKIP("this platform gives no termination notice");
    QCOMPARE(ready, QByteArray("listening\n"));

    listener.terminate();
    QVERIFY(listener.waitForReadyRead(30000));
    QCOMPARE(listener.readLine(), QByteArray("closing\n"));
    QCOMPARE(listener.state(), QProcess::Running);

    listener.terminate();
    QVERIFY(listener.waitForFinished(30000));
    QCOMPARE(listener.exitStatus(), QProcess::CrashExit);
    QCOMPARE(listener.readAllStandardOutput(), QByteArray());
}

void TestClockAndWidgets::upDownTellsTheDirection_data() {
    QTest::addColumn<bool>("up");
    QTest::newRow("upper arrow") << true;
    QTest::newRow("lower arrow") << false;
}

void TestClockAndWidgets::upDownTellsTheDirection() {
    QFETCH(bool, up);
    cv::TUpDown arrows;
    arrows.show();
    QCOMPARE(arrows.size(), QSize(20, 31));
    QSignalSpy spy(&arrows, &cv::TUpDown::Changing);
    QToolButton* button = up ? arrows.UpButton() : arrows.DownButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.front().front().toBool(), up);
    // The two arrows share the control's height without a gap.
    QCOMPARE(arrows.UpButton()->height() + arrows.DownButton()->height(), 31);
}

void TestClockAndWidgets::paintBoxPaintsThroughItsHandler() {
    cv::TPaintBox box;
    box.resize(30, 20);
    box.SetPaintHandler([](cv::TCanvas& canvas) {
        canvas.Brush.Color = cv::clRed;
        canvas.FillRect(0, 0, 10, 20);
    });
    const QImage image = box.grab().toImage();
    QCOMPARE(image.pixelColor(5, 10), QColor(Qt::red));
    QVERIFY(image.pixelColor(20, 10) != QColor(Qt::red));
}

QTEST_MAIN(TestClockAndWidgets)
#include "test_clock_and_widgets.moc"

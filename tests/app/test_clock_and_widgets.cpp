// The small parts under the main window: the clock thread, the termination notice, the step
// arrows and the paint box.

#include "app/TimeThread.h"
#include "canvas/Canvas.h"
#include "platform/qt/TerminationSignal.h"
#include "view/PaintBox.h"
#include "view/UpDown.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;

class TestClockAndWidgets : public QObject {
    Q_OBJECT

private slots:
    void ticksRunOnTheGuiThreadUntilStopped();
    void stopEndsTheWaitAtOnce();
    void stopWhileATickIsWaitingForTheGuiThread();
    void stopFromInsideATick();
    void terminationRequest_data();
    void terminationRequest();
    void onlyOneTerminationListener();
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
        5ms);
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
    cv::TTimeThread thread([&] { ++ticks; }, 1h);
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
    cv::TTimeThread thread([&] { ++ticks; }, 1h);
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
        1ms);
    thread->start();
    QTRY_VERIFY(thread->isFinished());
    QCOMPARE(ticks, 1);
    thread.reset();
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

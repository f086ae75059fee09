// A whole day of the running clock through the main window: 86 400 ticks from a clock the test
// turns one second at a time, as the clock thread would deliver them. Every minute is refreshed
// once, with its lucky point markers and its periodic tip, and nothing piles up: the window has
// no more objects, widgets or markers at the end of the day than after its first hour. Under the
// debug preset, LeakSanitizer checks at the end of the run that nothing of the day leaked (it
// fails the test then); a check in the middle of the run would take the font library's blocks,
// still held where it cannot see them, for leaks.

#include "WindowFixture.h"
#include "view/PeriodsPanel.h"
#include "view/PointMarkers.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

// What could pile up over a day.
struct TCounts {
    qsizetype Objects = 0; // the main window's QObject tree
    qsizetype Widgets = 0; // every widget of the application, top-level windows and balloons too
    qsizetype Markers = 0;
    friend bool operator==(const TCounts&, const TCounts&) = default;
};

TCounts Count(const TWindowFixture& f) {
    const auto* panel = f.Find<cv::TPeriodsPanel>(QStringLiteral("PanelPeriod"));
    return {f.Main.findChildren<QObject*>().size(), QApplication::allWidgets().size(),
            panel->findChildren<cv::TPoints*>(Qt::FindDirectChildrenOnly).size()};
}

// How QCOMPARE prints them.
char* toString(const TCounts& c) {
    return QTest::toString(QStringLiteral("%1 objects, %2 widgets, %3 markers").arg(c.Objects).arg(c.Widgets).arg(c.Markers));
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestSimulatedDay : public QObject {
    Q_OBJECT

private slots:
    void aDayOfTicks();
};

void TestSimulatedDay::aDayOfTicks() {
    constexpr int SecondsPerDay = 86'400;
    const auto moment = [](int second) {
        return cv::EncodeDateTime(2024, 3, 15, second / 3600, second / 60 % 60, second % 60, 250);
    };
    // Shown a second before midnight: the day's first tick starts a new minute.
    TWindowFixture f(cv::EncodeDateTime(2024, 3, 14, 23, 59, 59, 250));
    f.Main.show();
    f.Main.Commands().ActionCardioids->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    f.Settings.SetTips(true);
    f.Settings.SetPeriod(15);
    QVERIFY(f.State().IsRunning());
    QVERIFY(f.State().IsShowPoints());
    Settle();

    QSignalSpy header(&f.State(), &cv::TMainState::DateChanged);
    QSignalSpy refreshes(&f.State(), &cv::TMainState::Recalculated);
    QSignalSpy tips(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);
    const auto* panel = f.Find<cv::TPeriodsPanel>(QStringLiteral("PanelPeriod"));
    TCounts afterFirstHour;
    int minutesWithTheirMarkers = 0;

    for (int second = 0; second < SecondsPerDay; ++second) {
        f.FakeNow = moment(second);
        const qsizetype refreshesBefore = refreshes.size();
        f.State().TimeTick();
        Settle();
        if (refreshes.size() != refreshesBefore) {
            // Every marker of the minute's points is on the panel, and no other.
            const qsizetype markers = panel->findChildren<cv::TPoints*>(Qt::FindDirectChildrenOnly).size();
            if (!f.State().Shown().Points.empty() &&
                markers == static_cast<qsizetype>(f.State().Shown().Points.size()))
                ++minutesWithTheirMarkers;
        }
        if (second == 3599)
            afterFirstHour = Count(f);
    }

    QCOMPARE(header.size(), SecondsPerDay);
    QCOMPARE(refreshes.size(), 24 * 60);
    QCOMPARE(minutesWithTheirMarkers, 24 * 60);
    // At minutes 0, 15, 30 and 45 of every hour.
    QCOMPARE(tips.size(), 24 * 4);
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(moment(SecondsPerDay - 1)));
    QCOMPARE(Count(f), afterFirstHour);
    QCOMPARE(f.Sink.Messages, QStringList());
    QCOMPARE(f.Sink.ErrorBoxes, QStringList());
}

QTEST_MAIN(TestSimulatedDay)
#include "test_simulated_day.moc"

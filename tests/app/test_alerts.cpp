// The alerts of the running program against its clock: what a chosen meridian's alert says and
// when, nothing in the quiet hours, at most one after a jump of the clock, and the tray's balloon
// where no notification server answers.

#include "AlertsFixture.h"

#include "app/TrayBalloon.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using cv::TAlertChoice;
using cv::TDateTime;

namespace {
const TDateTime Morning = AlertsMorning;
} // namespace

class TestAlerts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No desktop of the user's ever sees a test's alert: the session bus is one that is not there.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lumivara-test-bus");
    }

    void aZoneAlertAtItsStartOnce() {
        TWindowFixture f(Morning, "[Chronovital]\nEnglish=1\nHint=1\n");
        StartAlerts(f, Chosen({0}, true, false));
        const auto schedule = f.Program.Alerts().Schedule();
        QVERIFY(!schedule.empty());
        const cv::TDayEvent zone = schedule.front().Event;
        QCOMPARE(zone.Meridian, 0);
        QSignalSpy due(&f.Program.Alerts(), &cv::TAlerts::AlertDue);

        f.FakeNow = cv::IncMinute(zone.Start, -1);
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), 0);
        f.FakeNow = zone.Start + 20.0 / 86400.0;
        f.Program.Alerts().Look();
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), 1);

        const QString summary = due.front().at(0).toString();
        const QString body = due.front().at(1).toString();
        const QString lungs = QString::fromStdString(f.State().GetMeridian(0).Title);
        QVERIFY(!lungs.isEmpty());
        QCOMPARE(summary, lungs + QStringLiteral(": the good zone begins"));
        const QString advice = f.Db.GetHintText(0, 50);
        QVERIFY(!advice.isEmpty());
        QCOMPARE(body, QStringLiteral("Until %1. ").arg(QString::fromStdString(cv::MinuteText(cv::MinuteOfTheDay(zone.End)))) +
                           advice);
        // No notification server: the balloon of our own, as the periodic tips.
        const cv::TTrayBalloon* balloon = f.Main.Tray().GetBalloon();
        QVERIFY(balloon != nullptr && balloon->isVisible());
        QCOMPARE(balloon->Title(), summary);
    }

    void inRussianAsTheProgram() {
        TWindowFixture f(Morning, "[Chronovital]\nEnglish=0\nHint=1\n");
        StartAlerts(f, Chosen({3}, false, true));
        const auto schedule = f.Program.Alerts().Schedule();
        QVERIFY(!schedule.empty());
        const cv::TDayEvent point = schedule.front().Event;
        QCOMPARE(point.Kind, cv::TDayEventKind::LuckyPoint);
        QSignalSpy due(&f.Program.Alerts(), &cv::TAlerts::AlertDue);
        f.FakeNow = point.Start;
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), 1);
        QVERIFY(due.front().at(0).toString().startsWith(QStringLiteral("Точка удачи: ")));
        QVERIFY(due.front().at(1).toString().startsWith(
            QStringLiteral("В %1 оба на %2%.").arg(QString::fromStdString(cv::MinuteText(cv::MinuteOfTheDay(point.Start))))
                .arg(point.Percent)));
    }

    void nothingInTheQuietHours() {
        TWindowFixture f(Morning, "[Chronovital]\nEnglish=1\nHint=1\n");
        StartAlerts(f, Chosen({0}, true, false));
        const cv::TDayEvent zone = f.Program.Alerts().Schedule().front().Event;
        TAlertChoice quiet = Chosen({0}, true, false);
        quiet.QuietFrom = cv::MinuteOfTheDay(zone.Start);
        quiet.QuietTo = quiet.QuietFrom + 1;
        f.Settings.SetAlerts(quiet);
        QSignalSpy due(&f.Program.Alerts(), &cv::TAlerts::AlertDue);
        f.FakeNow = zone.Start;
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), 0);
    }

    // Hours of alerts passed while the computer slept: at most the one of the last minutes shows.
    void aJumpOfTheClockShowsAtMostOne() {
        TWindowFixture f(Morning, "[Chronovital]\nEnglish=1\nHint=1\n");
        StartAlerts(f, Chosen({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, true));
        const TDateTime after = cv::IncHour(Morning, 6);
        const auto& schedule = f.Program.Alerts().Schedule();
        const auto skipped = std::count_if(schedule.begin(), schedule.end(), [&](const cv::TAlert& a) {
            return a.Event.Start > Morning && a.Event.Start <= after;
        });
        QVERIFY(skipped > 3);
        QSignalSpy due(&f.Program.Alerts(), &cv::TAlerts::AlertDue);
        f.FakeNow = after;
        f.Program.Alerts().Look();
        const auto shown = due.count();
        QVERIFY(shown <= 1);
        f.FakeNow = after + 30.0 / 86400.0;
        f.Program.Alerts().Look();
        QCOMPARE(due.count(), shown);
    }
};

QTEST_MAIN(TestAlerts)
#include "test_alerts.moc"

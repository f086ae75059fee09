// The program's alerts as the desktop gets them: a real notification server (python3-dbusmock's)
// on a private session bus, the program's clock set by the test. At the zone's start exactly one
// notice, with the program's icon and the Show action, which brings the window back; nothing in
// the quiet hours; at most one after the clock jumps.

#include "AlertsFixture.h"
#include "tests/NotificationServer.h"

#include <QTest>

#include <algorithm>

using cv::TDateTime;

class TestAlertsNotified : public QObject {
    Q_OBJECT

private:
    TNotificationServer Server;

private slots:
    void initTestCase() {
        QVERIFY2(Server.StartBus(), qPrintable(Server.Error));
        // Before the program first asks for the session bus: it is this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", Server.Address.toUtf8());
        QVERIFY(Server.StartServer(QStringLiteral("body actions")));
    }

    void aNoticeAtTheStartAndItsShowAction() {
        TWindowFixture f(AlertsMorning, "[Chronovital]\nEnglish=1\nHint=1\n");
        StartAlerts(f, Chosen({0}, true, false));
        const cv::TDayEvent zone = f.Program.Alerts().Schedule().front().Event;
        // Through the program's minute clock, as the running program looks.
        f.FakeNow = cv::IncMinute(zone.Start, -1);
        f.Program.Minutes.Look();
        f.FakeNow = zone.Start + 15.0 / 86400.0;
        f.Program.Minutes.Look();
        f.FakeNow = zone.Start + 30.0 / 86400.0;
        f.Program.Minutes.Look();

        QTRY_COMPARE(Server.Calls(QStringLiteral("Notify")).size(), 1);
        const QString summary = QString::fromStdString(f.State().GetMeridian(0).Title) +
                                QStringLiteral(": the good zone begins");
        const QString body = QStringLiteral("Until %1. %2")
                                 .arg(QString::fromStdString(cv::MinuteText(cv::MinuteOfTheDay(zone.End))),
                                      f.Db.GetHintText(0, 50));
        QCOMPARE(Server.Calls(QStringLiteral("Notify")).front(),
                 QStringLiteral(R"("Lumivara" 0 "org.lumivara.Chronovital" "%1" "%2" ["default", "Show"] )"
                                R"({"desktop-entry": "org.lumivara.Chronovital"} -1)")
                     .arg(summary, body));
        // No balloon as well: the desktop has it.
        QVERIFY(f.Main.Tray().GetBalloon() == nullptr);

        f.Main.hide();
        QVERIFY(Server.EmitAction(1, QStringLiteral("default")));
        QTRY_VERIFY(f.Main.isVisible());
    }

    void nothingInTheQuietHoursAtMostOneAfterAJump() {
        TWindowFixture f(AlertsMorning, "[Chronovital]\nEnglish=1\nHint=1\n");
        cv::TAlertChoice choice = Chosen({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, true);
        StartAlerts(f, choice);
        QTest::qWait(300);
        const auto before = Server.Calls(QStringLiteral("Notify")).size();
        const auto& schedule = f.Program.Alerts().Schedule();
        const auto later = std::find_if(schedule.begin(), schedule.end(), [](const cv::TAlert& a) {
            return a.Event.Start > cv::IncMinute(AlertsMorning, 10);
        });
        QVERIFY(later != schedule.end());
        const cv::TDayEvent first = later->Event;
        choice.QuietFrom = cv::MinuteOfTheDay(first.Start);
        choice.QuietTo = choice.QuietFrom + 1;
        f.Settings.SetAlerts(choice);
        f.FakeNow = first.Start;
        f.Program.Alerts().Look();
        QTest::qWait(300);
        QCOMPARE(Server.Calls(QStringLiteral("Notify")).size(), before);

        f.FakeNow = cv::IncHour(first.Start, 6);
        f.Program.Alerts().Look();
        f.Program.Alerts().Look();
        QTest::qWait(300);
        QVERIFY(Server.Calls(QStringLiteral("Notify")).size() - before <= 1);
    }
};

QTEST_MAIN(TestAlertsNotified)
#include "test_alerts_notified.moc"

// Desktop notifications against a real notification server: python3-dbusmock's notification
// daemon on a private session bus that the test starts.

#include "platform/qt/DesktopNotifications.h"
#include "tests/NotificationServer.h"

#include <QSignalSpy>
#include <QTest>

using cv::platform::TDesktopNotice;
using cv::platform::TDesktopNotifications;

// Sends notices through TDesktopNotifications and checks them from the server's side, by the calls
// it logged, and from the program's side, by the ShowRequested signal. The bus is started once and
// stays up for all tests, while each test that needs a server starts its own and stops it at the
// end, so that the next can choose other capabilities. The first test relies on the bus having no
// server yet.
class TestDesktopNotifications : public QObject {
    Q_OBJECT

private:
    TNotificationServer Server;

private slots:
    void initTestCase() { QVERIFY2(Server.StartBus(), qPrintable(Server.Error)); }

    // The bus is there but nobody on it takes notifications: Show has to report this by returning
    // false.
    void withoutServerNothingIsAvailableOrShown() {
        TDesktopNotifications notifications(Server.Address);
        QVERIFY(!notifications.Available());
        QVERIFY(!notifications.Show({QStringLiteral("Summary"), QStringLiteral("Body"), {}, {}}));
    }

    // What the server receives, and the Show action only where the server shows actions.
    void noticeReachesTheServer_data() {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("actions");
        QTest::newRow("server with actions") << "body actions" << R"(["default", "Показать"])";
        QTest::newRow("server without actions") << "body" << "[]";
    }
    void noticeReachesTheServer() {
        QFETCH(QString, capabilities);
        QFETCH(QString, actions);
        QVERIFY(Server.StartServer(capabilities));
        TDesktopNotifications notifications(Server.Address);
        QVERIFY(notifications.Available());
        // The third value is expected twice in the logged call, as the icon and as the
        // "desktop-entry" hint; the fourth is the label paired with the key "default".
        const TDesktopNotice notice{QStringLiteral("Лёгкие: хорошая зона"), QStringLiteral("До 07:12. Дышите глубже"),
                                    QStringLiteral("org.lumivara.Chronovital"), QStringLiteral("Показать")};
        QVERIFY(notifications.Show(notice));
        // The call may reach the server's log after Show has returned, hence the wait.
        QTRY_COMPARE(Server.Calls(QStringLiteral("Notify")).size(), 1);
        QCOMPARE(Server.Calls(QStringLiteral("Notify")).front(),
                 QStringLiteral(R"("Lumivara" 0 "org.lumivara.Chronovital" "Лёгкие: хорошая зона" )"
                                R"("До 07:12. Дышите глубже" %1 {"desktop-entry": "org.lumivara.Chronovital"} -1)")
                     .arg(actions));
        QVERIFY(Server.StopServer());
    }

    // Only our notices' Show raises the program: the server signals every program's actions.
    void showActionOfOurNoticeOnly() {
        QVERIFY(Server.StartServer(QStringLiteral("body actions")));
        TDesktopNotifications notifications(Server.Address);
        QSignalSpy shown(&notifications, &TDesktopNotifications::ShowRequested);
        QVERIFY(notifications.Show({QStringLiteral("S"), QStringLiteral("B"), {}, QStringLiteral("Show")}));
        // Two signals that must be ignored come first: a foreign id with the right key, then our
        // id 1 with another key. Only the third, with both right, may count.
        QVERIFY(Server.EmitAction(999, QStringLiteral("default")));
        QVERIFY(Server.EmitAction(1, QStringLiteral("other")));
        QVERIFY(Server.EmitAction(1, QStringLiteral("default")));
        QTRY_COMPARE(shown.count(), 1);
        // The count of 1 may be reached before a wrong extra signal has arrived, so the test gives
        // it another 200 ms to show up.
        QTest::qWait(200);
        QCOMPARE(shown.count(), 1);
        QVERIFY(Server.StopServer());
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "test_desktop_notifications.moc"

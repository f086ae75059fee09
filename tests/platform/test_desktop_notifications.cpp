// Desktop notifications against a real notification server: python3-dbusmock's notification
// daemon on a private session bus that the test starts, so the user's own desktop never sees them.

#include "platform/qt/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using cv::platform::TDesktopNotice;
using cv::platform::TDesktopNotifications;

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
} // namespace

class TestDesktopNotifications : public QObject {
    Q_OBJECT

private:
    QTemporaryDir Folder;
    QProcess BusDaemon;
    QProcess Server;
    QString Address;
    QString LogPath;

    QDBusConnection Bus() const { return QDBusConnection::connectToBus(Address, QStringLiteral("test")); }

    void StartServer(const QString& capabilities) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Address);
        Server.setProcessEnvironment(environment);
        Server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                      QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                      QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities), QStringLiteral("-l"), LogPath});
        QVERIFY(Server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Bus().interface()->isServiceRegistered(Service).value(), 20000);
    }

    void StopServer() {
        Server.terminate();
        Server.waitForFinished();
        QTRY_VERIFY(!Bus().interface()->isServiceRegistered(Service).value());
    }

    QString Log() const {
        QFile file(LogPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void EmitAction(uint id, const QString& key) {
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, MockInterface, QStringLiteral("EmitSignal"));
        call << Service << QStringLiteral("ActionInvoked") << QStringLiteral("us")
             << QVariantList{QVariant::fromValue(id), key};
        const QDBusMessage reply = Bus().call(call);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }

private slots:
    void initTestCase() {
        QVERIFY(Folder.isValid());
        LogPath = Folder.filePath(QStringLiteral("server.log"));
        BusDaemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                        QStringLiteral("--print-address=1")});
        QVERIFY2(BusDaemon.waitForStarted(), "dbus-daemon is missing: run scripts/install-deps");
        QTRY_VERIFY(BusDaemon.canReadLine());
        Address = QString::fromUtf8(BusDaemon.readLine()).trimmed();
        QVERIFY(Bus().isConnected());
    }

    void cleanupTestCase() {
        Server.terminate();
        Server.waitForFinished();
        BusDaemon.terminate();
        BusDaemon.waitForFinished();
    }

    void withoutServerNothingIsAvailableOrShown() {
        TDesktopNotifications notifications(Address);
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
        StartServer(capabilities);
        TDesktopNotifications notifications(Address);
        QVERIFY(notifications.Available());
        const TDesktopNotice notice{QStringLiteral("Лёгкие: хорошая зона"), QStringLiteral("До 07:12. Дышите глубже"),
                                    QStringLiteral("org.lumivara.Chronovital"), QStringLiteral("Показать")};
        QVERIFY(notifications.Show(notice));
        QTRY_VERIFY(Log().contains(QStringLiteral("Notify")));
        const QString call = Log().section(QStringLiteral("Notify "), 1).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(call, QStringLiteral(R"("Lumivara" 0 "org.lumivara.Chronovital" "Лёгкие: хорошая зона" )"
                                      R"("До 07:12. Дышите глубже" %1 {"desktop-entry": "org.lumivara.Chronovital"} -1)")
                           .arg(actions));
        StopServer();
        QFile::remove(LogPath);
    }

    // Only our notices' Show raises the program: the server signals every program's actions.
    void showActionOfOurNoticeOnly() {
        StartServer(QStringLiteral("body actions"));
        TDesktopNotifications notifications(Address);
        QSignalSpy shown(&notifications, &TDesktopNotifications::ShowRequested);
        QVERIFY(notifications.Show({QStringLiteral("S"), QStringLiteral("B"), {}, QStringLiteral("Show")}));
        EmitAction(999, QStringLiteral("default"));
        EmitAction(1, QStringLiteral("other"));
        EmitAction(1, QStringLiteral("default"));
        QTRY_COMPARE(shown.count(), 1);
        QTest::qWait(200);
        QCOMPARE(shown.count(), 1);
        StopServer();
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "test_desktop_notifications.moc"

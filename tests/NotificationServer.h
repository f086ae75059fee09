#pragma once
// A private session bus (dbus-daemon, started here) and on it, when asked, python3-dbusmock's
// notification server, which logs every call it gets. The user's own desktop never sees a test's
// notices.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TNotificationServer {
public:
    static inline const QString Service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString Path = QStringLiteral("/org/freedesktop/Notifications");

    // Starts the bus; false (with the reason in Error) when dbus-daemon could not run.
    bool StartBus() {
        BusDaemon.start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!Folder.isValid() || !BusDaemon.waitForStarted()) {
            Error = QStringLiteral("dbus-daemon is missing: run scripts/install-deps");
            return false;
        }
        for (int i = 0; i < 100 && !BusDaemon.canReadLine(); ++i)
            BusDaemon.waitForReadyRead(100);
        Address = QString::fromUtf8(BusDaemon.readLine()).trimmed();
        return Bus().isConnected();
    }

    // The server with these capabilities ("body actions"); false when it did not come up.
    bool StartServer(const QString& capabilities) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Address);
        Server.setProcessEnvironment(environment);
        // Debian's Python, which has python3-dbusmock, whatever python3 comes first in PATH.
        Server.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                      QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                      QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities), QStringLiteral("-l"), LogPath()});
        if (!Server.waitForStarted())
            return false;
        return QTest::qWaitFor([this] { return Bus().interface()->isServiceRegistered(Service).value(); }, 20000);
    }

    bool StopServer() {
        Server.terminate();
        Server.waitForFinished();
        QFile::remove(LogPath());
        return QTest::qWaitFor([this] { return !Bus().interface()->isServiceRegistered(Service).value(); });
    }

    ~TNotificationServer() {
        Server.terminate();
        Server.waitForFinished();
        BusDaemon.terminate();
        BusDaemon.waitForFinished();
    }

    // What the server was asked: one line per call, "Notify" with its arguments as Python writes them.
    QStringList Calls(const QString& method) const {
        QFile file(LogPath());
        QStringList calls;
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (line.contains(method + QLatin1Char(' ')))
                calls << line.section(method + QLatin1Char(' '), 1);
        return calls;
    }

    // Sends the server's ActionInvoked signal, as when the user chooses an action of notice `id`.
    bool EmitAction(uint id, const QString& key) const {
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                           QStringLiteral("EmitSignal"));
        call << Service << QStringLiteral("ActionInvoked") << QStringLiteral("us")
             << QVariantList{QVariant::fromValue(id), key};
        return Bus().call(call).type() == QDBusMessage::ReplyMessage;
    }

    QDBusConnection Bus() const { return QDBusConnection::connectToBus(Address, QStringLiteral("test-notifications")); }
    QString LogPath() const { return Folder.filePath(QStringLiteral("server.log")); }

    QString Address;
    QString Error;

private:
    QTemporaryDir Folder;
    QProcess BusDaemon;
    QProcess Server;
};

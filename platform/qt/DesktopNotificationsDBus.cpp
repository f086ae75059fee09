/*
 * Sends notices to the freedesktop notification service over D-Bus with blocking calls, and turns
 * the server's signals back into ShowRequested. Both constructors set Bus before Listen subscribes
 * to the signals through it. Show records the id of a notice sent with an action; OnActionInvoked
 * checks an incoming id against that set, and OnClosed takes it out again.
 */
#include "platform/qt/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace cv::platform {

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString AppName = QStringLiteral("Lumivara");
const QString ShowKey = QStringLiteral("default");
constexpr int CallTimeoutMs = 3000;
} // namespace

struct TDesktopNotifications::TBus {
    QDBusConnection Connection;
    QString OwnName; // a connection of our own, closed with this object; empty for the session bus
};

TDesktopNotifications::TDesktopNotifications(QObject* parent)
    : QObject(parent), Bus(std::make_unique<TBus>(TBus{QDBusConnection::sessionBus(), {}})) {
    Listen();
}

TDesktopNotifications::TDesktopNotifications(const QString& address, QObject* parent) : QObject(parent) {
    const QString name = QStringLiteral("lumivara-notifications-") + address;
    Bus = std::make_unique<TBus>(TBus{QDBusConnection::connectToBus(address, name), name});
    Listen();
}

TDesktopNotifications::~TDesktopNotifications() {
    // The session bus connection is shared by the whole process, so it stays open; only a
    // connection opened under a name of its own is closed here.
    if (!Bus->OwnName.isEmpty())
        QDBusConnection::disconnectFromBus(Bus->OwnName);
}

void TDesktopNotifications::Listen() {
    Bus->Connection.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                            SLOT(OnActionInvoked(uint, QString)));
    Bus->Connection.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                            SLOT(OnClosed(uint, uint)));
}

bool TDesktopNotifications::Available() const {
    if (!Bus->Connection.isConnected())
        return false;
    const QDBusConnectionInterface* bus = Bus->Connection.interface();
    if (bus == nullptr)
        return false;
    // A running server settles it. Otherwise the bus itself is asked which services it can start,
    // so a server that starts on demand counts too.
    if (bus->isServiceRegistered(Service).value())
        return true;
    const QDBusReply<QStringList> activatable = Bus->Connection.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")));
    return activatable.isValid() && activatable.value().contains(Service);
}

bool TDesktopNotifications::Show(const TDesktopNotice& notice) {
    if (!Bus->Connection.isConnected())
        return false;
    QStringList actions;
    if (!notice.ShowCaption.isEmpty()) {
        const QDBusReply<QStringList> capabilities = Bus->Connection.call(
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities")),
            QDBus::Block, CallTimeoutMs);
        // Without the capability, or when the query fails, actions stays empty and the notice
        // still goes out, just without the action. Otherwise the list is a key and its caption,
        // such as "default" followed by ShowCaption.
        if (capabilities.isValid() && capabilities.value().contains(QStringLiteral("actions")))
            actions << ShowKey << notice.ShowCaption;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(LUMIVARA_DESKTOP_ENTRY)}};
    // The order and types follow the Notify signature, hence uint{0}: a zero id asks for a new
    // notice instead of replacing one. The final -1 leaves the display time to the server.
    call << AppName << uint{0} << notice.Icon << notice.Summary << notice.Body << actions << hints << -1;
    const QDBusReply<uint> id = Bus->Connection.call(call, QDBus::Block, CallTimeoutMs);
    if (!id.isValid())
        return false;
    if (!actions.isEmpty())
        Sent.insert(id.value());
    return true;
}

// Two checks: the id drops other programs' notices, the key drops other actions.
void TDesktopNotifications::OnActionInvoked(uint id, const QString& action) {
    if (action == ShowKey && Sent.count(id) != 0)
        emit ShowRequested();
}

void TDesktopNotifications::OnClosed(uint id, uint) { Sent.erase(id); }

} // namespace cv::platform

#pragma once
// The desktop's own notifications: the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). Where there is no such service (no server running or
// activatable, no D-Bus at all as on Windows), Available() is false and the caller shows the
// notice its own way (the tray's balloon).

#include <QObject>
#include <QString>

#include <memory>
#include <set>

namespace cv::platform {

struct TDesktopNotice {
    QString Summary;
    QString Body;
    QString Icon;        // an icon theme name or an absolute file path
    QString ShowCaption; // the caption of the action that raises the program; empty for none
};

class TDesktopNotifications : public QObject {
    Q_OBJECT
public:
    // On the user's session bus.
    explicit TDesktopNotifications(QObject* parent = nullptr);
    // On the bus at `address` (tests bring a bus of their own).
    explicit TDesktopNotifications(const QString& address, QObject* parent = nullptr);
    ~TDesktopNotifications() override;
    TDesktopNotifications(const TDesktopNotifications&) = delete;
    TDesktopNotifications& operator=(const TDesktopNotifications&) = delete;

    // A server answers, or the bus can start one.
    bool Available() const;
    // Sends the notice; false when no server took it. The Show action is offered only where the
    // server says it shows actions.
    bool Show(const TDesktopNotice& notice);

signals:
    // The user chose the Show action (or clicked the notice itself) of one of our notices.
    void ShowRequested();

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnClosed(uint id, uint reason);

private:
    void Listen();

    struct TBus;
    std::unique_ptr<TBus> Bus;
    std::set<uint> Sent; // our notices' ids: the server signals every program's actions
};

} // namespace cv::platform

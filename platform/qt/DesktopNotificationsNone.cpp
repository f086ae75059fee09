#include "platform/qt/DesktopNotifications.h"

// Systems without the freedesktop service (Windows): every notice goes to the tray's balloon.
namespace cv::platform {

struct TDesktopNotifications::TBus {};

TDesktopNotifications::TDesktopNotifications(QObject* parent) : QObject(parent) {}
TDesktopNotifications::TDesktopNotifications(const QString&, QObject* parent) : QObject(parent) {}
TDesktopNotifications::~TDesktopNotifications() = default;

bool TDesktopNotifications::Available() const { return false; }
bool TDesktopNotifications::Show(const TDesktopNotice&) { return false; }
void TDesktopNotifications::Listen() {}
void TDesktopNotifications::OnActionInvoked(uint, const QString&) {}
void TDesktopNotifications::OnClosed(uint, uint) {}

} // namespace cv::platform

#include "platform/qt/SessionBus.h"

#include <QDBusConnection>

namespace cv::platform {

void ConnectSessionBus() {
    // Qt keeps the connection for the rest of the run; every later sessionBus() shares it.
    QDBusConnection::sessionBus();
}

} // namespace cv::platform

#include "platform/qt/SessionBus.h"

// Systems without D-Bus (Windows): nothing to connect.
namespace cv::platform {

void ConnectSessionBus() {}

} // namespace cv::platform

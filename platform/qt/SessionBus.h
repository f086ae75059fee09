#pragma once
// The user's session bus (D-Bus), which the menu bar, the tray and the screen readers' bridge all
// use once the main window is built. The first connection can take long: without a bus address in
// the environment D-Bus runs a helper program to find the display's bus. Made on a worker thread
// while the window is built, it is ready when the window asks for it.

namespace cv::platform {

// Connects to the session bus, waiting for the connection; nothing where there is no D-Bus
// (Windows). Safe on any thread once the application object exists.
void ConnectSessionBus();

} // namespace cv::platform

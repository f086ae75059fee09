#pragma once
// What waits for a window's first picture: work that the picture does not need is done once the
// window's first frame has been painted and handed to the window system, so that the start shows
// the window as soon as a bare one would.
//
// For the start-up benchmark (bench/startup): where the environment names a file in
// LUMIVARA_FIRST_FRAME_FILE, the moment of that frame is appended to it, as nanoseconds of the
// monotonic clock.

#include <functional>

class QWindow;

namespace cv::platform {

// done runs once, from the event loop, after window's first frame. window is a widget's
// windowHandle() after its show(); a window not yet made (null) is not watched and done never runs.
void AfterFirstFrame(QWindow* window, std::function<void()> done);

} // namespace cv::platform

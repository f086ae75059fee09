#pragma once
// For the start-up benchmark (bench/startup): where the environment names a file in
// LUMIVARA_FIRST_FRAME_FILE, the moment a window's first frame has been painted and handed to the
// window system is appended to it, as nanoseconds of the monotonic clock. Without the variable
// nothing is watched.

class QWindow;

namespace cv::platform {

// A widget's windowHandle() after its show(); a window not yet made (null) is not watched.
void ReportFirstFrame(QWindow* window);

} // namespace cv::platform

#pragma once
// The screen saver program: chooses the mode from XScreenSaver's options or the Windows command
// line, reads the settings and runs the mode. Its main() only calls this.

namespace cv::saver {

// The exit code: 0 for every mode that ran or was not asked for; 1 when the window to draw into
// cannot be used, 2 for a window id that is not one.
int RunSaver(int& argc, char** argv);

} // namespace cv::saver

#pragma once
// The windows are designed in Tahoma. Windows has it; on Linux Wine's metric-compatible Tahoma
// (Debian's fonts-wine) is installed outside the folders fontconfig scans, so it is registered
// with the application here. Without either, Qt falls back to the system sans.

#include <QFont>
#include <QString>

namespace cv::platform {

// Makes "Tahoma" available to the application when the system does not list it but a known
// copy exists. Returns the family name the application should ask for ("Tahoma" either way).
QString EnsureTahoma();

// Reads the system's font set-up (fontconfig's files and caches on Linux) ahead of the first font
// the application asks for, the slowest part of a start's first text otherwise, and adds Wine's
// Tahoma to it where the system has none, which EnsureTahoma then finds listed. Safe on any
// thread, also before the application object exists, so that a start does it while the window
// system is set up; EnsureTahoma comes after it. Does nothing where the system needs no such step.
void PrepareSystemFonts();

// The windows' design font, Tahoma, at a height in pixels.
QFont TahomaFont(int pixelSize);

} // namespace cv::platform

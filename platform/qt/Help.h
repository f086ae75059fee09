#pragma once
// The program's help, shown by the viewer the system has for it: a compiled help file (.chm)
// through HTML Help where the system has HTML Help (Windows), any other help file (an HTML page)
// in the desktop's default viewer.

#include <QString>

#include <functional>

namespace cv::platform {

// True where compiled help files can be shown (Windows).
bool HasCompiledHelpViewer();

// Opens the help file at path; false when no viewer could be started for it. The caller makes
// sure that the file exists, so that it can name a missing file to the user. path may also name a
// page inside a compiled help file (CompiledHelpPage). Where the desktop's opener only finds out
// later that nothing can show the file (xdg-open without a browser or a viewer), failedLater is
// called then, from the event loop.
bool OpenHelpFile(const QString& path, const std::function<void()>& failedLater);

// A page inside a compiled help file as HTML Help addresses it: "<file>::/<page>".
QString CompiledHelpPage(const QString& file, const QString& page);

} // namespace cv::platform

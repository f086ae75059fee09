#pragma once
// Texts that come from outside the program, the reference database's above all, shown where Qt
// would otherwise guess their format. The database keeps Windows line ends (CR LF), which Qt's
// labels show with a stray CR; and a tool tip whose first line looks like a tag ("<b>", "<img
// src=...>") would be laid out as rich text, pictures and links included. These show every
// character as it stands, on the lines it stands on.

#include <QString>

namespace cv::platform {

// Every CR LF and every lone CR becomes LF, for a place that shows plain text (a label set to
// plain text, a tray balloon).
QString PlainLines(QString text);

// For setToolTip: the lines as PlainLines gives them, without trailing line ends; a text Qt would
// take for rich text, or with a line too long for one line of a tool tip, goes as escaped rich
// text, so that it shows as plain text, wrapped. A text with nothing to show
// (blanks and line ends only) gives no tool tip at all.
QString PlainToolTip(const QString& text);

} // namespace cv::platform

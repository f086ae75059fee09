#pragma once
// What screen readers see of the main window's painted parts: each focus panel (FocusPanel.h) as
// a list of its items, each item an accessible object of its own with its name, description and
// value, and each lucky point marker as a picture with its time and meaning.

namespace cv {

// Makes the view's accessible objects known to Qt's accessibility; once is enough, more is harmless.
void InstallViewAccessibility();

} // namespace cv

#pragma once
// Whether a text colour stays readable on a background, as the desktop's colour scheme changes
// the background of the program's own controls under colours the program chose itself.

#include <QColor>

namespace cv {

// The contrast ratio of two colours by their relative luminance (WCAG 2): 1 for equal colours
// up to 21 for black on white, whichever is the lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// Normal text is readable from this ratio on.
inline constexpr double ReadableContrast = 4.5;

// preferred where it is readable on background, else fallback.
QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback);

} // namespace cv

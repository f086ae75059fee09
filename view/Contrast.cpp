/*
 * Measures the contrast of two colours and picks the preferred text colour or its fallback by it.
 */
#include "view/Contrast.h"

#include <algorithm>
#include <cmath>

namespace cv {

namespace {

double Luminance(const QColor& color) {
    // The channels, from 0 to 1, are gamma-encoded in sRGB and must be made linear before they can
    // be weighted and added.
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& fallback) {
    return ContrastRatio(preferred, background) >= ReadableContrast ? preferred : fallback;
}

} // namespace cv

#include "canvas/Canvas.h"

#include <algorithm>
#include <cmath>

namespace cv {

TFont TFont::SurfaceDefault() {
    TFont font;
    font.Name.clear();
    return font;
}

void TFont::SetSize(int points) {
    // A font of no height would leave every layout that divides by TextHeight without a line.
    Height = std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void TCanvas::MoveTo(int x, int y) {
    PenX = x;
    PenY = y;
}

void TCanvas::LineTo(int x, int y) {
    DrawLine(PenX, PenY, x, y);
    MoveTo(x, y);
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

} // namespace cv

#include "view/ZoneBar.h"

#include "canvas/Canvas.h"
#include "settings/Palette.h"

namespace cv {

void ZoneBar(TCanvas& canvas, const TZoneLook& look, int left, int top, int right, int bottom) {
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = look.Color;
    canvas.Rectangle(left, top, right, bottom);
    if (!look.Hatched)
        return;
    // Inside the outline only, so that the bar keeps its edge.
    canvas.Brush.Style = TBrushStyle::BDiagonal;
    canvas.Brush.Color = look.HatchColor;
    canvas.FillRect(TRect{left + 1, top + 1, right - 1, bottom - 1});
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = look.Color;
}

} // namespace cv

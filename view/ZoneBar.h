#pragma once
// A bar of a zone, as the periods panel and the indicators paint it: a rectangle with the current
// pen in the zone's colour, hatched inside where the palette hatches that zone.

namespace cv {

class TCanvas;
struct TZoneLook;

// The rectangle's rules: the right and bottom edge are left out. The brush is left solid.
void ZoneBar(TCanvas& canvas, const TZoneLook& look, int left, int top, int right, int bottom);

} // namespace cv

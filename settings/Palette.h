#pragma once
// The zone colours' palettes: the designed one, whose colours the user chooses, and a fixed one
// that people with red-green colour blindness tell apart (blue, orange, dark red-purple, after
// Okabe and Ito's and Tol's palettes). In it the bars of the 50/50 and bad zones also carry a
// hatch, black on the light orange and white on the dark purple, so that the zones differ even
// without colour.

#include "model/ActivityModel.h"

#include <QString>
#include <QStringView>

namespace cv {

enum class TPalette { Designed, ColourBlind };

// How a zone's bars are painted.
struct TZoneLook {
    TColor Color = 0;
    bool Hatched = false;
    TColor HatchColor = 0;
    friend bool operator==(const TZoneLook&, const TZoneLook&) = default;
};

// The colour-blind palette's look of a zone.
TZoneLook ColourBlindZone(TZone zone);

// The settings file's word for a palette: "designed" or "colour-blind".
QString PaletteKey(TPalette palette);
// A word that is no palette's (a missing key, an older file, a typing error) is the designed one.
TPalette PaletteFromKey(QStringView key);

} // namespace cv

/*
 * Gives a zone its fixed look in the colour-blind palette, and turns a palette into its word in
 * the settings file and back.
 */
#include "settings/Palette.h"

namespace cv {

TZoneLook ColourBlindZone(TZone zone) {
    switch (zone) {
    case TZone::Good:
        return {RGBColor(0x00, 0x72, 0xB2), false, 0};
    case TZone::SoSo:
        return {RGBColor(0xE6, 0x9F, 0x00), true, RGBColor(0x00, 0x00, 0x00)};
    case TZone::Bad:
        // Left to the return after the switch, which so also answers for a value that names no
        // zone.
        break;
    }
    return {RGBColor(0x88, 0x22, 0x55), true, RGBColor(0xFF, 0xFF, 0xFF)};
}

QString PaletteKey(TPalette palette) {
    return palette == TPalette::ColourBlind ? QStringLiteral("colour-blind") : QStringLiteral("designed");
}

TPalette PaletteFromKey(QStringView key) {
    return key.trimmed().compare(u"colour-blind", Qt::CaseInsensitive) == 0 ? TPalette::ColourBlind
                                                                            : TPalette::Designed;
}

} // namespace cv

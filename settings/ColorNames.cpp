/*
 * Translates colours to and from their text in the settings file, with one table serving both
 * directions. Reading tries the names before the numbers; writing prefers a name and falls back to
 * hexadecimal, which the reader takes as well.
 */
#include "settings/ColorNames.h"

#include "canvas/Colors.h"
#include "settings/IniFile.h"

#include <array>

namespace cv {

namespace {

// The names the settings file writes colours by; any other colour is written as a number.
constexpr std::array<TColorName, 20> Table{{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
}};

constexpr qsizetype MaxColorText = 255;

} // namespace

std::span<const TColorName> ColorNameTable() { return Table; }

std::optional<TColor> ColorFromName(QStringView name) {
    for (const TColorName& entry : Table)
        if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0)
            return entry.Value;
    return std::nullopt;
}

// The first match wins, so of two names with one value only the earlier would ever be written.
std::optional<QString> NameOfColor(TColor color) {
    for (const TColorName& entry : Table)
        if (entry.Value == color)
            return QString::fromLatin1(entry.Name);
    return std::nullopt;
}

std::optional<TColor> ColorFromText(QStringView text) {
    // The cut comes before the trim, so leading blanks use up part of the 255 characters.
    const QStringView used = text.left(MaxColorText).trimmed();
    if (const auto named = ColorFromName(used))
        return named;
    if (const auto number = ParseIniInteger(used))
        return static_cast<TColor>(*number);
    return std::nullopt;
}

QString ColorToText(TColor color) {
    if (auto name = NameOfColor(color))
        return *std::move(name);
    // Zeros fill the number up to eight digits: 0x12ab becomes "$000012AB".
    return QLatin1Char('$') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace cv

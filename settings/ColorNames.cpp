#include "settings/ColorNames.h"

#include "settings/IniFile.h"
#include "view/Colors.h"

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
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    return std::nullopt;
}

std::optional<QString> NameOfColor(TColor color) {
    for (const TColorName& entry : Table)
        if (entry.value == color)
            return QString::fromLatin1(entry.name);
    return std::nullopt;
}

std::optional<TColor> ColorFromText(QStringView text) {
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
    return QLatin1Char('$') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace cv

#include "settings/ColorNames.h"

#include "settings/IniFile.h"

#include <array>

namespace cv {

namespace {

constexpr std::array<TColorName, 20> Table{{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},      {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},       {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},      {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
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

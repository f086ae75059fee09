#pragma once
// Colours in the settings file: a name from the colour name table, or a number.

#include "model/ActivityModel.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace cv {

struct TColorName {
    const char* Name;
    TColor Value;
};

// The twenty named colours, in table order.
std::span<const TColorName> ColorNameTable();

// The table's value for a name compared without regard to case.
std::optional<TColor> ColorFromName(QStringView name);
// The table's name for a value.
std::optional<QString> NameOfColor(TColor color);

// A name from the table, a decimal number or "$" and hexadecimal digits; only the first 255
// characters count. std::nullopt when the text is none of these.
std::optional<TColor> ColorFromText(QStringView text);
// The table's name when the colour has one, else "$" and eight upper-case hexadecimal digits.
QString ColorToText(TColor color);

} // namespace cv

#pragma once
// The text of the key file that holds the screen saver's settings where there is no registry.
// One value a line, with its kind written out as a registry export writes it, so that a number
// and a text stay apart:
//
//   English=dword:00000001
//   User="Anna \"Nan\" Petrova"
//
// Names are compared without regard to case; other lines (comments, blank lines, values of other
// names) are kept as they are when values are written.

#include "saver/SaverSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace cv::saver {

class TKeyFileText {
public:
    explicit TKeyFileText(std::string_view text = {});

    // The last line of that name decides, as a later line overrides an earlier one.
    TStoredValue Read(std::string_view name) const;
    // Replaces the value's line, or adds one at the end.
    void WriteNumber(std::string_view name, std::uint32_t value);
    void WriteText(std::string_view name, std::string_view value);

    std::string Text() const;

private:
    struct TLine {
        std::string Raw;
        std::string Name; // empty for a line that holds no value
    };

    void Write(std::string_view name, std::string line);

    std::vector<TLine> Lines;
};

// The value part of a line, as the file writes it.
std::string NumberValueText(std::uint32_t value);
std::string TextValueText(std::string_view value);
TStoredValue ParseValueText(std::string_view value);

} // namespace cv::saver

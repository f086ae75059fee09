/*
 * Looks up texts in the constant tables, throwing for an index outside them, and cuts advice texts
 * into lines.
 */
#include "model/MeridianTables.h"

#include <stdexcept>

namespace cv {

std::string_view MeridianName(int i, TLanguage language) {
    if (i < 0 || i >= static_cast<int>(SaverMeridians.size()))
        throw std::out_of_range("meridian index out of range");
    const SaverMeridianRow& row = SaverMeridians[static_cast<std::size_t>(i)];
    return language == TLanguage::Russian ? row.NameRu : row.NameEn;
}

std::string_view MonthAbbreviation(int month, TLanguage language) {
    if (month < 1 || month > 12)
        throw std::out_of_range("month out of range");
    const auto index = static_cast<std::size_t>(month - 1);
    return language == TLanguage::Russian ? MonthAbbreviationsRu[index] : MonthAbbreviationsEn[index];
}

// The lines are views into the caller's characters, which must outlive them. An empty text gives
// one empty line, and a closing carriage return adds an empty last one.
std::vector<std::string_view> SplitAdviceText(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t cr = text.find('\r');
        lines.push_back(text.substr(0, cr));
        if (cr == std::string_view::npos)
            return lines;
        text.remove_prefix(cr + 1);
    }
}

} // namespace cv

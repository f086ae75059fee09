#pragma once
// The system's language, for the default of the English setting. No Qt: the report tool asks it
// too, and both programs must come to the same answer.

#include "model/Language.h"

#include <string>
#include <string_view>

namespace cv::platform {

// English name of the system default language ("Russian", "German", ...); empty when unknown
// and for the C locale.
std::string SystemLanguageName();

// True when the name is exactly "Russian", "Belarusian" or "Ukrainian".
bool IsRussianLanguageName(std::string_view englishName);

// The system language is one of the three above: the programs then start in Russian.
bool IsRussianLocale();

// The language the programs start in: Russian where IsRussianLocale, else English.
TLanguage DefaultLanguage();

} // namespace cv::platform

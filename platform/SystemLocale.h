#pragma once
// The system's language, for the default of the English setting.

#include <QString>

namespace cv::platform {

// English name of the system default language ("Russian", "German", ...); empty when unknown.
QString SystemLanguageName();

// True when the name is exactly "Russian", "Belarusian" or "Ukrainian".
bool IsRussianLanguageName(const QString& englishName);

// The system language is one of the three above: the programs then start in Russian.
bool IsRussianLocale();

} // namespace cv::platform

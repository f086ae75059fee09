#include "platform/SystemLocale.h"

#include <QLocale>

namespace cv::platform {

QString SystemLanguageName() {
    const QLocale::Language language = QLocale::system().language();
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return {};
    return QLocale::languageToString(language);
}

bool IsRussianLanguageName(const QString& englishName) {
    return englishName == QLatin1String("Russian") || englishName == QLatin1String("Belarusian") ||
           englishName == QLatin1String("Ukrainian");
}

bool IsRussianLocale() { return IsRussianLanguageName(SystemLanguageName()); }

} // namespace cv::platform

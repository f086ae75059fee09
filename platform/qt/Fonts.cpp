#include "platform/qt/Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#ifdef LUMIVARA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace cv::platform {

void PrepareSystemFonts() {
#ifdef LUMIVARA_FONTCONFIG
    // The configuration it loads becomes the one Qt's font database later asks.
    FcInit();
#endif
}

QString EnsureTahoma() {
    const QString family = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return family;
    const QStringList candidates{
        QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
        QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/wine/tahoma.ttf"),
        QStringLiteral("/usr/share/fonts/truetype/wine/tahomabd.ttf"),
    };
    for (const QString& file : candidates)
        if (QFileInfo::exists(file))
            QFontDatabase::addApplicationFont(file);
    return family;
}

QFont TahomaFont(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace cv::platform

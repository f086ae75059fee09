#include "platform/qt/Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

namespace cv::platform {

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

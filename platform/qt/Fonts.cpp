#include "platform/qt/Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <array>

#ifdef LUMIVARA_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

namespace cv::platform {

namespace {

constexpr auto TahomaFamily = "Tahoma";

// Where Debian's fonts-wine puts Wine's Tahoma.
constexpr std::array<const char*, 4> WineTahomaFiles{
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/fonts/truetype/wine/tahoma.ttf",
    "/usr/share/fonts/truetype/wine/tahomabd.ttf",
};

#ifdef LUMIVARA_FONTCONFIG
bool FontconfigHasTahoma() {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, TahomaFamily, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> family(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), family.get()), FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}
#endif

} // namespace

void PrepareSystemFonts() {
#ifdef LUMIVARA_FONTCONFIG
    // The configuration it loads becomes the one Qt's font database later asks; Wine's Tahoma,
    // added to it here as the application's own, is then among the families that database lists.
    FcInit();
    if (!FontconfigHasTahoma())
        for (const char* file : WineTahomaFiles)
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file));
#endif
}

QString EnsureTahoma() {
    const QString family = QString::fromLatin1(TahomaFamily);
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return family;
    for (const char* file : WineTahomaFiles)
        if (const QString path = QString::fromLatin1(file); QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    return family;
}

QFont TahomaFont(int pixelSize) {
    QFont font(QString::fromLatin1(TahomaFamily));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace cv::platform

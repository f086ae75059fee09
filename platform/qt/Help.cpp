#include "platform/qt/Help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifdef _WIN32
#include "platform/win32/HtmlHelp.h"
#endif

namespace cv::platform {

bool HasCompiledHelpViewer() {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

namespace {

const QLatin1String PageInside("::/");

} // namespace

QString CompiledHelpPage(const QString& file, const QString& page) {
    return file + PageInside + page;
}

bool OpenHelpFile(const QString& path) {
#ifdef _WIN32
    const qsizetype inside = path.indexOf(PageInside);
    const QString file = inside < 0 ? path : path.left(inside);
    const QString page = inside < 0 ? QString() : path.mid(inside + PageInside.size());
    if (QFileInfo(file).suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        return win32::OpenCompiledHelp(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toStdWString(),
                                       page.toStdWString());
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace cv::platform

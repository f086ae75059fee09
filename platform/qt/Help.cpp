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

bool OpenHelpFile(const QString& path) {
#ifdef _WIN32
    if (QFileInfo(path).suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        return win32::OpenCompiledHelp(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString());
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace cv::platform

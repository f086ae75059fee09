#include "platform/qt/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cv {

namespace {
const QString BaseName = QStringLiteral("Chronovital");
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString InstalledDataFolder() {
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/chronovital"));
}

QString ProgramFile(const QString& suffix) {
    const QString beside = ProgramFolder() + QLatin1Char('/') + BaseName + suffix;
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = InstalledDataFolder() + QLatin1Char('/') + BaseName + suffix;
    if (QFileInfo::exists(installed))
        return installed;
    return beside;
}

namespace {
QString DataFolder(const QString& name) {
    const QString beside = ProgramFolder() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = InstalledDataFolder() + QLatin1Char('/') + name;
    return QFileInfo(installed).isDir() ? installed : beside;
}
} // namespace

QString HelpFolder() { return DataFolder(QStringLiteral("help")); }

QString TranslationsFolder() { return DataFolder(QStringLiteral("translations")); }

} // namespace cv

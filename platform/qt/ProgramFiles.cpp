/*
 * Finds the program's files by testing candidate paths on disk, starting from the executable's
 * folder. The copy beside the program wins, then the installed one; when neither exists, the path
 * beside the program is returned, so a result is no proof that the file exists. Nothing is cached,
 * so each call looks again. The application object must exist first, because Qt derives the
 * executable's folder from it.
 */
#include "platform/qt/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cv {

namespace {
const QString BaseName = QStringLiteral("Chronovital");

QString Below(const QString& folder, const char* relative) {
    // cleanPath resolves the ".." steps: "/usr/bin" with "../share/x" gives "/usr/share/x".
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(relative));
}
} // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString InstalledDataFolder() {
    const QString fromProgram = Below(ProgramFolder(), LUMIVARA_DATA_FROM_PROGRAM);
    if (QFileInfo(fromProgram).isDir())
        return fromProgram;
    const QString fromSaver = Below(ProgramFolder(), LUMIVARA_DATA_FROM_SAVER);
    // The saver may run from a different folder than the main program, so its own relative path is
    // tried second.
    return QFileInfo(fromSaver).isDir() ? fromSaver : fromProgram;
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
    // Only a folder counts; a plain file of that name does not hide the installed folder.
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = InstalledDataFolder() + QLatin1Char('/') + name;
    return QFileInfo(installed).isDir() ? installed : beside;
}
} // namespace

QString HelpFolder() { return DataFolder(QStringLiteral("help")); }

QString TranslationsFolder() { return DataFolder(QStringLiteral("translations")); }

QString SaverProgram() {
    const QString name = BaseName + QStringLiteral(".scr");
    const QString beside = ProgramFolder() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = Below(ProgramFolder(), LUMIVARA_SAVER_FROM_PROGRAM) + QLatin1Char('/') + name;
    return QFileInfo(installed).isFile() ? installed : beside;
}

QString PathForUser(const QString& path) {
    return QDir::toNativeSeparators(path) + (QFileInfo::exists(path) ? QString() : QStringLiteral(" (missing)"));
}

} // namespace cv

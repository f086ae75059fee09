/*
 * Looks for XScreenSaver's programs on the search path and for its defaults file in a fixed list
 * of folders. Each search stops at its first hit, and one without a hit leaves its field empty, so
 * callers must test for that.
 */
#include "platform/qt/XScreenSaver.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace cv::platform {

TXScreenSaverPlaces FindXScreenSaver() {
    TXScreenSaverPlaces places;
    places.Daemon = QStandardPaths::findExecutable(QStringLiteral("xscreensaver"));
    // Order matters: where both names are installed, the first is taken.
    for (const QString& name :
         {QStringLiteral("xscreensaver-settings"), QStringLiteral("xscreensaver-demo")}) {
        places.SettingsProgram = QStandardPaths::findExecutable(name);
        if (!places.SettingsProgram.isEmpty())
            break;
    }
    for (const QString& file : {QStringLiteral("/etc/X11/app-defaults/XScreenSaver"),
                                QStringLiteral("/usr/share/X11/app-defaults/XScreenSaver"),
                                QStringLiteral("/usr/lib/X11/app-defaults/XScreenSaver"),
                                QStringLiteral("/usr/local/share/X11/app-defaults/XScreenSaver")})
        if (QFileInfo(file).isFile()) {
            places.SystemDefaults = file;
            break;
        }
    // Built without a look at the disk, so it is never an empty path.
    places.UserFile = QDir::homePath() + QStringLiteral("/.xscreensaver");
    return places;
}

bool StartProgramDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

} // namespace cv::platform

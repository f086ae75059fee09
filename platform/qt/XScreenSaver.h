#pragma once
// Where XScreenSaver keeps its programs and settings on this system, and starting another
// program without waiting for it (its settings application, for one).

#include <QString>
#include <QStringList>

namespace cv::platform {

struct TXScreenSaverPlaces {
    // XScreenSaver itself; empty when it is not installed.
    QString Daemon;
    // Its settings application (xscreensaver-settings, xscreensaver-demo before version 6); empty
    // when there is none.
    QString SettingsProgram;
    // The system's defaults (the app-defaults file); empty when there is none.
    QString SystemDefaults;
    // The user's settings file, ~/.xscreensaver, whether it exists or not.
    QString UserFile;
};

TXScreenSaverPlaces FindXScreenSaver();

// Starts program with arguments and returns at once; false when it could not be started.
bool StartProgramDetached(const QString& program, const QStringList& arguments = {});

} // namespace cv::platform

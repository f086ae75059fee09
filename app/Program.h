#pragma once
// The program's objects and who talks to whom, in one place: the settings and the language that
// follows them, the reference database, the main window and the windows it opens. main() makes
// one; the tests and the hint-picture tool make the same one with their own clock and messages.
//
// The settings and the language come first: the translator follows the language setting before
// anything else that listens to it. A missing database stops the building there: the user has
// been told, and the program ends.

#include "db/DataModuleDB.h"
#include "platform/Clock.h"
#include "platform/SystemLocale.h"
#include "platform/qt/MinuteClock.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"

#include <QString>

#include <memory>

namespace cv {

class TAlerts;
class TFormAbout;
class TFormCardioids;
class TFormChronovital;
class TFormHint;
class TFormSettings;
class TMessageSink;

class TProgram {
public:
    // messages must outlive the program; now is where the present comes from; images are the
    // pictures the windows show, those already read (the program icon, by main()) included.
    TProgram(const QString& databasePath, TMessageSink& messages, platform::NowFunction now = platform::LocalNow,
             TImageList images = {});
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // False when the database file was missing: no window was made.
    bool HasWindows() const { return Windows != nullptr; }

    // Until the settings file is read the system's language stands in: a missing database is told
    // in it.
    TSettingsStore Settings{platform::DefaultLanguage()};
    TInterfaceLanguage Language{Settings};
    TDataModuleDB Database;
    // Every minute's refresh: the shown time while the clock runs, the periodic tips, the alerts.
    // Started once the main window's first show has read the settings, so that nothing is told
    // for a birth date that is not the user's; a test that moves the time itself leaves it off.
    platform::TMinuteClock Minutes;

    // Makes now what the start leaves until the main window's first picture is out (the about
    // window, the settings dialog, the desktop's notifications), each otherwise made at its first
    // use: main() calls it after that picture, so that neither the start nor a first use waits.
    void FinishStart();

    // Only where HasWindows().
    TFormChronovital& Main();
    TFormAbout& About();
    TFormCardioids& Cardioids();
    TFormHint& Hint();
    TFormSettings& SettingsDialog();
    TAlerts& Alerts();

private:
    struct TWindows;
    std::unique_ptr<TWindows> Windows;
};

} // namespace cv

#pragma once
// The main window. It builds the header, the ruler, the periods panel and the indicator column,
// the commands and the tray icon; the widgets paint from the state it is given, and the program
// (app/Program.h) connects what the user does in them to that state. It also loads the settings
// file at the first showing and writes it at the end.

#include "app/Commands.h"
#include "app/LoginStart.h"
#include "app/MainState.h"
#include "app/ProgramHelp.h"
#include "app/ScreenSaverInstall.h"
#include "app/TrayIcon.h"
#include "platform/Clock.h"
#include "settings/SettingsFile.h"
#include "view/ImageList.h"

#include <QMainWindow>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace cv {

class TDataModuleDB;
class TFormAbout;
class TFormCardioids;
class TFormHint;
class TFormSettings;
class THeader;
class TIndicators;
class TMessageSink;
class TPeriodsPanel;
class TSettingsStore;
class TTimeRuler;
class TTimeThread;

class TFormChronovital : public QMainWindow {
    Q_OBJECT

public:
    // Client size under the menu bar.
    static constexpr int DesignWidth = 805;
    static constexpr int DesignHeight = 550;

    // settings, the state it shows and messages must outlive the window; images are its pictures,
    // those already read included.
    TFormChronovital(TSettingsStore& settings, TMainState& state, TMessageSink& messages, TImageList images = {},
                     QWidget* parent = nullptr);
    ~TFormChronovital() override;
    TFormChronovital(const TFormChronovital&) = delete;
    TFormChronovital& operator=(const TFormChronovital&) = delete;

    // The windows created after the main window; once, before it is first shown. Each is handed
    // what it shows (the state, the settings). All of them must outlive the window's last event.
    // The about window and the settings dialog come from about and settingsDialog at their first
    // use: the first picture does not need them, and the program makes them only after it.
    void Attach(std::function<TFormAbout&()> about, TFormCardioids& cardioids, TFormHint& hint,
                std::function<TFormSettings&()> settingsDialog);
    // A modal window of the program belongs to the main window: the window manager keeps it over
    // the main window and minimizes it only with it. Also handed the settings.
    void Adopt(TFormAbout& about);
    void Adopt(QWidget& dialog);

    // Seams for tests, each with the default the program runs with: which settings file is read
    // and written, how the hint window is opened on the first start (modally) and whether the
    // first show starts the clock thread (it does).
    void SetSettingsFile(TSettingsFile file);
    void SetHintOpener(std::function<void(TFormHint&)> open);
    void SetClockThreadEnabled(bool enabled);

    // Started by the desktop at login: the first-show work is done, and the window goes where
    // minimizing it would: hidden to the tray when the Minimize setting is on and there is a
    // tray, else minimized on the taskbar.
    void ShowAtLogin();
    // Started by the user: the first-show work is done before the window exists, then it shows.
    void ShowAtStart();

    TMainState& State() { return MainState; }
    const TMainState& State() const { return MainState; }
    TCommands& Commands() { return *CommandList; }
    TTrayIcon& Tray() { return *TrayIcon; }
    // Brings the window back from the tray or from behind others.
    void ActionShowExecute();
    TProgramHelp& Help() { return ProgramHelp; }
    TScreenSaverInstall& ScreenSaver() { return ScreenSaverInstall; }
    TLoginStart& LoginStart() { return LoginStartCommand; }
    const TImageList& GetImageList() const { return ImageListChronovital; }
    const TTimeThread* GetTimeThread() const { return TimeThread.get(); }
    bool IsShown() const { return Shown; }
    // Closed for good: the program ends, also when the close came before the event loop ran.
    bool IsClosed() const { return Closed; }
    bool IsHintShown() const { return HintShown; }
    // "Lumivara" or "Люмивара", set when the meridian rows are loaded.
    const QString& ApplicationTitle() const { return AppTitle; }

    // Where the view menu pops up: under the header, at the view button, in screen coordinates.
    QPoint ViewMenuPosition() const;

    // Writes every key of the settings file; on failure tells the user which file and returns false.
    bool SaveSettings();

    // The panels, which send the user's steps of the shown moment.
    THeader& Header() { return *PanelHeader; }
    TTimeRuler& Ruler() { return *PanelTime; }
    TPeriodsPanel& Periods() { return *PanelPeriod; }
    TIndicators& Indicators() { return *PanelMeridians; }

    // What the state and the settings have changed, shown.
    void ShowDate();
    void ShowRecalculated();
    void ShowPoints();
    void ShowView(int tag);
    void ShowAppearance();
    void UpdateStartStop();
    void MeridiansLoaded();
    void UpdateCaption();

signals:
    // File > Export to calendar: the program asks where and writes the file.
    void CalendarExportWanted();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePanels(QWidget* client);
    void WireCommands();
    void RetranslateUi();

    void FormShow();
    void FormActivate();
    void FormClose();
    void FormWindowStateChange();
    void UpdateSecondsSeen();
    void LoadSettings();

    // Moves a dialog over `over` (a window, a screen), whole on its screen, before it opens.
    void PlaceDialog(QWidget& dialog, const QRect& over) const;
    void ActionSettingsExecute();
    void ActionHintExecute();
    void ActionScreensaverExecute();
    void ActionCardioidsExecute();
    void ActionAboutExecute();

    TSettingsStore& Settings;
    TMessageSink& Messages;
    TMainState& MainState;
    TImageList ImageListChronovital;
    TProgramHelp ProgramHelp;
    TScreenSaverInstall ScreenSaverInstall{this};
    TLoginStart LoginStartCommand;

    THeader* PanelHeader = nullptr;
    TTimeRuler* PanelTime = nullptr;
    TPeriodsPanel* PanelPeriod = nullptr;
    TIndicators* PanelMeridians = nullptr;
    TCommands* CommandList = nullptr;
    TTrayIcon* TrayIcon = nullptr;

    // The windows handed over by Attach.
    std::function<TFormAbout&()> About;
    TFormCardioids* Cardioids = nullptr;
    TFormHint* Hint = nullptr;
    std::function<TFormSettings&()> SettingsDialog;

    TSettingsFile SettingsFile;
    // The cardioids window has been shown since the start: its place is the user's to keep.
    bool CardioidsShown = false;
    std::function<void(TFormHint&)> OpenHint;
    bool ClockThreadEnabled = true;
    std::unique_ptr<TTimeThread> TimeThread;
    // The window is on the screen, not minimized: its header shows the seconds. Read by the clock
    // thread.
    std::atomic<bool> SecondsSeen{false};
    bool Shown = false;
    bool Closed = false;
    bool HintShown = false;
    QString AppTitle;
};

} // namespace cv

#pragma once
// The main window: it owns the state of the whole program (the shown moment, the birth date, the
// twelve meridian records and their period bounds, the view filter and the flags) and runs the one
// refresh cycle, Recalculate, through which every change becomes visible.
//
// The other top-level objects are created after it (main() hands them over with Attach); the
// settings dialog is the live store of the settings and is asked for a value when one is needed.

#include "model/ActivityModel.h"
#include "model/DateTime.h"
#include "platform/Clock.h"
#include "settings/SettingsFile.h"
#include "view/ImageList.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QSystemTrayIcon;
class QToolButton;

namespace cv {

class TDataModuleDB;
class TFormAbout;
class TFormCardioids;
class TFormHint;
class TFormSettings;
class TMessageSink;
class TPaintBox;
class TSpeedButton;
class TTimeThread;
class TTrayBalloon;
class TUpDown;

namespace platform {
class TTerminationSignal;
}

class TFormChronovital : public QMainWindow {
    Q_OBJECT

public:
    // Client size under the menu bar.
    static constexpr int DesignWidth = 805;
    static constexpr int DesignHeight = 550;

    // now is where the window takes the present from (the clock thread's ticks, "Now").
    explicit TFormChronovital(platform::NowFunction now = platform::LocalNow, QWidget* parent = nullptr);
    ~TFormChronovital() override;
    TFormChronovital(const TFormChronovital&) = delete;
    TFormChronovital& operator=(const TFormChronovital&) = delete;

    // The objects created after the main window; once, before the window is first shown. All of
    // them must outlive the window's last event.
    void Attach(TFormSettings& settings, TDataModuleDB& database, TFormAbout& about, TFormCardioids& cardioids,
                TFormHint& hint, TMessageSink& messages);

    // Seams for tests, each with the default the program runs with: which settings file is read
    // and written (Chronovital.ini beside the program or in the configuration folder), how the
    // hint window is opened on the first start (modally) and whether the first show starts the
    // clock thread (it does).
    void SetSettingsFile(TSettingsFile file);
    void SetHintOpener(std::function<void(TFormHint&)> open);
    void SetClockThreadEnabled(bool enabled);

    // Read access for the other windows and for tests.
    TMeridian GetMeridian(int i) const;
    TDateTime GetCurrentDate() const { return CurrentDate; }
    TDateTime GetBirthDate() const { return BirthDate; }
    const TPeriodTable& GetPeriods() const { return Periods; }
    int GetViewTag() const { return ViewTag; }
    int GetRowTextHeight() const { return RowTextHeight; }
    float GetMinuteScale() const { return MinuteScale; }
    bool IsRunning() const { return Running; }
    bool IsShown() const { return Shown; }
    bool IsDragging() const { return Dragging; }
    bool IsHintShown() const { return HintShown; }
    bool IsShowPoints() const { return ShowPoints; }
    const TTimeThread* GetTimeThread() const { return TimeThread.get(); }

    // "Lumivara" or "Люмивара", set by LoadMeridians.
    const QString& ApplicationTitle() const { return AppTitle; }
    // The tray icon's tooltip and balloon title, set by LoadMeridians for the tray icon.
    const QString& TrayHint() const { return TrayIconHint; }
    const QString& TrayBalloonTitle() const { return BalloonTitle; }
    // Picture of the stop/start command in the image list: 4 while running, 6 while stopped.
    int StopImageIndex() const { return StopImage; }

    // The default of the English setting: false on a Russian, Belarusian or Ukrainian system.
    static bool IsRussianLocale();

    // The refresh cycle and its parts.
    void Recalculate();
    void MakeDate();
    void LoadMeridians();
    void UpdateCaption();
    void UpdateStartStop();
    // One tick of the clock (the clock thread hands it to the GUI thread).
    void TimeTick();

    // Handlers of the header arrows: up steps forward, anything else back.
    void UpDownDayChangingEx(bool up);
    void UpDownMonthChangingEx(bool up);
    void UpDownYearChangingEx(bool up);
    void UpDownHourChangingEx(bool up);
    void UpDownMinuteChangingEx(bool up);

    void ActionNowExecute();
    void ActionStopExecute();
    void ActionBirthExecute();
    void ActionSettingsExecute();
    void ActionExitExecute();

    // Commands
    void ActionHintExecute();
    void ActionScreensaverExecute();
    void ActionPointsExecute();
    void ActionCardioidsExecute();
    void ActionHelpExecute();
    void ActionAboutExecute();
    void ActionShowExecute();
    void SpeedButtonViewClick();
    // Where the view menu pops up: under the header, at the view button, in screen coordinates.
    QPoint ViewMenuPosition() const;
    const TImageList& GetImageList() const { return ImageListChronovital; }
    // The help page of the current language (Chronovital.en.html or Chronovital.ru.html in the
    // help folder).
    QString HelpPagePath() const;
    // Seams for tests: how a help file is opened (the platform's viewer; false when it could not
    // be started) and where the help pages are looked for (the help folder beside the program or
    // in the installation).
    void SetHelpOpener(std::function<bool(const QString&)> open);
    void SetHelpFolder(const QString& folder);

    // Tray
    // The good-periods text of a balloon: the tips of the meridians between 30 and 70 percent in
    // index order, one a line (CR LF between them), or "Not".
    static QString GoodPeriodsText(const std::array<TMeridian, MeridianCount>& meridians);
    void TrayIconChronovitalClick();
    // Whether the desktop has a notification area now; a seam for tests, which run without one.
    void SetTrayAvailability(std::function<bool()> available);
    bool HasTray() const;
    // The balloon of our own that stands in for the tray's where there is no tray; null until
    // first needed.
    const TTrayBalloon* GetBalloon() const;

    // The view item handler: tag 1 good, 0 50/50, -1 bad.
    void MenuItemGoodClick(int tag);

    // Writes every key of the settings file; on failure tells the user which file and returns false.
    bool SaveSettings();

signals:
    // The good-periods tip was shown (a tray click or the periodic check of Recalculate), with
    // its text.
    void GoodPeriodsShown(const QString& text);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void LoadSettings();
    TSettingsValues CurrentSettings() const;

    void CreateHeader(QWidget* client);
    void CreatePanels(QWidget* client);
    void CreateActions();
    void CreateMenus();
    void RetranslateUi();
    bool English() const;

    // Commands
    void CreateHeaderButtons();
    void RetranslateCommands();
    QAction* ViewItem(int tag) const;

    // Tray
    void CreateTrayIcon();
    void UpdateTrayIcon();
    void FormWindowStateChange();

    // One calendar step of the shown moment; the clock stops.
    void StepShownMoment(TDateTime (*step)(TDateTime, int), bool up);

    // Hooks of the later work: the tray balloon, the cardioids window and the lucky point markers.
    void ShowGoodPeriods();
    void RefreshCardioids();
    void RebuildPointMarkers();

    // Paint handlers; each paints from the state above and keeps none of its own.
    void PanelTimePaint(QPainter& painter);
    void PanelPeriodPaint(QPainter& painter);
    void PaintBox0Paint(QPainter& painter, int meridian);
    void BevelLeftPaint(QPainter& painter, const QWidget& bevel);
    void ShapePaint(QPainter& painter, const QWidget& shape);

    // Drawing: the image list's pictures on the controls, and the time slider's mouse (x and y
    // relative to the slider).
    void CreateDrawing();
    void SpeedButtonTimeMouseDown(Qt::MouseButton button, int x, int y);
    void SpeedButtonTimeMouseMove(int x, int y);
    void SpeedButtonTimeMouseUp(Qt::MouseButton button);

    // State.
    std::array<TMeridian, MeridianCount> Meridians{};
    std::array<TDateTime, MeridianCount> PeakTimes{};
    TPeriodTable Periods{};
    int RowTextHeight = 0;
    bool ShowPoints = true;
    int ViewTag = 1;
    std::unique_ptr<TTimeThread> TimeThread;
    TDateTime CurrentDate = 0;
    TDateTime BirthDate = 0;
    bool Shown = false;
    bool Running = false;
    bool Dragging = false;
    int DragX = 0;
    int DragY = 0;
    bool HintShown = false;
    int HalfSlider = 0;
    float MinuteScale = 0.0f;

    QString AppTitle;
    QString TrayIconHint;
    QString BalloonTitle;
    int StopImage = 4;

    // Collaborators, handed over by Attach.
    TFormSettings* Settings = nullptr;
    TDataModuleDB* Database = nullptr;
    TFormAbout* About = nullptr;
    TFormCardioids* Cardioids = nullptr;
    TFormHint* Hint = nullptr;
    TMessageSink* Messages = nullptr;

    platform::NowFunction Now;
    TSettingsFile SettingsFile;
    std::function<void(TFormHint&)> OpenHint;
    bool ClockThreadEnabled = true;
    platform::TTerminationSignal* Termination = nullptr;

    // Header.
    QWidget* PanelHeader = nullptr;
    TPaintBox* Shape1 = nullptr;
    TPaintBox* Shape2 = nullptr;
    QLabel* ImageDate = nullptr;
    QLabel* ImageTime = nullptr;
    QLabel* LabelDay = nullptr;
    QLabel* LabelMonth = nullptr;
    QLabel* LabelYear = nullptr;
    QLabel* LabelHour = nullptr;
    QLabel* LabelMinute = nullptr;
    QLabel* LabelSecond = nullptr;
    TUpDown* UpDownDay = nullptr;
    TUpDown* UpDownMonth = nullptr;
    TUpDown* UpDownYear = nullptr;
    TUpDown* UpDownHour = nullptr;
    TUpDown* UpDownMinute = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QToolButton* SpeedButtonStop = nullptr;
    QToolButton* SpeedButtonAdvice = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    QToolButton* SpeedButtonView = nullptr;
    QToolButton* SpeedButton18 = nullptr;

    // Panels.
    QWidget* PanelMain = nullptr;
    TPaintBox* PanelTime = nullptr;
    TSpeedButton* SpeedButtonTime = nullptr;
    TPaintBox* BevelLeft = nullptr;
    TPaintBox* BevelRight = nullptr;
    TPaintBox* PanelPeriod = nullptr;
    std::array<QLabel*, MeridianCount> Images{};
    QWidget* PanelMeridians = nullptr;
    std::array<TPaintBox*, MeridianCount> PaintBoxes{};
    QLabel* LabelCurrent = nullptr;
    TPaintBox* BevelRights = nullptr;

    // Commands.
    QAction* ActionSettings = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionNow = nullptr;
    QAction* ActionStop = nullptr;
    QAction* ActionBirth = nullptr;
    QMenu* MenuFile = nullptr;
    QMenu* MenuService = nullptr;
    QAction* ActionHint = nullptr;
    QAction* ActionScreensaver = nullptr;
    QAction* ActionPoints = nullptr;
    QAction* ActionCardioids = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionAbout = nullptr;
    QAction* ActionShow = nullptr;
    QMenu* MenuHelp = nullptr;
    QMenu* PopupMenuView = nullptr;
    QAction* MenuItemGood = nullptr;
    QAction* MenuItemMedium = nullptr;
    QAction* MenuItemBad = nullptr;
    TImageList ImageListChronovital;
    std::function<bool(const QString&)> OpenHelp;
    QString HelpFolder;

    // Tray.
    QSystemTrayIcon* TrayIconChronovital = nullptr;
    QMenu* PopupMenuChronovital = nullptr;
    std::unique_ptr<TTrayBalloon> Balloon;
    std::function<bool()> TrayAvailable;
};

} // namespace cv

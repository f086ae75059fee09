#include "app/FormChronovital.h"

#include "app/TimeThread.h"
#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"
#include "platform/SystemLocale.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/Place.h"
#include "platform/qt/WindowPlace.h"
#include "settings/FormSettings.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "view/Header.h"
#include "view/Indicators.h"
#include "view/PaintBox.h"
#include "view/PeriodsPanel.h"
#include "view/TimeRuler.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

namespace cv {

namespace {

// The view menu drops from this far below the window's outer top edge, under the header.
constexpr int ViewMenuLeftOffset = 5;
constexpr int ViewMenuTopOffset = 85;

template <typename T>
T* Place(T* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

void PlaceBevel(QWidget* parent, const char* name, const QRect& geometry) {
    Place(new TPaintBox(parent), name, geometry)->SetPaintHandler(BevelLeftPaint);
}

} // namespace

TFormChronovital::TFormChronovital(TSettingsStore& settings, TMainState& state, TMessageSink& messages,
                                   TImageList images, QWidget* parent)
    : QMainWindow(parent), Settings(settings), Messages(messages), MainState(state),
      ImageListChronovital(std::move(images)),
      OpenHint([](TFormHint& hint) { hint.exec(); }) {
    setObjectName(QStringLiteral("FormChronovital"));
    // A fixed window: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));
    setWindowIcon(ImageListChronovital.ProgramIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(DesignWidth, DesignHeight);
    setCentralWidget(client);
    CreatePanels(client);

    CommandList = new TCommands(*this, ImageListChronovital);
    TrayIcon = new TTrayIcon(*this, ImageListChronovital, CommandList->ActionHelp, CommandList->ActionShow,
                             CommandList->ActionExit);
    WireCommands();
    RetranslateUi();
    UpdateStartStop();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

}

TFormChronovital::~TFormChronovital() {
    if (TimeThread)
        TimeThread->Stop();
}

void TFormChronovital::Attach(std::function<TFormAbout&()> about, TFormCardioids& cardioids, TFormHint& hint,
                              std::function<TFormSettings&()> settingsDialog) {
    About = std::move(about);
    Cardioids = &cardioids;
    Hint = &hint;
    SettingsDialog = std::move(settingsDialog);
    // The cardioids window stays a window of its own.
    Adopt(hint);
}

void TFormChronovital::Adopt(TFormAbout& about) {
    Adopt(static_cast<QWidget&>(about));
    about.SetSettings(Settings);
}

void TFormChronovital::Adopt(QWidget& dialog) {
    // So that a minimized dialog never leaves the program waiting for a window nobody sees.
    dialog.setParent(this, dialog.windowFlags());
}

void TFormChronovital::SetSettingsFile(TSettingsFile file) { SettingsFile = std::move(file); }
void TFormChronovital::SetHintOpener(std::function<void(TFormHint&)> open) { OpenHint = std::move(open); }
void TFormChronovital::SetClockThreadEnabled(bool enabled) { ClockThreadEnabled = enabled; }

void TFormChronovital::ShowAtStart() {
    // Before the window exists, so that it opens where it was saved: once it exists, a move
    // before the window manager has framed it would put the client area where the frame belongs.
    FormShow();
    if (!Closed)
        show();
}

void TFormChronovital::ShowAtLogin() {
    // The settings are read by the first show; here before the window shows, so that the
    // Minimize setting is known before anything appears.
    FormShow();
    if (Settings.Minimize() && TrayIcon->HasTray())
        return;
    showMinimized();
}

// ---------------------------------------------------------------------------------------------
// Building and wiring

void TFormChronovital::CreatePanels(QWidget* client) {
    const TShownState& shown = MainState.Shown();
    PanelHeader = Place(new THeader(shown, Settings, ImageListChronovital, client), "PanelHeader",
                        {0, 0, DesignWidth, THeader::DesignHeight});

    auto* panelMain = Place(new QWidget(client), "PanelMain", {0, 40, 740, 510});
    PanelTime =
        Place(new TTimeRuler(shown, Settings, ImageListChronovital, panelMain), "PanelTime", {0, 0, 740, 30});
    PlaceBevel(panelMain, "BevelLeft", {0, 30, 10, 480});
    PlaceBevel(panelMain, "BevelRight", {730, 30, 10, 480});
    PanelPeriod =
        Place(new TPeriodsPanel(shown, Settings, ImageListChronovital, panelMain), "PanelPeriod", {10, 30, 720, 480});

    PanelMeridians = Place(new TIndicators(shown, Settings, client), "PanelMeridians", {740, 40, 55, 510});
    PlaceBevel(client, "BevelRights", {795, 40, 10, 510});
}

// ---------------------------------------------------------------------------------------------
// What the state shows

void TFormChronovital::ShowDate() { PanelHeader->MakeDate(); }

void TFormChronovital::ShowRecalculated() {
    PanelPeriod->Refresh();
    PanelMeridians->Refresh();
    PanelTime->FollowShownMinute();
    // The cardioids picture repaints from the same state.
    if (Cardioids != nullptr)
        Cardioids->RefreshCardioids();
}

void TFormChronovital::ShowPoints() { PanelPeriod->RebuildPointMarkers(); }

void TFormChronovital::ShowView(int tag) {
    CommandList->MarkView(tag);
    PanelHeader->SpeedButtonView->setText(CommandList->ViewCaption(tag));
}

void TFormChronovital::ShowAppearance() {
    PanelPeriod->update();
    PanelMeridians->update();
}

void TFormChronovital::WireCommands() {
    TCommands& c = *CommandList;
    const auto on = [this](QAction* action, auto handler) { connect(action, &QAction::triggered, this, handler); };
    on(c.ActionSettings, [this] { ActionSettingsExecute(); });
    on(c.ActionHint, [this] { ActionHintExecute(); });
    on(c.ActionScreensaver, [this] { ActionScreensaverExecute(); });
    on(c.ActionExportCalendar, [this] { emit CalendarExportWanted(); });
    on(c.ActionExit, [this] { close(); });
    on(c.ActionCardioids, [this] { ActionCardioidsExecute(); });
    on(c.ActionHelp, [this] { ProgramHelp.ActionHelpExecute(Settings.Language(), Messages); });
    on(c.ActionAbout, [this] { ActionAboutExecute(); });
    on(c.ActionShow, [this] { ActionShowExecute(); });
    on(c.ActionStartAtLogin,
       [this] { LoginStartCommand.ActionStartAtLoginExecute(*CommandList->ActionStartAtLogin, Messages); });
    // Read from the system each time: the desktop's own settings may have changed it meanwhile.
    connect(c.MenuService, &QMenu::aboutToShow, this,
            [this] { LoginStartCommand.Refresh(*CommandList->ActionStartAtLogin); });
    // Home on a focused panel is "Now".
    for (TFocusPanel* panel : std::initializer_list<TFocusPanel*>{PanelTime, PanelPeriod, PanelMeridians})
        connect(panel, &TFocusPanel::NowWanted, c.ActionNow, &QAction::trigger);

    PanelHeader->SpeedButton13->setDefaultAction(c.ActionNow);
    PanelHeader->SpeedButtonStop->setDefaultAction(c.ActionStop);
    PanelHeader->SpeedButtonAdvice->setDefaultAction(c.ActionBirth);
    PanelHeader->SpeedButton16->setDefaultAction(c.ActionPoints);
    PanelHeader->SpeedButton18->setDefaultAction(c.ActionHelp);
    connect(PanelHeader->SpeedButtonView, &QToolButton::clicked, this,
            [this] { CommandList->PopupMenuView->popup(ViewMenuPosition()); });
}

void TFormChronovital::RetranslateUi() {
    CommandList->RetranslateCommands();
    PanelHeader->SpeedButtonView->setToolTip(tr("Activity periods"));
    // The view button names the view now shown, in the new language.
    PanelHeader->SpeedButtonView->setText(CommandList->ViewCaption(MainState.GetViewTag()));
}

QPoint TFormChronovital::ViewMenuPosition() const {
    const QRect frame = frameGeometry();
    return {PanelHeader->SpeedButtonView->x() + frame.left() + ViewMenuLeftOffset, frame.top() + ViewMenuTopOffset};
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TFormChronovital::FormShow() {
    if (Shown)
        return;
    // The settings come first, language included, so that the one refresh below shows them; a
    // later change of language reloads the rows.
    LoadSettings();
    // A termination request answered while the settings' message was up has closed the window
    // already: nothing is started that nobody would stop.
    if (Closed)
        return;
    connect(&Settings, &TSettingsStore::LanguageChanged, &MainState, &TMainState::LoadMeridians);
    MainState.LoadMeridians();
    if (ClockThreadEnabled) {
        // Every second while the header's seconds can be seen. Hidden, it waits to be shown again:
        // the minute clock keeps the picture and the tips going, and a program that waits in the
        // tray should cost nothing.
        TimeThread = std::make_unique<TTimeThread>([this] { MainState.TimeTick(); }, [this] {
            return SecondsSeen ? UntilNextSecond(std::chrono::system_clock::now()) : std::chrono::hours(1);
        });
        TimeThread->start(QThread::HighestPriority);
    }
    Shown = true;
}

void TFormChronovital::FormActivate() {
    if (!Shown || HintShown || Hint == nullptr)
        return;
    HintShown = true;
    PlaceDialog(*Hint, frameGeometry());
    OpenHint(*Hint);
}

void TFormChronovital::FormClose() {
    Closed = true;
    if (Shown)
        SaveSettings();
    if (TimeThread)
        TimeThread->Stop();
}

bool TFormChronovital::event(QEvent* event) {
    // Opened from the event loop rather than inside the activation, so that a modal hint window
    // does not nest inside the window system's activation.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

void TFormChronovital::showEvent(QShowEvent* event) {
    FormShow();
    QMainWindow::showEvent(event);
    UpdateSecondsSeen();
}

void TFormChronovital::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    UpdateSecondsSeen();
}

void TFormChronovital::UpdateSecondsSeen() {
    const bool seen = isVisible() && !isMinimized();
    // Shown again after a wait of up to a minute: the seconds count on at once.
    if (SecondsSeen.exchange(seen) != seen && seen && TimeThread)
        TimeThread->Wake();
}

void TFormChronovital::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program also when it was hidden to the tray (the tray's
    // "Exit"), where closing a hidden window would leave the program running.
    QCoreApplication::quit();
}

void TFormChronovital::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    else if (event->type() == QEvent::WindowStateChange) {
        FormWindowStateChange();
        UpdateSecondsSeen();
    }
    QMainWindow::changeEvent(event);
}

void TFormChronovital::FormWindowStateChange() {
    // Hidden only where the tray icon can bring the window back.
    if (!isMinimized() || !Settings.Minimize() || !TrayIcon->HasTray())
        return;
    // Hidden once the window system has finished minimizing, from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isMinimized())
                hide();
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------
// Settings file

void TFormChronovital::LoadSettings() {
    const TSettingsLoad loaded = SettingsFile.Load();

    const QList<QRect> screens = platform::ScreenAreas();
    const QRect primary = platform::PrimaryScreenArea();
    const TSettingsDefaults defaults{primary, frameGeometry().size(), platform::DefaultLanguage()};
    const TSettingsValues values = ReadSettings(loaded.Ini, defaults);

    // The saved places are the frames' top-left corners, as pos() gives them at the save.
    const QSize mainSize = frameGeometry().size();
    const QRect main(platform::FitOnScreen(QRect({values.MainLeft, values.MainTop}, mainSize), screens, primary),
                     mainSize);
    platform::MoveFrame(*this, main.topLeft());
    MainState.SetShowPoints(values.Points);
    if (Cardioids != nullptr) {
        const QSize size = Cardioids->frameGeometry().size();
        // Without a place of its own it opens beside the main window where there is room.
        platform::MoveFrame(*Cardioids,
                            values.CardioidsSaved ? platform::FitOnScreen(QRect({values.CardioidsLeft, values.CardioidsTop}, size),
                                                          screens, primary)
                                  : platform::PlaceBeside(main, size, screens, primary));
    }
    Settings.SetValues(values);
    MainState.SetBirthDate(Settings.Birth());
    HintShown = values.Hint;
    // Said once, in the language just read.
    if (const QString message = SettingsFile.LoadMessage(loaded, values); !message.isEmpty())
        Messages.ShowMessage(message);
}

bool TFormChronovital::SaveSettings() {
    // A birth text that could not be read goes back as it was, a place not seen this time as it
    // was read.
    TSettingsValues values = Settings.Values();
    values.MainLeft = pos().x();
    values.MainTop = pos().y();
    values.Points = MainState.IsShowPoints();
    // The cardioids window's place only once the user has seen it: until then it has none of its
    // own, and the next start again looks for room beside the main window.
    if (Cardioids != nullptr && CardioidsShown) {
        values.CardioidsLeft = Cardioids->pos().x();
        values.CardioidsTop = Cardioids->pos().y();
        values.CardioidsSaved = true;
    }
    values.Hint = HintShown;

    // Keys this program does not know stay in the file.
    TSettingsLoad loaded = SettingsFile.Load();
    WriteSettings(loaded.Ini, values);
    QString error;
    if (SettingsFile.Save(loaded, &error))
        return true;
    Messages.ShowMessage(tr("The settings could not be saved.\r\n") + error);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Texts that follow the meridian rows, the clock and the name

void TFormChronovital::MeridiansLoaded() {
    AppTitle = ProgramTitle();
    UpdateCaption();
    TrayIcon->SetTexts(AppTitle);
    UpdateStartStop();
    // The ruler's sentence about lucky points is in the new language.
    PanelTime->update();
}

void TFormChronovital::UpdateCaption() {
    QString names = Settings.Names();
    // A first start stores the placeholder of its language; after a switch of language the title
    // shows the other one, never half one language and half the other. The stored name stays.
    if (names == DefaultNames(TLanguage::English) || names == DefaultNames(TLanguage::Russian))
        names = DefaultNames(Settings.Language());
    setWindowTitle(names.isEmpty() ? AppTitle : AppTitle + QStringLiteral(" - ") + names);
}

void TFormChronovital::UpdateStartStop() {
    CommandList->UpdateStartStop(MainState.IsRunning());
}

// ---------------------------------------------------------------------------------------------
// Commands of the window itself

void TFormChronovital::ActionSettingsExecute() {
    if (!SettingsDialog)
        return;
    TFormSettings& dialog = SettingsDialog();
    // Centred on the main window's screen, as it was designed.
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : platform::PrimaryScreenArea();
    PlaceDialog(dialog, screen);
    dialog.exec();
    // A new birth date shows at once, also while the clock stands, as the cardioids show it.
    if (Settings.Birth() == MainState.GetBirthDate())
        return;
    MainState.SetBirthDate(Settings.Birth());
    MainState.Recalculate();
}

void TFormChronovital::PlaceDialog(QWidget& dialog, const QRect& over) const {
    // A dialog not yet shown has no frame to measure: the main window's frame stands in for it, and
    // for every later opening too, so that the dialog opens in the same place each time.
    const QSize frame = dialog.size() + (frameGeometry().size() - size());
    platform::MoveFrame(dialog, platform::PlaceOver(over, frame, platform::ScreenAreas(), platform::PrimaryScreenArea()));
}

void TFormChronovital::ActionHintExecute() {
    if (Hint == nullptr)
        return;
    PlaceDialog(*Hint, frameGeometry());
    OpenHint(*Hint);
}

void TFormChronovital::ActionScreensaverExecute() {
    ScreenSaverInstall.ActionScreensaverExecute(Messages);
}

void TFormChronovital::ActionCardioidsExecute() {
    if (Cardioids == nullptr)
        return;
    Cardioids->show();
    CardioidsShown = true;
    Cardioids->raise();
    Cardioids->activateWindow();
}

void TFormChronovital::ActionAboutExecute() {
    if (!About)
        return;
    TFormAbout& about = About();
    PlaceDialog(about, frameGeometry());
    about.exec();
}

void TFormChronovital::ActionShowExecute() {
    setWindowState(Qt::WindowNoState);
    show();
    raise();
    activateWindow();
}

} // namespace cv

// The main window's commands: the actions with their pictures and short-cuts, the main menu, the
// header buttons, the view menu of the periods panel and the help.

#include "app/FormChronovital.h"

#include "app/ProgramFiles.h"
#include "db/MessageSink.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "settings/FormSettings.h"
#include "windows/FormAbout.h"
#include "windows/FormCardioids.h"
#include "windows/FormHint.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace cv {

namespace {

constexpr int HeaderButtonWidth = 60;
constexpr int HeaderButtonHeight = 40;
constexpr int HeaderButtonFontSize = 11;
// The view menu drops from this far below the window's outer top edge, under the header.
constexpr int ViewMenuLeftOffset = 5;
constexpr int ViewMenuTopOffset = 85;

QString HelpPageName(bool english) {
    return english ? QStringLiteral("Chronovital.en.html") : QStringLiteral("Chronovital.ru.html");
}

// The help folder beside the program, else that of an installation, else (missing, so that the
// user is told where it was looked for) beside the program.
QString DefaultHelpFolder() {
    const QString beside = ProgramFolder() + QStringLiteral("/help");
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = InstalledDataFolder() + QStringLiteral("/help");
    return QFileInfo(installed).isDir() ? installed : beside;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Actions and menus

void TFormChronovital::CreateActions() {
    OpenHelp = platform::OpenHelpFile;
    HelpFolder = DefaultHelpFolder();

    const auto make = [this](const char* name, int picture, const QKeySequence& key,
                             void (TFormChronovital::*handler)()) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setIcon(ImageListChronovital.Icon(picture));
        action->setShortcut(key);
        // The short-cuts work even when no menu shows the action, and while the window is the
        // active one only.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    ActionSettings = make("ActionSettings", imgSettings, QKeySequence(Qt::Key_F2),
                          &TFormChronovital::ActionSettingsExecute);
    ActionHint = make("ActionHint", imgHint, {}, &TFormChronovital::ActionHintExecute);
    ActionScreensaver = make("ActionScreensaver", imgScreenSaver, {}, &TFormChronovital::ActionScreensaverExecute);
    ActionExit = make("ActionExit", imgExit, QKeySequence(Qt::ALT | Qt::Key_F4), &TFormChronovital::ActionExitExecute);
    ActionNow = make("ActionNow", imgNow, QKeySequence(Qt::Key_F4), &TFormChronovital::ActionNowExecute);
    ActionStop = make("ActionStop", StopImage, QKeySequence(Qt::Key_F5), &TFormChronovital::ActionStopExecute);
    ActionBirth = make("ActionBirth", imgBirth, QKeySequence(Qt::Key_F6), &TFormChronovital::ActionBirthExecute);
    ActionPoints = make("ActionPoints", imgLuckyPoint, QKeySequence(Qt::Key_F7), &TFormChronovital::ActionPointsExecute);
    ActionCardioids =
        make("ActionCardioids", imgCardioids, QKeySequence(Qt::Key_F8), &TFormChronovital::ActionCardioidsExecute);
    ActionHelp = make("ActionHelp", imgHelp, QKeySequence(Qt::Key_F1), &TFormChronovital::ActionHelpExecute);
    ActionAbout = make("ActionAbout", imgAbout, {}, &TFormChronovital::ActionAboutExecute);
    ActionShow = make("ActionShow", imgShow, {}, &TFormChronovital::ActionShowExecute);
}

void TFormChronovital::CreateMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenuChronovital"));
    const auto menu = [this](const char* name, std::initializer_list<QAction*> items) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        m->setToolTipsVisible(true);
        // A null entry is a separator.
        for (QAction* item : items) {
            if (item != nullptr)
                m->addAction(item);
            else
                m->addSeparator();
        }
        return m;
    };
    MenuFile = menu("MenuFile", {ActionSettings, nullptr, ActionHint, ActionScreensaver, nullptr, ActionExit});
    MenuService = menu("MenuService", {ActionNow, ActionStop, ActionBirth, ActionPoints, nullptr, ActionCardioids});
    MenuHelp = menu("MenuHelp", {ActionHelp, nullptr, ActionAbout});

    PopupMenuView = new QMenu(this);
    PopupMenuView->setObjectName(QStringLiteral("PopupMenuView"));
    auto* group = new QActionGroup(PopupMenuView);
    group->setExclusive(true);
    const auto item = [this, group](const char* name, int tag) {
        QAction* a = PopupMenuView->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setData(tag);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, tag] { MenuItemGoodClick(tag); });
        return a;
    };
    MenuItemGood = item("MenuItemGood", 1);
    MenuItemMedium = item("MenuItemMedium", 0);
    MenuItemBad = item("MenuItemBad", -1);
    MenuItemGood->setChecked(true);

    CreateTrayIcon();
}

void TFormChronovital::CreateHeaderButtons() {
    const auto button = [this](const char* name, int left) {
        auto* b = new QToolButton(PanelHeader);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 0, HeaderButtonWidth, HeaderButtonHeight);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(TImageList::PictureSize, TImageList::PictureSize));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(platform::TahomaFont(HeaderButtonFontSize));
        return b;
    };
    const auto commandButton = [&button](const char* name, int left, QAction* action) {
        QToolButton* b = button(name, left);
        b->setDefaultAction(action);
        return b;
    };
    SpeedButton13 = commandButton("SpeedButton13", 445, ActionNow);
    SpeedButtonStop = commandButton("SpeedButtonStop", 505, ActionStop);
    SpeedButtonAdvice = commandButton("SpeedButtonAdvice", 565, ActionBirth);
    SpeedButton16 = commandButton("SpeedButton16", 625, ActionPoints);
    SpeedButtonView = button("SpeedButtonView", 685);
    SpeedButtonView->setIcon(ImageListChronovital.Icon(imgActivityPeriods));
    connect(SpeedButtonView, &QToolButton::clicked, this, [this] { SpeedButtonViewClick(); });
    SpeedButton18 = commandButton("SpeedButton18", 745, ActionHelp);
}

void TFormChronovital::RetranslateCommands() {
    MenuFile->setTitle(tr("File"));
    MenuService->setTitle(tr("Service"));
    MenuHelp->setTitle(tr("Help"));

    const auto set = [](QAction* action, const QString& caption, const QString& hint) {
        action->setText(caption);
        action->setToolTip(hint.isEmpty() ? caption : hint);
        action->setStatusTip(hint);
    };
    set(ActionSettings, tr("Settings"), tr("Program settings"));
    set(ActionHint, tr("Hint"), tr("Show hint"));
    set(ActionScreensaver, tr("Screen saver"), {});
    set(ActionExit, tr("Exit"), tr("Close program"));
    set(ActionNow, tr("Now"), tr("Current date and time"));
    // The caption follows the clock's state (UpdateStartStop).
    ActionStop->setToolTip(tr("Start\\stop time"));
    ActionStop->setStatusTip(ActionStop->toolTip());
    set(ActionBirth, tr("Birth"), tr("User’s birthday"));
    set(ActionPoints, tr("LP"), tr("Show Lucky Points"));
    set(ActionCardioids, tr("Cardioids"), tr("Show cardioids"));
    set(ActionHelp, tr("Help"), tr("Help file"));
    set(ActionAbout, tr("About"), tr("Program Information"));
    set(ActionShow, tr("Show"), {});

    MenuItemGood->setText(tr("Good"));
    MenuItemMedium->setText(tr("50/50"));
    MenuItemBad->setText(tr("Bad"));
    SpeedButtonView->setToolTip(tr("Activity periods"));
    // The view button names the view now shown, in the new language.
    if (const QAction* shown = ViewItem(ViewTag))
        SpeedButtonView->setText(shown->text());
}

QAction* TFormChronovital::ViewItem(int tag) const {
    for (QAction* item : {MenuItemGood, MenuItemMedium, MenuItemBad})
        if (item != nullptr && item->data().toInt() == tag)
            return item;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The view menu

QPoint TFormChronovital::ViewMenuPosition() const {
    const QRect frame = frameGeometry();
    return {SpeedButtonView->x() + frame.left() + ViewMenuLeftOffset, frame.top() + ViewMenuTopOffset};
}

void TFormChronovital::SpeedButtonViewClick() { PopupMenuView->popup(ViewMenuPosition()); }

void TFormChronovital::MenuItemGoodClick(int tag) {
    // The check marks belong to the menu: a click marks its item, a reset of the view in code
    // leaves them as they are.
    if (const QAction* item = ViewItem(tag))
        SpeedButtonView->setText(item->text());
    ViewTag = tag;
    Recalculate();
}

// ---------------------------------------------------------------------------------------------
// Command handlers

void TFormChronovital::ActionHintExecute() {
    if (Hint != nullptr)
        OpenHint(*Hint);
}

void TFormChronovital::ActionScreensaverExecute() {
    // The screen saver comes as a program of its own with its own installation; this command
    // points the user there until the program installs it itself.
    if (Messages != nullptr)
        Messages->ShowMessage(English() ? QStringLiteral("The screen saver Chronovital.scr is installed "
                                                         "separately, from its own package.")
                                        : QStringLiteral("Заставка Chronovital.scr устанавливается "
                                                         "отдельно, из своего пакета."));
}

void TFormChronovital::ActionPointsExecute() {
    ShowPoints = !ShowPoints;
    RebuildPointMarkers();
}

void TFormChronovital::ActionCardioidsExecute() {
    if (Cardioids == nullptr)
        return;
    Cardioids->show();
    Cardioids->raise();
    Cardioids->activateWindow();
}

void TFormChronovital::ActionAboutExecute() {
    if (About != nullptr)
        About->exec();
}

// ---------------------------------------------------------------------------------------------
// Help

void TFormChronovital::SetHelpOpener(std::function<bool(const QString&)> open) { OpenHelp = std::move(open); }
void TFormChronovital::SetHelpFolder(const QString& folder) { HelpFolder = folder; }

QString TFormChronovital::HelpPagePath() const { return HelpFolder + QLatin1Char('/') + HelpPageName(English()); }

void TFormChronovital::ActionHelpExecute() {
    const bool english = English();
    // A compiled help file beside a Windows installation comes first; the pages are the help
    // everywhere else and its stand-in when it will not open.
    if (platform::HasCompiledHelpViewer()) {
        const QString compiled = ProgramFile(QStringLiteral(".chm"));
        if (QFileInfo::exists(compiled) && OpenHelp(compiled))
            return;
    }
    const QString page = HelpPagePath();
    QString problem;
    if (!QFileInfo::exists(page))
        problem = english ? QStringLiteral("The help file was not found:\r\n") : QStringLiteral("Файл справки не найден:\r\n");
    else if (!OpenHelp(page))
        problem = english ? QStringLiteral("No program could be started to show the help file:\r\n")
                          : QStringLiteral("Не удалось запустить программу для показа файла справки:\r\n");
    if (!problem.isEmpty() && Messages != nullptr)
        Messages->ShowMessage(problem + QDir::toNativeSeparators(page));
}

} // namespace cv

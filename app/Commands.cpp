/*
 * Builds the actions and menus once, without captions, and names them afterwards, so that a change
 * of language renames the same objects and their connections stay. After construction both
 * RetranslateCommands and UpdateStartStop must run, as the stop/start caption comes only from the
 * latter. The view items carry their filter as a tag: choosing one emits ViewChosen with it, and
 * ViewCaption and MarkView find the item again by the same tag through ViewItem.
 */
#include "app/Commands.h"

#include "view/ImageList.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace cv {

TCommands::TCommands(QMainWindow& window, const TImageList& images) : QObject(&window), Images(images) {
    // The object names set here are fixed and untranslated, so an action can be found by name in
    // either language. An empty key sequence leaves the action without a short-cut.
    const auto make = [&window, &images](const char* name, int picture, const QKeySequence& key) {
        auto* action = new QAction(&window);
        action->setObjectName(QLatin1String(name));
        action->setIcon(images.Icon(picture));
        action->setShortcut(key);
        // The short-cuts work even when no menu shows the action, and while the window is the
        // active one only.
        action->setShortcutContext(Qt::WindowShortcut);
        // A short-cut works only for an action that belongs to a widget; adding it to the window
        // does this even for ActionShow, which is put in none of the menus here.
        window.addAction(action);
        return action;
    };
    ActionSettings = make("ActionSettings", imgSettings, QKeySequence(Qt::Key_F2));
    ActionHint = make("ActionHint", imgHint, {});
    ActionScreensaver = make("ActionScreensaver", imgScreenSaver, {});
    ActionExit = make("ActionExit", imgExit, QKeySequence(Qt::ALT | Qt::Key_F4));
    ActionNow = make("ActionNow", imgNow, QKeySequence(Qt::Key_F4));
    // StopImage still has its initial value here, the picture for a running clock, until the first
    // UpdateStartStop.
    ActionStop = make("ActionStop", StopImage, QKeySequence(Qt::Key_F5));
    ActionBirth = make("ActionBirth", imgBirth, QKeySequence(Qt::Key_F6));
    ActionPoints = make("ActionPoints", imgLuckyPoint, QKeySequence(Qt::Key_F7));
    ActionCardioids = make("ActionCardioids", imgCardioids, QKeySequence(Qt::Key_F8));
    ActionHelp = make("ActionHelp", imgHelp, QKeySequence(Qt::Key_F1));
    ActionAbout = make("ActionAbout", imgAbout, {});
    ActionShow = make("ActionShow", imgShow, {});
    // No picture: the menu shows its check mark in the picture's place.
    ActionStartAtLogin = new QAction(&window);
    ActionStartAtLogin->setObjectName(QStringLiteral("ActionStartAtLogin"));
    ActionStartAtLogin->setCheckable(true);
    ActionExportCalendar = new QAction(&window);
    ActionExportCalendar->setObjectName(QStringLiteral("ActionExportCalendar"));

    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenuChronovital"));
    // The menu is made with an empty title, which RetranslateCommands fills in; the order of the
    // list is the order on screen.
    const auto menu = [bar](const char* name, std::initializer_list<QAction*> items) {
        QMenu* m = bar->addMenu(QString());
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
    MenuFile = menu("MenuFile", {ActionSettings, nullptr, ActionHint, ActionScreensaver, ActionExportCalendar, nullptr,
                                 ActionExit});
    MenuService = menu("MenuService", {ActionNow, ActionStop, ActionBirth, ActionPoints, nullptr, ActionCardioids,
                                       nullptr, ActionStartAtLogin});
    MenuHelp = menu("MenuHelp", {ActionHelp, nullptr, ActionAbout});

    // The view button's menu, also in the Service menu for those without a mouse.
    PopupMenuView = new QMenu(&window);
    PopupMenuView->setObjectName(QStringLiteral("PopupMenuView"));
    // The exclusive group keeps one view marked at a time: checking an item clears the one before.
    auto* group = new QActionGroup(PopupMenuView);
    group->setExclusive(true);
    const auto item = [this, group](const char* name, int tag) {
        QAction* a = PopupMenuView->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setData(tag);
        group->addAction(a);
        // Connected to triggered, not toggled: triggered comes from the user's choice and not from
        // setChecked, so MarkView can move the mark without emitting ViewChosen again.
        connect(a, &QAction::triggered, this, [this, tag] { emit ViewChosen(tag); });
        return a;
    };
    MenuItemGood = item("MenuItemGood", 1);
    MenuItemMedium = item("MenuItemMedium", 0);
    MenuItemBad = item("MenuItemBad", -1);
    MenuItemGood->setChecked(true);
    const QList<QAction*> service = MenuService->actions();
    // insertMenu puts the submenu before the given action. ActionPoints is at 3 and the separator
    // after it at 4, so the view menu lands between them. Something must follow ActionPoints in
    // the menu, or the index would run past the end of the list.
    MenuService->insertMenu(service.at(service.indexOf(ActionPoints) + 1), PopupMenuView);
}

void TCommands::RetranslateCommands() {
    // Each caption marks its keyboard letter with "&", one letter per menu in either language; the
    // header buttons show the caption without it (QAction::iconText()).
    MenuFile->setTitle(tr("&File"));
    MenuService->setTitle(tr("&Service"));
    MenuHelp->setTitle(tr("&Help"));

    const auto set = [](QAction* action, const QString& caption, const QString& hint) {
        // The text must be set before the tool tip, because iconText() is derived from it when a
        // command has no hint: "Screen sa&ver" gives the tool tip "Screen saver", while the status
        // tip stays empty.
        action->setText(caption);
        action->setToolTip(hint.isEmpty() ? action->iconText() : hint);
        action->setStatusTip(hint);
    };
    set(ActionSettings, tr("&Settings"), tr("Program settings"));
    set(ActionHint, tr("&Hint"), tr("Show hint"));
    set(ActionScreensaver, tr("Screen sa&ver"), {});
    set(ActionExportCalendar, tr("Export to &calendar…"),
        tr("The good zones and lucky points of the next 30 days as a calendar file"));
    set(ActionExit, tr("E&xit"), tr("Close program"));
    set(ActionNow, tr("&Now"), tr("Current date and time"));
    // The caption follows the clock's state (UpdateStartStop).
    ActionStop->setToolTip(tr("Start\\stop time"));
    ActionStop->setStatusTip(ActionStop->toolTip());
    set(ActionBirth, tr("&Birth"), tr("User’s birthday"));
    set(ActionPoints, tr("L&P"), tr("Show Lucky Points"));
    set(ActionCardioids, tr("&Cardioids"), tr("Show cardioids"));
    set(ActionHelp, tr("&Help"), tr("Help file"));
    set(ActionAbout, tr("&About"), tr("Program Information"));
    set(ActionShow, tr("&Show"), {});
    set(ActionStartAtLogin, tr("Start at &login"), {});

    // This title is what the Service menu shows for the submenu. The item texts below are also
    // what ViewCaption returns, so a caption fetched earlier is in the old language.
    PopupMenuView->setTitle(tr("&Activity periods"));
    MenuItemGood->setText(tr("Good"));
    MenuItemMedium->setText(tr("50/50"));
    MenuItemBad->setText(tr("Bad"));
}

// The command shows what it will do, not the present state: a running clock offers "Stop", a
// stopped one "Start". Call it after each change of language as well as of state.
void TCommands::UpdateStartStop(bool running) {
    StopImage = running ? imgStop : imgStart;
    ActionStop->setIcon(Images.Icon(StopImage));
    ActionStop->setText(running ? tr("S&top") : tr("S&tart"));
}

QString TCommands::ViewCaption(int tag) const {
    const QAction* item = ViewItem(tag);
    return item != nullptr ? item->text() : QString();
}

void TCommands::MarkView(int tag) {
    // A tag that no item carries leaves the present mark where it is.
    if (QAction* item = ViewItem(tag))
        item->setChecked(true);
}

QAction* TCommands::ViewItem(int tag) const {
    // The items are null until the constructor has made them, so this must not be called before
    // then.
    for (QAction* item : {MenuItemGood, MenuItemMedium, MenuItemBad})
        if (item->data().toInt() == tag)
            return item;
    return nullptr;
}

} // namespace cv

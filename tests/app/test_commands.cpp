// The main window's commands: the actions with their captions, hints, pictures and keys, the
// main menu, the header buttons, the view menu, "LP" and the help.

#include "WindowFixture.h"
#include "tests/Language.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using cv::EncodeDateTime;
using cv::TDateTime;

namespace {

// Every test here starts its window from this one moment, so what it checks does not hang on the
// date of the run.
const TDateTime SomeMoment = EncodeDateTime(2024, 3, 15, 10, 20, 30);

// The picture as it shows on screen, to compare two icons by what they show.
QImage Picture(const QIcon& icon) {
    // The ratio of 1.0 asks for the same pixel size whatever the screen's scaling. The fixed
    // format matters because images of different formats can compare unequal even when they look
    // the same.
    return icon.pixmap(QSize(cv::TImageList::PictureSize, cv::TImageList::PictureSize), 1.0)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

bool ShowsPicture(const QIcon& icon, const TWindowFixture& f, int index) {
    // The null test comes first because two empty pictures would compare equal: an action without
    // an icon would pass if the list had nothing at that index either.
    return !icon.isNull() && Picture(icon) == Picture(f.Main.GetImageList().Icon(index));
}

// The entries of a menu by object name, "-" for a separator.
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    // The order of the tests matters for a submenu: it is listed by the name of its menu, not of
    // the action that holds it, which is how "PopupMenuView" gets into the service menu's list in
    // mainMenu().
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator()       ? QStringLiteral("-")
                    : action->menu() != nullptr ? action->menu()->objectName()
                                                : action->objectName());
    return entries;
}

// The lucky point markers, the children of the periods panel besides its twelve row icons and
// the keyboard's focus mark, each as its place and hint.
QStringList Markers(const TWindowFixture& f) {
    QStringList markers;
    // Only direct children are looked at, in the order the panel holds them. That order is part of
    // the result, so two lists are equal only if the markers also come in the same sequence.
    for (const QObject* child : f.Find<QWidget>(QStringLiteral("PanelPeriod"))->children()) {
        const auto* marker = qobject_cast<const QWidget*>(child);
        // Whatever is not excluded here counts as a marker. A new child widget of the panel needs
        // its own exclusion, or the count in luckyPointsTwiceLeaveTheMarkers() no longer fits the
        // computed points.
        if (marker != nullptr && !marker->objectName().startsWith(QLatin1String("Image")) &&
            marker->objectName() != QLatin1String("FocusMark"))
            markers << QStringLiteral("%1,%2 %3").arg(marker->x()).arg(marker->y()).arg(marker->toolTip());
    }
    return markers;
}

struct THelpCalls {
    QStringList Opened;
    bool Result = true;
};

} // namespace

// Qt Test runs each private slot as a test and takes the slot of the same name ending in _data as
// its table, running the test once per row. Each run builds its own window fixture, so no clock,
// view or language state passes from one to the next.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void stopPictureFollowsTheClock();
    void mainMenu();
    void menuLetters_data();
    void menuLetters();
    void headerButtons_data();
    void headerButtons();
    void viewMenu_data();
    void viewMenu();
    void viewButtonPopsUpTheMenuUnderTheHeader();
    void luckyPointsTwiceLeaveTheMarkers();
    void hintAboutCardioidsAndScreenSaver();
    void help_data();
    void help();
    void helpSources_data();
    void helpSources();
};

void TestCommands::actions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // An empty sequence in this column means that the action must have no shortcut at all, since
    // the comparison is exact.
    QTest::addColumn<QKeySequence>("key");
    // An index into the main window's image list, which ShowsPicture() turns into pixels to
    // compare.
    QTest::addColumn<int>("picture");

    QTest::newRow("Settings") << "ActionSettings" << "&Settings" << "Program settings" << QKeySequence(Qt::Key_F2) << 0;
    QTest::newRow("Hint") << "ActionHint" << "&Hint" << "Show hint" << QKeySequence() << 15;
    QTest::newRow("Screen saver") << "ActionScreensaver" << "Screen sa&ver" << "Screen saver" << QKeySequence() << 14;
    QTest::newRow("Exit") << "ActionExit" << "E&xit" << "Close program" << QKeySequence(Qt::ALT | Qt::Key_F4) << 2;
    QTest::newRow("Now") << "ActionNow" << "&Now" << "Current date and time" << QKeySequence(Qt::Key_F4) << 3;
    // The caption and picture are those of the running clock. stopPictureFollowsTheClock() covers
    // the other state. The hint holds one backslash, doubled only for the C++ literal.
    QTest::newRow("Stop") << "ActionStop" << "S&top" << "Start\\stop time" << QKeySequence(Qt::Key_F5) << 4;
    QTest::newRow("Birth") << "ActionBirth" << "&Birth" << "User’s birthday" << QKeySequence(Qt::Key_F6) << 9;
    QTest::newRow("LP") << "ActionPoints" << "L&P" << "Show Lucky Points" << QKeySequence(Qt::Key_F7) << 8;
    QTest::newRow("Cardioids") << "ActionCardioids" << "&Cardioids" << "Show cardioids" << QKeySequence(Qt::Key_F8)
                               << 7;
    QTest::newRow("Help") << "ActionHelp" << "&Help" << "Help file" << QKeySequence(Qt::Key_F1) << 10;
    QTest::newRow("About") << "ActionAbout" << "&About" << "Program Information" << QKeySequence() << 11;
    QTest::newRow("Show") << "ActionShow" << "&Show" << "Show" << QKeySequence() << 12;
}

void TestCommands::actions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QKeySequence, key);
    QFETCH(int, picture);
    TWindowFixture f(SomeMoment);
    f.Main.show();

    QAction* action = f.Find<QAction>(name);
    // A failed check leaves the function, so a renamed action is reported here and the lines below
    // never use a null pointer.
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->toolTip(), hint);
    QCOMPARE(action->shortcut(), key);
    QVERIFY(ShowsPicture(action->icon(), f, picture));
    QVERIFY(action->isEnabled());
    // Its key works wherever the focus is in the window.
    QVERIFY(f.Main.actions().contains(action));
}

void TestCommands::stopPictureFollowsTheClock() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    QAction* stop = f.Find<QAction>(QStringLiteral("ActionStop"));
    // The clock runs when the window opens, so the first trigger stops it and the action then
    // offers to start it: picture 4 gives way to 6. The second trigger brings back the caption and
    // picture of the start.
    stop->trigger();
    QCOMPARE(stop->text(), QStringLiteral("S&tart"));
    QCOMPARE(f.Main.Commands().StopImageIndex(), 6);
    QVERIFY(ShowsPicture(stop->icon(), f, 6));
    // The header button has this action as its default action, and a tool button follows the
    // changes of that action, so its picture must change along with it.
    QVERIFY(ShowsPicture(f.Find<QToolButton>(QStringLiteral("SpeedButtonStop"))->icon(), f, 6));
    stop->trigger();
    QCOMPARE(stop->text(), QStringLiteral("S&top"));
    QVERIFY(ShowsPicture(stop->icon(), f, 4));
}

void TestCommands::mainMenu() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    const QMenuBar* bar = f.Main.menuBar();
    QCOMPARE(bar->objectName(), QStringLiteral("MainMenuChronovital"));

    QStringList titles;
    QList<const QMenu*> menus;
    for (const QAction* entry : bar->actions()) {
        titles << entry->text();
        menus << entry->menu();
    }
    // Besides the captions this fixes the number of menus at three, which the indexes 0 to 2 below
    // rely on.
    QCOMPARE(titles, (QStringList{"&File", "&Service", "&Help"}));
    // Order and separators are compared as well, so a command added to a menu, moved or taken out
    // needs the same change in these lists.
    QCOMPARE(Entries(menus[0]), (QStringList{"ActionSettings", "-", "ActionHint", "ActionScreensaver", "ActionExportCalendar", "-", "ActionExit"}));
    QCOMPARE(Entries(menus[1]),
             (QStringList{"ActionNow", "ActionStop", "ActionBirth", "ActionPoints", "PopupMenuView", "-",
                          "ActionCardioids", "-", "ActionStartAtLogin"}));
    QCOMPARE(Entries(menus[2]), (QStringList{"ActionHelp", "-", "ActionAbout"}));
}

void TestCommands::menuLetters_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

// Every menu and command has one keyboard letter, and no two entries of one menu share one, in
// either language (the clock's state changes the stop/start caption: both are checked).
void TestCommands::menuLetters() {
    QFETCH(bool, english);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    // Posted events wait for an event loop, and none runs between the change of language and the
    // checks. Delivering the language events by hand makes sure the captions are read in the new
    // language, not the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QStringList faults;
    // Faults are gathered instead of failing at the first one, so a single run names every clash
    // in all the menus.
    const auto check = [&faults](const QString& menu, const QList<QAction*>& entries) {
        // A new set for each call: a letter may come back in another menu, but not within the same
        // one.
        QSet<QChar> used;
        for (const QAction* entry : entries) {
            if (entry->isSeparator())
                continue;
            const QString text = entry->text();
            // In "S&top" the mark is at 1 and the letter is the t at 2. A caption is refused if it
            // has no mark, if the mark is its last character, or if there is a second mark, which
            // also rules out a literal "&&".
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= text.size() || text.indexOf(QLatin1Char('&'), at + 1) >= 0)
                faults << menu + QStringLiteral(": no single letter in ") + text;
            else if (const QChar letter = text.at(at + 1).toLower(); used.contains(letter))
                faults << menu + QStringLiteral(": ") + letter + QStringLiteral(" again in ") + text;
            else
                used.insert(letter);
        }
    };
    const QMenuBar* bar = f.Main.menuBar();
    check(QStringLiteral("menu bar"), bar->actions());
    // The trigger at the end of each round switches the clock, so the first round sees it running
    // and the second sees it stopped. After the second trigger it runs again, and the tray menu is
    // checked in that state.
    for (int round = 0; round < 2; ++round) {
        for (const QAction* title : bar->actions())
            check(title->text(), title->menu()->actions());
        f.Find<QAction>(QStringLiteral("ActionStop"))->trigger();
    }
    check(QStringLiteral("tray"), f.Find<QSystemTrayIcon>(QStringLiteral("TrayIconChronovital"))->contextMenu()->actions());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCommands::headerButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("picture");

    // The buttons stand side by side, each 60 pixels wide: 445, 505, 565 and so on up to 745.
    // Changing one width moves all the buttons to its right.
    QTest::newRow("Now") << "SpeedButton13" << 445 << "ActionNow" << "Now" << 3;
    QTest::newRow("stop/start") << "SpeedButtonStop" << 505 << "ActionStop" << "Stop" << 4;
    QTest::newRow("Birth") << "SpeedButtonAdvice" << 565 << "ActionBirth" << "Birth" << 9;
    QTest::newRow("LP") << "SpeedButton16" << 625 << "ActionPoints" << "LP" << 8;
    // The empty action name marks the one button without a command behind it. Its caption is the
    // view chosen at start, which viewMenu() expects to change with the view.
    QTest::newRow("view") << "SpeedButtonView" << 685 << "" << "Good" << 16;
    QTest::newRow("Help") << "SpeedButton18" << 745 << "ActionHelp" << "Help" << 10;
}

void TestCommands::headerButtons() {
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(int, picture);
    TWindowFixture f(SomeMoment);
    f.Main.show();

    const QToolButton* button = f.Find<QToolButton>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("PanelHeader"));
    QCOMPARE(button->geometry(), QRect(left, 0, 60, 40));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(button->font().pixelSize(), 11);
    // The action's caption is "&Now" but the button shows "Now": a tool button takes its text from
    // the default action's icon text, from which Qt drops the mnemonic mark.
    QCOMPARE(button->text(), caption);
    QVERIFY(ShowsPicture(button->icon(), f, picture));
    if (action.isEmpty()) {
        QCOMPARE(button->defaultAction(), nullptr);
        // The hint is checked only for this button, because the others take theirs from their
        // default action, whose hint actions() compares.
        QCOMPARE(button->toolTip(), QStringLiteral("Activity periods"));
    } else {
        QCOMPARE(button->defaultAction(), f.Find<QAction>(action));
    }
}

void TestCommands::viewMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tag");
    // The tag is the number by which the state and the database know a view: -1, 0 or 1.
    // viewMenu() uses it for both.
    QTest::newRow("Bad") << "MenuItemBad" << "Bad" << -1;
    QTest::newRow("50/50") << "MenuItemMedium" << "50/50" << 0;
    QTest::newRow("Good") << "MenuItemGood" << "Good" << 1;
}

void TestCommands::viewMenu() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(int, tag);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    const QMenu* menu = f.Find<QMenu>(QStringLiteral("PopupMenuView"));
    QCOMPARE(Entries(menu), (QStringList{"MenuItemGood", "MenuItemMedium", "MenuItemBad"}));
    // At start the good view, marked.
    QVERIFY(f.Find<QAction>(QStringLiteral("MenuItemGood"))->isChecked());
    QCOMPARE(f.State().GetViewTag(), 1);
    // Leave the good view first, so that every row changes something.
    f.Find<QAction>(tag == 0 ? QStringLiteral("MenuItemBad") : QStringLiteral("MenuItemMedium"))->trigger();

    // The "50/50" row arrives here from the bad view, the other two rows from the medium one, so
    // the chosen item is never the one already marked.
    f.Find<QAction>(item)->trigger();
    QCOMPARE(f.Find<QToolButton>(QStringLiteral("SpeedButtonView"))->text(), caption);
    QCOMPARE(f.State().GetViewTag(), tag);
    // The marks must exclude each other: the chosen entry is checked and both others are not.
    for (const QAction* other : menu->actions())
        QCOMPARE(other->isChecked(), other->objectName() == item);
    // The row icons' hints must be the short texts for the new view, so a switch that changed only
    // the button and the marks would fail here.
    for (int i = 0; i < cv::MeridianCount; ++i)
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Image%1").arg(i))->toolTip(), f.Db.GetShortText(i, tag));
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestCommands::viewButtonPopsUpTheMenuUnderTheHeader() {
    TWindowFixture f(SomeMoment);
    f.Main.move(30, 20);
    f.Main.show();
    // The frame's size is known for certain only once the window system has shown the window, and
    // the expected position below is reckoned from that frame.
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    const QRect frame = f.Main.frameGeometry();
    // 685 is the view button's left edge from headerButtons_data(). With the frame at (30, 20) the
    // menu belongs at x = 685 + 30 + 5 = 720 and y = 20 + 85 = 105.
    QCOMPARE(f.Main.ViewMenuPosition(), QPoint(685 + frame.left() + 5, frame.top() + 85));

    auto* menu = f.Find<QMenu>(QStringLiteral("PopupMenuView"));
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(f.Find<QToolButton>(QStringLiteral("SpeedButtonView")), Qt::LeftButton);
    QTRY_VERIFY(menu->isVisible());
    // Qt moves a menu that would leave the screen just far enough to the left to stay on it.
    const QPoint wanted = f.Main.ViewMenuPosition();
    const QRect screen = f.Main.screen()->availableGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 800 pixels wide,
    // starting at 0, a menu of 120 may begin at 799 + 1 - 120 = 680 at most, so a wanted 720
    // becomes 680.
    QCOMPARE(menu->pos(), QPoint(std::min(wanted.x(), screen.right() + 1 - menu->width()), wanted.y()));
    // An open popup takes the mouse and keyboard input, so it is closed before the window goes.
    menu->close();
}

void TestCommands::luckyPointsTwiceLeaveTheMarkers() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    QVERIFY(f.State().IsShowPoints());
    const QStringList before = Markers(f);
    // The points are computed here from the same two dates, apart from the window, so the number
    // of markers is held against the calculation and not against itself.
    const auto lucky = cv::ComputeLuckyPoints(cv::DayAngle(f.State().GetCurrentDate()),
                                              cv::DayAngle(f.State().GetBirthDate()));
    // With no points at all, the lists before, between and after would all be empty and the
    // comparisons below would prove nothing.
    QVERIFY(!lucky.empty());
    QCOMPARE(before.size(), static_cast<qsizetype>(lucky.size()));
    QAction* points = f.Find<QAction>(QStringLiteral("ActionPoints"));

    points->trigger();
    QVERIFY(!f.State().IsShowPoints());
    QCOMPARE(Markers(f), QStringList());
    points->trigger();
    QVERIFY(f.State().IsShowPoints());
    QCOMPARE(Markers(f), before);
}

void TestCommands::hintAboutCardioidsAndScreenSaver() {
    TWindowFixture f(SomeMoment, "[Chronovital]\nHint=1\n");
    f.Main.show();
    // Started with Hint=1 the window has opened no hint by itself, so the count of 1 below comes
    // from the command alone.
    QCOMPARE(f.HintOpened, 0);
    f.Find<QAction>(QStringLiteral("ActionHint"))->trigger();
    QCOMPARE(f.HintOpened, 1);

    // The about window is modal: it is the active modal window while it is open.
    const QWidget* modal = nullptr;
    // The timer has to be set before the trigger, which does not return while the modal window is
    // open. It fires in that window's own event loop, notes which window is modal and closes it.
    // Without it the test would hang.
    QTimer::singleShot(0, &f.About, [&] {
        modal = QApplication::activeModalWidget();
        f.About.reject();
    });
    f.Find<QAction>(QStringLiteral("ActionAbout"))->trigger();
    QCOMPARE(modal, &f.About);

    // The cardioids window is not.
    QVERIFY(!f.Cardioids.isVisible());
    f.Find<QAction>(QStringLiteral("ActionCardioids"))->trigger();
    QVERIFY(f.Cardioids.isVisible());
    QVERIFY(!f.Cardioids.isModal());
    // The command has returned with its window still open, and no modal window is left, which also
    // shows that the about window is gone.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

#ifndef _WIN32
    // Without XScreenSaver the command says how to run the saver all the same. (On Windows the
    // command is the system's installer, tested with the Windows parts.)
    f.Main.ScreenSaver().SetPlaces({});
    f.Find<QAction>(QStringLiteral("ActionScreensaver"))->trigger();
    // The sink counts from the start of the test, so this also requires that the hint, about and
    // cardioids commands sent no message.
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY(f.Sink.Messages.front().contains(QLatin1String("Chronovital.scr")));
#endif
}

void TestCommands::help_data() {
    QTest::addColumn<bool>("english");
    // Whether the page in the wanted language exists. The other language's page is there in either
    // case.
    QTest::addColumn<bool>("present");
    // What the opener answers. In the rows with a missing page it plays no part, as the opener
    // must not be called for a page at all.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("page");
    // The message up to the path: help() adds the page's path in the system's own notation. An
    // empty text means that no message may appear.
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("failsLater"); // the viewer starts, then finds nothing to show the page

    QTest::newRow("English page") << true << true << true << "Chronovital.en.html"
                                  << "" << false;
    QTest::newRow("Russian page") << false << true << true << "Chronovital.ru.html"
                                  << "" << false;
    QTest::newRow("English page missing") << true << false << true << "Chronovital.en.html"
                                          << "The help file was not found:\r\n"
                                          << false;
    QTest::newRow("Russian page missing") << false << false << true << "Chronovital.ru.html"
                                          << "Файл справки не найден:\r\n"
                                          << false;
    QTest::newRow("no viewer") << true << true << false << "Chronovital.en.html"
                               << "No program could be started to show the help file:\r\n"
                               << false;
    // xdg-open without a browser or a help viewer: it starts, and fails a moment later.
    QTest::newRow("no viewer found later") << true << true << true << "Chronovital.en.html"
                                           << "No program could be started to show the help file:\r\n"
                                           << true;
    QTest::newRow("no viewer found later, Russian")
        << false << true << true << "Chronovital.ru.html"
        << "Не удалось запустить программу для показа файла справки:\r\n"
        << true;
}

void TestCommands::help() {
    QFETCH(bool, english);
    QFETCH(bool, present);
    QFETCH(bool, opens);
    QFETCH(QString, page);
    QFETCH(QString, message);
    QFETCH(bool, failsLater);
    TWindowFixture f(SomeMoment);
    QTemporaryDir folder;
    // Both pages, or the other language's only: the command must not fall back to it.
    for (const QString& name : {QStringLiteral("Chronovital.en.html"), QStringLiteral("Chronovital.ru.html")}) {
        if (!present && name == page)
            continue;
        // An empty file will do, since the opener set below only notes the path and never reads
        // the page.
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    THelpCalls calls;
    calls.Result = opens;
    f.Main.Help().SetHelpFolder(folder.path());
    // A compiled help beside the program (Windows) is tried first: here it will not open, so the
    // pages are what the command falls back to.
    f.Main.Help().SetHelpOpener(
        [&calls, failsLater](const QString& path, const std::function<void()>& failed) {
            if (path.contains(QLatin1String(".chm::")))
                return false;
            // Noted only after the compiled help was turned down, so the list holds pages alone
            // and the same expectation fits with or without that first attempt.
            calls.Opened << path;
            // The callback runs from the event loop, after the opener has already reported
            // success. That is the order of events when a viewer starts and gives up a moment
            // later.
            if (failsLater)
                QTimer::singleShot(0, qApp, failed);
            return calls.Result;
        });
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    const QString path = folder.filePath(page);
    QCOMPARE(f.Main.Help().HelpPagePath(LanguageOf(english)), path);

    f.Find<QAction>(QStringLiteral("ActionHelp"))->trigger();
    QCOMPARE(calls.Opened, present ? QStringList{path} : QStringList());
    if (failsLater) {
        // No event loop has run since the command, so the late failure cannot have been reported
        // yet. The next line runs the loop until the message arrives.
        QVERIFY(f.Sink.Messages.isEmpty());
        QTRY_COMPARE(f.Sink.Messages.size(), 1);
    }
    // The whole list is compared, so a failure must be told exactly once and a page that opens
    // must bring no message.
    QCOMPARE(f.Sink.Messages, message.isEmpty() ? QStringList() : QStringList{message + QDir::toNativeSeparators(path)});
}

void TestCommands::helpSources_data() {
    // Apart from "F1" these are object names: of a button for "SpeedButton18", of a menu for the
    // other two. helpSources() picks the kind of input by them.
    QTest::addColumn<QString>("source");
    QTest::newRow("F1") << "F1";
    QTest::newRow("main menu") << "MenuHelp";
    QTest::newRow("header button") << "SpeedButton18";
    QTest::newRow("tray menu") << "PopupMenuChronovital";
}

void TestCommands::helpSources() {
    QFETCH(QString, source);
    TWindowFixture f(SomeMoment, "[Chronovital]\nHint=1\n");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Chronovital.en.html")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QStringList opened;
    f.Main.Help().SetHelpFolder(folder.path());
    f.Main.Help().SetHelpOpener([&opened](const QString& path, const std::function<void()>&) {
        if (path.contains(QLatin1String(".chm::")))
            return false;
        opened << path;
        return true;
    });
    f.Main.show();

    if (source == QLatin1String("F1")) {
        f.Main.activateWindow();
        // Qt passes a window's shortcut on only while that window is active, so the key must not
        // be sent before activation has taken place.
        QVERIFY(QTest::qWaitForWindowActive(&f.Main));
        QTest::keyClick(&f.Main, Qt::Key_F1);
    } else if (source == QLatin1String("SpeedButton18")) {
        QTest::mouseClick(f.Find<QToolButton>(source), Qt::LeftButton);
    } else {
        // The menu's first item is the help command.
        f.Find<QMenu>(source)->actions().front()->trigger();
    }
    // One path exactly: a source wired to the command twice would open the page twice and fail
    // here.
    QCOMPARE(opened, QStringList{folder.filePath(QStringLiteral("Chronovital.en.html"))});
}

// Supplies main() with a QApplication, which the widgets need. The generated code is included
// below because a class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestCommands)
#include "test_commands.moc"

// "Start at login" in the "Service" menu: its check mark is what the desktop will do, read anew
// each time the menu opens; ticking it writes the autostart entry that starts this program with
// --autostart, and a failure is told once with the mark left true to the system. Started that
// way, the program goes where minimizing would put it.

#include "WindowFixture.h"

#include "app/LoginStart.h"
#include "tests/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The moment only gives the fixture something to start from; no check below compares against it.
const cv::TDateTime SomeMoment = cv::EncodeDateTime(2024, 3, 15, 10, 20, 30);

// Emitting the menu's own signal runs the handlers connected to it without a popup on the screen,
// which would wait for input.
void OpenServiceMenu(TWindowFixture& f) { emit f.Main.Commands().MenuService->aboutToShow(); }

} // namespace

class TestLoginStart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionInBothLanguages();
    void markFollowsTheSystem();
    void tickingWritesTheEntry();
    void failureIsToldAndTheMarkStaysTrue_data();
    void failureIsToldAndTheMarkStaysTrue();
    void startedAtLogin_data();
    void startedAtLogin();

private:
    // This is valid only between init() and cleanup(), while Config points to a directory.
    QString Entry() const {
        return Config->filePath(QStringLiteral("autostart/") + QStringLiteral(LUMIVARA_APP_ID) +
                                QStringLiteral(".desktop"));
    }

    // A fresh directory for each run of a test; destroying the object deletes the directory with
    // the entries written into it.
    std::unique_ptr<QTemporaryDir> Config;
    QByteArray SavedConfigHome, SavedConfigDirs;
};

// QtTest calls this before each test function and each data row. Both variables are redirected
// before a window exists, so the tests neither read nor change the autostart entries of the person
// running them. The "no-system" directory is never created, so no system-wide entry can turn the
// mark on.
void TestLoginStart::init() {
    SavedConfigHome = qgetenv("XDG_CONFIG_HOME");
    SavedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    Config = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", Config->path().toUtf8());
    qputenv("XDG_CONFIG_DIRS", Config->filePath(QStringLiteral("no-system")).toUtf8());
}

// Runs after a failed test too, so the next one starts from the saved environment. A variable that
// was not set may come back empty, which the XDG rules treat the same way.
void TestLoginStart::cleanup() {
    qputenv("XDG_CONFIG_HOME", SavedConfigHome);
    qputenv("XDG_CONFIG_DIRS", SavedConfigDirs);
    Config.reset();
}

void TestLoginStart::captionInBothLanguages() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    const QAction* action = f.Main.Commands().ActionStartAtLogin;
    QVERIFY(action->isCheckable());
    QVERIFY(f.Main.Commands().MenuService->actions().contains(action));
    f.Settings.SetLanguage(cv::TLanguage::English);
    // The caption changes when the posted language-change event is delivered; without this line
    // the old text would still be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(action->text(), QStringLiteral("Start at &login"));
    f.Settings.SetLanguage(cv::TLanguage::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(action->text(), QStringLiteral("&Запускать при входе в систему"));
}

void TestLoginStart::markFollowsTheSystem() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    QAction* action = f.Main.Commands().ActionStartAtLogin;
    OpenServiceMenu(f);
    QVERIFY(!action->isChecked());

    // Changed behind the program's back (the desktop's settings): the next opening shows it.
    QCOMPARE(cv::platform::SetStartAtLogin(cv::TLoginStart::ProgramLoginItem(), true), std::string());
    // The mark is stale here on purpose: nothing watches the entry, and the check pins that the
    // update comes from opening the menu.
    QVERIFY(!action->isChecked());
    OpenServiceMenu(f);
    QVERIFY(action->isChecked());

    QVERIFY(QFile::remove(Entry()));
    OpenServiceMenu(f);
    QVERIFY(!action->isChecked());
}

void TestLoginStart::tickingWritesTheEntry() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    QAction* action = f.Main.Commands().ActionStartAtLogin;
    OpenServiceMenu(f);

    // trigger() on a checkable action flips the mark first and then reports the click, as a click
    // in the menu does.
    action->trigger();
    QVERIFY(action->isChecked());
    QFile entry(Entry());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    entry.close();
    // The newlines on both sides make this a match of the whole line, so nothing may stand between
    // the path and the flag or after it.
    QVERIFY2(text.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " --autostart\n"),
             text.constData());
    QVERIFY(f.Sink.Messages.isEmpty());

    action->trigger();
    QVERIFY(!action->isChecked());
    // Clearing the mark removes the entry; it does not leave a disabled one behind.
    QVERIFY(!QFileInfo::exists(Entry()));
}

void TestLoginStart::failureIsToldAndTheMarkStaysTrue_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << true
                             << QStringLiteral("Error!\r\nStart at login could not be changed:\r\nthe disk is full");
    QTest::newRow("Russian") << false
                             << QStringLiteral("Ошибка!\r\nНе удалось изменить запуск при входе в систему:\r\n"
                                               "the disk is full");
}

void TestLoginStart::failureIsToldAndTheMarkStaysTrue() {
    QFETCH(bool, english);
    QFETCH(QString, message);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    QList<bool> written;
    // Both halves of the system are replaced: the query keeps answering "off", and the write notes
    // what was asked and returns a reason. An empty reason would mean success.
    f.Main.LoginStart().SetSystem([] { return false; },
                                  [&written](bool enabled) {
                                      written << enabled;
                                      return std::string("the disk is full");
                                  });
    QAction* action = f.Main.Commands().ActionStartAtLogin;
    action->trigger();
    QCOMPARE(written, QList<bool>{true});
    QCOMPARE(f.Sink.Messages, QStringList{message});
    // The click had ticked the action; the mark is cleared again because the query still says
    // "off".
    QVERIFY(!action->isChecked());
}

void TestLoginStart::startedAtLogin_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("visible");
    const QByteArray minimizeOn = "[Chronovital]\r\nMinimize=1\r\nHint=1\r\n";
    const QByteArray minimizeOff = "[Chronovital]\r\nMinimize=0\r\nHint=1\r\n";
    QTest::newRow("Minimize on, tray: only the tray icon") << minimizeOn << true << false;
    QTest::newRow("Minimize on, no tray: minimized") << minimizeOn << false << true;
    QTest::newRow("Minimize off: minimized") << minimizeOff << true << true;
}

void TestLoginStart::startedAtLogin() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, tray);
    QFETCH(bool, visible);
    TWindowFixture f(SomeMoment, ini);
    // The tray answer has to be in place before ShowAtLogin(), which chooses between hiding and
    // minimizing by it.
    f.Main.Tray().SetTrayAvailability([tray] { return tray; });
    f.Main.ShowAtLogin();
    QCoreApplication::processEvents();
    // The second pass handles events that were posted while the first was running.
    QCoreApplication::processEvents();

    // The settings and the rows are loaded whether the window shows or not.
    QVERIFY(f.Main.IsShown());
    QCOMPARE(f.Settings.Minimize(), ini.contains("Minimize=1"));
    // Qt counts a minimized window as visible, so false here means hidden altogether, with the
    // tray icon left.
    QCOMPARE(f.Main.isVisible(), visible);
    if (visible)
        QVERIFY(f.Main.isMinimized());

    // "Show" in the tray menu brings it up as after any minimize.
    f.Find<QAction>(QStringLiteral("ActionShow"))->trigger();
    QVERIFY(f.Main.isVisible());
    QCOMPARE(f.Main.windowState(), Qt::WindowNoState);
}

QTEST_MAIN(TestLoginStart)
#include "test_login_start.moc"

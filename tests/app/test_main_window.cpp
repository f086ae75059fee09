// The main window's frame, life cycle and refresh cycle: layout, first and later starts, the
// settings file at show and close, language and caption, the hints that Recalculate sets, the
// periodic tip, the single refresh of the first showing and the repaint after a new zone colour.

#include "WindowFixture.h"

#include "app/TimeThread.h"
#include "canvas/qt/QtCanvas.h"
#include "platform/SystemLocale.h"
#include "platform/qt/TerminationSignal.h"
#include "settings/IniFile.h"
#include "tests/Language.h"
#include "tests/ShownToolTip.h"
#include "view/Layout.h"
#include "view/PointMarkers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <csignal>

using cv::EncodeDateTime;
using cv::TDateTime;

namespace {

// Many expectations below hang on this moment: the month label has to read Mar, and the zone
// colour test needs a meridian in the good, the 50/50 and the bad zone at 10:07 on this day with
// the default birth date. A new moment has to keep all of that true.
const TDateTime SomeMoment = EncodeDateTime(2024, 3, 15, 10, 7, 30);

// Puts the section header in front, so the text given here starts with keys of that section. A
// text may open another section further down, as the cases with [Cardioids] do.
QByteArray Ini(const char* chronovitalLines) { return QByteArray("[Chronovital]\n") + chronovitalLines; }

// A part of the window as the window system was last given it. QWidget::grab would paint the part
// afresh from the current state, so it cannot tell whether the part was ever asked to repaint.
QImage OnScreen(const QWidget& window, const QWidget& part) {
    // grabWindow takes its offsets from the window's own top left corner, while a nested part
    // knows its position only within its parent, hence the mapping up to the window.
    const QPoint at = part.mapTo(&window, QPoint(0, 0));
    // Reads pixels that have already been painted, so the caller has to let the event loop deliver
    // pending paint events first.
    return window.screen()->grabWindow(window.winId(), at.x(), at.y(), part.width(), part.height()).toImage();
}

// A pixel inside an indicator's zone bar, below its percent.
constexpr QPoint ZoneBarPixel{12, 36};

// A settings path below a file that stands where its folder should be: it can never be written.
QString UnwritableSettingsPath(const QTemporaryDir& dir) {
    // The returned path uses this plain file as if it were a folder. The file lives in the
    // temporary folder, so that folder has to outlast the use of the path.
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    // Opening for writing is what creates the file. If even that fails the path comes back empty,
    // which the callers check before they build a window on it.
    if (!blocker.open(QIODevice::WriteOnly))
        return {};
    return blocker.fileName() + QStringLiteral("/Chronovital.ini");
}

} // namespace

// Qt Test runs the private slots one after another and repeats a slot for each row of its data
// slot. The class has no fields: a test that needs a window builds its own fixture on the stack,
// so neither settings nor windows carry over from one test or row to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the rows by name: a data slot is the test's name with _data added. Renaming
    // one of the pair without the other leaves the test without its rows.
    void layout_data();
    void layout();
    void fixedSizeWithoutMaximize();
    void shortcuts_data();
    void shortcuts();
    void languageDefault_data();
    void languageDefault();
    void caption_data();
    void caption();
    void firstStartOpensTheHintOnce();
    void secondStartDoesNotOpenTheHint();
    void showTwiceDoesTheWorkOnce();
    void storedSettingsAreApplied();
    void badSettingsFallBackToDefaults();
    void windowsOffEveryScreenComeBack();
    void closeWritesEveryKey_data();
    void closeWritesEveryKey();
    void unshownCardioidsKeepTheirPlace_data();
    void unshownCardioidsKeepTheirPlace();
    void failedWriteNamesThePath();
    void terminationRequestClosesAndSaves();
    void terminationRequestLogsWhatNobodyCanAnswer();
    void birthDateFromTheSettingsShowsWhenTheDialogCloses();
    void languageSwitch_data();
    void languageSwitch();
    void hintsOfIndicatorsAndRowIcons_data();
    void hintsOfIndicatorsAndRowIcons();
    void slider_data();
    void slider();
    void periodicTip_data();
    void periodicTip();
    void firstShowRefreshesOnce_data();
    void firstShowRefreshesOnce();
    void zoneColourRepaintsTheIndicators_data();
    void zoneColourRepaintsTheIndicators();
};

void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // The rectangles are relative to each widget's parent, not to the window, which is why
    // PanelHeader, PanelTime and LabelCurrent can all start at 0,0.
    QTest::newRow("PanelHeader") << "PanelHeader" << QRect(0, 0, 805, 40);
    QTest::newRow("Shape1") << "Shape1" << QRect(5, 4, 245, 33);
    QTest::newRow("Shape2") << "Shape2" << QRect(260, 4, 180, 33);
    QTest::newRow("ImageDate") << "ImageDate" << QRect(10, 10, 16, 16);
    QTest::newRow("ImageTime") << "ImageTime" << QRect(265, 10, 16, 16);
    QTest::newRow("UpDownDay") << "UpDownDay" << QRect(60, 5, 20, 31);
    QTest::newRow("UpDownMonth") << "UpDownMonth" << QRect(140, 5, 20, 31);
    QTest::newRow("UpDownYear") << "UpDownYear" << QRect(225, 5, 20, 31);
    QTest::newRow("UpDownHour") << "UpDownHour" << QRect(315, 5, 20, 31);
    QTest::newRow("UpDownMinute") << "UpDownMinute" << QRect(375, 5, 20, 31);
    QTest::newRow("SpeedButton13") << "SpeedButton13" << QRect(445, 0, 60, 40);
    QTest::newRow("SpeedButtonStop") << "SpeedButtonStop" << QRect(505, 0, 60, 40);
    QTest::newRow("SpeedButtonAdvice") << "SpeedButtonAdvice" << QRect(565, 0, 60, 40);
    // The parts below the header tile the width without a gap: 740 for this panel, 55 for
    // PanelMeridians and 10 for BevelRights make the header's 805. The height of 510 under a
    // header of 40 makes 550.
    QTest::newRow("PanelMain") << "PanelMain" << QRect(0, 40, 740, 510);
    QTest::newRow("PanelTime") << "PanelTime" << QRect(0, 0, 740, 30);
    QTest::newRow("BevelLeft") << "BevelLeft" << QRect(0, 30, 10, 480);
    QTest::newRow("BevelRight") << "BevelRight" << QRect(730, 30, 10, 480);
    QTest::newRow("PanelPeriod") << "PanelPeriod" << QRect(10, 30, 720, 480);
    QTest::newRow("Image0") << "Image0" << QRect(5, 0, 16, 16);
    // Rows are 40 pixels high, so the last of the twelve starts at 11 * 40 = 440. Checking the
    // first and the last row fixes the step between them.
    QTest::newRow("Image11") << "Image11" << QRect(5, 440, 16, 16);
    QTest::newRow("PanelMeridians") << "PanelMeridians" << QRect(740, 40, 55, 510);
    QTest::newRow("LabelCurrent") << "LabelCurrent" << QRect(0, 0, 55, 30);
    QTest::newRow("PaintBox0") << "PaintBox0" << QRect(0, 30, 55, 40);
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(0, 70, 55, 40);
    // The indicators share the row step of 40 but start below the 30 pixel label: 30 + 11 * 40 =
    // 470, and 470 + 40 reaches the panel's full 510.
    QTest::newRow("PaintBox11") << "PaintBox11" << QRect(0, 470, 55, 40);
    QTest::newRow("BevelRights") << "BevelRights" << QRect(795, 40, 10, 510);
}

void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    // Looked up by object name, so a renamed widget fails here with its name in the message
    // instead of crashing at the geometry.
    const QWidget* widget = f.Find<QWidget>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
}

void TestMainWindow::fixedSizeWithoutMaximize() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    QCOMPARE(f.Main.centralWidget()->size(), QSize(805, 550));
    // The 550 pixels are the content alone; the menu bar comes on top of them, whatever height the
    // style gives it.
    QCOMPARE(f.Main.centralWidget()->y(), f.Main.menuBar()->height());
    // Equal minimum and maximum sizes are what make a Qt window unresizable, so comparing the two
    // is enough and needs no number.
    QCOMPARE(f.Main.minimumSize(), f.Main.maximumSize());
    QVERIFY(!(f.Main.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.Main.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The slider is a 20 x 20 button; the scale is (740 - 20) / 1440 pixels per minute.
    const auto* slider = f.Find<QToolButton>(QStringLiteral("SpeedButtonTime"));
    QCOMPARE(slider->size(), QSize(20, 20));
    QCOMPARE(cv::MinuteScale, 0.5f);
    // Derives the scale from the live widgets, so the constant and the layout cannot drift apart
    // unnoticed when one of the widths changes.
    QCOMPARE(cv::MinuteScale,
             static_cast<float>(f.Find<QWidget>(QStringLiteral("PanelTime"))->width() - slider->width()) /
                 cv::MinutesPerDay);
    QVERIFY(cv::RowTextHeight(*f.Find<QWidget>(QStringLiteral("PanelPeriod"))) > 3);
}

void TestMainWindow::shortcuts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("menu");

    QTest::newRow("Settings") << "ActionSettings" << QKeySequence(Qt::Key_F2) << "File";
    QTest::newRow("Exit") << "ActionExit" << QKeySequence(Qt::ALT | Qt::Key_F4) << "File";
    QTest::newRow("Now") << "ActionNow" << QKeySequence(Qt::Key_F4) << "Service";
    QTest::newRow("Stop") << "ActionStop" << QKeySequence(Qt::Key_F5) << "Service";
    QTest::newRow("Birth") << "ActionBirth" << QKeySequence(Qt::Key_F6) << "Service";
}

void TestMainWindow::shortcuts() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    QFETCH(QString, menu);
    TWindowFixture f(SomeMoment);
    auto* a = f.Find<QAction>(action);
    QVERIFY(a != nullptr);
    QCOMPARE(a->shortcut(), key);
    // Being in the window's own action list ties the shortcut to the window, not just to the menu
    // that shows the command.
    QVERIFY(f.Main.actions().contains(a));
    QMenu* owner = nullptr;
    // iconText is the text without its mnemonic mark, so a menu titled &File is found as File.
    for (QAction* item : f.Main.menuBar()->actions())
        if (item->iconText() == menu)
            owner = item->menu();
    // Stays null when no menu has the expected name, so it has to be checked before its actions
    // are read.
    QVERIFY(owner != nullptr);
    QVERIFY(owner->actions().contains(a));
}

void TestMainWindow::languageDefault_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("russian");
    QTest::newRow("Russian") << "Russian" << true;
    QTest::newRow("Belarusian") << "Belarusian" << true;
    QTest::newRow("Ukrainian") << "Ukrainian" << true;
    QTest::newRow("German") << "German" << false;
    QTest::newRow("English") << "English" << false;
    // The comparison is exact, including case, so the same word in lower case is not accepted.
    QTest::newRow("lower case is another name") << "russian" << false;
    QTest::newRow("unknown (empty)") << "" << false;
}

void TestMainWindow::languageDefault() {
    QFETCH(QString, language);
    QFETCH(bool, russian);
    // Each row checks the name lookup alone; the empty row goes on to build a window and check the
    // start itself.
    QCOMPARE(cv::platform::IsRussianLanguageName(language.toStdString()), russian);
    // This test runs in the C locale, which is not Russian: the first start is in English.
    if (language.isEmpty()) {
        // Checks the precondition first: on a Russian locale the expectation of an English start
        // would be wrong, and this line tells that apart from a real failure.
        QVERIFY(!cv::platform::IsRussianLocale());
        TWindowFixture f(SomeMoment);
        f.Main.show();
        QVERIFY(IsEnglish(f.Settings.Language()));
    }
}

void TestMainWindow::caption_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("caption");
    // The caption is the program's title, then a dash between blanks, then the name. With an empty
    // name the dash goes as well, so the title stands alone.
    QTest::newRow("English with a name") << true << "Anna" << "Lumivara - Anna";
    QTest::newRow("English without a name") << true << "" << "Lumivara";
    QTest::newRow("Russian with a name") << false << "Анна" << "Люмивара - Анна";
    QTest::newRow("Russian without a name") << false << "" << "Люмивара";
    // Together with the blanks in the next row this pins down that only an empty name drops the
    // separator. The name is neither trimmed nor interpreted.
    QTest::newRow("a name that is a dash") << true << "-" << "Lumivara - -";
    QTest::newRow("a name of blanks is not empty") << true << "  " << "Lumivara -   ";
    // The placeholder follows the language in the title; the stored name is what it was.
    QTest::newRow("English placeholder in Russian") << false << "Set in settings"
                                                    << "Люмивара - Установить в настройках";
    QTest::newRow("Russian placeholder in English") << true << "Установить в настройках"
                                                    << "Lumivara - Set in settings";
}

void TestMainWindow::caption() {
    QFETCH(bool, english);
    QFETCH(QString, names);
    QFETCH(QString, caption);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    // The start without a file shows the placeholder, so each row begins from a known caption that
    // the two setters then have to replace.
    QCOMPARE(f.Main.windowTitle(), QStringLiteral("Lumivara - Set in settings"));
    f.Settings.SetLanguage(LanguageOf(english));
    f.Settings.SetNames(names);
    // Compared right after the setters without running the event loop: the caption has to follow
    // at once, unlike the design texts, which wait for the language-change event.
    QCOMPARE(f.Main.windowTitle(), caption);
    // Translating the placeholder must stay a matter of display. If the translated text were
    // stored, the user's setting would change with the language.
    QCOMPARE(f.Settings.Names(), names);
}

void TestMainWindow::firstStartOpensTheHintOnce() {
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Main.activateWindow();
    // The hint depends on the window becoming active, not merely visible, so the test waits for
    // the activation before it expects anything.
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    // The hint opens from the event loop some time after the activation, so this polls instead of
    // comparing once.
    QTRY_COMPARE(f.HintOpened, 1);
    QVERIFY(f.Main.IsHintShown());

    // Defaults of a start without a settings file.
    QCOMPARE(f.Main.windowTitle(), QStringLiteral("Lumivara - Set in settings"));
    QVERIFY(f.State().IsShowPoints());
    QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(EncodeDateTime(2000, 1, 1)));
    // Centred, except that a window wider than this 800-pixel screen keeps its left edge, and so
    // its title bar, on it. The window frame is known only once the window is on screen, so a few
    // pixels of it may be off. The cardioids window goes to its right, which on this screen lies
    // off the screen and so comes back onto it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = f.Main.frameGeometry();
    // Half the frame is taken off the screen's centre. On a screen from 0 to 799 the centre is
    // 399, and a frame 805 wide would start at 399 - 402 = -3.
    const QPoint centred = screen.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // The larger value wins, so the -3 of that example becomes the screen's left edge, 0. The same
    // is done for the top.
    const QPoint expected(std::max(centred.x(), screen.x()), std::max(centred.y(), screen.y()));
    QVERIFY2((frame.topLeft() - expected).manhattanLength() <= 4, qPrintable(QStringLiteral(
        "%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(screen.intersects(QRect(f.Cardioids.pos(), f.Cardioids.frameGeometry().size())));

    // Activated again: no second hint.
    f.About.show();
    // The main window has to lose the activation first; asking an already active window to
    // activate would bring no new activation event, and the test would prove nothing.
    f.About.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.About));
    f.About.close();
    f.Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    // Gives a wrongly queued second hint the chance to open before the count is compared. Without
    // it the check would pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(f.HintOpened, 1);

    f.Main.close();
    cv::TIniFile saved;
    saved.LoadFromData(f.IniText());
    // The flag reaches the file only with the closing, and it is what keeps the hint from opening
    // at the next start.
    QCOMPARE(saved.ReadString(u"Chronovital", u"Hint", QString()), QStringLiteral("1"));
}

void TestMainWindow::secondStartDoesNotOpenTheHint() {
    TWindowFixture f(SomeMoment, Ini("Hint=1\n"));
    f.Main.show();
    f.Main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    // A hint that must not come cannot be waited for, so the pending events are run once and the
    // count is read afterwards.
    QCoreApplication::processEvents();
    QCOMPARE(f.HintOpened, 0);
    QVERIFY(f.Main.IsHintShown());
}

void TestMainWindow::showTwiceDoesTheWorkOnce() {
    // The last argument asks the fixture for the real clock, which the other tests leave out so
    // that their moment stands still.
    TWindowFixture f(SomeMoment, Ini("Names=From the file\n"), true);
    f.Main.show();
    QCOMPARE(f.Main.windowTitle(), QStringLiteral("Lumivara - From the file"));
    const cv::TTimeThread* thread = f.Main.GetTimeThread();
    QVERIFY(thread != nullptr);
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->priority(), QThread::HighestPriority);

    // A file changed meanwhile is not read again, and no second clock starts.
    QFile file(f.SettingsPath);
    // Opening for writing empties the file first, so afterwards it holds only the changed values.
    // It is closed before the window is shown again, so that the new content is really on disk.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Ini("Names=Changed\nPoints=0\n"));
    file.close();
    f.Main.hide();
    f.Main.show();
    QCOMPARE(f.Main.windowTitle(), QStringLiteral("Lumivara - From the file"));
    // The changed file says Points=0, so a second reading would show here as well as in the
    // caption.
    QVERIFY(f.State().IsShowPoints());
    // The same pointer as before means that the second showing neither replaced the thread nor
    // started another.
    QCOMPARE(f.Main.GetTimeThread(), thread);

    // Closing stops the clock and joins it.
    f.Main.close();
    // The thread object can still be asked, because closing hides the window and leaves it alive
    // in the fixture. A thread merely told to stop might still be running here; a joined one is
    // not.
    QVERIFY(thread->isFinished());
}

void TestMainWindow::storedSettingsAreApplied() {
    // A place where the whole window fits on the test's 800x600 screen: it is kept as it is.
    TWindowFixture f(SomeMoment, Ini("Left=0\nTop=10\nPoints=0\nTips=0\nPeriod=45\nEnglish=0\nGood=clBlue\n"
                                      "Names=Анна; \"А\", Б\nBirth=15.03.1990 06:30:00\nHint=1\n"
                                      "[Cardioids]\nLeft=300\nTop=40\n"));
    f.Main.show();
    QCOMPARE(f.Main.pos(), QPoint(0, 10));
    // The cardioids window gets its place although it is not shown yet, so it will open where the
    // user left it.
    QCOMPARE(f.Cardioids.pos(), QPoint(300, 40));
    QVERIFY(!f.State().IsShowPoints());
    QVERIFY(!f.Settings.Tips());
    QCOMPARE(f.Settings.Period(), 45);
    QVERIFY(!IsEnglish(f.Settings.Language()));
    // Colours keep blue in the high byte and red in the low one, so clBlue reads as 0xFF0000.
    QCOMPARE(f.Settings.Good(), cv::TColor{0xFF0000});
    // The quotes, the semicolon and the comma have to come through the file untouched, and the
    // Cyrillic letters with them.
    QCOMPARE(f.Main.windowTitle(), QStringLiteral("Люмивара - Анна; \"А\", Б"));
    QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(EncodeDateTime(1990, 3, 15, 6, 30)));
    QVERIFY(f.Main.IsHintShown());
    // The rows were loaded in Russian.
    QCOMPARE(f.Find<QLabel>(QStringLiteral("LabelMonth"))->text(), QStringLiteral("Мар"));
    const QString title = QString::fromStdString(f.State().GetMeridian(0).Title);
    QVERIFY(!title.isEmpty());
    // One Cyrillic letter is enough to show that the row came from the Russian texts, without
    // tying the test to the wording.
    QVERIFY(title.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))));
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestMainWindow::badSettingsFallBackToDefaults() {
    TWindowFixture f(SomeMoment, Ini("Left=left\nTop=$$\nPoints=true\nPeriod=often\nEnglish=yes\nGood=green\n"
                                      "Birth=yesterday\nHint=\n"));
    f.Main.show();
    // Flags do not fall back like the other values: whatever is present but not "1" reads as
    // false. So Points ends up off and the language Russian, although both defaults are the
    // opposite.
    QVERIFY(!f.State().IsShowPoints()); // "true" is not "1"
    QCOMPARE(f.Settings.Period(), 15);
    QVERIFY(!IsEnglish(f.Settings.Language())); // "yes" is not "1" either
    QCOMPARE(f.Settings.Good(), cv::TColor{0x008000});
    QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(EncodeDateTime(2000, 1, 1)));
    // A key that is there with an empty value counts as a hint not yet shown.
    QVERIFY(!f.Main.IsHintShown());
    QVERIFY(f.Main.IsShown());
    // The birth text that is no date is kept in the file, and the user is told so once.
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY2(f.Sink.Messages.front().contains(QStringLiteral("\"yesterday\"")), qPrintable(f.Sink.Messages.front()));
}

void TestMainWindow::windowsOffEveryScreenComeBack() {
    // Each coordinate misses the screen on a different side: 5000 to the right, -4000 above and
    // -3000 to the left.
    TWindowFixture f(SomeMoment, Ini("Left=5000\nTop=-4000\n[Cardioids]\nLeft=-3000\nTop=20\n"));
    f.Main.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Whole on the screen; the main window, wider than this 800-pixel screen, with its top-left
    // corner (the title bar) on it.
    QVERIFY(screen.contains(f.Main.frameGeometry().topLeft()));
    QVERIFY(screen.contains(QRect(f.Cardioids.pos(), f.Cardioids.frameGeometry().size())));
}

// The expected place is written as left,top in one text, and an empty text stands for no place in
// the file.
void TestMainWindow::unshownCardioidsKeepTheirPlace_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("cardioids");
    QTest::newRow("no place: none written") << QByteArray("Left=10\nTop=20\n") << QByteArray();
    QTest::newRow("a place: kept as it was")
        << QByteArray("Left=10\nTop=20\n[Cardioids]\nLeft=300\nTop=40\n") << QByteArray("300,40");
}

// A cardioids window that was never shown has no place the user chose: the next start looks for
// room beside the main window again, or finds the place the user chose before.
void TestMainWindow::unshownCardioidsKeepTheirPlace() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, cardioids);
    TWindowFixture f(SomeMoment, Ini(ini.constData()));
    f.Main.show();
    // Moves the hidden window from code. Neither row may find 500,60 in the file afterwards, as no
    // user put the window there.
    f.Cardioids.move(500, 60);
    f.Main.close();
    cv::TIniFile saved;
    saved.LoadFromData(f.IniText());
    // Asks whether the key exists before reading it, because a missing key and an empty value
    // would otherwise give the same text.
    const QByteArray place = saved.ValueExists(u"Cardioids", u"Left")
                                 ? (saved.ReadString(u"Cardioids", u"Left", {}) + QLatin1Char(',') +
                                    saved.ReadString(u"Cardioids", u"Top", {})).toUtf8()
                                 : QByteArray();
    QCOMPARE(place, cardioids);
}

void TestMainWindow::birthDateFromTheSettingsShowsWhenTheDialogCloses() {
    TWindowFixture f(SomeMoment, Ini("Hint=1\n"));
    f.Main.show();
    // The clock stands: no tick would bring the new date later.
    f.Find<QAction>(QStringLiteral("ActionStop"))->trigger();
    QVERIFY(!f.State().IsRunning());
    const TDateTime birth = EncodeDateTime(1975, 8, 9, 22, 15);
    // Computed before the date is changed, which is sound because the stopped clock keeps the
    // current date, and with it the first angle, where it is.
    const float expected = cv::Amplitude(0, cv::DayAngle(f.State().GetCurrentDate()), cv::DayAngle(birth));
    // Makes sure that the new date really changes the amplitude. Otherwise the comparison at the
    // end would pass with no recalculation at all.
    QVERIFY(f.State().GetMeridian(0).Amplitude != expected);

    QSignalSpy recalculated(&f.State(), &cv::TMainState::Recalculated);
    // Queued before the command is triggered, since the dialog holds the trigger call until it is
    // closed. The timer fires inside the dialog's own event loop, sets the date and closes it; set
    // up afterwards, it would never get its turn.
    QTimer::singleShot(0, &f.SettingsDialog, [&f, birth] {
        f.Settings.SetBirth(birth);
        f.SettingsDialog.close();
    });
    f.Find<QAction>(QStringLiteral("ActionSettings"))->trigger();
    // Exactly one: the change of the date and the closing of the dialog together must not
    // recalculate twice.
    QCOMPARE(recalculated.count(), 1);
    QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(birth));
    QCOMPARE(f.State().GetMeridian(0).Amplitude, expected);

    // Closed with the same date: nothing to recompute.
    QTimer::singleShot(0, &f.SettingsDialog, [&f] { f.SettingsDialog.close(); });
    f.Find<QAction>(QStringLiteral("ActionSettings"))->trigger();
    QCOMPARE(recalculated.count(), 1);
}

void TestMainWindow::closeWritesEveryKey_data() {
    QTest::addColumn<bool>("exitCommand");
    QTest::newRow("close box") << false;
    QTest::newRow("Exit command") << true;
}

void TestMainWindow::closeWritesEveryKey() {
    QFETCH(bool, exitCommand);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    // This name carries a comma, quotes and a semicolon, characters that a careless writer of the
    // file could cut or alter.
    f.Settings.SetNames(QStringLiteral("Anna, \"B\"; C"));
    f.Settings.SetPeriod(30);
    f.Settings.SetGood(0x123456);
    f.Settings.SetBirth(EncodeDateTime(1975, 8, 9, 22, 15));
    f.Settings.SetMinimize(false);
    f.Main.move(40, 50);
    // The window has to be shown before it is moved: the place of a cardioids window that never
    // appeared is not saved.
    f.Find<QAction>(QStringLiteral("ActionCardioids"))->trigger();
    f.Cardioids.move(500, 60);
    // The changes so far live in memory only. This shows that the file found below comes from the
    // closing and not from one of the setters.
    QVERIFY(f.IniText().isEmpty());
    if (exitCommand)
        f.Find<QAction>(QStringLiteral("ActionExit"))->trigger();
    else
        f.Main.close();
    QVERIFY(!f.Main.isVisible());

    cv::TIniFile saved;
    saved.LoadFromData(f.IniText());
    // The presence of each key is checked on its own, because ReadSettings fills a missing key
    // with its default, and the comparison below could not tell the two apart.
    const QList<std::pair<QString, QString>> keys{
        {"Chronovital", "Left"},   {"Chronovital", "Top"},     {"Chronovital", "Points"}, {"Cardioids", "Left"},
        {"Cardioids", "Top"},      {"Chronovital", "Minimize"}, {"Chronovital", "Tips"},   {"Chronovital", "Period"},
        {"Chronovital", "Colors"}, {"Chronovital", "Times"},   {"Chronovital", "English"}, {"Chronovital", "Good"},
        {"Chronovital", "Soso"},   {"Chronovital", "Bad"},     {"Chronovital", "Names"},  {"Chronovital", "Birth"},
        {"Chronovital", "Hint"}};
    for (const auto& [section, key] : keys)
        QVERIFY2(saved.ValueExists(section, key), qPrintable(section + QLatin1Char('/') + key));

    cv::TSettingsValues expected;
    expected.MainLeft = 40;
    expected.MainTop = 50;
    expected.Points = true;
    expected.CardioidsLeft = 500;
    expected.CardioidsTop = 60;
    // Tells a place read from the file apart from the mere lack of one, so it has to be true once
    // the window was shown and saved.
    expected.CardioidsSaved = true;
    expected.Minimize = false;
    expected.Tips = true;
    expected.Period = 30;
    expected.Colors = true;
    expected.Times = true;
    expected.Language = cv::TLanguage::English;
    expected.Good = 0x123456;
    expected.Soso = 0x00FFFF;
    expected.Bad = 0x0000FF;
    expected.Names = QStringLiteral("Anna, \"B\"; C");
    expected.Birth = EncodeDateTime(1975, 8, 9, 22, 15);
    // The test never waits for the window to become active, so the hint has not opened and is
    // stored as not shown.
    expected.Hint = false;
    // Reads the file back through the program's own reader, so writing and reading are checked
    // against each other in one comparison of all values.
    QCOMPARE(cv::ReadSettings(saved, cv::TSettingsDefaults{}), expected);
}

void TestMainWindow::failedWriteNamesThePath() {
    // Declared before the fixture and so destroyed after it: the folder is still there while the
    // window closes and tries to write.
    QTemporaryDir dir;
    const QString settingsPath = UnwritableSettingsPath(dir);
    QVERIFY(!settingsPath.isEmpty());
    const QString blocker = QFileInfo(settingsPath).path();
    TWindowFixture f(SomeMoment, {}, false, settingsPath);
    f.Main.show();
    // The close has to be accepted even though the write fails, otherwise the user could not leave
    // the program.
    QVERIFY(f.Main.close());
    QCOMPARE(f.Sink.Messages.size(), 1);
    // The message shows the path the way the platform writes it, so the expected text is converted
    // before the search.
    QVERIFY2(f.Sink.Messages.front().contains(QDir::toNativeSeparators(blocker)), qPrintable(f.Sink.Messages.front()));
}

void TestMainWindow::terminationRequestClosesAndSaves() {
    TWindowFixture f(SomeMoment);
    const auto* termination = f.Main.findChild<cv::platform::TTerminationSignal*>();
    QVERIFY(termination != nullptr);
    // Has to come before the signal is raised: with nobody listening, SIGTERM would by default end
    // the whole test process.
    if (!termination->IsListening())
        QSKIP("this platform gives no termination notice");
    f.Main.show();
    QVERIFY(f.IniText().isEmpty());
    std::raise(SIGTERM);
    // The signal is raised here, but the window closes from the event loop, so the test polls for
    // the result.
    QTRY_VERIFY(!f.Main.isVisible());
    cv::TIniFile saved;
    saved.LoadFromData(f.IniText());
    QVERIFY(saved.ValueExists(u"Chronovital", u"Birth"));
}

// The settings cannot be written and nobody is there to read why: the window closes at once, and
// the message goes to the log instead of a box that would hold the end up.
void TestMainWindow::terminationRequestLogsWhatNobodyCanAnswer() {
    QTemporaryDir dir;
    const QString settingsPath = UnwritableSettingsPath(dir);
    QVERIFY(!settingsPath.isEmpty());
    const QString blocker = QFileInfo(settingsPath).path();
    TWindowFixture f(SomeMoment, {}, false, settingsPath);
    if (!f.Main.findChild<cv::platform::TTerminationSignal*>()->IsListening())
        QSKIP("this platform gives no termination notice");
    f.Main.show();
    std::raise(SIGTERM);
    QTRY_VERIFY(f.Main.IsClosed());
    QVERIFY(!f.Main.isVisible());
    QCOMPARE(f.Sink.Messages, QStringList());
    // One entry in the log and none in the message list: the same failure that opens a message at
    // an ordinary close takes the other way here.
    QCOMPARE(f.Sink.Logged.size(), 1);
    QVERIFY2(f.Sink.Logged.front().contains(QDir::toNativeSeparators(blocker)),
             qPrintable(f.Sink.Logged.front()));
}

void TestMainWindow::languageSwitch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    // The texts are compared with their mnemonic marks, as a translation has its own letter to
    // underline.
    QTest::newRow("settings") << "ActionSettings" << "&Settings" << "&Настройки";
    QTest::newRow("exit") << "ActionExit" << "E&xit" << "В&ыход";
    QTest::newRow("now") << "ActionNow" << "&Now" << "&Сейчас";
    QTest::newRow("birth") << "ActionBirth" << "&Birth" << "&Рождение";
    QTest::newRow("stop/start, chosen in code") << "ActionStop" << "S&top" << "С&топ";
    QTest::newRow("current activity") << "LabelCurrent" << "Current activity" << "Текущая активность";
    QTest::newRow("month, chosen in code") << "LabelMonth" << "Mar" << "Мар";
    // Two menu titles are checked in one row, joined by a bar that the reading function below puts
    // in as well.
    QTest::newRow("menus") << "MainMenuChronovital" << "&File|&Service" << "&Файл|С&ервис";
    // The placeholder name follows the language in the title; the stored name stays as it was.
    QTest::newRow("caption") << "FormChronovital" << "Lumivara - Set in settings"
                             << "Люмивара - Установить в настройках";
}

void TestMainWindow::languageSwitch() {
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    // Reads the text by the kind of object behind the name. The menus and the window are
    // recognised by name first, then an action is tried, and what is left has to be a label.
    const auto text = [&f, &name]() -> QString {
        if (name == QLatin1String("MainMenuChronovital"))
            return f.Find<QMenu>(QStringLiteral("MenuFile"))->title() + QLatin1Char('|') +
                   f.Find<QMenu>(QStringLiteral("MenuService"))->title();
        if (name == f.Main.objectName())
            return f.Main.windowTitle();
        if (const auto* action = f.Find<QAction>(name))
            return action->text();
        return f.Find<QLabel>(name)->text();
    };
    QCOMPARE(text(), english);
    // The design texts follow at the language-change event, which the event loop delivers.
    f.Settings.SetLanguage(cv::TLanguage::Russian);
    QTRY_COMPARE(text(), russian);
    // Switching back shows that the English texts are set again, and that the change works in both
    // directions within one run.
    f.Settings.SetLanguage(cv::TLanguage::English);
    QTRY_COMPARE(text(), english);
}

void TestMainWindow::hintsOfIndicatorsAndRowIcons_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("viewTag");
    QTest::newRow("English, good view") << true << 1;
    QTest::newRow("English, bad view") << true << -1;
    QTest::newRow("Russian, 50/50 view") << false << 0;
}

void TestMainWindow::hintsOfIndicatorsAndRowIcons() {
    QFETCH(bool, english);
    QFETCH(int, viewTag);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    // Changing the language resets the view to good.
    QCOMPARE(f.State().GetViewTag(), 1);
    // The view is chosen by its tag: 1 for good, 0 for 50/50 and -1 for bad. It comes after the
    // language, since a language change would put it back to 1.
    f.State().MenuItemGoodClick(viewTag);
    QCOMPARE(f.State().GetViewTag(), viewTag);

    for (int i = 0; i < cv::MeridianCount; ++i) {
        const cv::TMeridian meridian = f.State().GetMeridian(i);
        QVERIFY(!meridian.Title.empty());
        // The expected tip is fetched with the percent the state holds at this moment, as the text
        // depends on it as well as on the meridian.
        const QString tip = f.Db.GetHintText(i, meridian.Percent);
        // Two empty texts would compare as equal, so a missing row in the database has to be
        // caught here.
        QVERIFY(!tip.isEmpty());
        // The title and the tip on two lines: Qt breaks lines at LF alone.
        QCOMPARE(ShownToolTip(f.Find<QWidget>(QStringLiteral("PaintBox%1").arg(i))->toolTip()),
                 QString::fromStdString(meridian.Title) + QStringLiteral("\n") + tip);
        // Unlike the indicator's tip, the row icon's text depends on the chosen view and not on
        // the percent.
        const QString shortText = f.Db.GetShortText(i, viewTag);
        QVERIFY(!shortText.isEmpty());
        QCOMPARE(f.Find<QLabel>(QStringLiteral("Image%1").arg(i))->toolTip(), shortText);
    }
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestMainWindow::slider_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("left");
    QTest::newRow("00:00") << 0 << 0;
    // Half a pixel per minute, cut off and not rounded: minute 1 gives 0.5 and so 0, minute 3
    // gives 1.5 and so 1, and 1439 gives 719.5 and so 719.
    QTest::newRow("00:01") << 1 << 0;
    QTest::newRow("00:03") << 3 << 1;
    QTest::newRow("12:01") << 721 << 360;
    QTest::newRow("23:59") << 1439 << 719;
}

void TestMainWindow::slider() {
    QFETCH(int, minute);
    QFETCH(int, left);
    // Splits the minute of the day, so 721 becomes 12:01. The 59 seconds must not count: rounded
    // up, 00:01:59 would become minute 2 and move the slider to 1 instead of 0.
    TWindowFixture f(EncodeDateTime(2024, 6, 1, minute / 60, minute % 60, 59));
    f.Main.show();
    f.State().ActionNowExecute();
    QCOMPARE(f.Find<QToolButton>(QStringLiteral("SpeedButtonTime"))->x(), left);
}

void TestMainWindow::periodicTip_data() {
    QTest::addColumn<bool>("tips");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ticked, minute 15, every 15") << true << 15 << 15 << true;
    QTest::newRow("cleared, minute 15, every 15") << false << 15 << 15 << false;
    QTest::newRow("ticked, minute 14, every 15") << true << 15 << 14 << false;
    QTest::newRow("ticked, minute 0, every 15") << true << 15 << 0 << true;
    // The minute has to be a multiple of the period within the hour. With 45 that means minutes 0
    // and 45, while minute 30 leaves a remainder and stays silent.
    QTest::newRow("ticked, minute 45, every 45") << true << 45 << 45 << true;
    QTest::newRow("ticked, minute 30, every 45") << true << 45 << 30 << false;
    QTest::newRow("ticked, minute 30, every 60") << true << 60 << 30 << false;
    QTest::newRow("cleared, minute 0, every 60") << false << 60 << 0 << false;
}

void TestMainWindow::periodicTip() {
    QFETCH(bool, tips);
    QFETCH(int, period);
    QFETCH(int, minute);
    QFETCH(bool, shown);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Settings.SetTips(tips);
    f.Settings.SetPeriod(period);
    // Starts counting after the settings are made, so the count belongs to the ticks below alone.
    QSignalSpy spy(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);

    f.FakeNow = EncodeDateTime(2024, 3, 15, 17, minute, 0);
    // The tick is given by hand, as the clock thread does not run here, and it reads the moment
    // just put into the fixture.
    f.State().TimeTick();
    QCOMPARE(spy.count(), shown ? 1 : 0);
    // The other seconds of that minute only refresh the header.
    f.FakeNow = EncodeDateTime(2024, 3, 15, 17, minute, 1);
    // Were the minute alone tested, the tip would come again with each second of it; the unchanged
    // count shows that it is tied to the first one.
    f.State().TimeTick();
    QCOMPARE(spy.count(), shown ? 1 : 0);
}

void TestMainWindow::firstShowRefreshesOnce_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("english");
    QTest::newRow("no settings file") << QByteArray() << true;
    QTest::newRow("English file") << Ini("English=1\n") << true;
    QTest::newRow("Russian file") << Ini("English=0\n") << false;
}

void TestMainWindow::firstShowRefreshesOnce() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, english);
    // 15:21, well away from the left edge where a slider or a marker placed too early would sit.
    const TDateTime now = EncodeDateTime(2024, 3, 15, 15, 21, 30);
    TWindowFixture f(now, ini);
    // Connected before the first showing, as the single refresh happens inside show and would be
    // missed afterwards.
    QSignalSpy refreshes(&f.State(), &cv::TMainState::Recalculated);
    f.Main.show();
    QCOMPARE(refreshes.count(), 1);

    // That refresh already had the file's language.
    QCOMPARE(IsEnglish(f.Settings.Language()), english);
    std::array<cv::TMeridian, cv::MeridianCount> rows{};
    // Reads the rows a second time, straight from the database in the expected language, as a
    // reference for the titles the state has loaded.
    f.Db.ReadMeridians(rows, LanguageOf(english));
    for (int i = 0; i < cv::MeridianCount; ++i)
        QCOMPARE(f.State().GetMeridian(i).Title, rows[static_cast<std::size_t>(i)].Title);

    // (15 * 60 + 21) / 2 pixels, truncated.
    QCOMPARE(f.Find<QToolButton>(QStringLiteral("SpeedButtonTime"))->x(), 460);

    // One marker per lucky point of the day, its pin centred on the point's minute.
    const auto* panel = f.Find<QWidget>(QStringLiteral("PanelPeriod"));
    QStringList expected;
    // The expected markers are worked out from the day and the birth date alone, each noted as its
    // meridian's index and its time.
    for (const cv::TLuckyPoint& point :
         cv::ComputeLuckyPoints(cv::DayAngle(now), cv::DayAngle(f.State().GetBirthDate())))
        expected << QStringLiteral("%1 %2").arg(point.Dominate).arg(
                        QString::fromStdString(cv::MinuteText(point.Minute)));
    // With no lucky point on this day, two empty lists would match and the checks on the markers
    // would never run.
    QVERIFY(!expected.isEmpty());
    QStringList markers;
    // Markers are direct children of the panel, so the search does not go deeper into other
    // widgets.
    for (const cv::TPoints* marker : panel->findChildren<cv::TPoints*>(Qt::FindDirectChildrenOnly)) {
        markers << QStringLiteral("%1 %2").arg(marker->IDominate).arg(marker->STime);
        const QTime time = QTime::fromString(marker->STime, QStringLiteral("HH:mm"));
        QVERIFY(time.isValid());
        const int minute = time.hour() * 60 + time.minute();
        // Half a pixel per minute: the centre lies within half a pixel of minute / 2.
        QVERIFY2(qAbs(2 * (marker->x() + cv::HalfSlider) - minute) <= 1,
                 qPrintable(QStringLiteral("%1 at x %2").arg(marker->STime).arg(marker->x())));
        // In its dominant meridian's row, over the bars: 40 / 1.6 pixels down.
        QCOMPARE(marker->y(), marker->IDominate * cv::RowHeight + 25);
    }
    // The order in which the panel holds its children need not be that of the computed points, so
    // both lists are sorted before they are compared.
    markers.sort();
    expected.sort();
    QCOMPARE(markers, expected);
}

void TestMainWindow::zoneColourRepaintsTheIndicators_data() {
    QTest::addColumn<int>("zone");
    // The zone goes through the table as a plain number and is turned back into the enumeration
    // where it is needed.
    QTest::newRow("good") << int(cv::TZone::Good);
    QTest::newRow("50/50") << int(cv::TZone::SoSo);
    QTest::newRow("bad") << int(cv::TZone::Bad);
}

void TestMainWindow::zoneColourRepaintsTheIndicators() {
    QFETCH(int, zone);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    // The pixels are read from the screen, so the window has to be really on it before the first
    // look.
    QVERIFY(QTest::qWaitForWindowExposed(&f.Main));
    // Stopped, no refresh comes along to repaint the column: only the colour change itself can.
    f.Find<QAction>(QStringLiteral("ActionStop"))->trigger();
    QVERIFY(!f.State().IsRunning());

    int meridian = -1;
    // Takes the first meridian whose percent lies in the wanted zone; the loop ends as soon as one
    // is found.
    for (int i = 0; i < cv::MeridianCount && meridian < 0; ++i)
        if (int(cv::ZoneOf(f.State().GetMeridian(i).Percent)) == zone)
            meridian = i;
    QVERIFY2(meridian >= 0, "no meridian in that zone at this moment");
    const auto* box = f.Find<QWidget>(QStringLiteral("PaintBox%1").arg(meridian));
    // Asks the settings anew at each call, so the same function gives the old colour before the
    // change and the new one after it.
    const auto zoneColour = [&f, zone] {
        switch (cv::TZone(zone)) {
        case cv::TZone::Good:
            return f.Settings.Good();
        case cv::TZone::SoSo:
            return f.Settings.Soso();
        case cv::TZone::Bad:
            break;
        }
        return f.Settings.Bad();
    };
    QCoreApplication::processEvents();
    // Fixes the starting point: the pixel really lies in the zone bar and shows the old colour, so
    // a later match can only come from a repaint.
    QCOMPARE(OnScreen(f.Main, *box).pixelColor(ZoneBarPixel), cv::ToQColor(zoneColour()));

    const cv::TColor chosen = cv::RGBColor(0x12, 0x34, 0x56);
    // Counts from here on, to show at the end that the new colour came with a plain repaint and
    // not through a recalculation.
    QSignalSpy refreshes(&f.State(), &cv::TMainState::Recalculated);
    switch (cv::TZone(zone)) {
    case cv::TZone::Good:
        f.Settings.SetGood(chosen);
        break;
    case cv::TZone::SoSo:
        f.Settings.SetSoso(chosen);
        break;
    case cv::TZone::Bad:
        f.Settings.SetBad(chosen);
        break;
    }
    QCOMPARE(zoneColour(), chosen);
    // A repaint is only requested by the change and carried out by the event loop, so the pending
    // events have to run before the screen is read again.
    QCoreApplication::processEvents();
    QCOMPARE(OnScreen(f.Main, *box).pixelColor(ZoneBarPixel), QColor(0x12, 0x34, 0x56));
    QCOMPARE(refreshes.count(), 0);
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT stands in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

// The tray icon: the good-periods text, the balloon with and without a tray, the tooltip and
// menu, and hiding the minimized window to the tray.

#include "WindowFixture.h"

#include "app/TrayBalloon.h"
#include "tests/Language.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtTest>

using cv::EncodeDateTime;
using cv::TDateTime;
using Percents = QList<int>;

namespace {

// A fixed moment for the fixtures, so that the meridians' percents do not depend on the day the
// tests are run. It lies at 10:20:30, before the 10:47 to which showRestoresTheWindow turns the
// clock.
const TDateTime SomeMoment = EncodeDateTime(2024, 3, 15, 10, 20, 30);

// Twelve meridians whose tips are "tip 0" .. "tip 11", with the given percents.
std::array<cv::TMeridian, cv::MeridianCount> WithPercents(const Percents& percents) {
    std::array<cv::TMeridian, cv::MeridianCount> meridians{};
    for (int i = 0; i < cv::MeridianCount; ++i) {
        meridians[static_cast<std::size_t>(i)].Hint = "tip " + std::to_string(i);
        // QList::value gives 0 for an index past the end instead of asserting, so a list shorter
        // than twelve leaves the remaining meridians at 0 percent, outside the good zone.
        meridians[static_cast<std::size_t>(i)].Percent = percents.value(i);
    }
    return meridians;
}

// GoodPeriodsText separates its lines with CR LF, while the balloon holds them with a bare LF. The
// expected text goes through here before the two are compared.
QString Lines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// A click on the tray icon as the icon reports it.
void Click(const TWindowFixture& f, QSystemTrayIcon::ActivationReason reason = QSystemTrayIcon::Trigger) {
    // Emitting the icon's own signal takes the same path as a real click, with no tray needed. The
    // callers read their spies straight after this call, so the answer must come within the emit
    // and not from a later event.
    emit f.Find<QSystemTrayIcon>(QStringLiteral("TrayIconChronovital"))->activated(reason);
}

} // namespace

// Qt Test pairs the slots by name alone: it runs minimize_data first to fill the table and then
// minimize once for each row. Renaming one of a pair without the other leaves the test without its
// rows.
class TestTray : public QObject {
    Q_OBJECT

private slots:
    void goodPeriodsText_data();
    void goodPeriodsText();
    void balloonWithoutATray_data();
    void balloonWithoutATray();
    void balloonWithATrayIsTheTrays();
    void onlyALeftClickShowsTheTip_data();
    void onlyALeftClickShowsTheTip();
    void iconTooltipAndMenu_data();
    void iconTooltipAndMenu();
    void minimize_data();
    void minimize();
    void showRestoresTheWindow();
};

void TestTray::goodPeriodsText_data() {
    QTest::addColumn<Percents>("percents");
    QTest::addColumn<QString>("text");

    // 29 and 71 miss the zone by one on either side and the other values lie further out, so no
    // tip is collected and the fallback word is returned instead of an empty text.
    QTest::newRow("none in the good zone") << Percents{0, 9, 10, 29, 71, 90, 91, 100, 5, 95, 20, 80} << "Not";
    // The zone runs from 30 to 70 inclusive. Of 29, 30, 71 and 70 just the second and the fourth
    // are in it, which gives the tips of indices 1 and 3.
    QTest::newRow("the zone's edges are in it") << Percents{29, 30, 71, 70, 0, 0, 0, 0, 0, 0, 0, 0}
                                                << "tip 1\r\ntip 3";
    QTest::newRow("index order, no break after the last")
        << Percents{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0} << "tip 10";
    QTest::newRow("first and last") << Percents{45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55} << "tip 0\r\ntip 11";
    QTest::newRow("all twelve") << Percents{30, 31, 40, 50, 60, 69, 70, 35, 45, 55, 65, 30}
                                << "tip 0\r\ntip 1\r\ntip 2\r\ntip 3\r\ntip 4\r\ntip 5\r\ntip 6\r\ntip 7\r\n"
                                   "tip 8\r\ntip 9\r\ntip 10\r\ntip 11";
}

void TestTray::goodPeriodsText() {
    QFETCH(Percents, percents);
    QFETCH(QString, text);
    QCOMPARE(cv::TTrayIcon::GoodPeriodsText(WithPercents(percents)), text);
}

void TestTray::balloonWithoutATray_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << true << "Successful periods";
    QTest::newRow("Russian") << false << "Удачные периоды";
}

void TestTray::balloonWithoutATray() {
    QFETCH(bool, english);
    QFETCH(QString, title);
    TWindowFixture f(SomeMoment);
    // The test puts its own answer in place of the desktop's, so the path without a tray is taken
    // even on a machine that has one. It has to be set before the click that asks for the tip.
    f.Main.Tray().SetTrayAvailability([] { return false; });
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    QSignalSpy shown(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);

    Click(f);
    const QString text = cv::TTrayIcon::GoodPeriodsText(f.State().Shown().Meridians);
    QCOMPARE(shown.count(), 1);
    // The first front() is the first emission the spy recorded, the second is that emission's
    // first argument, the tip's text with its CR LF line ends.
    QCOMPARE(shown.front().front().toString(), text);

    const cv::TTrayBalloon* balloon = f.Main.Tray().GetBalloon();
    QVERIFY(balloon != nullptr);
    QVERIFY(balloon->isVisible());
    QCOMPARE(balloon->Title(), title);
    QCOMPARE(balloon->Text(), Lines(text));
    // The balloon must come up without taking the focus, or a tip would interrupt whatever the
    // user is typing.
    QVERIFY(!balloon->isActiveWindow());
    const auto* timeout = balloon->findChild<QTimer*>(QStringLiteral("BalloonTimeout"));
    QVERIFY(timeout != nullptr);
    QVERIFY(timeout->isActive());
    // In milliseconds: ten seconds from the moment the balloon is shown.
    QCOMPARE(timeout->interval(), 10000);
    // Its corner of the screen, clear of the main window's place.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(balloon->frameGeometry()));
    QVERIFY(balloon->frameGeometry().right() > screen.center().x());
    QVERIFY(balloon->frameGeometry().bottom() > screen.center().y());

    // A click closes it, and the next tip brings it back with the texts of the moment.
    QTest::mouseClick(const_cast<cv::TTrayBalloon*>(balloon), Qt::LeftButton);
    // The same pointer is used again after this click, so the click must hide the balloon and not
    // delete it. The next tip has to reuse that object.
    QVERIFY(!balloon->isVisible());
    Click(f);
    QVERIFY(balloon->isVisible());
    QCOMPARE(shown.count(), 2);
}

void TestTray::balloonWithATrayIsTheTrays() {
    TWindowFixture f(SomeMoment);
    f.Main.Tray().SetTrayAvailability([] { return true; });
    f.Main.show();
    QSignalSpy shown(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);
    Click(f);
    QCOMPARE(shown.count(), 1);
    // The signal carries the same text whether or not there is a tray, so a listener need not know
    // which kind of balloon was shown.
    QCOMPARE(shown.front().front().toString(), cv::TTrayIcon::GoodPeriodsText(f.State().Shown().Meridians));
    // The tray shows it; no window of our own comes up.
    QCOMPARE(f.Main.Tray().GetBalloon(), nullptr);
}

void TestTray::onlyALeftClickShowsTheTip_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("tips");
    QTest::newRow("left button") << int(QSystemTrayIcon::Trigger) << 1;
    // Qt opens the icon's context menu by itself for this reason, so the click handler has to
    // leave it alone.
    QTest::newRow("right button, the menu") << int(QSystemTrayIcon::Context) << 0;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0;
    QTest::newRow("middle button") << int(QSystemTrayIcon::MiddleClick) << 0;
}

void TestTray::onlyALeftClickShowsTheTip() {
    QFETCH(int, reason);
    QFETCH(int, tips);
    TWindowFixture f(SomeMoment);
    f.Main.Tray().SetTrayAvailability([] { return true; });
    f.Main.show();
    QSignalSpy shown(&f.Main.Tray(), &cv::TTrayIcon::GoodPeriodsShown);
    QSignalSpy clicks(&f.Main.Tray(), &cv::TTrayIcon::TrayIconChronovitalClick);
    Click(f, QSystemTrayIcon::ActivationReason(reason));
    // The click signal is held to the same count as the tip: it goes out for the left button and
    // not for the other activations.
    QCOMPARE(clicks.count(), tips);
    QCOMPARE(shown.count(), tips);
}

void TestTray::iconTooltipAndMenu_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("English") << true << "Lumivara\nLMB- good periods\nRMB- menu"
                             << QStringList{"&Help", "-", "&Show", "-", "E&xit"};
    QTest::newRow("Russian") << false << "Люмивара\nЛКМ- удачные периоды\nПКМ- меню"
                             << QStringList{"&Справка", "-", "&Показать", "-", "В&ыход"};
}

void TestTray::iconTooltipAndMenu() {
    QFETCH(bool, english);
    QFETCH(QString, tooltip);
    QFETCH(QStringList, items);
    TWindowFixture f(SomeMoment);
    f.Main.show();
    f.Settings.SetLanguage(LanguageOf(english));
    // The language change may still be waiting in the queue as posted events. Delivering just that
    // kind here lets the captions and the tooltip be rewritten before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    const auto* icon = f.Find<QSystemTrayIcon>(QStringLiteral("TrayIconChronovital"));
    QVERIFY(icon != nullptr);
    QVERIFY(!icon->icon().isNull());
    QCOMPARE(icon->toolTip(), tooltip);
    // replace() changes the string it is called on, so a copy is converted. TrayHint keeps CR LF
    // line ends where the icon's own tooltip has bare LF ones.
    QCOMPARE(f.Main.Tray().TrayHint(), QString(tooltip).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));

    const QMenu* menu = icon->contextMenu();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("PopupMenuChronovital"));
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QVERIFY(item->isSeparator() || !item->icon().isNull());
    }
    QCOMPARE(captions, items);
    // Separators count as actions too, so Help is 0, Show is 2 and Exit is 4. The pointers are
    // compared, not the captions: the menu must hold the very actions that are found by name.
    QCOMPARE(menu->actions().at(2), f.Find<QAction>(QStringLiteral("ActionShow")));
    QCOMPARE(menu->actions().at(4), f.Find<QAction>(QStringLiteral("ActionExit")));
}

void TestTray::minimize_data() {
    QTest::addColumn<bool>("minimizeSetting");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<bool>("hidden");
    // The window is hidden only when the setting and a tray come together. Hidden without a tray,
    // it would have no icon left to bring it back.
    QTest::newRow("setting on, tray") << true << true << true;
    QTest::newRow("setting off, tray") << false << true << false;
    QTest::newRow("setting on, no tray") << true << false << false;
    QTest::newRow("setting off, no tray") << false << false << false;
}

void TestTray::minimize() {
    QFETCH(bool, minimizeSetting);
    QFETCH(bool, tray);
    QFETCH(bool, hidden);
    TWindowFixture f(SomeMoment);
    f.Main.Tray().SetTrayAvailability([tray] { return tray; });
    f.Main.show();
    f.Settings.SetMinimize(minimizeSetting);

    f.Main.showMinimized();
    QCoreApplication::processEvents();
    // A second pass, so that work queued while the first one handled the change of state gets its
    // turn as well.
    QCoreApplication::processEvents();
    // Qt counts a minimized window as visible, so isVisible() tells a window hidden to the tray
    // from one that is merely minimized. The minimized state itself is expected in both cases.
    QCOMPARE(f.Main.isVisible(), !hidden);
    QVERIFY(f.Main.isMinimized());
}

void TestTray::showRestoresTheWindow() {
    TWindowFixture f(SomeMoment);
    f.Main.Tray().SetTrayAvailability([] { return true; });
    f.Main.show();
    f.Main.showMinimized();
    // The hiding follows the change of state through the event loop, so the test waits for it
    // instead of checking at once.
    QTRY_VERIFY(!f.Main.isVisible());

    // The minute clock keeps the picture going behind the tray icon.
    const TDateTime later = EncodeDateTime(2024, 3, 15, 10, 47, 0);
    // The clock is turned before Look is called, since Look has to find the new minute. Calling it
    // by hand spares the test a wait for a real minute to pass.
    f.FakeNow = later;
    f.Program.Minutes.Look();

    f.Find<QAction>(QStringLiteral("ActionShow"))->trigger();
    QVERIFY(f.Main.isVisible());
    QVERIFY(!f.Main.isMinimized());
    // Stricter than not being minimized: the window must not come back maximized or full screen
    // either.
    QCOMPARE(f.Main.windowState(), Qt::WindowNoState);
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(later));
    QCOMPARE(f.Find<QLabel>(QStringLiteral("LabelMinute"))->text(), QStringLiteral("47"));
    QVERIFY(f.State().IsRunning());
}

QTEST_MAIN(TestTray)
#include "test_tray.moc"

// The main window without a mouse: the keys of the focus panels, the way Tab goes, the tips shown
// by a key, the view choice in the menu, and what screen readers are told of the painted parts.

#include "WindowFixture.h"
#include "tests/ShownToolTip.h"

#include "view/FocusPanel.h"
#include "view/Indicators.h"
#include "view/Keyboard.h"
#include "view/PeriodsPanel.h"
#include "view/PointMarkers.h"
#include "view/TimeRuler.h"
#include "view/UpDown.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <optional>
#include <set>

using cv::EncodeDateTime;
using cv::TDateTime;

// Lets the optional travel through a QtTest data column and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(std::optional<cv::TTimeKey>)

namespace {

// The 30 seconds are there on purpose: a step by key must keep them, so the expected moments below
// end in :30 as well.
const TDateTime Noon = EncodeDateTime(2024, 5, 10, 12, 0, 30);

// A widget gets the keyboard focus only in an active window, so the helper waits for that first.
// The Tab reason makes the focus arrive as it would from the keyboard.
void ShowAndFocus(TWindowFixture& f, QWidget* panel) {
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    panel->setFocus(Qt::TabFocusReason);
    QVERIFY(panel->hasFocus());
}

// Finds the mark by its object name and gives null when the panel has none.
QWidget* FocusMark(const QWidget* panel) {
    return panel->findChild<QWidget*>(QStringLiteral("FocusMark"));
}

// Asks through the accessibility interface, the way a screen reader does, and not through the
// widget's own properties.
QString Name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}
QString Description(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Description);
}

} // namespace

// The tests come in three groups. The first sends keys to the panels and checks the shown moment,
// the focus mark and the tips. The second walks the focus through the window with Tab and looks at
// the menu. The last reads the accessibility tree and compares it with the state the pictures are
// painted from.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Like the other _data slots, this one is tied to its test by name and fills the rows the test
    // runs through.
    void timeKeys_data();
    void timeKeys();
    void keysStepTheShownTime_data();
    void keysStepTheShownTime();
    void homeIsNow();
    void upAndDownMoveTheFocusMark();
    void tipKeysShowTheCurrentItemsTip();
    void tabReachesEveryControl();
    void viewChoiceInTheMenu();
    void indicatorsForScreenReaders();
    void rowsMarkersAndRulerForScreenReaders();
    void namesFollowTheLanguage();
};

// The expected value holds a flag for "go to the present" and a step in minutes. An empty optional
// means that the key has nothing to do with time and is left to others.
void TestKeyboard::timeKeys_data() {
    using K = std::optional<cv::TTimeKey>;
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<K>("expected");
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << K(cv::TTimeKey{false, 1});
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << K(cv::TTimeKey{false, -1});
    // Shift makes the step of an arrow key ten times as long, 10 minutes for 1, in the same
    // direction.
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                                 << K(cv::TTimeKey{false, 10});
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << K(cv::TTimeKey{false, -10});
    // Qt marks keys of the number pad with a modifier of their own. It must be ignored, or the
    // arrows there would count as keys with an unknown modifier.
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier)
                                  << K(cv::TTimeKey{false, 1});
    // Page Up goes forward in time by an hour and Page Down goes back, so up means later, as on
    // the header's arrows.
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << K(cv::TTimeKey{false, 60});
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << int(Qt::NoModifier) << K(cv::TTimeKey{false, -60});
    // With the flag set, the step is 0: Home goes to the present and doesn't move by an amount.
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier) << K(cv::TTimeKey{true, 0});
    // Shift belongs to the arrow keys only. With a page key it gives no step at all, not even the
    // plain hour.
    QTest::newRow("Shift+PageUp steps nothing") << int(Qt::Key_PageUp) << int(Qt::ShiftModifier) << K();
    QTest::newRow("Ctrl+Right steps nothing") << int(Qt::Key_Right) << int(Qt::ControlModifier) << K();
    QTest::newRow("Alt+Left is the desktop's") << int(Qt::Key_Left) << int(Qt::AltModifier) << K();
    QTest::newRow("Up chooses a row, no time") << int(Qt::Key_Up) << int(Qt::NoModifier) << K();
}

void TestKeyboard::timeKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(std::optional<cv::TTimeKey>, expected);
    QCOMPARE(cv::TimeKeyOf(key, Qt::KeyboardModifiers(modifiers)), expected);
}

// The rows cover all three focus panels, since each must pass its keys on to the shown time. They
// start at 12:00:30, so Shift+Left, ten minutes back, gives 11:50:30.
void TestKeyboard::keysStepTheShownTime_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<TDateTime>("expected");
    QTest::newRow("periods panel, Right") << "PanelPeriod" << int(Qt::Key_Right) << int(Qt::NoModifier)
                                          << EncodeDateTime(2024, 5, 10, 12, 1, 30);
    QTest::newRow("indicators, Shift+Left") << "PanelMeridians" << int(Qt::Key_Left) << int(Qt::ShiftModifier)
                                            << EncodeDateTime(2024, 5, 10, 11, 50, 30);
    QTest::newRow("ruler, PageUp") << "PanelTime" << int(Qt::Key_PageUp) << int(Qt::NoModifier)
                                   << EncodeDateTime(2024, 5, 10, 13, 0, 30);
    QTest::newRow("periods panel, PageDown") << "PanelPeriod" << int(Qt::Key_PageDown) << int(Qt::NoModifier)
                                             << EncodeDateTime(2024, 5, 10, 11, 0, 30);
}

void TestKeyboard::keysStepTheShownTime() {
    QFETCH(QString, panel);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(TDateTime, expected);
    TWindowFixture f(Noon);
    auto* widget = f.Find<cv::TFocusPanel>(panel);
    QVERIFY(widget != nullptr);
    ShowAndFocus(f, widget);
    // Starts the clock at the faked present, so that the check after the key can show that the key
    // stopped it.
    f.Main.Commands().ActionNow->trigger();
    QVERIFY(f.State().IsRunning());

    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(expected));
    // A step with a key stops the clock as the arrows do, and the pictures follow.
    QVERIFY(!f.State().IsRunning());
    // This is the action's raw text with the menu letter's ampersand, not the caption on the
    // header button.
    QCOMPARE(f.Main.Commands().ActionStop->text(), QStringLiteral("S&tart"));
    const int minute = cv::MinuteOfTheDay(expected);
    // One meridian is enough to show that the pictures followed. The last one is taken, so a
    // refresh that broke off early would be noticed.
    const auto i = cv::MeridianCount - 1;
    // The expected percent comes straight from the model, for the new minute and the default birth
    // date of 1 January 2000.
    QCOMPARE(
        f.State().GetMeridian(i).Percent,
        cv::ActivityAt(i, minute,
                       cv::Amplitude(i, cv::DayAngle(expected), cv::DayAngle(EncodeDateTime(2000, 1, 1)))));
}

void TestKeyboard::homeIsNow() {
    TWindowFixture f(Noon);
    auto* panel = f.Find<cv::TFocusPanel>(QStringLiteral("PanelPeriod"));
    ShowAndFocus(f, panel);
    QTest::keyClick(panel, Qt::Key_PageUp);
    QVERIFY(!f.State().IsRunning());
    // The present now differs from both the start, 12:00:30, and the stepped time, 13:00:30. Home
    // can reach 14:02:03 only by asking for the present again.
    f.FakeNow = EncodeDateTime(2024, 5, 10, 14, 2, 3);
    QTest::keyClick(panel, Qt::Key_Home);
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(f.FakeNow));
    QVERIFY(f.State().IsRunning());
}

// Follows the mark through its whole life: hidden without the focus, on item 0 when the panel
// first gets it, moved by Down and Up, held at both ends and hidden again when the focus leaves.
void TestKeyboard::upAndDownMoveTheFocusMark() {
    TWindowFixture f(Noon);
    auto* panel = f.Find<cv::TIndicators>(QStringLiteral("PanelMeridians"));
    QWidget* mark = FocusMark(panel);
    QVERIFY(mark != nullptr);
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    // An active window alone doesn't bring the mark up; this panel has to have the focus.
    QVERIFY(!mark->isVisible());

    panel->setFocus(Qt::TabFocusReason);
    QVERIFY(mark->isVisible());
    // The mark must cover the item's rectangle exactly, so both have to come from the same layout.
    QCOMPARE(mark->geometry(), panel->ItemRect(0));
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_Down);
    QCOMPARE(panel->CurrentItem(), 2);
    QCOMPARE(mark->geometry(), panel->ItemRect(2));
    // The mark stays inside the column at both ends.
    QTest::keyClick(panel, Qt::Key_Up);
    // Three presses of Up from item 2 ask for one more than there is. The mark stays on 0 and
    // doesn't wrap round to the last item.
    QTest::keyClick(panel, Qt::Key_Up);
    QTest::keyClick(panel, Qt::Key_Up);
    QCOMPARE(panel->CurrentItem(), 0);
    // From item 0, eleven presses reach the last of the twelve meridians. Fourteen are sent, so
    // the last three must change nothing.
    for (int i = 0; i < cv::MeridianCount + 2; ++i)
        QTest::keyClick(panel, Qt::Key_Down);
    QCOMPARE(panel->CurrentItem(), cv::MeridianCount - 1);
    // It shows only where the focus is.
    f.Find<QToolButton>(QStringLiteral("SpeedButton13"))->setFocus(Qt::TabFocusReason);
    QVERIFY(!mark->isVisible());
}

// Both usual keys for a context menu, Menu and Shift+F10, show a tip here. What it says depends on
// the focus: an indicator, a row of the periods panel or a marker.
void TestKeyboard::tipKeysShowTheCurrentItemsTip() {
    TWindowFixture f(Noon);
    auto* indicators = f.Find<cv::TIndicators>(QStringLiteral("PanelMeridians"));
    ShowAndFocus(f, indicators);
    // Moves to item 1 first, so that a tip always taken from item 0 would be found out. This is
    // why Tips[1] is expected below.
    QTest::keyClick(indicators, Qt::Key_Down);
    QTest::keyClick(indicators, Qt::Key_Menu);
    // The tip may come up only after some events have run, so the check is repeated for a while
    // before it fails.
    QTRY_VERIFY(QToolTip::isVisible());
    // The meridian's title and its tip, as hovering shows them.
    QCOMPARE(ShownToolTip(QToolTip::text()),
             QString::fromStdString(f.State().Shown().Tips[1]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QToolTip::hideText();

    auto* periods = f.Find<cv::TPeriodsPanel>(QStringLiteral("PanelPeriod"));
    periods->setFocus(Qt::TabFocusReason);
    QTest::keyClick(periods, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(QToolTip::isVisible());
    // The row's description, then its short text for the view.
    const QString tip = ShownToolTip(QToolTip::text());
    // No arrow key was sent to this panel, so its current row is still 0. Only the beginning and
    // the end of the tip are checked, which leaves the text between them free.
    QVERIFY2(tip.startsWith(QString::fromStdString(f.State().GetMeridian(0).Descript)), qPrintable(tip));
    QVERIFY2(tip.endsWith(QString::fromStdString(f.State().Shown().ShortTexts[0])), qPrintable(tip));
    QToolTip::hideText();

    const QList<cv::TPoints*> markers = periods->findChildren<cv::TPoints*>();
    QVERIFY(!markers.isEmpty());
    markers[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(markers[0], Qt::Key_Menu);
    QTRY_VERIFY(QToolTip::isVisible());
    // A marker's tip begins with its own time, which tells it from the tip of the row it lies on.
    QVERIFY(ShownToolTip(QToolTip::text()).startsWith(markers[0]->STime));
    QToolTip::hideText();
    // Other keys go on to the periods panel: a step from a marker moves the time.
    QTest::keyClick(markers[0], Qt::Key_Right);
    // The tip keys have not stepped anything and the faked present stands still, so the time is
    // still 12:00:30 before this key.
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(EncodeDateTime(2024, 5, 10, 12, 1, 30)));
}

// Walks once round the window with Tab from the first arrow button and records each stop, then
// checks that the controls are among the stops and that the markers come in the right place.
void TestKeyboard::tabReachesEveryControl() {
    TWindowFixture f(Noon);
    f.Main.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.Main));
    auto* first = f.Find<cv::TUpDown>(QStringLiteral("UpDownDay"))->UpButton();
    first->setFocus(Qt::TabFocusReason);
    // The set answers whether a widget was already visited, and the list keeps the order of the
    // visits for the checks on the markers.
    std::set<QWidget*> reached;
    QList<QWidget*> order;
    // Ends at the first widget met twice. The limit of 200 keeps a focus that never comes round
    // from looping for ever.
    for (int i = 0; i < 200 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached.insert(QApplication::focusWidget());
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The round must close where it began. If Tab got caught in a smaller circle, or the limit was
    // reached, the focus would be on another widget.
    QCOMPARE(QApplication::focusWidget(), first);

    QStringList expected;
    for (const char* name : {"UpDownDay", "UpDownMonth", "UpDownYear", "UpDownHour", "UpDownMinute"}) {
        auto* arrows = f.Find<cv::TUpDown>(QLatin1String(name));
        // Each pair of arrows has two stops, since both buttons take the focus.
        QVERIFY2(reached.contains(arrows->UpButton()) && reached.contains(arrows->DownButton()), name);
    }
    for (const char* name :
         {"SpeedButton13", "SpeedButtonStop", "SpeedButtonAdvice", "SpeedButton16", "SpeedButtonView",
          "SpeedButton18", "PanelTime", "PanelPeriod", "PanelMeridians"})
        QVERIFY2(reached.contains(f.Find<QWidget>(QLatin1String(name))), name);
    // The markers come right after the periods panel, before the indicators.
    auto* periods = f.Find<QWidget>(QStringLiteral("PanelPeriod"));
    const QList<cv::TPoints*> markers = periods->findChildren<cv::TPoints*>();
    QVERIFY(!markers.isEmpty());
    // The panel is known to be in the list from the check above, so this index is valid. The
    // value() calls below give null past the end, which makes a short list fail the comparison and
    // not crash.
    const qsizetype at = order.indexOf(periods);
    for (qsizetype k = 0; k < markers.size(); ++k)
        QCOMPARE(order.value(at + 1 + k), markers[k]);
    QCOMPARE(order.value(at + 1 + markers.size()), f.Find<QWidget>(QStringLiteral("PanelMeridians")));

    // A marker that has the focus when the points are computed anew hands it to its successor.
    markers[1]->setFocus(Qt::TabFocusReason);
    // The marker passes Page Up on to the panel, and the new time brings new points. The pointers
    // in the old list must not be used after this, so the markers are looked up again and compared
    // by position.
    QTest::keyClick(markers[1], Qt::Key_PageUp);
    const QList<cv::TPoints*> rebuilt = periods->findChildren<cv::TPoints*>();
    QVERIFY(rebuilt.size() > 1);
    QCOMPARE(QApplication::focusWidget(), rebuilt[1]);
}

void TestKeyboard::viewChoiceInTheMenu() {
    TWindowFixture f(Noon);
    f.Main.show();
    QMenu* service = f.Main.Commands().MenuService;
    QMenu* view = f.Main.Commands().PopupMenuView;
    // A submenu stands in its parent as the menu's own action, so finding that action shows that
    // the view choice can be reached from the menu bar.
    QVERIFY(service->actions().contains(view->menuAction()));
    QCOMPARE(view->title(), QStringLiteral("&Activity periods"));
    // The action is picked by its position, so the third entry has to stay the "Bad" view. The
    // trigger must reach both the state and the caption of the view button.
    view->actions().at(2)->trigger();
    QCOMPARE(f.State().GetViewTag(), cv::ViewBad);
    QCOMPARE(f.Find<QToolButton>(QStringLiteral("SpeedButtonView"))->text(), QStringLiteral("Bad"));
}

// Goes through the accessibility tree of the indicators: names, roles, values, positions and the
// way back from a child to its parent. Then it checks that a step and a move of the focus show up
// there too.
void TestKeyboard::indicatorsForScreenReaders() {
    TWindowFixture f(Noon);
    f.Main.show();
    auto* panel = f.Find<cv::TIndicators>(QStringLiteral("PanelMeridians"));
    QAccessibleInterface* column = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(column != nullptr);
    QCOMPARE(Name(column), QStringLiteral("Current activity"));
    // Twelve indicators and the caption; the painted boxes themselves are not listed.
    QCOMPARE(column->childCount(), cv::MeridianCount + 1);
    for (int i = 0; i < cv::MeridianCount; ++i) {
        QAccessibleInterface* item = column->child(i);
        const cv::TMeridian& m = f.State().GetMeridian(i);
        QCOMPARE(Name(item), QString::fromStdString(m.Title));
        QCOMPARE(item->role(), QAccessible::ProgressBar);
        QCOMPARE(item->valueInterface()->currentValue().toInt(), m.Percent);
        // Good from 30 to 70, 50/50 on either side of it up to 10 and 90, bad beyond.
        const QString zone = m.Percent >= 30 && m.Percent <= 70   ? "good zone"
                             : m.Percent >= 10 && m.Percent <= 90 ? "50/50 zone"
                                                                  : "bad zone";
        // The description opens with the percent and the zone: 25 % gives "25%, 50/50 zone". The
        // limits belong to the better zone, so 30 and 70 are still good, and 10 and 90 are still
        // 50/50.
        QVERIFY2(Description(item).startsWith(QStringLiteral("%1%, %2").arg(m.Percent).arg(zone)),
                 qPrintable(Description(item)));
        QCOMPARE(column->indexOfChild(item), i);
        QCOMPARE(item->parent(), column);
        // Accessible rectangles are in screen coordinates, while ItemRect() is in the panel's,
        // hence the mapping.
        QCOMPARE(item->rect(),
                 QRect(panel->mapToGlobal(panel->ItemRect(i).topLeft()), panel->ItemRect(i).size()));
        // Pointers are compared, so the column has to hand out the same interface object each time
        // it is asked for the same item.
        QCOMPARE(column->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    // A step changes what they say.
    const QString before = Description(column->child(0));
    // Three hours are far enough to change the percent of meridian 0, and the description contains
    // that percent.
    f.State().StepMinutes(180);
    QVERIFY(Description(column->child(0)) != before);
    QCOMPARE(column->child(0)->valueInterface()->currentValue().toInt(), f.State().GetMeridian(0).Percent);

    // The focused indicator is the column's focus child.
    ShowAndFocus(f, panel);
    QTest::keyClick(panel, Qt::Key_Down);
    // The focus is told in two ways, by the column's focus child and by the item's own state. Both
    // must name item 1, and item 0 must not claim it.
    QCOMPARE(column->focusChild(), column->child(1));
    QVERIFY(column->child(1)->state().focused);
    QVERIFY(!column->child(0)->state().focused);
}

void TestKeyboard::rowsMarkersAndRulerForScreenReaders() {
    TWindowFixture f(Noon);
    f.Main.show();
    auto* periods = f.Find<cv::TPeriodsPanel>(QStringLiteral("PanelPeriod"));
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(periods);
    const QList<cv::TPoints*> markers = periods->findChildren<cv::TPoints*>();
    // The rows come first and the markers after them, so the first marker is the child at index
    // MeridianCount.
    QCOMPARE(panel->childCount(), cv::MeridianCount + markers.size());
    const int minute = cv::MinuteOfTheDay(Noon);
    for (int i = 0; i < cv::MeridianCount; ++i) {
        QAccessibleInterface* row = panel->child(i);
        QCOMPARE(Name(row), QString::fromStdString(f.State().GetMeridian(i).Title));
        // The window opens with the view of good periods, so the same filter gives the periods
        // that the rows must describe.
        const std::vector<cv::TPeriod> shown =
            cv::ViewPeriods(f.State().GetPeriods()[static_cast<std::size_t>(i)], cv::ViewGood);
        bool inside = false;
        for (const cv::TPeriod& p : shown) {
            // Becomes true when any one of the periods holds the shown minute. With no periods it
            // stays false, and the row must then say "none" twice: no good periods, and the time
            // in none of them.
            inside = inside || cv::Contains(p, minute);
            // The dash right after the time makes sure that it is found as the start of a period
            // and not as the end of another.
            QVERIFY2(Description(row).contains(QString::fromStdString(cv::MinuteText(p.Start) + "\u2013")),
                     qPrintable(Description(row)));
        }
        QVERIFY(Description(row).startsWith(shown.empty() ? QStringLiteral("Good periods: none.")
                                                          : QStringLiteral("Good periods: ")));
        QVERIFY2(Description(row).contains(inside ? QStringLiteral("lies in one of them")
                                                  : QStringLiteral("lies in none of them")),
                 qPrintable(Description(row)));
    }
    QVERIFY(!markers.isEmpty());
    QAccessibleInterface* marker = panel->child(cv::MeridianCount);
    QCOMPARE(marker->object(), markers[0]);
    QCOMPARE(Name(marker), QStringLiteral("Lucky point ") + markers[0]->STime);
    // The dominating meridian is named first and the other one second, so swapping the two would
    // fail here.
    QVERIFY(Description(marker).startsWith(
        QString::fromStdString(f.State().GetMeridian(markers[0]->IDominate).Title) + QStringLiteral(" and ") +
        QString::fromStdString(f.State().GetMeridian(markers[0]->IMeridian).Title)));

    QAccessibleInterface* ruler =
        QAccessible::queryAccessibleInterface(f.Find<QWidget>(QStringLiteral("PanelTime")));
    // The ruler has a single child, the shown time, which is presented as a slider.
    QCOMPARE(ruler->childCount(), 1);
    QAccessibleInterface* time = ruler->child(0);
    QCOMPARE(Name(time), QStringLiteral("Shown time"));
    QCOMPARE(time->role(), QAccessible::Slider);
    // The shown moment is 12:00:30, but the ruler works in whole minutes, so the seconds are left
    // out.
    QCOMPARE(Description(time), QStringLiteral("10 May 2024 12:00"));
    // The value is the minute of the day, 12 * 60 = 720. The largest is 23 * 60 + 59 = 1439, the
    // last minute before midnight.
    QCOMPARE(time->valueInterface()->currentValue().toInt(), 720);
    QCOMPARE(time->valueInterface()->maximumValue().toInt(), 1439);
}

void TestKeyboard::namesFollowTheLanguage() {
    TWindowFixture f(Noon);
    f.Main.show();
    f.Settings.SetLanguage(cv::TLanguage::Russian);
    // Qt delivers a change of language as posted events. Sending them here, to all receivers,
    // saves the test from waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    auto* indicators = f.Find<QWidget>(QStringLiteral("PanelMeridians"));
    QAccessibleInterface* column = QAccessible::queryAccessibleInterface(indicators);
    QCOMPARE(Name(column), QStringLiteral("Текущая активность"));
    // The word for "zone" is enough to show that the description is built in the new language; the
    // percent would look the same in both.
    QVERIFY2(Description(column->child(0)).contains(QStringLiteral("зона")),
             qPrintable(Description(column->child(0))));
    // The arrow buttons carry no words of their own, so this name is what a screen reader has to
    // say, and it must be translated as well.
    QCOMPARE(f.Find<cv::TUpDown>(QStringLiteral("UpDownHour"))->UpButton()->accessibleName(),
             QStringLiteral("Следующий час"));
    QAccessibleInterface* ruler =
        QAccessible::queryAccessibleInterface(f.Find<QWidget>(QStringLiteral("PanelTime")));
    QCOMPARE(Name(ruler->child(0)), QStringLiteral("Показанное время"));
    QCOMPARE(f.Main.Commands().PopupMenuView->title(), QStringLiteral("&Периоды активности"));
}

// As the class with its slots lives in this .cpp file, the moc output is included below it.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

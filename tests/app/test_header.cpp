// The header of the main window: the labels, the five steps on the arrows, "Now", stop/start,
// "Birth" and the clock's tick.

#include "WindowFixture.h"

#include "tests/Language.h"
#include "view/UpDown.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

using cv::EncodeDateTime;
using cv::TDateTime;

namespace {

// The order is relied on below: the date comes first, then the time. The expected lists in the
// data rows are written in it, and ticks() takes everything from index 3 on as hour, minute and
// second.
const QStringList LabelNames{QStringLiteral("LabelDay"),  QStringLiteral("LabelMonth"),
                             QStringLiteral("LabelYear"), QStringLiteral("LabelHour"),
                             QStringLiteral("LabelMinute"), QStringLiteral("LabelSecond")};

// Reads the captions from the widgets and not from the state, so a test that compares them also
// covers the step from the state to the screen.
QStringList Labels(const TWindowFixture& f) {
    QStringList texts;
    for (const QString& name : LabelNames)
        texts << f.Find<QLabel>(name)->text();
    return texts;
}

// Gathers the state's percents into one array, index by meridian, so that a single comparison with
// ModelPercents covers the whole set.
std::array<int, cv::MeridianCount> Percents(TWindowFixture& f) {
    std::array<int, cv::MeridianCount> percents{};
    for (int i = 0; i < cv::MeridianCount; ++i)
        percents[static_cast<std::size_t>(i)] = f.State().GetMeridian(i).Percent;
    return percents;
}

// The percents of the activity model for the shown date at a given minute, default birth date.
std::array<int, cv::MeridianCount> ModelPercents(TDateTime date, int minute) {
    // The date counts only through its day angle, and the minute comes as a separate argument.
    // That lets ticks() ask for the minute last calculated, which need not be the minute of the
    // shown time. The birth date is fixed here, so the result fits only a window whose settings
    // leave the birth at 1 January 2000.
    const float d = cv::DayAngle(date);
    const float b = cv::DayAngle(EncodeDateTime(2000, 1, 1));
    std::array<int, cv::MeridianCount> percents{};
    for (int i = 0; i < cv::MeridianCount; ++i)
        percents[static_cast<std::size_t>(i)] = cv::ActivityAt(i, minute, cv::Amplitude(i, d, b));
    return percents;
}

// The caption as the header button shows it, without its menu letter.
QString Stop(const TWindowFixture& f) { return f.Find<QAction>(QStringLiteral("ActionStop"))->iconText(); }

// Works on the action itself, without a mouse click on its button. The found action is used
// unchecked, so the name has to exist in the window.
void Trigger(const TWindowFixture& f, const char* action) { f.Find<QAction>(QLatin1String(action))->trigger(); }

} // namespace

// Each test builds a window of its own around a faked present, f.FakeNow, and drives it through
// actions, arrows or direct calls on the state. It then checks up to three layers: the moment in
// the state, the captions on the header and the percents against the model. No state passes from
// one test to the next.
class TestHeader : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs the slots by name: it calls steps_data() first and then steps() once for each
    // row, so the two must be renamed together.
    void steps_data();
    void steps();
    void stepAtTheEndOfTheCalendarKeepsTheMoment();
    void labels_data();
    void labels();
    void nowStopStart();
    void birthShowsTheDefaultBirthMoment();
    void settingsCommandRecalculatesWithTheNewBirth();
    void ticks_data();
    void ticks();
};

// A row gives the moment to start from, the arrows to press and their direction, then the moment
// and the six captions that must follow from one click.
void TestHeader::steps_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("up");
    QTest::addColumn<TDateTime>("expected");
    QTest::addColumn<QStringList>("labels");

    // February has no 31st, so the day is cut to the last one the month has, 29 in 2024, while the
    // time 10:20:30 stays.
    QTest::newRow("31 March minus a month, leap year")
        << EncodeDateTime(2024, 3, 31, 10, 20, 30) << "UpDownMonth" << false << EncodeDateTime(2024, 2, 29, 10, 20, 30)
        << QStringList{"29", "Feb", "2024", "10", "20", "30"};
    // The same step in a year without a leap day ends on the 28th. With the row above it shows
    // that the length of February is taken from the year.
    QTest::newRow("31 March minus a month, common year")
        << EncodeDateTime(2023, 3, 31) << "UpDownMonth" << false << EncodeDateTime(2023, 2, 28)
        << QStringList{"28", "Feb", "2023", "00", "00", "00"};
    QTest::newRow("31 January plus a month")
        << EncodeDateTime(2024, 1, 31, 8) << "UpDownMonth" << true << EncodeDateTime(2024, 2, 29, 8)
        << QStringList{"29", "Feb", "2024", "08", "00", "00"};
    // A step of a year can also land on a day that doesn't exist: 2025 has no 29 February, so the
    // 28th is expected and not 1 March.
    QTest::newRow("29 February 2024 plus a year")
        << EncodeDateTime(2024, 2, 29, 12) << "UpDownYear" << true << EncodeDateTime(2025, 2, 28, 12)
        << QStringList{"28", "Feb", "2025", "12", "00", "00"};
    // One minute carries through every field: 59 becomes 00, hour 23 becomes 00, and day, month
    // and year all change.
    QTest::newRow("23:59 on 31 December plus a minute")
        << EncodeDateTime(2024, 12, 31, 23, 59) << "UpDownMinute" << true << EncodeDateTime(2025, 1, 1)
        << QStringList{"01", "Jan", "2025", "00", "00", "00"};
    QTest::newRow("1 January minus a day")
        << EncodeDateTime(2025, 1, 1, 6, 7, 8) << "UpDownDay" << false << EncodeDateTime(2024, 12, 31, 6, 7, 8)
        << QStringList{"31", "Dec", "2024", "06", "07", "08"};
    QTest::newRow("23:00 plus an hour carries into the date")
        << EncodeDateTime(2024, 9, 30, 23) << "UpDownHour" << true << EncodeDateTime(2024, 10, 1)
        << QStringList{"01", "Oct", "2024", "00", "00", "00"};
    // The captions have no place for the 250 milliseconds, so their loss could only surface in the
    // comparison of the moments.
    QTest::newRow("a step keeps the seconds and milliseconds")
        << EncodeDateTime(2024, 5, 10, 12, 0, 42, 250) << "UpDownDay" << true
        << EncodeDateTime(2024, 5, 11, 12, 0, 42, 250) << QStringList{"11", "May", "2024", "12", "00", "42"};
    // In Delphi's TDateTime convention 30 December 1899 is day 0, so this step goes from zero to a
    // negative day number.
    QTest::newRow("before 1899: the day before 30 December 1899")
        << EncodeDateTime(1899, 12, 30) << "UpDownDay" << false << EncodeDateTime(1899, 12, 29)
        << QStringList{"29", "Dec", "1899", "00", "00", "00"};
    // In that convention the time part of a negative value counts away from zero. Plainly
    // subtracting 1/24 from 1 March 1850 06:30 would then give 07:30, an hour later and not
    // earlier.
    QTest::newRow("before 1899: an hour back inside the day")
        << EncodeDateTime(1850, 3, 1, 6, 30) << "UpDownHour" << false << EncodeDateTime(1850, 3, 1, 5, 30)
        << QStringList{"01", "Mar", "1850", "05", "30", "00"};
    // Midnight has no time part, so going back a minute must change the day as well as the time: 1
    // January 1800 00:00 becomes 31 December 1799 23:59.
    QTest::newRow("before 1899: a minute back over New Year")
        << EncodeDateTime(1800, 1, 1) << "UpDownMinute" << false << EncodeDateTime(1799, 12, 31, 23, 59)
        << QStringList{"31", "Dec", "1799", "23", "59", "00"};
    QTest::newRow("before 1899: a year forward from a leap day of 1896")
        << EncodeDateTime(1896, 2, 29, 18, 45, 15) << "UpDownYear" << true << EncodeDateTime(1897, 2, 28, 18, 45, 15)
        << QStringList{"28", "Feb", "1897", "18", "45", "15"};
}

void TestHeader::steps() {
    QFETCH(TDateTime, start);
    QFETCH(QString, control);
    QFETCH(bool, up);
    QFETCH(TDateTime, expected);
    QFETCH(QStringList, labels);

    // The faked present is the row's start, so "Now" below brings exactly that moment into the
    // header.
    TWindowFixture f(start);
    f.Main.show();
    // The clock has to run before the click. Otherwise the later check that the step stopped it
    // would prove nothing.
    Trigger(f, "ActionNow");
    QVERIFY(f.State().IsRunning());
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(start));

    // The row names one of the five pairs of arrows. Up leads to a later moment and down to an
    // earlier one.
    auto* arrows = f.Find<cv::TUpDown>(control);
    QVERIFY(arrows != nullptr);
    (up ? arrows->UpButton() : arrows->DownButton())->click();

    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(expected));
    QCOMPARE(Labels(f), labels);
    // Every step stops the clock.
    QVERIFY(!f.State().IsRunning());
    // The button offers what a click would do next, so a stopped clock reads "Start" with picture
    // 6. While it runs, it reads "Stop" with picture 4, as nowStopStart() checks.
    QCOMPARE(Stop(f), QStringLiteral("Start"));
    QCOMPARE(f.Main.Commands().StopImageIndex(), 6);
    // ... and ends in a recalculation of the new moment.
    QCOMPARE(Percents(f), ModelPercents(expected, cv::MinuteOfTheDay(expected)));
}

// From 31 December 9999 23:59:30 both a year and a minute forward would leave the four-digit
// years. The step is then refused as a whole: the moment stays, and the date is not cut to some
// nearer one.
void TestHeader::stepAtTheEndOfTheCalendarKeepsTheMoment() {
    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59, 30);
    TWindowFixture f(last);
    f.Main.show();
    Trigger(f, "ActionNow");
    f.State().UpDownYearChangingEx(true);
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(last));
    f.State().UpDownMinuteChangingEx(true);
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(last));
    // A refused step still stops the clock that "Now" had started.
    QVERIFY(!f.State().IsRunning());
    // The refusal is silent: nothing may reach the message sink.
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestHeader::labels_data() {
    QTest::addColumn<TDateTime>("moment");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("labels");

    // The English caption of month 9 is fixed as "Sen", so replacing it with "Sep" makes this row
    // fail.
    QTest::newRow("September in English is Sen")
        << EncodeDateTime(2024, 9, 5, 7, 8, 9) << true << QStringList{"05", "Sen", "2024", "07", "08", "09"};
    QTest::newRow("September in Russian")
        << EncodeDateTime(2024, 9, 5, 7, 8, 9) << false << QStringList{"05", "Сен", "2024", "07", "08", "09"};
    QTest::newRow("May in Russian")
        << EncodeDateTime(2031, 5, 31, 23, 59, 59) << false << QStringList{"31", "Май", "2031", "23", "59", "59"};
    QTest::newRow("December in English")
        << EncodeDateTime(1752, 12, 10, 10, 0, 0) << true << QStringList{"10", "Dec", "1752", "10", "00", "00"};
    // Only the year goes without padding: 987 stays three digits, while day 1 and second 1 become
    // "01".
    QTest::newRow("a year below 1000 has no leading zeros")
        << EncodeDateTime(987, 6, 1, 0, 0, 1) << true << QStringList{"01", "Jun", "987", "00", "00", "01"};
}

void TestHeader::labels() {
    QFETCH(TDateTime, moment);
    QFETCH(bool, english);
    QFETCH(QStringList, labels);

    TWindowFixture f(moment);
    f.Main.show();
    // The language is set before "Now", so the captions compared below are written after the
    // change.
    f.Settings.SetLanguage(LanguageOf(english));
    Trigger(f, "ActionNow");
    QCOMPARE(Labels(f), labels);
}

// One window goes through running, stopped, running again, stepped, back to the present and then
// Russian. Each stage starts from the state the last one left, so the order of the blocks matters.
void TestHeader::nowStopStart() {
    const TDateTime first = EncodeDateTime(2024, 3, 15, 9, 30, 12);
    TWindowFixture f(first);
    f.Main.show();
    Trigger(f, "ActionNow");
    QVERIFY(f.State().IsRunning());
    QCOMPARE(Stop(f), QStringLiteral("Stop"));
    QCOMPARE(f.Main.Commands().StopImageIndex(), 4);

    // Stop while running freezes the shown moment where it is.
    f.FakeNow = EncodeDateTime(2024, 3, 15, 9, 31, 40);
    Trigger(f, "ActionStop");
    QVERIFY(!f.State().IsRunning());
    QCOMPARE(Stop(f), QStringLiteral("Start"));
    QCOMPARE(f.Main.Commands().StopImageIndex(), 6);
    // The faked present has moved 88 seconds on, from 9:30:12 to 9:31:40, so this shows that
    // stopping does not take over the present time.
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(first));

    // Start while stopped jumps back to the present and recalculates at once.
    f.FakeNow = EncodeDateTime(2024, 3, 15, 15, 45, 20);
    // The same action starts and stops. Which of the two it does depends only on whether the clock
    // is running.
    Trigger(f, "ActionStop");
    QVERIFY(f.State().IsRunning());
    QCOMPARE(Stop(f), QStringLiteral("Stop"));
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(f.FakeNow));
    // 15 * 60 + 45 is minute 945 of the day. The 20 seconds don't count, since the model works in
    // whole minutes.
    QCOMPARE(Percents(f), ModelPercents(f.FakeNow, 15 * 60 + 45));

    // "Now" from a stepped moment.
    f.State().UpDownDayChangingEx(true);
    f.FakeNow = EncodeDateTime(2025, 1, 2, 3, 4, 5);
    Trigger(f, "ActionNow");
    QVERIFY(f.State().IsRunning());
    // The extra parentheses keep the commas of the braced list from being read as separators of
    // the macro's arguments.
    QCOMPARE(Labels(f), (QStringList{"02", "Jan", "2025", "03", "04", "05"}));

    // In Russian.
    f.Settings.SetLanguage(cv::TLanguage::Russian);
    // The caption changes with the language alone, without a new command. The clock is still
    // running here, hence the word for "Stop".
    QCOMPARE(Stop(f), QStringLiteral("Стоп"));
    Trigger(f, "ActionStop");
    QCOMPARE(Stop(f), QStringLiteral("Старт"));
}

// The clock already runs once the window is shown, without "Now". "Birth" must therefore both stop
// it and move the header from 7 July 2024 to the default birth moment.
void TestHeader::birthShowsTheDefaultBirthMoment() {
    TWindowFixture f(EncodeDateTime(2024, 7, 7, 7, 7, 7));
    f.Main.show();
    QVERIFY(f.State().IsRunning());
    Trigger(f, "ActionBirth");
    QVERIFY(!f.State().IsRunning());
    QCOMPARE(Stop(f), QStringLiteral("Start"));
    QCOMPARE(Labels(f), (QStringList{"01", "Jan", "2000", "00", "00", "00"}));
    // The worked example of the model: 1 January 2000 00:00 with the same birth date.
    QCOMPARE(Percents(f), (std::array<int, cv::MeridianCount>{87, 56, 25, 6, 0, 0, 0, 6, 24, 55, 86, 99}));
}

void TestHeader::settingsCommandRecalculatesWithTheNewBirth() {
    const TDateTime shown = EncodeDateTime(2024, 7, 7, 7, 7, 7);
    TWindowFixture f(shown);
    f.Main.show();
    // With the clock stopped no tick can recalculate, so a change of the percents has to come from
    // the settings command.
    Trigger(f, "ActionStop");
    const auto before = Percents(f);

    const TDateTime newBirth = EncodeDateTime(1985, 6, 2, 14, 30);
    // The timer must be set before the command is triggered. The lambda needs an event loop, and
    // the checks right after the trigger expect its effect, so it has to run while the command is
    // still showing the dialog. Closing the dialog there lets the command return.
    QTimer::singleShot(0, &f.SettingsDialog, [&f, newBirth] {
        f.Settings.SetBirth(newBirth);
        f.SettingsDialog.close();
    });
    Trigger(f, "ActionSettings");

    // At once, with the clock stopped, as the cardioids show it: the picture of a window started
    // with that birth date.
    QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(newBirth));
    // The second window gets the same birth date from its settings text, so its percents are the
    // expected result without repeating the model here.
    TWindowFixture born(shown, "[Chronovital]\nBirth=02.06.1985 14:30:00\n");
    born.Main.show();
    Trigger(born, "ActionStop");
    // Guards the next comparison: if both birth dates gave the same percents, it would pass even
    // without a recalculation.
    QVERIFY(Percents(born) != before);
    QCOMPARE(Percents(f), Percents(born));
    QVERIFY(!f.State().IsRunning());
    QCOMPARE(MomentText(f.State().GetCurrentDate()), MomentText(shown));
    // The next step uses it.
    Trigger(f, "ActionBirth");
    QCOMPARE(Labels(f), (QStringList{"02", "Jun", "1985", "14", "30", "00"}));
}

// recalculatedMinute is the minute of the day whose percents must stand at the end, and shownTime
// is what the header must read by then. The two can differ, as the percents follow minutes and the
// header follows seconds.
void TestHeader::ticks_data() {
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QList<TDateTime>>("ticks");
    QTest::addColumn<int>("recalculatedMinute");
    QTest::addColumn<QString>("shownTime");

    // The ticks fall on the start's own date, so only the minute can change the percents. The 120
    // milliseconds keep them off the full second.
    const auto at = [](int h, int m, int s) { return EncodeDateTime(2000, 1, 1, h, m, s, 120); };
    QTest::newRow("second 0 of a new minute recalculates")
        << false << QList<TDateTime>{at(6, 0, 0)} << 360 << "06:00:00";
    QTest::newRow("other seconds of the shown minute refresh the header only")
        << false << QList<TDateTime>{at(0, 0, 5)} << 0 << "00:00:05";
    // No tick here has second 0. The change from minute 359 to minute 360 must be enough to
    // recalculate.
    QTest::newRow("a tick that jumps over second 0 still recalculates")
        << false << QList<TDateTime>{at(5, 59, 59), at(6, 0, 1)} << 360 << "06:00:01";
    QTest::newRow("each new minute is recalculated as it comes")
        << false << QList<TDateTime>{at(5, 59, 59), at(6, 0, 1), at(6, 0, 30), at(6, 1, 1)} << 361 << "06:01:01";
    QTest::newRow("ticks while stopped do nothing")
        << true << QList<TDateTime>{at(6, 0, 0), at(6, 0, 1)} << 0 << "00:00:00";
}

void TestHeader::ticks() {
    QFETCH(bool, stopped);
    QFETCH(QList<TDateTime>, ticks);
    QFETCH(int, recalculatedMinute);
    QFETCH(QString, shownTime);

    const TDateTime start = EncodeDateTime(2000, 1, 1);
    TWindowFixture f(start);
    f.Main.show();
    Trigger(f, "ActionNow");
    // "Now" has to come first: ActionStop stops only a running clock and would start a stopped
    // one.
    if (stopped)
        Trigger(f, "ActionStop");
    const QString hintAtStart = f.Find<QWidget>(QStringLiteral("PaintBox2"))->toolTip();

    for (const TDateTime tick : ticks) {
        f.FakeNow = tick;
        // The tick is called directly with a time set by hand, so the test needn't wait for real
        // seconds to pass.
        f.State().TimeTick();
    }

    const QStringList labels = Labels(f);
    // Index 3 skips day, month and year; "06", "00" and "01" then join to "06:00:01".
    QCOMPARE(labels.mid(3).join(QLatin1Char(':')), shownTime);
    QCOMPARE(Percents(f), ModelPercents(start, recalculatedMinute));
    // The indicators' hints follow the percents: meridian 2 goes from 25 % at 00:00 to its peak
    // at 06:00, another tip band.
    const QString hint = f.Find<QWidget>(QStringLiteral("PaintBox2"))->toolTip();
    QCOMPARE(hint == hintAtStart, recalculatedMinute == 0);
    QCOMPARE(f.State().IsRunning(), !stopped);
}

// The test class is declared in a .cpp file, so its moc output has to be included at the end,
// after the class.
QTEST_MAIN(TestHeader)
#include "test_header.moc"

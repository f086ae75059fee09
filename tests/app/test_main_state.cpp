// The program's state without a window: how the user and the clock move the shown moment, what a
// refresh computes, the lucky points, the periodic tip and the rows of the current language.

#include "app/MainState.h"
#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "settings/SettingsStore.h"
#include "tests/Language.h"
#include "tests/MomentText.h"

#include <QSignalSpy>
#include <QTime>
#include <QtTest>

using cv::EncodeDateTime;
using cv::TDateTime;
using cv::TMainState;

namespace {

// Both kinds of message land in one list, an error box as "caption|text", so comparing the list
// with an empty one proves that the state reported nothing of either kind.
class TMessageRecorder final : public cv::TMessageSink {
public:
    QStringList Messages;

    void ShowMessage(const QString& text) override { Messages << text; }
    void ShowErrorBox(const QString& caption, const QString& text) override {
        Messages << caption + QLatin1Char('|') + text;
    }
};

// The minute, 30, has to stay a multiple of 15: noTipFromTheUsersSteps() relies on Birth falling
// on a minute when a tip would be due.
const TDateTime Birth = EncodeDateTime(1990, 3, 15, 6, 30);

// The state against the real database, with a clock the test sets and the rows loaded.
struct TStateFixture {
    // The birth date goes in before the rows are loaded, because loading also computes the
    // percents and lucky points, and the tests read them straight after construction.
    explicit TStateFixture(TDateTime now) : Now(now) {
        State.SetBirthDate(Birth);
        State.LoadMeridians();
    }

    // The state's clock reads this field at each call, so a test moves time by assigning it. It is
    // declared before State, which may ask for the time while it is being built.
    TDateTime Now;
    TMessageRecorder Sink;
    cv::TSettingsStore Settings;
    // The lambdas here and in State capture this fixture's address, so the fixture must stay where
    // it was built. Sink and Settings are declared first and therefore outlive both objects that
    // use them.
    cv::TDataModuleDB Db{QStringLiteral(LUMIVARA_DB_FILE), [this] { return Settings.Language(); }, Sink};
    TMainState State{Db, Settings, Sink, [this] { return Now; }};
};

QList<int> Percents(const TMainState& state) {
    QList<int> percents;
    for (const cv::TMeridian& meridian : state.Shown().Meridians)
        percents << meridian.Percent;
    return percents;
}

// What the activity model gives for the shown moment and the birth date.
QList<int> ModelPercents(TDateTime shown, TDateTime birth = Birth) {
    const float d = cv::DayAngle(shown);
    const float b = cv::DayAngle(birth);
    QList<int> percents;
    for (int i = 0; i < cv::MeridianCount; ++i)
        percents << cv::ActivityAt(i, cv::MinuteOfTheDay(shown), cv::Amplitude(i, d, b));
    return percents;
}

// Each lucky point as "dominant, other, percent, HH:mm, text".
QStringList PointsOf(const TMainState& state) {
    QStringList points;
    for (const cv::TLuckyPointMark& mark : state.Shown().Points)
        points << QStringLiteral("%1, %2, %3, %4, %5")
                      .arg(mark.Point.Dominate)
                      .arg(mark.Point.Meridian)
                      .arg(mark.Point.Percent)
                      .arg(QString::fromStdString(mark.Time), QString::fromStdString(mark.Text));
    return points;
}

// Scans and formats on its own, in the same layout as PointsOf(), so the two lists compare
// directly, order included. The minute of the day becomes a clock time by division: 845 gives 845
// / 60 = 14 and 845 % 60 = 5, so "14:05".
QStringList ExpectedPoints(cv::TDataModuleDB& db, TDateTime shown, TDateTime birth) {
    QStringList points;
    for (const cv::TLuckyPoint& point : cv::ComputeLuckyPoints(cv::DayAngle(shown), cv::DayAngle(birth)))
        points << QStringLiteral("%1, %2, %3, %4, %5")
                      .arg(point.Dominate)
                      .arg(point.Meridian)
                      .arg(point.Percent)
                      .arg(QTime(point.Minute / 60, point.Minute % 60).toString(QStringLiteral("HH:mm")),
                           db.GetPointText(point.Meridian, point.Dominate, 2));
    return points;
}

// The values travel through the data tables as plain int and are cast back in Step().
enum TStep { Day, Month, Year, Hour, Minute };

// What the user does while the periodic tip is on.
enum TUserAction { DragSlider, MinuteArrow, HourArrow, PressNow, PressStart, PressBirth, ChooseView };

// Calls the same handlers as the arrows beside the date and time fields. A number outside TStep
// matches no case and moves nothing, so a wrong table entry shows up as a failed comparison.
void Step(TMainState& state, int step, bool up) {
    switch (TStep(step)) {
    case Day: state.UpDownDayChangingEx(up); break;
    case Month: state.UpDownMonthChangingEx(up); break;
    case Year: state.UpDownYearChangingEx(up); break;
    case Hour: state.UpDownHourChangingEx(up); break;
    case Minute: state.UpDownMinuteChangingEx(up); break;
    }
}

} // namespace

// Each test builds its own TStateFixture, so nothing carries over from one to the next. The tests
// call the state directly and count its signals with QSignalSpy; delivery is immediate, so a count
// is final once the call returns. The spies are made after the preparing steps, which keeps the
// signals of loading out of the counts.
class TestMainState : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void stepsAtTheCalendarsEnds_data();
    void stepsAtTheCalendarsEnds();
    void nowStopStartAndBirth();
    void ticks_data();
    void ticks();
    void restartingRefreshesAtOnceAndNotAgain();
    void timeOfDayKeepsTheDate_data();
    void timeOfDayKeepsTheDate();
    void draggingKeepsTheLastPoints_data();
    void draggingKeepsTheLastPoints();
    void pointsChangeOnlyWithTheDay();
    void luckyPointsHideAndShow();
    void periodicTip_data();
    void periodicTip();
    void periodicTipWhenTheTickMissesSecondZero();
    void noTipFromTheUsersSteps_data();
    void noTipFromTheUsersSteps();
    void languageReloadsTheRows_data();
    void languageReloadsTheRows();
};

void TestMainState::steps_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");
    QTest::addColumn<TDateTime>("expected");

    // One step back crosses the day, month and year at once, and the time of day stays.
    QTest::newRow("a day back") << EncodeDateTime(2025, 1, 1, 6, 7, 8) << int(Day) << false
                                << EncodeDateTime(2024, 12, 31, 6, 7, 8);
    // February has no 31st, so the day is cut to the last one of the month, the 29th in the leap
    // year 2024.
    QTest::newRow("a month on, to the month's end") << EncodeDateTime(2024, 1, 31, 8) << int(Month) << true
                                                    << EncodeDateTime(2024, 2, 29, 8);
    // 2023 has no 29 February, so the day falls back to the 28th and does not roll over into
    // March.
    QTest::newRow("a year back from a leap day") << EncodeDateTime(2024, 2, 29, 12) << int(Year) << false
                                                 << EncodeDateTime(2023, 2, 28, 12);
    QTest::newRow("an hour on, into the next day") << EncodeDateTime(2024, 9, 30, 23, 15) << int(Hour) << true
                                                   << EncodeDateTime(2024, 10, 1, 0, 15);
    QTest::newRow("a minute back, keeping the seconds")
        << EncodeDateTime(2024, 5, 10, 0, 0, 42, 250) << int(Minute) << false
        << EncodeDateTime(2024, 5, 9, 23, 59, 42, 250);
}

void TestMainState::steps() {
    QFETCH(TDateTime, start);
    QFETCH(int, step);
    QFETCH(bool, up);
    QFETCH(TDateTime, expected);
    TStateFixture f(start);
    // A new state has its clock running; the checks below need that, as they expect the step to
    // stop it.
    QVERIFY(f.State.IsRunning());
    QSignalSpy running(&f.State, &TMainState::RunningChanged);
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);

    Step(f.State, step, up);

    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(expected));
    QVERIFY(!f.State.IsRunning());
    // Exactly one signal, carrying false: the step stops the clock and does not announce it twice.
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.front().front().toBool(), false);
    // One refresh, of the new moment.
    QCOMPARE(refreshes.count(), 1);
    // The percents must belong to the moment after the step. Had the refresh come before the move,
    // they would still be those of the start.
    QCOMPARE(Percents(f.State), ModelPercents(expected));
    QCOMPARE(PointsOf(f.State), ExpectedPoints(f.Db, expected, Birth));
    QCOMPARE(f.Sink.Messages, QStringList());
}

// The calendar runs from year 1 to year 9999. Both starting moments lie within a minute of an end,
// so even the smallest step used here would leave it: 23:59:30 on the last day plus a minute is
// already in the year 10000.
void TestMainState::stepsAtTheCalendarsEnds_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");

    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59, 30);
    const TDateTime first = EncodeDateTime(1, 1, 1, 0, 0, 30);
    QTest::newRow("a year after 9999") << last << int(Year) << true;
    QTest::newRow("a month after 9999") << last << int(Month) << true;
    QTest::newRow("a minute after 9999") << last << int(Minute) << true;
    QTest::newRow("a day before the year 1") << first << int(Day) << false;
    QTest::newRow("an hour before the year 1") << first << int(Hour) << false;
}

void TestMainState::stepsAtTheCalendarsEnds() {
    QFETCH(TDateTime, start);
    QFETCH(int, step);
    QFETCH(bool, up);
    TStateFixture f(start);
    // Read before the step, as the refused step must leave the computed percents alone too.
    const QList<int> before = Percents(f.State);
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);

    Step(f.State, step, up);

    // A step out of range is refused whole: the moment is not cut to the nearest valid one, and no
    // refresh follows.
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(start));
    QCOMPARE(Percents(f.State), before);
    QCOMPARE(refreshes.count(), 0);
    // The arrow still meant "a time of my own": the clock stops.
    QVERIFY(!f.State.IsRunning());
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestMainState::nowStopStartAndBirth() {
    const TDateTime first = EncodeDateTime(2024, 3, 15, 9, 30, 12);
    TStateFixture f(first);
    QSignalSpy running(&f.State, &TMainState::RunningChanged);
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);
    // What the stop/start button was last told: 1 running, 0 stopped, -1 nothing yet.
    const auto told = [&running] { return running.isEmpty() ? -1 : int(running.last().front().toBool()); };

    // Stop freezes the shown moment where it is, without a refresh.
    f.Now = EncodeDateTime(2024, 3, 15, 9, 31, 40);
    // The clock has moved on by 88 seconds but the moment shown has not, as no tick came between.
    // Stopping must keep what is shown and not take the new time.
    f.State.ActionStopExecute();
    QVERIFY(!f.State.IsRunning());
    QCOMPARE(told(), 0);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(first));
    QCOMPARE(refreshes.count(), 0);

    // Start jumps to the present and refreshes at once.
    f.Now = EncodeDateTime(2024, 3, 15, 15, 45, 20);
    // The same action starts a stopped clock; which way it goes depends on IsRunning() at the time
    // of the call.
    f.State.ActionStopExecute();
    QVERIFY(f.State.IsRunning());
    QCOMPARE(told(), 1);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(f.Now));
    // The spy is never cleared, so the expected counts add up through the test: 0 after Stop, 1
    // after Start, 2 after Birth, 3 after Now.
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(Percents(f.State), ModelPercents(f.Now));

    // Birth shows the birth moment and stops the clock.
    f.State.ActionBirthExecute();
    QVERIFY(!f.State.IsRunning());
    QCOMPARE(told(), 0);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(Birth));
    QCOMPARE(refreshes.count(), 2);
    QCOMPARE(Percents(f.State), ModelPercents(Birth));

    // Now, from there: the present, and the clock runs.
    f.Now = EncodeDateTime(2025, 1, 2, 3, 4, 5);
    // Unlike the stop/start action this one does not toggle: it ends with the clock running.
    f.State.ActionNowExecute();
    QVERIFY(f.State.IsRunning());
    QCOMPARE(told(), 1);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(f.Now));
    QCOMPARE(refreshes.count(), 3);
    QCOMPARE(Percents(f.State), ModelPercents(f.Now));
    QCOMPARE(f.Sink.Messages, QStringList());
}

// Two moments are expected because they can differ: "shown" follows each tick, while "computedFor"
// is the tick that last caused a full refresh, and the percents and points belong to that one.
void TestMainState::ticks_data() {
    QTest::addColumn<TDateTime>("start");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QList<TDateTime>>("ticks");
    QTest::addColumn<int>("headerRefreshes");
    QTest::addColumn<int>("fullRefreshes");
    QTest::addColumn<TDateTime>("shown");
    QTest::addColumn<TDateTime>("computedFor");

    // The 120 milliseconds stand for ticks that do not fall exactly on the second; the refresh
    // must not depend on a round value.
    const auto at = [](int h, int m, int s) { return EncodeDateTime(2000, 1, 1, h, m, s, 120); };
    QTest::newRow("second 0 of a new minute refreshes everything")
        << at(5, 59, 30) << false << QList<TDateTime>{at(6, 0, 0)} << 1 << 1 << at(6, 0, 0) << at(6, 0, 0);
    // Loading in the fixture has already computed 6:00, so neither tick brings a new minute and
    // the percents stay those of the start.
    QTest::newRow("other seconds of the refreshed minute refresh the header only")
        << at(6, 0, 0) << false << QList<TDateTime>{at(6, 0, 5), at(6, 0, 6)} << 2 << 0 << at(6, 0, 6)
        << at(6, 0, 0);
    // 5:59:59 is still in the minute of the start and moves the header; 6:00:01 is the first tick
    // of a new minute and refreshes everything. That makes two header refreshes and one full one.
    QTest::newRow("a tick that jumps over second 0 still refreshes the new minute")
        << at(5, 59, 58) << false << QList<TDateTime>{at(5, 59, 59), at(6, 0, 1)} << 2 << 1 << at(6, 0, 1)
        << at(6, 0, 1);
    // Of the six ticks, 6:00:01 and 6:01:00 are the first in their minutes, hence two full
    // refreshes. The last tick, 6:01:01, moves the header alone, so the percents remain those of
    // 6:01:00.
    QTest::newRow("one refresh per minute however the ticks fall")
        << at(5, 59, 58) << false
        << QList<TDateTime>{at(5, 59, 59), at(6, 0, 1), at(6, 0, 2), at(6, 0, 59), at(6, 1, 0), at(6, 1, 1)} << 6
        << 2 << at(6, 1, 1) << at(6, 1, 0);
    // Three minutes pass between two ticks, yet there is one refresh, for the present: skipped
    // minutes are not made up for.
    QTest::newRow("a tick after minutes of a busy window") << at(6, 0, 10) << false
                                                           << QList<TDateTime>{at(6, 3, 30)} << 1 << 1
                                                           << at(6, 3, 30) << at(6, 3, 30);
    // Hour and minute are equal on both days, so a check on the time of day alone would miss this
    // change; the date has to count as well.
    QTest::newRow("the same minute of the next day")
        << at(6, 0, 10) << false << QList<TDateTime>{EncodeDateTime(2000, 1, 2, 6, 0, 20)} << 1 << 1
        << EncodeDateTime(2000, 1, 2, 6, 0, 20) << EncodeDateTime(2000, 1, 2, 6, 0, 20);
    // An earlier minute is also a different one. A test for "later than the last refresh" would
    // leave the old percents until the clock caught up.
    QTest::newRow("the system clock set back") << at(6, 0, 10) << false << QList<TDateTime>{at(5, 0, 30)} << 1
                                               << 1 << at(5, 0, 30) << at(5, 0, 30);
    QTest::newRow("ticks while stopped do nothing")
        << at(5, 59, 30) << true << QList<TDateTime>{at(6, 0, 0), at(6, 1, 1)} << 0 << 0 << at(5, 59, 30)
        << at(5, 59, 30);
}

void TestMainState::ticks() {
    QFETCH(TDateTime, start);
    QFETCH(bool, stopped);
    QFETCH(QList<TDateTime>, ticks);
    QFETCH(int, headerRefreshes);
    QFETCH(int, fullRefreshes);
    QFETCH(TDateTime, shown);
    QFETCH(TDateTime, computedFor);
    TStateFixture f(start);
    // The clock is stopped before the spies exist, so the counts cover the ticks alone.
    if (stopped)
        f.State.ActionStopExecute();
    QSignalSpy header(&f.State, &TMainState::DateChanged);
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);

    for (const TDateTime tick : ticks) {
        // The time is set first, because TimeTick() takes the moment from the clock and not from
        // an argument.
        f.Now = tick;
        f.State.TimeTick();
    }

    QCOMPARE(header.count(), headerRefreshes);
    QCOMPARE(refreshes.count(), fullRefreshes);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(shown));
    QCOMPARE(Percents(f.State), ModelPercents(computedFor));
    QCOMPARE(PointsOf(f.State), ExpectedPoints(f.Db, computedFor, Birth));
    QCOMPARE(f.State.IsRunning(), !stopped);
}

void TestMainState::restartingRefreshesAtOnceAndNotAgain() {
    // Start refreshes the present at once; the clock's ticks in that same minute do not repeat it.
    TStateFixture f(EncodeDateTime(2024, 3, 15, 9, 0, 5));
    // Stopped first, so that the next call of the same action is a start.
    f.State.ActionStopExecute();
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);
    f.Now = EncodeDateTime(2024, 3, 15, 9, 41, 30);
    f.State.ActionStopExecute();
    QCOMPARE(refreshes.count(), 1);
    f.Now = EncodeDateTime(2024, 3, 15, 9, 41, 31);
    f.State.TimeTick();
    QCOMPARE(refreshes.count(), 1);
    // 9:42 is the next minute. The second refresh shows that the restart held back the repeats of
    // 9:41 and nothing more.
    f.Now = EncodeDateTime(2024, 3, 15, 9, 42, 0, 400);
    f.State.TimeTick();
    QCOMPARE(refreshes.count(), 2);
    QCOMPARE(Percents(f.State), ModelPercents(f.Now));
}

// The minute counts from midnight, 0 to 1439: 721 is 12 * 60 + 1, so 12:01. The rows take both
// ends of that range.
void TestMainState::timeOfDayKeepsTheDate_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<TDateTime>("expected");
    QTest::newRow("midnight") << 0 << EncodeDateTime(1850, 7, 9);
    QTest::newRow("12:01") << 721 << EncodeDateTime(1850, 7, 9, 12, 1);
    QTest::newRow("23:59") << 1439 << EncodeDateTime(1850, 7, 9, 23, 59);
}

void TestMainState::timeOfDayKeepsTheDate() {
    QFETCH(int, minute);
    QFETCH(TDateTime, expected);
    // Before 1899 the time of day counts backwards in the day number: a date kept by hand would
    // show there.
    TStateFixture f(EncodeDateTime(1850, 7, 9, 17, 42, 31, 500));
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);

    // The start has 31.5 seconds, and the expected moments have none: setting the time of day
    // clears the seconds, while the arrows keep them.
    f.State.SetTimeOfDay(minute);

    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(expected));
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(Percents(f.State), ModelPercents(expected));
}

void TestMainState::draggingKeepsTheLastPoints_data() {
    QTest::addColumn<bool>("dragging");
    QTest::newRow("dragged") << true;
    QTest::newRow("not dragged") << false;
}

void TestMainState::draggingKeepsTheLastPoints() {
    QFETCH(bool, dragging);
    const TDateTime shown = EncodeDateTime(2024, 3, 15, 10, 20, 30);
    TStateFixture f(shown);
    const QStringList before = PointsOf(f.State);
    QCOMPARE(before, ExpectedPoints(f.Db, shown, Birth));
    QVERIFY(!before.isEmpty());
    // Another birth date gives the day other points: only a new scan can show them.
    const TDateTime otherBirth = EncodeDateTime(1971, 11, 2);
    const QStringList after = ExpectedPoints(f.Db, shown, otherBirth);
    QVERIFY(after != before);
    // Setting the birth date does not scan by itself. The "dragged" row depends on that, as it
    // still expects the old points after the move.
    f.State.SetBirthDate(otherBirth);
    QSignalSpy points(&f.State, &TMainState::PointsChanged);

    f.State.StopClock();
    f.State.SetDragging(dragging);
    QCOMPARE(f.State.IsDragging(), dragging);
    // 14 * 60 + 5 is minute 845, that is 14:05 on the same date.
    f.State.SetTimeOfDay(14 * 60 + 5);

    // The moment moves and the percents follow in both cases.
    const TDateTime moved = EncodeDateTime(2024, 3, 15, 14, 5);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(moved));
    QCOMPARE(Percents(f.State), ModelPercents(moved, otherBirth));
    QCOMPARE(PointsOf(f.State), dragging ? before : after);
    // While dragging, the signal has to stay away as well as the new points, or the markers would
    // be rebuilt at each move of the slider.
    QCOMPARE(points.count(), dragging ? 0 : 1);

    // Let go, the next minute scans again.
    f.State.SetDragging(false);
    // Ending the drag is followed by another minute here because it is the next refresh that is
    // checked for the new scan.
    f.State.SetTimeOfDay(14 * 60 + 6);
    QCOMPARE(PointsOf(f.State), after);
}

// The markers are made anew only when the points change: the minutes of one day keep them, the
// next day brings others.
void TestMainState::pointsChangeOnlyWithTheDay() {
    TStateFixture f(EncodeDateTime(2024, 3, 15, 10, 20, 30));
    const QStringList before = PointsOf(f.State);
    QVERIFY(!before.isEmpty());
    QSignalSpy points(&f.State, &TMainState::PointsChanged);

    f.Now = EncodeDateTime(2024, 3, 15, 10, 21, 5);
    f.State.TimeTick();
    // The tick leaves 10:21:05 and the arrow adds a minute, keeping the seconds, which gives the
    // 10:22:05 below. So both ways of moving within a day are covered.
    f.State.UpDownMinuteChangingEx(true);
    // The percents prove that the refreshes took place; without this, zero signals could also mean
    // that nothing was computed.
    QCOMPARE(Percents(f.State), ModelPercents(EncodeDateTime(2024, 3, 15, 10, 22, 5)));
    QCOMPARE(PointsOf(f.State), before);
    QCOMPARE(points.count(), 0);

    f.State.UpDownDayChangingEx(true);
    QVERIFY(PointsOf(f.State) != before);
    QCOMPARE(points.count(), 1);
}

void TestMainState::luckyPointsHideAndShow() {
    const TDateTime shown = EncodeDateTime(2024, 3, 15, 10, 20, 30);
    TStateFixture f(shown);
    QVERIFY(f.State.IsShowPoints());
    const QStringList expected = ExpectedPoints(f.Db, shown, Birth);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(PointsOf(f.State), expected);
    QSignalSpy points(&f.State, &TMainState::PointsChanged);

    // The action toggles: hiding empties the list at once and sends one signal, with no step or
    // tick needed.
    f.State.ActionPointsExecute();
    QVERIFY(!f.State.IsShowPoints());
    QCOMPARE(PointsOf(f.State), QStringList());
    QCOMPARE(points.count(), 1);
    // Hidden, a refresh finds none either.
    f.State.UpDownDayChangingEx(true);
    QCOMPARE(PointsOf(f.State), QStringList());

    // Back to the first day, so that the points shown again can be compared with the list computed
    // at the start.
    f.State.UpDownDayChangingEx(false);
    f.State.ActionPointsExecute();
    QVERIFY(f.State.IsShowPoints());
    QCOMPARE(PointsOf(f.State), expected);
}

// A tip is due when tips are on and the minute of the hour divides by the period without a
// remainder. With 45, minute 45 gives 45 % 45 = 0 and is due, while minute 30 leaves 30 and is
// not. Minute 0 divides by any period, so a period of 45 gives tips at minutes 0 and 45 of the
// hour, not 45 minutes apart.
void TestMainState::periodicTip_data() {
    QTest::addColumn<bool>("tips");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("due");
    QTest::newRow("on, minute 15, every 15") << true << 15 << 15 << true;
    QTest::newRow("off, minute 15, every 15") << false << 15 << 15 << false;
    QTest::newRow("on, minute 14, every 15") << true << 15 << 14 << false;
    QTest::newRow("on, minute 0, every 15") << true << 15 << 0 << true;
    QTest::newRow("on, minute 45, every 45") << true << 45 << 45 << true;
    QTest::newRow("on, minute 30, every 45") << true << 45 << 30 << false;
    QTest::newRow("on, minute 40, every 20") << true << 20 << 40 << true;
    QTest::newRow("on, minute 30, every 60") << true << 60 << 30 << false;
    QTest::newRow("off, minute 0, every 60") << false << 60 << 0 << false;
}

void TestMainState::periodicTip() {
    QFETCH(bool, tips);
    QFETCH(int, period);
    QFETCH(int, minute);
    QFETCH(bool, due);
    // The start lies in the last minute before 17:00, so the tick below opens a new minute in each
    // row, minute 0 included.
    TStateFixture f(EncodeDateTime(2024, 3, 15, 16, 59, 30));
    f.Settings.SetTips(tips);
    f.Settings.SetPeriod(period);
    QSignalSpy tip(&f.State, &TMainState::GoodPeriodsDue);

    f.Now = EncodeDateTime(2024, 3, 15, 17, minute, 0);
    f.State.TimeTick();
    QCOMPARE(tip.count(), due ? 1 : 0);
    // The other seconds of that minute bring no second tip.
    f.Now = EncodeDateTime(2024, 3, 15, 17, minute, 1);
    f.State.TimeTick();
    QCOMPARE(tip.count(), due ? 1 : 0);
}

void TestMainState::periodicTipWhenTheTickMissesSecondZero() {
    // The ticks fall on 17:14:59 and 17:15:01: the tip of 17:15 still comes, once.
    TStateFixture f(EncodeDateTime(2024, 3, 15, 17, 14, 58));
    f.Settings.SetTips(true);
    f.Settings.SetPeriod(15);
    QSignalSpy tip(&f.State, &TMainState::GoodPeriodsDue);
    // The seconds count from 17:14:00: 61 gives minute 14 + 61 / 60 = 15 and second 61 % 60 = 1,
    // so 17:15:01. The third tick, 17:15:02, would catch a tip given twice.
    for (const int second : {59, 61, 62}) {
        f.Now = EncodeDateTime(2024, 3, 15, 17, 14 + second / 60, second % 60, 300);
        f.State.TimeTick();
    }
    QCOMPARE(tip.count(), 1);
}

// Each row brings the shown moment onto a minute when a clock tick would give a tip. The tip
// belongs to the running clock, so none may come from what the user does.
void TestMainState::noTipFromTheUsersSteps_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("the slider dragged over 17:15 and 17:30") << int(DragSlider);
    QTest::newRow("the minute arrow onto 16:15 and 17:15") << int(MinuteArrow);
    QTest::newRow("the hour arrow onto 18:00") << int(HourArrow);
    QTest::newRow("Now at 17:15:20") << int(PressNow);
    QTest::newRow("Start at 17:15:20") << int(PressStart);
    QTest::newRow("Birth, at 06:30") << int(PressBirth);
    QTest::newRow("another view at 17:00") << int(ChooseView);
}

void TestMainState::noTipFromTheUsersSteps() {
    QFETCH(int, action);
    // Every 15 minutes; Birth falls on 06:30, a minute of the tip as well.
    TStateFixture f(EncodeDateTime(2024, 3, 15, 17, 0, 0));
    f.Settings.SetTips(true);
    f.Settings.SetPeriod(15);
    QCOMPARE(cv::MinuteOf(Birth) % 15, 0);
    // Stops the clock and walks from 17:00 to 17:02, then back an hour to 16:02. The actions thus
    // start away from any tip minute and have to reach one themselves.
    f.State.ActionStopExecute();
    f.State.UpDownMinuteChangingEx(true);
    f.State.UpDownMinuteChangingEx(true);
    f.State.UpDownHourChangingEx(false);
    QCOMPARE(MomentText(f.State.GetCurrentDate()), MomentText(EncodeDateTime(2024, 3, 15, 16, 2, 0)));
    // Made after the walk to 16:02, so the refresh count further down speaks for the action alone.
    QSignalSpy tip(&f.State, &TMainState::GoodPeriodsDue);
    QSignalSpy refreshes(&f.State, &TMainState::Recalculated);

    // The present lies in a tip minute, 17:15, for the two actions that jump to it, Now and Start.
    // The others do not take the clock's time.
    f.Now = EncodeDateTime(2024, 3, 15, 17, 15, 20);
    switch (TUserAction(action)) {
    case DragSlider:
        f.State.SetDragging(true);
        // Goes through 17:10 to 17:35 a minute at a time, so 17:15 and 17:30 are both really set
        // and not jumped over.
        for (int minute = 17 * 60 + 10; minute <= 17 * 60 + 35; ++minute)
            f.State.SetTimeOfDay(minute);
        f.State.SetDragging(false);
        break;
    case MinuteArrow:
        // Thirteen minutes from 16:02 land on 16:15, and the hour arrow then goes on to 17:15, so
        // two tip minutes are reached by arrows.
        for (int step = 0; step < 13; ++step)
            f.State.UpDownMinuteChangingEx(true);
        f.State.UpDownHourChangingEx(true);
        QCOMPARE(cv::MinuteOf(f.State.GetCurrentDate()), 15);
        break;
    case HourArrow:
        // Two hours from 16:02 give 18:02, and two minutes back give 18:00, a tip minute for any
        // period.
        for (int step = 0; step < 2; ++step)
            f.State.UpDownHourChangingEx(true);
        f.State.UpDownMinuteChangingEx(false);
        f.State.UpDownMinuteChangingEx(false);
        QCOMPARE(cv::MinuteOf(f.State.GetCurrentDate()), 0);
        break;
    case PressNow:
        f.State.ActionNowExecute();
        break;
    case PressStart:
        // The clock was stopped above, so this call is a start; the check after it guards against
        // the action having gone the other way.
        f.State.ActionStopExecute();
        QVERIFY(f.State.IsRunning());
        break;
    case PressBirth:
        f.State.ActionBirthExecute();
        break;
    case ChooseView:
        // First to 17:02 and back to 17:00, so that the view is changed while a tip minute is
        // shown.
        f.State.UpDownHourChangingEx(true);
        f.State.UpDownMinuteChangingEx(false);
        f.State.UpDownMinuteChangingEx(false);
        f.State.MenuItemGoodClick(cv::ViewBad);
        break;
    }
    // Without a refresh the missing tip would prove nothing, so each action must have caused at
    // least one.
    QVERIFY(refreshes.count() > 0);
    QCOMPARE(tip.count(), 0);
    QCOMPARE(f.Sink.Messages, QStringList());
}

void TestMainState::languageReloadsTheRows_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("to Russian") << false;
    QTest::newRow("back to English") << true;
}

void TestMainState::languageReloadsTheRows() {
    QFETCH(bool, english);
    TStateFixture f(EncodeDateTime(2024, 3, 15, 10, 20, 30));
    // For the way back the rows are first loaded in Russian; otherwise the switch to English might
    // change nothing and the test would pass without a reload.
    if (english) {
        f.Settings.SetLanguage(cv::TLanguage::Russian);
        f.State.LoadMeridians();
    }
    // Leaves the good view, so that the return to it after the reload can be seen.
    f.State.MenuItemGoodClick(cv::ViewBad);
    // Kept to show that a reload in another language changes the texts and not the percents.
    const QList<int> percents = Percents(f.State);
    QSignalSpy loaded(&f.State, &TMainState::MeridiansLoaded);
    QSignalSpy view(&f.State, &TMainState::ViewTagChanged);

    f.Settings.SetLanguage(LanguageOf(english));
    // The new language reaches the rows through this call. In this fixture no window is there to
    // make it when the setting changes.
    f.State.LoadMeridians();

    QCOMPARE(loaded.count(), 1);
    // Back to the good view.
    QCOMPARE(f.State.GetViewTag(), cv::ViewGood);
    QCOMPARE(view.count(), 1);
    QCOMPARE(view.front().front().toInt(), cv::ViewGood);
    QCOMPARE(Percents(f.State), percents);

    std::array<cv::TMeridian, cv::MeridianCount> rows{};
    // Read straight from the database in the language asked for, so the state's rows are compared
    // with the source and not with themselves.
    f.Db.ReadMeridians(rows, LanguageOf(english));
    for (int i = 0; i < cv::MeridianCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const cv::TMeridian& meridian = f.State.GetMeridian(i);
        QCOMPARE(meridian.Title, rows[k].Title);
        QCOMPARE(meridian.Hint, rows[k].Hint);
        QCOMPARE(meridian.Short, rows[k].Short);
        // The tip depends on the percent as well as on the row, so it is looked up with the
        // percent the state has computed.
        const QString tip = f.Db.GetHintText(i, meridian.Percent);
        QVERIFY(!tip.isEmpty());
        QCOMPARE(QString::fromStdString(f.State.Shown().Tips[k]),
                 QString::fromStdString(meridian.Title) + QStringLiteral("\r\n") + tip);
        // The short texts differ by view; these must be the good view's, which shows that they
        // were remade after the view went back and not left from the bad one.
        QCOMPARE(QString::fromStdString(f.State.Shown().ShortTexts[k]), f.Db.GetShortText(i, cv::ViewGood));
    }
    // The texts really are of the new language.
    const bool cyrillic = QString::fromStdString(f.State.GetMeridian(0).Title)
                              .contains(QRegularExpression(QStringLiteral("[А-Яа-я]")));
    // The comparisons above would also hold if both sides had stayed in the old language. Looking
    // for a Cyrillic letter in a title rules that out.
    QCOMPARE(cyrillic, !english);
    QCOMPARE(f.Sink.Messages, QStringList());
}

QTEST_MAIN(TestMainState)
#include "test_main_state.moc"

// The alert schedule of two dates: what quiet hours and minutes early leave out and move, zones
// that began the night before, and the names that keep an alert shown when the day turns.

#include "model/AlertSchedule.h"

#include <QTest>

#include <algorithm>
#include <map>

using namespace std::chrono_literals;
using cv::TAlert;
using cv::TAlertChoice;
using cv::TDateTime;

namespace {

const TDateTime Birth = cv::EncodeDateTime(1985, 3, 7, 9, 30);
// Midnight exactly: the tests compare event starts with this date and with days counted from it.
const TDateTime Today = cv::EncodeDateTime(2024, 6, 15);

// Local time two hours ahead of real time.
cv::TRealTime RealTime(TDateTime local) {
    // Passed to ScheduleAlerts as its conversion. 00:30 local on 15 June becomes 22:30 on 14 June,
    // so real dates and local dates differ early in the day. Seconds are dropped.
    const cv::DateTimeParts p = cv::DecodeDateTime(local);
    return std::chrono::sys_days{std::chrono::year{p.Year} / p.Month / p.Day} + std::chrono::hours{p.Hour} +
           std::chrono::minutes{p.Minute} - 2h;
}

// Equal ends mean no quiet hours at all. The minutes early and the two kinds of event keep the
// defaults of TAlertChoice.
TAlertChoice Everything() {
    TAlertChoice choice;
    choice.Meridians.set();
    choice.QuietFrom = choice.QuietTo = 0;
    return choice;
}

// emplace keeps the first of two alerts with the same key, so a repeated key makes the map smaller
// than the list.
std::map<std::string, TAlert> ByKey(const std::vector<TAlert>& alerts) {
    std::map<std::string, TAlert> map;
    for (const TAlert& alert : alerts)
        map.emplace(alert.Moment.Key, alert);
    return map;
}

// Steps back on the full date and takes the minute afterwards, so the step may cross midnight: a
// start at 00:10 shown 15 minutes early gives 23:55, minute 1435.
int MinuteShown(const TAlert& alert, int minutesBefore) {
    return cv::MinuteOfTheDay(cv::IncMinute(alert.Event.Start, -minutesBefore));
}

} // namespace

class TestAlertSchedule : public QObject {
    Q_OBJECT
private slots:
    // Quiet hours leave out exactly the alerts that would show in them; minutes early move every
    // moment and keep every name.
    void quietHoursAndMinutesEarly_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("at the start") << 0;
        QTest::newRow("a quarter of an hour early") << 15;
        QTest::newRow("an hour early") << 60;
    }
    void quietHoursAndMinutesEarly() {
        QFETCH(int, before);
        // The reference schedule, without quiet hours. Its moments are the starts themselves,
        // which the subtraction below builds on.
        const auto all = cv::ScheduleAlerts(Birth, Today, Everything(), RealTime);
        // With a nearly empty schedule the loop would prove very little.
        QVERIFY(all.size() > 20);
        TAlertChoice quiet = Everything();
        quiet.MinutesBefore = before;
        quiet.QuietFrom = 22 * 60;
        quiet.QuietTo = 7 * 60;
        const auto inQuiet = ByKey(cv::ScheduleAlerts(Birth, Today, quiet, RealTime));
        int left = 0;
        for (const TAlert& alert : all) {
            const auto found = inQuiet.find(alert.Moment.Key);
            const int shown = MinuteShown(alert, before);
            // The quiet span runs over midnight, so the two conditions are joined with "or": 22:00
            // (1320) is in it, 07:00 (420) no longer is. What counts is the minute shown, not the
            // start: 22:10 shown 15 minutes early is 21:55 and stays.
            if (shown >= 22 * 60 || shown < 7 * 60) {
                QVERIFY2(found == inQuiet.end(), alert.Moment.Key.c_str());
                ++left;
                continue;
            }
            QVERIFY2(found != inQuiet.end(), alert.Moment.Key.c_str());
            QCOMPARE(found->second.Moment.Moment, alert.Moment.Moment - std::chrono::minutes(before));
        }
        QVERIFY(left > 0);
        // Together with the lookups above this shows that the quiet schedule holds nothing extra
        // and that no key was used twice.
        QCOMPARE(inQuiet.size() + static_cast<std::size_t>(left), all.size());
    }

    void onlyWhatWasChosen() {
        TAlertChoice zones = Everything();
        zones.LuckyPoints = false;
        TAlertChoice points = Everything();
        points.GoodZones = false;
        TAlertChoice lungs = Everything();
        // Clears the bits first, leaving meridian 0 alone.
        lungs.Meridians.reset().set(0);
        const auto isZone = [](const TAlert& a) { return a.Event.Kind == cv::TDayEventKind::GoodZone; };
        const auto zoneAlerts = cv::ScheduleAlerts(Birth, Today, zones, RealTime);
        const auto pointAlerts = cv::ScheduleAlerts(Birth, Today, points, RealTime);
        const auto lungAlerts = cv::ScheduleAlerts(Birth, Today, lungs, RealTime);
        // Needed because all_of and none_of are true for an empty list.
        QVERIFY(!zoneAlerts.empty() && !pointAlerts.empty() && !lungAlerts.empty());
        QVERIFY(std::all_of(zoneAlerts.begin(), zoneAlerts.end(), isZone));
        QVERIFY(std::none_of(pointAlerts.begin(), pointAlerts.end(), isZone));
        QVERIFY(std::all_of(lungAlerts.begin(), lungAlerts.end(), [](const TAlert& a) { return a.Event.Meridian == 0; }));
        // A choice left at its defaults must give no alerts.
        QVERIFY(cv::ScheduleAlerts(Birth, Today, TAlertChoice{}, RealTime).empty());
        QVERIFY(std::is_sorted(zoneAlerts.begin(), zoneAlerts.end(), [](const TAlert& a, const TAlert& b) {
            return a.Moment.Moment < b.Moment.Moment;
        }));
    }

    // A zone that runs over midnight is announced once, the evening it begins; the next day's
    // schedule has nothing of it at 00:00.
    void aZoneOverMidnightBeganTheEveningBefore() {
        // Not every night has such a zone, so the search goes day by day and ends at the first one
        // found.
        for (int day = 0; day < 366; ++day) {
            const TDateTime date = cv::IncDay(Today, day);
            const auto schedule = cv::ScheduleAlerts(Birth, date, Everything(), RealTime);
            for (const TAlert& alert : schedule)
                QVERIFY2(!(alert.Event.Kind == cv::TDayEventKind::GoodZone && alert.Event.Start == date &&
                           alert.Event.FullStart < date),
                         alert.Moment.Key.c_str());
            // The schedule reaches into the following day, hence the second condition: the zone
            // must begin before the coming midnight and end after it.
            const auto night = std::find_if(schedule.begin(), schedule.end(), [&](const TAlert& a) {
                return a.Event.Kind == cv::TDayEventKind::GoodZone && a.Event.End > cv::IncDay(date, 1) &&
                       a.Event.Start < cv::IncDay(date, 1);
            });
            if (night == schedule.end())
                continue;
            const auto next = ByKey(cv::ScheduleAlerts(Birth, cv::IncDay(date, 1), Everything(), RealTime));
            // The key was announced on the evening before and must not come up again, even for the
            // part that lies in the new day.
            QVERIFY(next.count(night->Moment.Key) == 0);
            return;
        }
        // Reached only if no day had such a zone; passing silently would mean that the key was not
        // tested.
        QFAIL("no zone over midnight in a year");
    }

    // The schedule is made anew when the day turns: tomorrow's alerts keep their names and moments,
    // so the gate does not show them twice.
    void theNextDaysAlertsKeepTheirNames() {
        const TDateTime tomorrow = cv::IncDay(Today, 1);
        const auto first = cv::ScheduleAlerts(Birth, Today, Everything(), RealTime);
        const auto second = ByKey(cv::ScheduleAlerts(Birth, tomorrow, Everything(), RealTime));
        int checked = 0;
        for (const TAlert& alert : first) {
            // The first schedule also holds today's alerts, which tomorrow's need not contain.
            if (alert.Event.Start < tomorrow)
                continue;
            const auto found = second.find(alert.Moment.Key);
            QVERIFY2(found != second.end(), alert.Moment.Key.c_str());
            // The name alone is not enough: a moved moment would change when the alert is due.
            QCOMPARE(found->second.Moment.Moment, alert.Moment.Moment);
            ++checked;
        }
        // Guards against a first schedule that holds hardly anything of tomorrow.
        QVERIFY(checked > 10);
    }
};

QTEST_APPLESS_MAIN(TestAlertSchedule)
#include "test_alert_schedule.moc"

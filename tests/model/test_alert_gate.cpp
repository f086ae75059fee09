// The alert gate against the clock's behaviour: looks once a minute, a program started late,
// jumps forward and back, and schedules recomputed in between.

#include "model/AlertGate.h"

#include <QTest>

using namespace std::chrono_literals;
using cv::TAlertGate;
using cv::TAlertMoment;
using cv::TRealTime;

namespace {
const TRealTime Noon = std::chrono::sys_days{std::chrono::year{2026} / 6 / 15} + 12h;

// Looks once a minute from `from` to `to` and lists the keys shown, in order.
QStringList LookEveryMinute(TAlertGate& gate, const std::vector<TAlertMoment>& schedule, TRealTime from,
                            TRealTime to) {
    QStringList shown;
    for (TRealTime now = from; now <= to; now += 1min)
        for (const std::size_t i : gate.Due(schedule, now))
            shown << QString::fromStdString(schedule[i].Key);
    return shown;
}
} // namespace

class TestAlertGate : public QObject {
    Q_OBJECT
private slots:
    void eachAlertOnceAtItsMinute() {
        const std::vector<TAlertMoment> schedule{{"lungs", Noon + 10min}, {"heart", Noon + 10min}, {"liver", Noon + 30min}};
        TAlertGate gate;
        QVERIFY(gate.Due(schedule, Noon + 9min + 59s).empty());
        QCOMPARE(LookEveryMinute(gate, schedule, Noon + 10min, Noon + 2h), (QStringList{"lungs", "heart", "liver"}));
    }

    // After a start, a wake from suspend or a clock change: only what began within the grace.
    void afterAGapOnlyTheLastMinutes_data() {
        QTest::addColumn<int>("gapMinutes");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("alert just now") << 0 << QStringList{"c"};
        QTest::newRow("alert at the grace's edge") << 5 << QStringList{"c"};
        QTest::newRow("alert past the grace") << 6 << QStringList{};
    }
    void afterAGapOnlyTheLastMinutes() {
        QFETCH(int, gapMinutes);
        QFETCH(QStringList, shown);
        // Alerts every ten minutes over the hour before the look; the last is gapMinutes old.
        const TRealTime look = Noon + 1h;
        const TRealTime last = look - std::chrono::minutes(gapMinutes);
        const std::vector<TAlertMoment> schedule{{"a", last - 20min}, {"b", last - 10min}, {"c", last}};
        TAlertGate gate;
        QCOMPARE(LookEveryMinute(gate, schedule, look, look), shown);
    }

    // Several alerts within the grace after a jump (or at the start): the latest alone.
    void afterAJumpOneOfSeveral() {
        const std::vector<TAlertMoment> schedule{{"lungs", Noon - 4min}, {"heart", Noon - 1min}, {"liver", Noon - 3min}};
        TAlertGate gate;
        QCOMPARE(LookEveryMinute(gate, schedule, Noon - 2h, Noon - 2h), QStringList{});
        QCOMPARE(LookEveryMinute(gate, schedule, Noon, Noon + 10min), QStringList{"heart"});
    }

    void aJumpBackRepeatsNothing() {
        const std::vector<TAlertMoment> schedule{{"lungs", Noon + 10min}};
        TAlertGate gate;
        QCOMPARE(LookEveryMinute(gate, schedule, Noon, Noon + 15min), QStringList{"lungs"});
        QCOMPARE(LookEveryMinute(gate, schedule, Noon - 1h, Noon + 15min), QStringList{});
    }

    // Summer time ends: the same local hour twice. The schedule's moments are real time, so a
    // schedule recomputed in the repeated hour names the same alerts, already shown.
    void aRecomputedScheduleKeepsWhatWasShown() {
        TAlertGate gate;
        const std::vector<TAlertMoment> today{{"lungs", Noon + 10min}, {"heart", Noon + 20min}};
        QCOMPARE(LookEveryMinute(gate, today, Noon, Noon + 12min), QStringList{"lungs"});
        const std::vector<TAlertMoment> recomputed{{"lungs", Noon + 10min}, {"heart", Noon + 20min}};
        gate.Keep(recomputed);
        QCOMPARE(LookEveryMinute(gate, recomputed, Noon + 10min, Noon + 30min), QStringList{"heart"});
        // What is no longer scheduled is forgotten: scheduled again later, it is new.
        gate.Keep({});
        QCOMPARE(LookEveryMinute(gate, today, Noon + 20min, Noon + 20min), QStringList{"heart"});
    }

    void quietHours_data() {
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("quiet");
        constexpr int h22 = 22 * 60;
        constexpr int h7 = 7 * 60;
        QTest::newRow("over midnight, at its start") << h22 << h22 << h7 << true;
        QTest::newRow("over midnight, at midnight") << 0 << h22 << h7 << true;
        QTest::newRow("over midnight, its last minute") << h7 - 1 << h22 << h7 << true;
        QTest::newRow("over midnight, at its end") << h7 << h22 << h7 << false;
        QTest::newRow("over midnight, the day") << 12 * 60 << h22 << h7 << false;
        QTest::newRow("within a day, inside") << 13 * 60 << 12 * 60 << 14 * 60 << true;
        QTest::newRow("within a day, before") << 11 * 60 << 12 * 60 << 14 * 60 << false;
        QTest::newRow("none") << h22 << h22 << h22 << false;
    }
    void quietHours() {
        QFETCH(int, minute);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, quiet);
        QCOMPARE(cv::InQuietHours(minute, from, to), quiet);
    }
};

QTEST_APPLESS_MAIN(TestAlertGate)
#include "test_alert_gate.moc"

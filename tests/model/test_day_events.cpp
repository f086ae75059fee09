// The events of a stretch of dates against the model's own periods and lucky points.

#include "model/DayEvents.h"
#include "model/ViewPeriods.h"

#include <QtTest>

#include <optional>
#include <set>
#include <tuple>

namespace {

using cv::TDateTime;

const cv::TMeridianSet AllMeridians = cv::TMeridianSet{}.set();

std::vector<cv::TPeriod> GoodPeriods(TDateTime birth, TDateTime date, int meridian) {
    const float amplitude = cv::Amplitude(meridian, cv::DayAngle(date), cv::DayAngle(birth));
    return cv::ViewPeriods(cv::ComputePeriodBounds(meridian, amplitude), cv::ViewGood);
}

bool Covers(const cv::TPeriod& p, int minute) {
    return p.Start <= p.End ? p.Start <= minute && minute <= p.End : minute >= p.Start || minute <= p.End;
}

TDateTime At(TDateTime date, int minute) {
    return cv::Combine(cv::DateOf(date), std::chrono::minutes{minute});
}

QString Text(TDateTime t) {
    const cv::DateTimeParts p = cv::DecodeDateTime(t);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute);
}

// A date of the year after `birth` on which `meridian`'s good zone runs over midnight.
struct TNightZone {
    TDateTime Date;
    cv::TPeriod Evening;     // the date's period over midnight
    cv::TPeriod NextMorning; // the next date's one
};
std::optional<TNightZone> FindNightZone(TDateTime birth, int meridian) {
    for (int k = 0; k < 366; ++k) {
        const TDateTime date = cv::IncDay(cv::EncodeDateTime(2023, 1, 1), k);
        const auto wraps = [](const cv::TPeriod& p) { return p.Start > p.End; };
        const auto today = GoodPeriods(birth, date, meridian);
        const auto tomorrow = GoodPeriods(birth, cv::IncDay(date, 1), meridian);
        const auto evening = std::find_if(today.begin(), today.end(), wraps);
        const auto morning = std::find_if(tomorrow.begin(), tomorrow.end(), wraps);
        if (evening != today.end() && morning != tomorrow.end())
            return TNightZone{date, *evening, *morning};
    }
    return std::nullopt;
}

std::vector<cv::TDayEvent> ZonesOf(const std::vector<cv::TDayEvent>& events, int meridian) {
    std::vector<cv::TDayEvent> zones;
    for (const cv::TDayEvent& e : events) {
        if (e.Kind == cv::TDayEventKind::GoodZone && e.Meridian == meridian)
            zones.push_back(e);
    }
    return zones;
}

} // namespace

class TestDayEvents : public QObject {
    Q_OBJECT

private slots:
    // Minute by minute, a meridian's zone events cover exactly the minutes its good periods cover
    // on each date, every event is as long as it can be (no two touch), and the lucky points are
    // the model's of each date, for the chosen dominant meridians only.
    void followsTheModel_data() {
        QTest::addColumn<TDateTime>("birth");
        QTest::addColumn<TDateTime>("first");
        QTest::addColumn<QString>("chosen"); // bit i for meridian i
        QTest::newRow("all meridians, a week over a change of year")
            << cv::EncodeDateTime(1985, 6, 2) << cv::EncodeDateTime(2023, 12, 28, 17, 45) << "111111111111";
        QTest::newRow("a few meridians, a leap day")
            << cv::EncodeDateTime(2000, 1, 1) << cv::EncodeDateTime(2024, 2, 26) << "110000100001";
        QTest::newRow("before the day numbers' origin")
            << cv::EncodeDateTime(1850, 3, 1) << cv::EncodeDateTime(1899, 12, 27) << "111111111111";
    }
    void followsTheModel() {
        QFETCH(TDateTime, birth);
        QFETCH(TDateTime, first);
        QFETCH(QString, chosen);
        const cv::TMeridianSet meridians(chosen.toStdString());
        constexpr int Days = 7;
        const std::vector<cv::TDayEvent> events = cv::DayEvents(birth, first, Days, meridians);
        QVERIFY(!events.empty());

        for (std::size_t k = 1; k < events.size(); ++k)
            QVERIFY2(!cv::Earlier(events[k].Start, events[k - 1].Start), qPrintable(Text(events[k].Start)));

        for (int i = 0; i < cv::MeridianCount; ++i) {
            const std::vector<cv::TDayEvent> zones = ZonesOf(events, i);
            if (!meridians.test(static_cast<std::size_t>(i))) {
                QVERIFY(zones.empty());
                continue;
            }
            for (std::size_t z = 1; z < zones.size(); ++z)
                QVERIFY(cv::Earlier(cv::IncMinute(zones[z - 1].End, 1), zones[z].Start));
            std::size_t z = 0;
            for (int d = 0; d < Days; ++d) {
                const TDateTime date = cv::IncDay(cv::Combine(cv::DateOf(first), {}), d);
                const auto periods = GoodPeriods(birth, date, i);
                for (int m = 0; m < cv::MinutesPerDay; ++m) {
                    const TDateTime minute = At(date, m);
                    while (z < zones.size() && cv::Earlier(zones[z].End, minute))
                        ++z;
                    const bool inEvent = z < zones.size() && !cv::Earlier(minute, zones[z].Start);
                    const bool inPeriod = std::any_of(periods.begin(), periods.end(),
                                                      [m](const cv::TPeriod& p) { return Covers(p, m); });
                    if (inEvent != inPeriod)
                        QFAIL(qPrintable(QStringLiteral("meridian %1 at %2: event %3, period %4")
                                             .arg(i)
                                             .arg(Text(minute))
                                             .arg(inEvent)
                                             .arg(inPeriod)));
                }
            }
            for (const cv::TDayEvent& zone : zones) {
                QCOMPARE(zone.Band, cv::TipBand(50));
                QCOMPARE(zone.Other, -1);
            }
        }

        std::set<std::tuple<QString, int, int, int>> expected, found;
        for (int d = 0; d < Days; ++d) {
            const TDateTime date = cv::IncDay(first, d);
            for (const cv::TLuckyPoint& p : cv::ComputeLuckyPoints(cv::DayAngle(date), cv::DayAngle(birth))) {
                if (meridians.test(static_cast<std::size_t>(p.Dominate)))
                    expected.insert({Text(At(date, p.Minute)), p.Dominate, p.Meridian, p.Percent});
            }
        }
        for (const cv::TDayEvent& e : events) {
            if (e.Kind != cv::TDayEventKind::LuckyPoint)
                continue;
            QCOMPARE(e.End, e.Start);
            QCOMPARE(e.Band, cv::TipBand(e.Percent));
            found.insert({Text(e.Start), e.Meridian, e.Other, e.Percent});
        }
        QVERIFY(!expected.empty());
        QCOMPARE(found.size(), expected.size());
        QVERIFY(found == expected);
    }

    // A zone over midnight is one event from the evening of its date to the end of the next
    // date's morning piece; asked for one of the two dates, the event is cut at midnight but keeps
    // the start that names it.
    void joinsAndClipsAZoneOverMidnight_data() {
        QTest::addColumn<int>("meridian");
        QTest::newRow("peak at midnight") << 11;
        QTest::newRow("peak at 22:00") << 10;
    }
    void joinsAndClipsAZoneOverMidnight() {
        QFETCH(int, meridian);
        const TDateTime birth = cv::EncodeDateTime(1990, 9, 9);
        const auto night = FindNightZone(birth, meridian);
        QVERIFY2(night, "no zone over midnight in the year");
        cv::TMeridianSet one;
        one.set(static_cast<std::size_t>(meridian));
        const TDateTime next = cv::IncDay(night->Date, 1);
        const TDateTime start = At(night->Date, night->Evening.Start);

        const auto both = ZonesOf(cv::DayEvents(birth, night->Date, 2, one), meridian);
        const auto joined =
            std::find_if(both.begin(), both.end(), [&](const cv::TDayEvent& e) { return e.Start == start; });
        QVERIFY(joined != both.end());
        QCOMPARE(Text(joined->End), Text(At(next, night->NextMorning.End)));
        QCOMPARE(joined->FullStart, start);
        QVERIFY(std::none_of(both.begin(), both.end(),
                             [&](const cv::TDayEvent& e) { return e.Start == At(next, 0); }));

        const auto firstOnly = ZonesOf(cv::DayEvents(birth, night->Date, 1, one), meridian);
        QVERIFY(!firstOnly.empty());
        QCOMPARE(Text(firstOnly.back().Start), Text(start));
        QCOMPARE(Text(firstOnly.back().End), Text(At(night->Date, cv::MinutesPerDay - 1)));
        // The morning of the first date belongs to a zone of the evening before.
        QCOMPARE(Text(firstOnly.front().Start), Text(At(night->Date, 0)));
        QVERIFY(cv::Earlier(firstOnly.front().FullStart, firstOnly.front().Start));

        const auto secondOnly = ZonesOf(cv::DayEvents(birth, next, 1, one), meridian);
        QVERIFY(!secondOnly.empty());
        QCOMPARE(Text(secondOnly.front().Start), Text(At(next, 0)));
        QCOMPARE(Text(secondOnly.front().End), Text(At(next, night->NextMorning.End)));
        QCOMPARE(secondOnly.front().FullStart, start);
    }

    // Born and asked on a date on which the small intestine's amplitude is near zero: its good
    // zone never comes, so neither its zones nor the lucky points it dominates do.
    void aMeridianWithoutGoodZone() {
        const TDateTime birth = cv::EncodeDateTime(2000, 12, 31);
        const TDateTime date = cv::EncodeDateTime(2001, 12, 31);
        constexpr int Meridian = 5;
        QVERIFY(GoodPeriods(birth, date, Meridian).empty());
        cv::TMeridianSet one;
        one.set(Meridian);
        QVERIFY(cv::DayEvents(birth, date, 1, one).empty());
        const auto all = cv::DayEvents(birth, date, 1, AllMeridians);
        QVERIFY(!all.empty());
        QVERIFY(std::none_of(all.begin(), all.end(),
                             [](const cv::TDayEvent& e) { return e.Meridian == Meridian; }));
        QVERIFY(cv::DayEvents(birth, date, 1, cv::TMeridianSet{}).empty());
        QVERIFY(cv::DayEvents(birth, date, 0, AllMeridians).empty());
    }
};

QTEST_APPLESS_MAIN(TestDayEvents)
#include "test_day_events.moc"

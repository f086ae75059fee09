// Which periods the good, 50/50 and bad views show for one meridian's bounds.

#include "model/ViewPeriods.h"

#include <QtTest>

#include <initializer_list>

// Checks how cv::ViewPeriods turns one meridian's threshold pairs and a view tag into the minute
// ranges a view shows, and how cv::Contains places a minute in a range. Minutes count from
// midnight, 0 to 1439, and a range whose start is greater than its end runs over midnight. Bounds
// builds the input of a row; Describe turns the actual and the expected list into text, so a
// failing comparison prints both. The declarations here let test columns carry these types.
Q_DECLARE_METATYPE(cv::TPeriodBounds)
Q_DECLARE_METATYPE(std::vector<cv::TPeriod>)
Q_DECLARE_METATYPE(cv::TPeriod)

namespace {

// The place in the list decides the threshold: pair 0 bounds the low zone around the trough, pairs
// 3 and 4 the good zone at 30 and 70, pair 7 the high zone around the peak. In each pair the first
// minute lies on the falling slope and the second on the rising one. Pairs not given keep their
// defaults, and at() throws when there are too many.
cv::TPeriodBounds Bounds(std::initializer_list<std::pair<int, int>> pairs) {
    cv::TPeriodBounds bounds;
    std::size_t k = 0;
    for (const auto& [from, to] : pairs)
        bounds.Pairs.at(k++) = {from, to};
    return bounds;
}

// Meridian 0 on 1 January 2000 with the birth date 1 January 2000: every threshold is reached.
const cv::TPeriodBounds FullCurve = Bounds(
    {{688, 992}, {687, 993}, {565, 1115}, {564, 1116}, {356, 1324}, {355, 1325}, {199, 41}, {198, 42}});

// A meridian that never reaches 70 (nor 90): only the lower pairs are set.
const cv::TPeriodBounds BelowSeventy =
    Bounds({{500, 700}, {470, 730}, {420, 780}, {300, 900}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});

// A meridian whose whole day is below 10: the low zone starts at its peak minute.
const cv::TPeriodBounds AllDayLow = Bounds({{720, 720}});

// {356, 564}, {1116, 1324} becomes "356-564, 1116-1324", and a whole day "0-1439*". An empty list
// gives an empty text. The order of the periods counts, since the texts are compared.
QString Describe(const std::vector<cv::TPeriod>& periods) {
    QStringList parts;
    for (const cv::TPeriod& p : periods)
        parts << QStringLiteral("%1-%2%3").arg(p.Start).arg(p.End).arg(p.WholeDay ? QStringLiteral("*")
                                                                                  : QString());
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestViewPeriods : public QObject {
    Q_OBJECT

private slots:
    // For FullCurve the three views share out the day without gap or overlap: bad 42-198, 50/50
    // 199-355, good 356-564, 50/50 565-687, bad 688-992, 50/50 993-1115, good 1116-1324, 50/50
    // 1325-41. A changed bound in one view therefore has to match its neighbour.
    void periods_data() {
        QTest::addColumn<cv::TPeriodBounds>("bounds");
        QTest::addColumn<int>("viewTag");
        QTest::addColumn<std::vector<cv::TPeriod>>("expected");
        using V = std::vector<cv::TPeriod>;

        // Good view.
        QTest::newRow("good: both slopes") << FullCurve << cv::ViewGood << V{{356, 564}, {1116, 1324}};
        // Pair 4 is unset, so nothing cuts the good zone at the peak: it runs from pair 3's second
        // minute, 900, over midnight to its first, 300.
        QTest::newRow("good: below 70 gives one period across the peak")
            << BelowSeventy << cv::ViewGood << V{{900, 300}};
        // Equal minutes in pair 4 count as if 70 were not reached, so pair 3 alone gives the
        // period.
        QTest::newRow("good: 70 met only at the peak falls back to 30")
            << Bounds({{500, 700}, {0, 0}, {0, 0}, {300, 900}, {600, 600}}) << cv::ViewGood << V{{900, 300}};
        // A second minute of 0 stands for a missing bound, so there is no start for a period
        // across the peak.
        QTest::newRow("good: 30 without a rising bound shows nothing")
            << Bounds({{500, 700}, {0, 0}, {0, 0}, {300, 0}}) << cv::ViewGood << V{};
        QTest::newRow("good: 30 met only at the peak shows nothing")
            << Bounds({{500, 700}, {0, 0}, {0, 0}, {600, 600}}) << cv::ViewGood << V{};
        QTest::newRow("good: all day low shows nothing") << AllDayLow << cv::ViewGood << V{};

        // 50/50 view: upper zone first, then the lower one.
        QTest::newRow("50/50: both zones on both slopes")
            << FullCurve << cv::ViewSoSo << V{{199, 355}, {1325, 41}, {565, 687}, {993, 1115}};
        // Pair 6 is unset, so the upper zone is not split at 90 and joins across the peak, from
        // pair 5's second minute, 40, to its first, 200. The lower zone keeps both slopes.
        QTest::newRow("50/50: upper zone never above 90 gives one period")
            << Bounds({{688, 992}, {687, 993}, {565, 1115}, {564, 1116}, {356, 1324}, {200, 40}})
            << cv::ViewSoSo << V{{40, 200}, {565, 687}, {993, 1115}};
        // Pair 2 is unset, so the lower zone joins in the same way through pair 1: from 800 over
        // midnight to 400.
        QTest::newRow("50/50: curve below 30 gives one lower period")
            << Bounds({{500, 700}, {400, 800}}) << cv::ViewSoSo << V{{800, 400}};
        QTest::newRow("50/50: below 70 shows only the lower zone")
            << BelowSeventy << cv::ViewSoSo << V{{420, 470}, {730, 780}};
        QTest::newRow("50/50: bounds met only at the peak show nothing")
            << Bounds({{500, 700}, {600, 600}, {0, 0}, {0, 0}, {0, 0}, {600, 600}}) << cv::ViewSoSo << V{};
        QTest::newRow("50/50: all day low shows nothing") << AllDayLow << cv::ViewSoSo << V{};

        // Bad view: the high zone around the peak, then the low zone around the trough.
        QTest::newRow("bad: both zones") << FullCurve << cv::ViewBad << V{{42, 198}, {688, 992}};
        QTest::newRow("bad: never above 90") << BelowSeventy << cv::ViewBad << V{{500, 700}};
        // Equal minutes in pair 0 mean the opposite of what they mean in the other pairs: the
        // whole day, not nothing.
        QTest::newRow("bad: P0.From = P0.To gives the whole day")
            << AllDayLow << cv::ViewBad << V{{0, 1439, true}};
        QTest::newRow("bad: P0.From = 0 gives the whole day")
            << Bounds({{0, 0}, {687, 993}}) << cv::ViewBad << V{{0, 1439, true}};
        // Neither whole-day case applies, as the first minute is not 0 and the two differ. The
        // period stays unmarked and leaves out minute 0.
        QTest::newRow("bad: the liver meridian all day low is an ordinary bar")
            << Bounds({{1, 1439}}) << cv::ViewBad << V{{1, 1439}};
        QTest::newRow("bad: view tag 2") << FullCurve << 2 << V{{42, 198}, {688, 992}};
        // A tag given as a bare negative number still leads to the bad view's periods.
        QTest::newRow("bad: view tag -5") << AllDayLow << -5 << V{{0, 1439, true}};
    }
    void periods() {
        QFETCH(cv::TPeriodBounds, bounds);
        QFETCH(int, viewTag);
        QFETCH(std::vector<cv::TPeriod>, expected);
        QCOMPARE(Describe(cv::ViewPeriods(bounds, viewTag)), Describe(expected));
    }

    // Both ends belong to a period; one over midnight holds the minutes on either side of it.
    void contains_data() {
        QTest::addColumn<cv::TPeriod>("period");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("inside");
        const cv::TPeriod day{356, 1324};
        // Over midnight a minute is inside when it is at least 1324 or at most 41; noon, 720, is
        // neither.
        const cv::TPeriod night{1324, 41};
        QTest::newRow("day, first minute") << day << 356 << true;
        QTest::newRow("day, last minute") << day << 1324 << true;
        QTest::newRow("day, before") << day << 355 << false;
        QTest::newRow("day, after") << day << 1325 << false;
        QTest::newRow("night, before midnight") << night << 1439 << true;
        QTest::newRow("night, after midnight") << night << 0 << true;
        QTest::newRow("night, last minute") << night << 41 << true;
        QTest::newRow("night, at noon") << night << 720 << false;
        QTest::newRow("whole day, at 12:00") << cv::TPeriod{0, 1439, true} << 720 << true;
    }
    void contains() {
        QFETCH(cv::TPeriod, period);
        QFETCH(int, minute);
        QFETCH(bool, inside);
        QCOMPARE(cv::Contains(period, minute), inside);
    }
};

// No application object is made: the functions under test work on plain values.
QTEST_APPLESS_MAIN(TestViewPeriods)
#include "test_view_periods.moc"

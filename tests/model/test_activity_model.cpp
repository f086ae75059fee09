/*
 * Checks the fast activity model against the plain formulas in cv::literal, mostly to the last
 * bit, and pins worked figures, borders and refused input. Random cases run on worker threads,
 * which hand back texts; the test slots do the checking on the main thread. A slot whose name has
 * a twin ending in _data is run by QtTest once per row of that table. The tests follow the model's
 * own chain: moments become day angles, two angles give an amplitude, and amplitudes give
 * percents, periods and lucky points.
 */
#include "LiteralModel.h"
#include "model/ActivityModel.h"
#include "model/CosineTables.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

using namespace std::chrono;

namespace {

cv::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return cv::EncodeDateTime(y, mo, d, h, mi, s, ms);
}

// Draws a day and then a time within it, so days are equally likely whatever the length of their
// year. Both ends count: 1 January of firstYear and 31 December of lastYear can come up. The time
// stops at 86,399,999 ms, one short of a full day, so it cannot spill into the next date.
cv::TDateTime RandomMoment(std::mt19937_64& rng, int firstYear, int lastYear) {
    const auto first = sys_days{year{firstYear} / January / 1}.time_since_epoch().count();
    const auto last = sys_days{year{lastYear} / December / 31}.time_since_epoch().count();
    const year_month_day date{sys_days{days{std::uniform_int_distribution<long long>(first, last)(rng)}}};
    return cv::Combine(date, milliseconds{std::uniform_int_distribution<int>(0, 86'399'999)(rng)});
}

// Goes down to milliseconds so that a failing case can be typed back in exactly from its message.
std::string Text(cv::TDateTime t) {
    const auto p = cv::DecodeDateTime(t);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                             p.Second, p.Millisecond)
        .toStdString();
}

// The worked lucky-point example compares this text literally, so a change of format here must be
// made there too.
std::string Text(const cv::TLuckyPoint& p) {
    return QString::asprintf("(d %d, i %d, %s, %d %%)", p.Dominate, p.Meridian, cv::MinuteText(p.Minute).c_str(),
                             p.Percent)
        .toStdString();
}

// Leaves a space after the last pair as well; CompareWithLiteral counts on it when it joins two of
// these with "vs ".
std::string Text(const cv::TPeriodBounds& bounds) {
    QString text;
    for (const auto& pair : bounds.Pairs)
        text += QString::asprintf("(%d, %d) ", pair.From, pair.To);
    return text.toStdString();
}

// Compares the bits, not the values: a difference in the last place fails, and 0.0 and -0.0 count
// as different. QCOMPARE on floats would let small relative differences through.
bool SameFloat(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Runs check(0) .. check(count - 1) on all cores; returns the non-empty messages in order.
// QtTest's checks are for the main thread, so the workers only describe what they found.
template <class Check>
QStringList RunOnAllCores(int count, Check check) {
    // One slot per check, made before the threads start. A slot is written by the single worker
    // that drew its number, so no lock is needed and the vector does not move under the workers.
    std::vector<std::string> messages(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    {
        // The inner block matters: std::jthread joins when destroyed, so leaving the block waits
        // for the workers, and the messages are complete before they are read below.
        std::vector<std::jthread> workers;
        // hardware_concurrency() may return 0 when the count is unknown; without the max no worker
        // would start and the run would pass with nothing checked.
        for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w)
            workers.emplace_back([&] {
                // The shared counter hands out each number once. It runs past count at the end,
                // which does no harm: with 3 checks and 2 workers it stops at 5, since both
                // workers draw one number too many before they leave.
                for (int n = next++; n < count; n = next++)
                    messages[static_cast<std::size_t>(n)] = check(n);
            });
    }
    // Collected by slot, so the messages come in the order of the cases, whichever worker finished
    // first.
    QStringList failures;
    for (const auto& message : messages)
        if (!message.empty())
            failures << QString::fromStdString(message);
    return failures;
}

struct OracleCase {
    cv::TDateTime shown = 0;
    cv::TDateTime birth = 0;
    std::array<int, 6> minutes{};
};

// A fixed seed gives the same cases on every run with the same standard library, so a failure can
// be repeated. The order of the draws is part of that: an extra draw in the loop changes the cases
// after it.
std::vector<OracleCase> RandomCases(std::uint64_t seed, int count) {
    std::mt19937_64 rng(seed);
    // uniform_int_distribution includes its upper end, hence the - 1: the last minute is 1439.
    std::uniform_int_distribution<int> minute(0, cv::MinutesPerDay - 1);
    std::vector<OracleCase> cases(static_cast<std::size_t>(count));
    for (auto& c : cases) {
        c.shown = RandomMoment(rng, 1752, 9999);
        c.birth = RandomMoment(rng, 1752, 9999);
        // The minute of the shown moment, the first and last minute of the day, and three random
        // ones.
        c.minutes = {cv::MinuteOfTheDay(c.shown), 0, 1439, minute(rng), minute(rng), minute(rng)};
    }
    return cases;
}

// Everything the model gives for one case, against the plain formulas; empty when all agree.
std::string CompareWithLiteral(const OracleCase& c) {
    const std::string where = Text(c.shown) + " born " + Text(c.birth) + ": ";
    const float date = cv::DayAngle(c.shown);
    const float birth = cv::DayAngle(c.birth);
    // The angles come first because everything below is computed from them; a wrong angle would
    // otherwise show up as a puzzling amplitude or period.
    if (!SameFloat(date, cv::literal::DayAngle(c.shown)) || !SameFloat(birth, cv::literal::DayAngle(c.birth)))
        return where + "angles differ";
    for (int i = 0; i < cv::MeridianCount; ++i) {
        const float amplitude = cv::Amplitude(i, date, birth);
        if (!SameFloat(amplitude, cv::literal::Amplitude(i, date, birth)))
            return where + "amplitude of meridian " + std::to_string(i) + " differs";
        // Written as a negated range so that NaN, for which both comparisons are false, is
        // reported too.
        if (!(amplitude >= 0.0f && amplitude <= 2.0f))
            return where + "amplitude of meridian " + std::to_string(i) + " outside 0..2";
        for (const int m : c.minutes) {
            const int p = cv::ActivityAt(i, m, amplitude);
            if (p != cv::literal::ActivityAt(i, m, amplitude) || p < 0 || p > 100)
                return where + "percent of meridian " + std::to_string(i) + " at " + cv::MinuteText(m) + ": " +
                       std::to_string(p) + " vs " + std::to_string(cv::literal::ActivityAt(i, m, amplitude));
        }
    }
    // Periods and lucky points start again from the two angles, not from the amplitudes above, so
    // this also covers the way the model derives its own.
    const cv::TPeriodTable periods = cv::ComputePeriods(date, birth);
    const cv::TPeriodTable expectedPeriods = cv::literal::ComputePeriods(date, birth);
    for (int i = 0; i < cv::MeridianCount; ++i)
        if (periods[i] != expectedPeriods[i])
            return where + "periods of meridian " + std::to_string(i) + ": " + Text(periods[i]) + "vs " +
                   Text(expectedPeriods[i]);
    // The expected list comes from the hoisted scan; hoistedScanIsTheScanAsWritten ties that one
    // to the plain scan.
    const auto points = cv::ComputeLuckyPoints(date, birth);
    const auto expectedPoints = cv::literal::ComputeLuckyPointsHoisted(date, birth);
    // Sizes first: the loop below indexes both lists with the same n and would run off the shorter
    // one.
    if (points.size() != expectedPoints.size())
        return where + std::to_string(points.size()) + " lucky points vs " + std::to_string(expectedPoints.size());
    for (std::size_t n = 0; n < points.size(); ++n)
        if (points[n] != expectedPoints[n])
            return where + "lucky point " + std::to_string(n) + ": " + Text(points[n]) + " vs " +
                   Text(expectedPoints[n]);
    // An empty text means agreement; RunOnAllCores drops it.
    return {};
}

} // namespace

class TestActivityModel : public QObject {
    Q_OBJECT

private:
    // 1 January is the first of 366 days in 2000, so the angle is 2π / 366 = 0.017167173. Many
    // tests use it as birth date, shown date or both, and the worked figures hold for this value
    // alone.
    const float newYear2000 = cv::DayAngle(At(2000, 1, 1));

private slots:
    // Shown 1 January 2000 00:00, born 1 January 2000.
    void workedExampleAngle() {
        QCOMPARE(QString::number(newYear2000, 'f', 9), QStringLiteral("0.017167173"));
        // The nine printed digits above could hide a neighbouring float; the bits cannot.
        QVERIFY(SameFloat(newYear2000, 0.017167173f));
        QCOMPARE(cv::MeridianAngle(11), 0.0f);
    }

    // The amplitudes are kept as text because the test compares printed digits. Both arrays are
    // indexed by meridian number, so the order of their entries counts.
    void workedExampleAmplitudes_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<QString>("amplitude");
        QTest::addColumn<int>("percent");
        const char* amplitudes[] = {"1.8744808", "1.5147927", "1.0171664", "0.5149403", "0.1426854", "0.0001474",
                                    "0.1255191", "0.4852071", "0.9828336", "1.4850599", "1.8573146", "1.9998527"};
        const int percents[] = {87, 56, 25, 6, 0, 0, 0, 6, 24, 55, 86, 99};
        for (int i = 0; i < cv::MeridianCount; ++i)
            QTest::addRow("meridian %d", i) << i << QString::fromLatin1(amplitudes[i]) << percents[i];
    }
    void workedExampleAmplitudes() {
        QFETCH(int, meridian);
        QFETCH(QString, amplitude);
        QFETCH(int, percent);
        const float a = cv::Amplitude(meridian, newYear2000, newYear2000);
        // The float's exact value rounded to seven decimals is the printed figure.
        QCOMPARE(QString::number(static_cast<double>(a), 'f', 7), amplitude);
        // Half a unit of the seventh decimal is the most that rounding to seven places can move a
        // value.
        QVERIFY(std::fabs(static_cast<double>(a) - amplitude.toDouble()) <= 0.5e-7);
        QCOMPARE(cv::ActivityAt(meridian, 0, a), percent);
    }

    // The eight pairs of a meridian are written flat as From, To, From, To, which makes sixteen
    // numbers a row.
    void workedExamplePeriods_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<QList<int>>("bounds");
        // The pairs all centre on minute 840, 14:00: (688 + 992) / 2 = 840. The last two run over
        // midnight, so From is greater than To: with 41 taken as 41 + 1440 = 1481, (199 + 1481) /
        // 2 is 840 again.
        QTest::newRow("meridian 0")
            << 0 << QList<int>{688, 992, 687, 993, 565, 1115, 564, 1116, 356, 1324, 355, 1325, 199, 41, 198, 42};
        // The amplitude here is 0.0001474, below the 0.2 limit that lowAmplitude tests, so the
        // first pair shrinks to the peak minute 720 and the rest stay zero.
        QTest::newRow("meridian 5") << 5 << QList<int>{720, 720, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void workedExamplePeriods() {
        QFETCH(int, meridian);
        QFETCH(QList<int>, bounds);
        const cv::TPeriodBounds actual = cv::ComputePeriods(newYear2000, newYear2000)[meridian];
        QList<int> flat;
        for (const auto& pair : actual.Pairs)
            flat << pair.From << pair.To;
        QCOMPARE(flat, bounds);
    }

    void workedExampleLuckyPoints() {
        const auto points = cv::ComputeLuckyPoints(cv::DayAngle(At(2024, 3, 15)), newYear2000);
        // QCOMPARE leaves the function on failure, so the indexing below is reached only with 17
        // points present.
        QCOMPARE(points.size(), std::size_t{17});
        QCOMPARE(QString::fromStdString(Text(points[0])), QStringLiteral("(d 0, i 3, 07:09, 54 %)"));
        QCOMPARE(QString::fromStdString(Text(points[1])), QStringLiteral("(d 0, i 4, 08:57, 33 %)"));
        // The same point as the text above, by its fields: 07:09 is 7 * 60 + 9 = 429.
        QVERIFY(points[0] == (cv::TLuckyPoint{0, 3, 429, 54}));
        // Starts at 1 because neighbours are compared; the first point is already pinned exactly
        // above.
        for (std::size_t n = 1; n < points.size(); ++n) {
            const auto& a = points[n - 1];
            const auto& b = points[n];
            // Strictly ascending by Dominate, then by Meridian, which also rules out the same pair
            // of meridians twice.
            QVERIFY(a.Dominate < b.Dominate || (a.Dominate == b.Dominate && a.Meridian < b.Meridian));
            // 30 to 70 are the percents that zones_data lists as Good, both ends included.
            QVERIFY(b.Percent >= 30 && b.Percent <= 70 && b.Dominate != b.Meridian);
        }
    }

    // The fast model against the plain formulas over random dates and birth dates.
    void agreesWithTheLiteralModel() {
        // The quote mark is a digit separator: this is the single seed 17529999, not a range of
        // years. The range is set inside RandomCases.
        const auto cases = RandomCases(1752'9999, 2000);
        const QStringList failures =
            RunOnAllCores(static_cast<int>(cases.size()), [&](int n) { return CompareWithLiteral(cases[n]); });
        // Shows at most five messages, since one wrong formula could fail all 2000 cases.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 5).join('\n')));
    }

    // The oracle's lucky-point scan with its loop invariants lifted, against the scan exactly as
    // written, so that the thousands of dates above are checked against the real thing.
    void hoistedScanIsTheScanAsWritten() {
        auto cases = RandomCases(17, 16);
        // Adds the dates of the worked lucky-point example. The minutes stay zero because this
        // test does not read them.
        cases.push_back({At(2024, 3, 15), At(2000, 1, 1), {}});
        // The return type must be spelled out: the bare {} below gives the compiler nothing to
        // deduce it from.
        const QStringList failures = RunOnAllCores(static_cast<int>(cases.size()), [&](int n) -> std::string {
            const float date = cv::DayAngle(cases[n].shown);
            const float birth = cv::DayAngle(cases[n].birth);
            if (cv::literal::ComputeLuckyPoints(date, birth) != cv::literal::ComputeLuckyPointsHoisted(date, birth))
                return Text(cases[n].shown) + " born " + Text(cases[n].birth);
            return {};
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    // The build works the tables out once, possibly under an emulator: they must hold what this
    // system's maths library gives, to the last bit, or a percent at a zone edge could differ
    // from the formula's.
    void buildTablesHoldThisSystemsCosines() {
        const auto& tables = cv::detail::CosineTables;
        for (int i = 0; i < cv::MeridianCount; ++i)
            for (int m = 0; m < cv::MinutesPerDay; ++m) {
                // Both values are worked out here at run time, by the maths library the test runs
                // with, and compared exactly in long double with the stored ones.
                const long double activity = cv::detail::ActivityCosine(i, m);
                const long double points = cv::detail::PointsCosinePlusOne(i, m);
                if (tables.Activity[i][m] != activity || tables.PointsPlus1[i][m] != points)
                    QFAIL(qPrintable(QString("meridian %1, minute %2: the tables are off by %3 (activity) and %4 "
                                             "(points)")
                                         .arg(i)
                                         .arg(m)
                                         .arg(static_cast<double>(tables.Activity[i][m] - activity), 0, 'g', 3)
                                         .arg(static_cast<double>(tables.PointsPlus1[i][m] - points), 0, 'g', 3)));
            }
        // The stored flag must match what the stored table itself shows, as the period search
        // relies on it.
        QCOMPARE(tables.ActivityFalls, cv::detail::FallsAfterEveryPeak(tables.Activity));
    }

    // The bisection of the period scan rests on percents that never rise after a peak; check
    // the premise and that the bisection gives what the minute-by-minute scan gives.
    void periodBisectionMatchesTheMinuteScan() {
        // Checked first: if this fails, the comparison below would fail for a reason that is
        // harder to see.
        QVERIFY(cv::detail::ActivityFallsAfterEveryPeak());
        // The two ends of the amplitude range, the 0.2 limit with the largest float below it, and
        // some values between. The even steps added below do not contain that neighbour of 0.2.
        std::vector<float> amplitudes{0.0f, 2.0f, 0.2f, std::nextafter(0.2f, 0.0f), 1.8f, 1.82f, 0.6f, 1.4f};
        // 4001 more amplitudes from 0 to 2 in steps of 0.0005, so each meridian is tried with
        // 4009.
        for (int k = 0; k <= 4000; ++k)
            amplitudes.push_back(static_cast<float>(k) / 2000.0f);
        for (int i = 0; i < cv::MeridianCount; ++i)
            for (const float a : amplitudes)
                if (cv::ComputePeriodBounds(i, a) != cv::detail::ScanPeriodsEveryMinute(i, a))
                    QFAIL(qPrintable(QString("meridian %1, amplitude %2: %3 vs %4")
                                         .arg(i)
                                         .arg(static_cast<double>(a), 0, 'g', 9)
                                         .arg(QString::fromStdString(Text(cv::ComputePeriodBounds(i, a))))
                                         .arg(QString::fromStdString(
                                             Text(cv::detail::ScanPeriodsEveryMinute(i, a))))));
    }

    void zones_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("zone");
        // Percents on both sides of each border: 9 and 10, 29 and 30, 70 and 71, 90 and 91,
        // besides the ends 0 and 100.
        const std::pair<int, cv::TZone> rows[] = {
            {0, cv::TZone::Bad},   {9, cv::TZone::Bad},   {10, cv::TZone::SoSo}, {29, cv::TZone::SoSo},
            {30, cv::TZone::Good}, {70, cv::TZone::Good}, {71, cv::TZone::SoSo}, {90, cv::TZone::SoSo},
            {91, cv::TZone::Bad},  {100, cv::TZone::Bad}};
        for (const auto& [percent, zone] : rows)
            QTest::addRow("%d", percent) << percent << static_cast<int>(zone);
    }
    void zones() {
        QFETCH(int, percent);
        QFETCH(int, zone);
        QCOMPARE(static_cast<int>(cv::ZoneOf(percent)), zone);
        constexpr cv::TColor good = cv::RGBColor(0, 128, 0), soso = cv::RGBColor(255, 255, 0),
                             bad = cv::RGBColor(255, 0, 0);
        // Indexed with the zone's number, so the colours must stand in the order of TZone's
        // values: good, so-so, bad.
        const cv::TColor expected[] = {good, soso, bad};
        QCOMPARE(cv::ZoneColor(percent, good, soso, bad), expected[zone]);
    }

    // The last day of a year is a full turn, 2π, whether the year has 365 or 366 days; the first
    // is 2π / 366 in 2024 and 2π / 365 in 2025. 1800 was not a leap year, so its row has the
    // figure of 2025. The times of day in some rows must make no difference.
    void yearEndAngles_data() {
        QTest::addColumn<double>("moment");
        QTest::addColumn<QString>("angle");
        QTest::newRow("31 Dec 2023") << At(2023, 12, 31, 18) << "6.28318548";
        QTest::newRow("1 Jan 2024") << At(2024, 1, 1) << "0.0171671733";
        QTest::newRow("31 Dec 2024") << At(2024, 12, 31) << "6.28318548";
        QTest::newRow("1 Jan 2025") << At(2025, 1, 1, 6) << "0.0172142070";
        QTest::newRow("31 Dec 1799 18:00") << At(1799, 12, 31, 18) << "6.28318548";
        QTest::newRow("1 Jan 1800 06:00") << At(1800, 1, 1, 6) << "0.0172142070";
    }
    void yearEndAngles() {
        QFETCH(double, moment);
        QFETCH(QString, angle);
        const float d = cv::DayAngle(moment);
        // Nine significant digits tell any two floats apart. The expected text goes through the
        // same formatting, so trailing zeros in the table do not count.
        QCOMPARE(QString::number(static_cast<double>(d), 'g', 9), QString::number(angle.toDouble(), 'g', 9));
    }

    void newYearChangesTheDay() {
        const float dec31 = cv::DayAngle(At(2023, 12, 31));
        const float jan1 = cv::DayAngle(At(2024, 1, 1));
        // Neighbouring days, yet the angle drops from a full turn to almost nothing; the shown
        // results must move on with it.
        QVERIFY(!SameFloat(dec31, jan1));
        QVERIFY(cv::ComputePeriods(dec31, newYear2000) != cv::ComputePeriods(jan1, newYear2000));
        // With both dates on 31 December meridian 11 reaches the full amplitude and 100 % at midnight.
        const float full = cv::Amplitude(11, dec31, cv::DayAngle(At(1990, 12, 31)));
        QCOMPARE(full, 2.0f);
        QCOMPARE(cv::ActivityAt(11, 0, full), 100);
    }

    void secondsNeverChangeAPercent_data() {
        QTest::addColumn<double>("whole");
        QTest::addColumn<double>("later");
        QTest::newRow("12:34") << At(2024, 3, 15, 12, 34) << At(2024, 3, 15, 12, 34, 59, 999);
        QTest::newRow("23:59") << At(2023, 12, 31, 23, 59) << At(2023, 12, 31, 23, 59, 59, 999);
        QTest::newRow("before 1899") << At(1850, 6, 1, 6, 7) << At(1850, 6, 1, 6, 7, 59, 999);
    }
    void secondsNeverChangeAPercent() {
        QFETCH(double, whole);
        QFETCH(double, later);
        // The minute is cut off, not rounded: 12:34:59.999 stays at 12 * 60 + 34 = 754, and
        // 23:59:59.999 stays at 1439 instead of turning into the next day.
        QCOMPARE(cv::MinuteOfTheDay(later), cv::MinuteOfTheDay(whole));
        QVERIFY(SameFloat(cv::DayAngle(later), cv::DayAngle(whole)));
        for (int i = 0; i < cv::MeridianCount; ++i) {
            const float a = cv::Amplitude(i, cv::DayAngle(whole), newYear2000);
            QCOMPARE(cv::ActivityAt(i, cv::MinuteOfTheDay(later), a), cv::ActivityAt(i, cv::MinuteOfTheDay(whole), a));
        }
    }

    // Births on the same day of years of the same length give the same numbers.
    void birthYearAndTimeDoNotCount_data() {
        QTest::addColumn<double>("birth");
        QTest::addColumn<double>("sameDay");
        QTest::newRow("leap years") << At(2000, 1, 1) << At(2024, 1, 1, 17, 45, 12);
        QTest::newRow("common years") << At(1990, 7, 4) << At(2023, 7, 4, 23, 59);
        // 1 March is day 31 + 28 + 1 = 60 of 365 in both 1850 and 2023.
        QTest::newRow("before 1899") << At(1850, 3, 1, 6) << At(2023, 3, 1);
    }
    void birthYearAndTimeDoNotCount() {
        QFETCH(double, birth);
        QFETCH(double, sameDay);
        const float b = cv::DayAngle(birth);
        QVERIFY(SameFloat(b, cv::DayAngle(sameDay)));
        const float shown = cv::DayAngle(At(2024, 3, 15));
        // With equal angles the results can differ only if a function takes its input from
        // somewhere other than its arguments.
        QCOMPARE(cv::ComputePeriods(shown, b), cv::ComputePeriods(shown, cv::DayAngle(sameDay)));
        QCOMPARE(cv::ComputeLuckyPoints(shown, b), cv::ComputeLuckyPoints(shown, cv::DayAngle(sameDay)));
    }

    // The length of the birth year does count: 1 January is 1/366 of a leap year's turn.
    void birthYearLengthCounts() {
        // 2001 has 365 days, so the angle is 2π / 365 = 0.017214207, against 0.017167173 for the
        // same day of 2000.
        QCOMPARE(QString::number(static_cast<double>(cv::DayAngle(At(2001, 1, 1))), 'f', 9),
                 QStringLiteral("0.017214207"));
        QVERIFY(!SameFloat(cv::Amplitude(0, newYear2000, newYear2000),
                           cv::Amplitude(0, newYear2000, cv::DayAngle(At(2001, 1, 1)))));
    }

    void lowAmplitude_data() {
        QTest::addColumn<int>("meridian");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Below the limit the period is the peak minute alone, From equal to To: for a peak at 12
        // o'clock, 720 and 720. The loop stops before meridian 11, which has its own row.
        for (int i = 0; i < 11; ++i)
            QTest::addRow("meridian %d", i) << i << cv::PeakHours[i] * 60 << cv::PeakHours[i] * 60;
        // Around midnight the pair is not a single minute: it goes from one minute after to one
        // minute before, 1 and 1439.
        QTest::newRow("meridian 11 at midnight") << 11 << 1 << 1439;
    }
    void lowAmplitude() {
        QFETCH(int, meridian);
        QFETCH(int, from);
        QFETCH(int, to);
        for (const float a : {0.0f, 0.1f, std::nextafter(0.2f, 0.0f)}) {
            // Value-initialised, so the comparison also demands that the seven other pairs are
            // zero.
            cv::TPeriodBounds expected{};
            expected.Pairs[0] = {from, to};
            QCOMPARE(cv::ComputePeriodBounds(meridian, a), expected);
        }
    }

    void lowAmplitudeOnRealDates() {
        // 1 July of a common year: meridian 11 is at its trough, amplitude far below 0.2.
        const float july1 = cv::DayAngle(At(2023, 7, 1));
        // Makes sure the date really falls under the limit before the period is judged.
        QVERIFY(cv::Amplitude(11, july1, july1) < 0.2f);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(cv::ComputePeriods(july1, july1)[11].Pairs[0], (cv::TPeriodPair{1, 1439}));
        QVERIFY(cv::Amplitude(5, newYear2000, newYear2000) < 0.2f);
    }

    void badMeridian() {
        // The nearest numbers outside 0 to 11, one on each side. The amplitude is an ordinary one,
        // so the exception is down to the meridian.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::ComputePeriodBounds(12, 1.0f));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::ComputePeriodBounds(-1, 1.0f));
    }

    void minuteText_data() {
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 0 << "00:00";
        QTest::newRow("last minute") << 1439 << "23:59";
        QTest::newRow("10:05") << 605 << "10:05";
        QTest::newRow("01:01") << 61 << "01:01";
        QTest::newRow("noon") << 720 << "12:00";
    }
    void minuteText() {
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(cv::MinuteText(minute)), text);
    }

    void minuteTextOutOfRange() {
        // 1440 must be refused, neither written as 24:00 nor wrapped to 00:00.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MinuteText(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::MinuteText(1440));
    }
};

QTEST_APPLESS_MAIN(TestActivityModel)
#include "test_activity_model.moc"

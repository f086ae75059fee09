/*
 * Checks the conversion between calendar moments and day-number values, and the steps from one
 * moment to another, against tables and random draws. Rows give moments as text: Parts splits the
 * text into fields, Value encodes them, and Text prints fields in one fixed form so that all seven
 * can be compared at once. A value counts days from 1899-12-30, and before that day the time of
 * day still adds to its size, so plain arithmetic on values goes wrong there; many rows sit on
 * that boundary. A slot ending in _data fills the table that its namesake reads by column name.
 * The slots share no state, so each can run alone.
 */
#include "model/DateTime.h"

#include <QtTest>

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

using namespace std::chrono;

namespace {

// "YYYY-MM-DD[ hh:mm[:ss[.zzz]]]"
cv::DateTimeParts Parts(const QString& text) {
    cv::DateTimeParts p{};
    // sscanf leaves the fields it does not reach untouched, so these zeros are what a date without
    // a time, or a time without seconds, ends up with.
    p.Hour = p.Minute = p.Second = p.Millisecond = 0;
    const QByteArray bytes = text.toLatin1();
    // The fraction is read as a whole number and not scaled, so it needs all three digits: ".500"
    // gives 500 ms, but ".5" would give 5.
    const int fields = std::sscanf(bytes.constData(), "%d-%d-%d %d:%d:%d.%d", &p.Year, &p.Month, &p.Day, &p.Hour,
                                   &p.Minute, &p.Second, &p.Millisecond);
    // The result is the number of fields read. Three make a date; fewer stop the whole run, so a
    // mistyped row cannot pass as some other moment.
    if (fields < 3)
        qFatal("bad moment in a test table: %s", bytes.constData());
    return p;
}

// Seconds and milliseconds are printed even when zero. Text compared with this result must be just
// as complete, or go through Parts first, as steps does with its expected column.
QString Text(const cv::DateTimeParts& p) {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second,
                             p.Millisecond);
}

cv::TDateTime Value(const QString& text) {
    const auto value = cv::TryEncodeDateTime(Parts(text));
    // For table rows that must be valid. A date that cannot be encoded is a mistake in the table,
    // so it ends the run instead of failing one row.
    if (!value)
        qFatal("impossible moment in a test table: %s", qPrintable(text));
    return *value;
}

// 17 significant digits tell any two different doubles apart, so a failure message shows even a
// difference in the last bit.
QString Exact(double value) {
    return QString::number(value, 'g', 17);
}

// Rows store these as int(Day) and so on, because the column is declared as int and Qt Test
// insists that the streamed type matches the column.
enum Unit { Day, Month, Year, Hour, Minute };

cv::TDateTime Step(cv::TDateTime t, int unit, int count) {
    switch (unit) {
    case Day: return cv::IncDay(t, count);
    case Month: return cv::IncMonth(t, count);
    case Year: return cv::IncYear(t, count);
    case Hour: return cv::IncHour(t, count);
    // Takes Minute, and also any number outside the enum.
    default: return cv::IncMinute(t, count);
    }
}

// A uniformly drawn valid moment of the years first..last.
cv::DateTimeParts RandomParts(std::mt19937_64& rng, int first, int last) {
    // Day counts relative to 1970-01-01, negative before it. Drawing a day count rather than year,
    // month and day separately means that every draw is a real date and that leap days come up as
    // often as other days.
    const auto firstDay = sys_days{year{first} / January / 1}.time_since_epoch().count();
    const auto lastDay = sys_days{year{last} / December / 31}.time_since_epoch().count();
    const year_month_day date{sys_days{days{std::uniform_int_distribution<long long>(firstDay, lastDay)(rng)}}};
    // Both ends are included; 86'399'999 is the last millisecond of a day, 23:59:59.999.
    const auto ms = std::uniform_int_distribution<int>(0, 86'399'999)(rng);
    // The values are matched to the fields by position. For ms = 45'296'789 the divisions give
    // hour 12, minute 754 % 60 = 34, second 45'296 % 60 = 56 and millisecond 789.
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            ms / 3'600'000,
            ms / 60'000 % 60,
            ms / 1000 % 60,
            ms % 1000};
}

} // namespace

class TestDateTime : public QObject {
    Q_OBJECT

private slots:
    void encodeDecode_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<double>("value");
        // The fractions in this table are halves and quarters of a day, which a double holds
        // exactly, so the values can be compared without tolerance.
        QTest::newRow("epoch") << "1899-12-30" << 0.0;
        QTest::newRow("epoch noon") << "1899-12-30 12:00" << 0.5;
        QTest::newRow("day before epoch") << "1899-12-29" << -1.0;
        // The whole part selects the day and the size of the fraction gives the time: -1.25 is day
        // -1, 29 December, plus a quarter of a day. Within a day before the epoch, later moments
        // therefore have smaller values.
        QTest::newRow("day before epoch 06:00") << "1899-12-29 06:00" << -1.25;
        QTest::newRow("two days before epoch 18:00") << "1899-12-28 18:00" << -2.75;
        QTest::newRow("1 Jan 1900") << "1900-01-01" << 2.0;
        QTest::newRow("1 Jan 2000") << "2000-01-01" << 36526.0;
        QTest::newRow("1 Jan 2000 18:00") << "2000-01-01 18:00" << 36526.75;
        QTest::newRow("1 Jan 1800") << "1800-01-01" << -36522.0;
        QTest::newRow("1 Jan 1800 06:00") << "1800-01-01 06:00" << -36522.25;
        QTest::newRow("first day of year 1") << "0001-01-01" << -693593.0;
        QTest::newRow("last day of year 9999") << "9999-12-31" << 2958465.0;
    }
    void encodeDecode() {
        QFETCH(QString, moment);
        QFETCH(double, value);
        const cv::DateTimeParts parts = Parts(moment);
        const auto encoded = cv::TryEncodeDateTime(parts);
        QVERIFY(encoded.has_value());
        // Compared with == because QCOMPARE on doubles accepts a relative difference of about
        // 1e-12, which near 36526 is about 3 ms.
        QVERIFY2(*encoded == value, qPrintable(Exact(*encoded)));
        // Seconds and milliseconds are left to their defaults, so rows of this table must fall on
        // whole minutes; the zero checks at the end rely on that too.
        QCOMPARE(cv::EncodeDateTime(parts.Year, parts.Month, parts.Day, parts.Hour, parts.Minute), value);

        QCOMPARE(Text(cv::DecodeDateTime(value)), Text(parts));
        QCOMPARE(cv::YearOf(value), parts.Year);
        QCOMPARE(cv::MonthOf(value), parts.Month);
        QCOMPARE(cv::DayOf(value), parts.Day);
        QCOMPARE(cv::HourOf(value), parts.Hour);
        QCOMPARE(cv::MinuteOf(value), parts.Minute);
        QCOMPARE(cv::SecondOf(value), 0);
        QCOMPARE(cv::MilliSecondOf(value), 0);
    }

    void partsOfATime_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("after epoch") << "2024-03-15 12:34:56.789";
        // One millisecond short of a full day, so the value lies just above -2. Rounding must
        // neither reach -2, which is 28 December, nor carry into the 30th.
        QTest::newRow("before epoch") << "1899-12-29 23:59:59.999";
        QTest::newRow("1 Jan 1800") << "1800-01-01 00:00:00.001";
        QTest::newRow("year 1") << "0001-01-01 13:14:15.016";
        QTest::newRow("year 9999") << "9999-12-31 23:59:59.999";
    }
    void partsOfATime() {
        QFETCH(QString, moment);
        const cv::DateTimeParts parts = Parts(moment);
        const cv::TDateTime t = Value(moment);
        // The result is compared with the row's own text, so rows here must spell out the
        // milliseconds.
        QCOMPARE(Text(cv::DecodeDateTime(t)), moment);
        QCOMPARE(cv::HourOf(t), parts.Hour);
        QCOMPARE(cv::MinuteOf(t), parts.Minute);
        QCOMPARE(cv::SecondOf(t), parts.Second);
        QCOMPARE(cv::MilliSecondOf(t), parts.Millisecond);
        QCOMPARE(cv::MinuteOfTheDay(t), parts.Hour * 60 + parts.Minute);
        const milliseconds timeOfDay = hours{parts.Hour} + minutes{parts.Minute} + seconds{parts.Second} +
                                       milliseconds{parts.Millisecond};
        // Compares bare counts, which agree only if TimeOf also counts in milliseconds:
        // 12:34:56.789 is 45'296'789.
        QCOMPARE(cv::TimeOf(t).count(), timeOfDay.count());
        const year_month_day date{year{parts.Year}, month{static_cast<unsigned>(parts.Month)},
                                  day{static_cast<unsigned>(parts.Day)}};
        QVERIFY(cv::DateOf(t) == date);
        // Putting the date and the time of day together again must give back the value they were
        // taken from.
        QCOMPARE(cv::Combine(date, timeOfDay), t);
    }

    void combineCarries_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("expected");
        // The extra day has to be carried before the time is applied. Taking 25 h away from day
        // -1, the way a time before the epoch is written, would give about -2.04, which is 28
        // December 01:00.
        QTest::newRow("25 h into the next day") << "1899-12-29" << qint64{25 * 3'600'000} << "1899-12-30 01:00";
        QTest::newRow("-1 ms into the day before") << "2000-01-01" << qint64{-1} << "1999-12-31 23:59:59.999";
        QTest::newRow("24 h over the new year") << "2023-12-31" << qint64{86'400'000} << "2024-01-01";
    }
    void combineCarries() {
        QFETCH(QString, date);
        QFETCH(qint64, milliseconds);
        QFETCH(QString, expected);
        const cv::DateTimeParts parts = Parts(date);
        const year_month_day ymd{year{parts.Year}, month{static_cast<unsigned>(parts.Month)},
                                 day{static_cast<unsigned>(parts.Day)}};
        // The full name is needed because the fetched variable milliseconds hides the chrono type
        // here.
        const cv::TDateTime combined = cv::Combine(ymd, std::chrono::milliseconds{milliseconds});
        QVERIFY2(combined == Value(expected), qPrintable(Exact(combined)));
    }

    void decodeRounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // One millisecond as a fraction of a day; the rows use parts of it to land between two
        // whole milliseconds.
        constexpr double ms = 1.0 / 86'400'000;
        QTest::newRow("0.4 ms down") << 0.5 + 0.4 * ms << "1899-12-30 12:00:00.000";
        QTest::newRow("0.6 ms up") << 0.5 + 0.6 * ms << "1899-12-30 12:00:00.001";
        QTest::newRow("up to midnight") << 1.0 - 0.4 * ms << "1899-12-31 00:00:00.000";
        // The value is -2 plus 0.4 ms, which reads as 29 December, 0.4 ms before midnight.
        // Rounding the time up moves to 30 December, whereas rounding the number itself would give
        // -2, the 28th.
        QTest::newRow("up to midnight before epoch") << -1.0 - (1.0 - 0.4 * ms) << "1899-12-30 00:00:00.000";
        // 36892 is 1 January 2001, so rounding up here has to carry through day, month and year.
        QTest::newRow("up to the new year") << 36892.0 - 0.3 * ms << "2001-01-01 00:00:00.000";
        QTest::newRow("last ms kept") << 36892.0 - 1.2 * ms << "2000-12-31 23:59:59.999";
        QTest::newRow("fraction before epoch") << -1.0 - 0.75 << "1899-12-29 18:00:00.000";
    }
    void decodeRounding() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(Text(cv::DecodeDateTime(value)), expected);
        // These functions must round the same way as DecodeDateTime. For 0.3 ms before 2001 the
        // answers are day 1 and minute 0, not day 366 and minute 1439.
        QCOMPARE(cv::DayOfTheYear(value), cv::DayOfTheYear(Value(expected)));
        QCOMPARE(cv::MinuteOfTheDay(value), cv::MinuteOfTheDay(Value(expected)));
    }

    void invalidEncode_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mo");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("mi");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("ms");
        // Each row breaks a single field or the day's fit to its month, with the other fields
        // valid, so a failing row points at the check concerned.
        QTest::newRow("29 Feb of a common year") << 2023 << 2 << 29 << 0 << 0 << 0 << 0;
        QTest::newRow("29 Feb 1900") << 1900 << 2 << 29 << 0 << 0 << 0 << 0;
        QTest::newRow("31 April") << 2024 << 4 << 31 << 0 << 0 << 0 << 0;
        QTest::newRow("month 13") << 2024 << 13 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("month 0") << 2024 << 0 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("day 0") << 2024 << 1 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("day 32") << 2024 << 1 << 32 << 0 << 0 << 0 << 0;
        // Hour 24 is refused, not carried into the next day; Combine is the function that carries.
        QTest::newRow("hour 24") << 2024 << 1 << 1 << 24 << 0 << 0 << 0;
        QTest::newRow("hour -1") << 2024 << 1 << 1 << -1 << 0 << 0 << 0;
        QTest::newRow("minute 60") << 2024 << 1 << 1 << 0 << 60 << 0 << 0;
        QTest::newRow("second 60") << 2024 << 1 << 1 << 0 << 0 << 60 << 0;
        QTest::newRow("millisecond 1000") << 2024 << 1 << 1 << 0 << 0 << 0 << 1000;
        QTest::newRow("year 0") << 0 << 1 << 1 << 0 << 0 << 0 << 0;
        QTest::newRow("year 10000") << 10000 << 1 << 1 << 0 << 0 << 0 << 0;
    }
    void invalidEncode() {
        QFETCH(int, y);
        QFETCH(int, mo);
        QFETCH(int, d);
        QFETCH(int, h);
        QFETCH(int, mi);
        QFETCH(int, s);
        QFETCH(int, ms);
        // The same bad fields go through both entry points: one reports them with an empty
        // optional, the other with an exception.
        QVERIFY(!cv::TryEncodeDateTime({y, mo, d, h, mi, s, ms}).has_value());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, cv::EncodeDateTime(y, mo, d, h, mi, s, ms));
    }

    void validLeapDays() {
        QVERIFY(cv::TryEncodeDateTime({2024, 2, 29, 23, 59, 59, 999}).has_value());
        // Century years have a 29 February only when 400 divides them, so 2000 and 1600 are
        // accepted while 1900 is refused in the table above.
        QVERIFY(cv::TryEncodeDateTime({2000, 2, 29, 0, 0, 0, 0}).has_value());
        QVERIFY(cv::TryEncodeDateTime({1600, 2, 29, 0, 0, 0, 0}).has_value());
    }

    void dayOfTheYear_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("dayOfYear");
        QTest::addColumn<int>("daysInYear");
        // Subtracting values fails here: 1 January 1899 is -363, and -1.25 + 363 + 1 = 362.75
        // truncates to 362. The same date at midnight gives 363 either way, so the two rows
        // together show that the time of day has no influence.
        QTest::newRow("29 Dec 1899 06:00") << "1899-12-29 06:00" << 363 << 365;
        QTest::newRow("29 Dec 1899 00:00") << "1899-12-29" << 363 << 365;
        QTest::newRow("30 Dec 1899") << "1899-12-30 18:00" << 364 << 365;
        QTest::newRow("31 Dec 1899") << "1899-12-31 23:59" << 365 << 365;
        QTest::newRow("31 Dec leap") << "2024-12-31 12:00" << 366 << 366;
        QTest::newRow("31 Dec common") << "2023-12-31 23:59:59.999" << 365 << 365;
        QTest::newRow("1 Jan leap") << "2024-01-01" << 1 << 366;
        QTest::newRow("1 Jan common") << "2025-01-01 23:00" << 1 << 365;
        QTest::newRow("1 Jan 1800 06:00") << "1800-01-01 06:00" << 1 << 365;
        QTest::newRow("31 Dec 1799 18:00") << "1799-12-31 18:00" << 365 << 365;
        QTest::newRow("1 Mar 1900") << "1900-03-01" << 60 << 365;
        QTest::newRow("1 Mar 2000") << "2000-03-01" << 61 << 366;
        // The Gregorian calendar is applied backwards without a gap, so the days that Britain
        // skipped in September 1752 are counted: 244 days to the end of August plus 14 is 258.
        QTest::newRow("14 Sep 1752") << "1752-09-14 09:00" << 258 << 366;
    }
    void dayOfTheYear() {
        QFETCH(QString, moment);
        QFETCH(int, dayOfYear);
        QFETCH(int, daysInYear);
        const cv::TDateTime t = Value(moment);
        QCOMPARE(cv::DayOfTheYear(t), dayOfYear);
        QCOMPARE(cv::DaysInTheYear(t), daysInYear);
    }

    void daysInAYear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        // Only the first pair names its type; the list takes its element type from it. The years
        // cover the ends of the range and both kinds of century year.
        for (auto [y, n] : {std::pair{1, 365}, {4, 366}, {1600, 366}, {1700, 365}, {1800, 365}, {1900, 365},
                            {2000, 366}, {2023, 365}, {2024, 366}, {2100, 365}, {9996, 366}, {9999, 365}})
            QTest::addRow("%d", y) << y << n;
    }
    void daysInAYear() {
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(cv::DaysInAYear(year), days);
    }

    void steps_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day into leap day") << "2024-02-28 12:00:01.002" << int(Day) << 1 << "2024-02-29 12:00:01.002";
        QTest::newRow("two days over leap day") << "2024-02-28 12:00" << int(Day) << 2 << "2024-03-01 12:00";
        QTest::newRow("day back over new year") << "2000-01-01" << int(Day) << -1 << "1999-12-31";
        // When the target month is shorter, the day drops to that month's last one and the time of
        // day stays as it was.
        QTest::newRow("month down to leap Feb") << "2024-03-31 10:20:30.456" << int(Month) << -1
                                                << "2024-02-29 10:20:30.456";
        QTest::newRow("month down to common Feb") << "2023-03-31 10:20:30.456" << int(Month) << -1
                                                  << "2023-02-28 10:20:30.456";
        QTest::newRow("31 Jan + month") << "2024-01-31 07:00" << int(Month) << 1 << "2024-02-29 07:00";
        QTest::newRow("month over new year") << "2023-12-15 01:02:03" << int(Month) << 1 << "2024-01-15 01:02:03";
        QTest::newRow("month back over new year") << "2024-01-15" << int(Month) << -1 << "2023-12-15";
        // The day is cut once, against the month finally reached: 13 months after May 2024 is June
        // 2025, which has 30 days.
        QTest::newRow("13 months to a 30-day month") << "2024-05-31" << int(Month) << 13 << "2025-06-30";
        QTest::newRow("leap day + year") << "2024-02-29 08:09:10.011" << int(Year) << 1 << "2025-02-28 08:09:10.011";
        QTest::newRow("leap day - year") << "2024-02-29" << int(Year) << -1 << "2023-02-28";
        QTest::newRow("leap day - 4 years") << "2024-02-29" << int(Year) << -4 << "2020-02-29";
        QTest::newRow("hour into leap day") << "2024-02-28 23:30" << int(Hour) << 1 << "2024-02-29 00:30";
        QTest::newRow("hour back into leap day") << "2024-03-01 00:15:07" << int(Hour) << -1 << "2024-02-29 23:15:07";
        QTest::newRow("minute into new year") << "2023-12-31 23:59" << int(Minute) << 1 << "2024-01-01 00:00";
        QTest::newRow("minute keeps seconds") << "2023-12-31 23:59:42.500" << int(Minute) << 1
                                              << "2024-01-01 00:00:42.500";
        QTest::newRow("minute back from new year") << "2024-01-01 00:00:17" << int(Minute) << -1
                                                   << "2023-12-31 23:59:17";
        // Adding 1 to -1.25 gives -0.25, but 30 December 06:00 is 0.25. A step over the epoch has
        // to work on the day and the time separately.
        QTest::newRow("before 1899: day up to epoch") << "1899-12-29 06:00" << int(Day) << 1 << "1899-12-30 06:00";
        QTest::newRow("before 1899: day down from epoch") << "1899-12-30 06:00" << int(Day) << -1
                                                          << "1899-12-29 06:00";
        QTest::newRow("before 1899: two days back") << "1899-12-31 12:00" << int(Day) << -2 << "1899-12-29 12:00";
        // Adding half an hour to the value itself would go backwards, since before the epoch a
        // larger value is an earlier time: the result would read 29 December 23:00:15.
        QTest::newRow("before 1899: minutes up to epoch") << "1899-12-29 23:30:15" << int(Minute) << 30
                                                          << "1899-12-30 00:00:15";
        QTest::newRow("before 1899: minutes down from epoch") << "1899-12-30 00:10" << int(Minute) << -11
                                                              << "1899-12-29 23:59";
        QTest::newRow("before 1899: hour up") << "1899-12-29" << int(Hour) << 1 << "1899-12-29 01:00";
        QTest::newRow("before 1899: hour down") << "1899-12-29" << int(Hour) << -1 << "1899-12-28 23:00";
        QTest::newRow("before 1899: month to Feb 1800") << "1800-03-31 05:00" << int(Month) << -1
                                                        << "1800-02-28 05:00";
        QTest::newRow("before 1899: leap day + 4 years") << "1896-02-29 01:02:03.004" << int(Year) << 4
                                                         << "1900-02-28 01:02:03.004";
        // The result is about -693593.0007, below the value of the first valid day at midnight,
        // yet still in range. A lower limit has to look at the day, not at the raw value.
        QTest::newRow("year 1: first minute") << "0001-01-01" << int(Minute) << 1 << "0001-01-01 00:01";
    }
    void steps() {
        QFETCH(QString, start);
        QFETCH(int, unit);
        QFETCH(int, count);
        QFETCH(QString, expected);
        const cv::TDateTime stepped = Step(Value(start), unit, count);
        QCOMPARE(Text(cv::DecodeDateTime(stepped)), Text(Parts(expected)));
        // Beyond equal fields, the stepped value must be the very double that encoding the
        // expected moment gives, so steps may not leave rounding residue behind.
        QVERIFY2(stepped == Value(expected), qPrintable(Exact(stepped)));
    }

    void stepsOutOfRange_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("count");
        QTest::newRow("minute after 9999") << "9999-12-31 23:59" << int(Minute) << 1;
        QTest::newRow("year after 9999") << "9999-06-01" << int(Year) << 1;
        QTest::newRow("month after 9999") << "9999-12-01" << int(Month) << 1;
        QTest::newRow("day before year 1") << "0001-01-01" << int(Day) << -1;
        // The start is valid, but an hour earlier is 23:59 of the day before year 1.
        QTest::newRow("hour before year 1") << "0001-01-01 00:59" << int(Hour) << -1;
    }
    void stepsOutOfRange() {
        QFETCH(QString, start);
        QFETCH(int, unit);
        QFETCH(int, count);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, Step(Value(start), unit, count));
    }

    void valuesOutsideTheYears() {
        // The first whole day past each end: 9999-12-31 is 2958465 and 0001-01-01 is -693593.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::DecodeDateTime(2958466.0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::DecodeDateTime(-693594.0));
        // Comparisons with NaN are false, so a test for "too small or too large" alone would let
        // it through.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, cv::DecodeDateTime(std::nan("")));
    }

    // Random moments of all years: a value decodes to the parts it was made of, the steps undo
    // each other, and the day of the year does not depend on the time of day.
    void randomMoments() {
        // A fixed seed makes a failure repeatable with the same standard library.
        std::mt19937_64 rng(20240315);
        for (int n = 0; n < 20'000; ++n) {
            const cv::DateTimeParts parts = RandomParts(rng, 1, 9999);
            // Dereferenced without a check because RandomParts yields only valid moments within
            // the years asked for.
            const cv::TDateTime t = *cv::TryEncodeDateTime(parts);
            QCOMPARE(Text(cv::DecodeDateTime(t)), Text(parts));
            const cv::TDateTime midnight = cv::EncodeDateTime(parts.Year, parts.Month, parts.Day);
            QCOMPARE(cv::DayOfTheYear(t), cv::DayOfTheYear(midnight));
            // In the first and last year a step could leave the range and throw, for example a day
            // back from 1 January of year 1.
            if (parts.Year > 1 && parts.Year < 9999) {
                // Exact equality holds across midnight and the epoch too. Months have no such
                // round trip, because cutting the day loses it: 31 March 2024 back one month and
                // forward again is 29 March.
                QVERIFY(cv::IncMinute(cv::IncMinute(t, 1), -1) == t);
                QVERIFY(cv::IncHour(cv::IncHour(t, -1), 1) == t);
                QVERIFY(cv::IncDay(cv::IncDay(t, 1), -1) == t);
                QVERIFY(cv::IncMinute(t, 1440) == cv::IncDay(t, 1));
                QVERIFY(cv::IncHour(t, -24) == cv::IncDay(t, -1));
                // Both must treat a leap day alike: 29 February becomes 28 February either way.
                QVERIFY(cv::IncMonth(t, 12) == cv::IncYear(t, 1));
            }
        }
    }

    // From 1900 on both day numbers are non-negative and their difference counts whole days,
    // so the day of the year must agree with Trunc(t - 1 January + 1) there.
    void dayOfTheYearAfter1900MatchesTheDifference() {
        std::mt19937_64 rng(1900);
        for (int n = 0; n < 20'000; ++n) {
            const cv::DateTimeParts parts = RandomParts(rng, 1900, 9999);
            const cv::TDateTime t = *cv::TryEncodeDateTime(parts);
            const cv::TDateTime january1 = cv::EncodeDateTime(parts.Year, 1, 1);
            // For 1 January 2000 18:00 this is 36526.75 - 36526 + 1 = 1.75, truncated to 1.
            QCOMPARE(cv::DayOfTheYear(t), static_cast<int>(std::trunc(t - january1 + 1)));
        }
    }
};

// Generates a main that creates no application object. The moc include has to follow the class,
// since the meta-object code for a Q_OBJECT class defined in a .cpp needs its definition in view.
QTEST_APPLESS_MAIN(TestDateTime)
#include "test_datetime.moc"

// LocalNow against the C library's own conversion of the system clock, in several time zones.

#include "platform/Clock.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using Moment = std::chrono::system_clock::time_point;

// The local time of a moment, to the millisecond, as the C library converts it.
cv::TDateTime LibraryLocal(Moment moment) {
    using namespace std::chrono;
    const auto wholeSeconds = floor<seconds>(moment);
    const std::time_t t = system_clock::to_time_t(wholeSeconds);
    tzset();
    const std::tm c = *std::localtime(&t);
    const auto millisecond = static_cast<int>(duration_cast<milliseconds>(moment - wholeSeconds).count());
    return cv::EncodeDateTime(c.tm_year + 1900, c.tm_mon + 1, c.tm_mday, c.tm_hour, c.tm_min,
                              std::min(c.tm_sec, 59), millisecond);
}

QByteArray Text(cv::TDateTime t) {
    const cv::DateTimeParts p = cv::DecodeDateTime(t);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                             p.Second, p.Millisecond)
        .toLatin1();
}

} // namespace

class TestLocalClock : public QObject {
    Q_OBJECT

    QByteArray SavedZone;
    bool ZoneWasSet = false;

private slots:
    void init() {
        ZoneWasSet = qEnvironmentVariableIsSet("TZ");
        SavedZone = qgetenv("TZ");
    }
    void cleanup() {
        if (ZoneWasSet)
            qputenv("TZ", SavedZone);
        else
            qunsetenv("TZ");
        tzset();
    }

    void agreesWithTheCLibrary_data() {
        QTest::addColumn<QByteArray>("zone"); // empty: the zone the test was started in
        QTest::newRow("the zone of the test run") << QByteArray();
        QTest::newRow("UTC") << QByteArray("ZZZ0");
        QTest::newRow("5:45 east of UTC") << QByteArray("ZZZ-5:45");
        QTest::newRow("10 hours west of UTC") << QByteArray("ZZZ10");
    }
    // The system clock just before and just after the call, in the C library's local time,
    // encloses the call's reading, whatever the second or millisecond it falls on. They are
    // converted only after the call, so that the call is the first to meet a new zone.
    void agreesWithTheCLibrary() {
        QFETCH(QByteArray, zone);
        if (!zone.isEmpty())
            qputenv("TZ", zone);
        const Moment first = std::chrono::system_clock::now();
        const cv::TDateTime now = cv::platform::LocalNow();
        const Moment last = std::chrono::system_clock::now();
        const cv::TDateTime before = LibraryLocal(first);
        const cv::TDateTime after = LibraryLocal(last);
        QVERIFY2(before <= now && now <= after,
                 QByteArray(Text(before) + " <= " + Text(now) + " <= " + Text(after)).constData());
    }

    // Local times to UTC by the zone's rules, with summer time decided by the date itself.
    void utcOfLocal_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<cv::TDateTime>("local");
        QTest::addColumn<QByteArray>("utc");
        const QByteArray central = "CET-1CEST,M3.5.0,M10.5.0/3";
        QTest::newRow("winter") << central << cv::EncodeDateTime(2024, 1, 15, 12, 0, 30)
                                << QByteArray("2024-01-15 11:00:30.000");
        QTest::newRow("summer") << central << cv::EncodeDateTime(2024, 7, 15, 12, 0)
                                << QByteArray("2024-07-15 10:00:00.000");
        QTest::newRow("just before summer time")
            << central << cv::EncodeDateTime(2024, 3, 31, 1, 59) << QByteArray("2024-03-31 00:59:00.000");
        QTest::newRow("just after summer time")
            << central << cv::EncodeDateTime(2024, 3, 31, 3, 0) << QByteArray("2024-03-31 01:00:00.000");
        QTest::newRow("back a day over midnight")
            << QByteArray("ZZZ-5:45") << cv::EncodeDateTime(2024, 1, 1, 3, 0)
            << QByteArray("2023-12-31 21:15:00.000");
        QTest::newRow("on a day over midnight")
            << QByteArray("ZZZ10") << cv::EncodeDateTime(2024, 2, 28, 20, 0)
            << QByteArray("2024-02-29 06:00:00.000");
    }
    void utcOfLocal() {
        QFETCH(QByteArray, zone);
        QFETCH(cv::TDateTime, local);
#ifdef Q_OS_WIN
        if (zone.contains(','))
            QSKIP("Windows' C library takes no summer time rules from TZ: it follows the US rules");
#endif
        qputenv("TZ", zone);
        const auto utc = cv::platform::UtcOfLocal(local);
        QVERIFY(utc);
        QTEST(Text(*utc), "utc");
    }
};

QTEST_GUILESS_MAIN(TestLocalClock)
#include "test_local_clock.moc"

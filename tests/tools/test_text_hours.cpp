// The hours at which band tips and lucky-point texts can show: the facts the database's texts
// were written against. If one of these changes, the texts need reading again.

#include "tools/texthours/TextHours.h"

#include "model/ActivityModel.h"

#include <QtTest>

namespace {

// Minutes from a to b going forward round the clock, 0..1439.
int MinutesAfter(int a, int b) { return ((b - a) % cv::MinutesPerDay + cv::MinutesPerDay) % cv::MinutesPerDay; }

// Distance from the meridian's peak in minutes, either way round the clock.
int FromPeak(int meridian, int minute) {
    const int after = MinutesAfter(cv::PeakHours[static_cast<std::size_t>(meridian)] * 60, minute);
    return std::min(after, cv::MinutesPerDay - after);
}

cv::TMinuteSet Range(int from, int to) {
    cv::TMinuteSet set;
    for (int m = from;; m = (m + 1) % cv::MinutesPerDay) {
        set.set(static_cast<std::size_t>(m));
        if (m == to)
            break;
    }
    return set;
}

} // namespace

class TestTextHours : public QObject {
    Q_OBJECT

    // Every birth day of the year would take the test a minute; every fifteenth finds the same
    // bounds to within a few minutes.
    cv::TTextHours Hours = cv::ComputeTextHours(15);

private slots:
    void TipBandEdges_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("band");
        for (const auto& [p, b] : {std::pair{0, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {70, 2}, {71, 3}, {90, 3}, {91, 4}, {100, 4}})
            QTest::addRow("%d", p) << p << b;
    }
    void TipBandEdges() {
        QFETCH(int, percent);
        QFETCH(int, band);
        QCOMPARE(cv::TipBand(percent), band);
    }

    // The zones of a band decide what its tips may say: only band 2 is good throughout and may
    // praise; bands 3 and 4 lie above the balance (50/50, then bad); band 1 is 50/50 but for 30 %,
    // which is good, so its tips neither praise nor alarm.
    void BandZones_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("zones");
        QTest::newRow("0") << 0 << QStringLiteral("50/50 and bad");
        QTest::newRow("1") << 1 << QStringLiteral("good and 50/50");
        QTest::newRow("2") << 2 << QStringLiteral("good");
        QTest::newRow("3") << 3 << QStringLiteral("50/50");
        QTest::newRow("4") << 4 << QStringLiteral("bad");
    }
    void BandZones() {
        QFETCH(int, band);
        QFETCH(QString, zones);
        QCOMPARE(QString::fromStdString(cv::ZonesText(cv::ZonesOfBand(band))), zones);
    }

    // The lowest band shows at any hour, even at the peak: a tip for it cannot name a time of day.
    void LowBandShowsAllDay() {
        for (std::size_t i = 0; i < cv::MeridianCount; ++i)
            QVERIFY2(Hours.Bands[i][0].all(), qPrintable(QString::number(i)));
        // The case that started it: the Heart at 10 % or less at 08:50.
        QVERIFY(Hours.Bands[4][0].test(8 * 60 + 50));
    }

    // Band 4 stays within two and a half hours of the peak; band 3 reaches about four hours either
    // side, so a band-3 tip shows on the rising and on the falling slope alike.
    void HighBandsStayNearThePeak() {
        for (int i = 0; i < cv::MeridianCount; ++i) {
            const auto& bands = Hours.Bands[static_cast<std::size_t>(i)];
            const int peak = cv::PeakHours[static_cast<std::size_t>(i)] * 60;
            for (int m = 0; m < cv::MinutesPerDay; ++m) {
                if (bands[4].test(static_cast<std::size_t>(m)))
                    QVERIFY2(FromPeak(i, m) <= 150, qPrintable(QStringLiteral("%1 at %2").arg(i).arg(m)));
                if (bands[3].test(static_cast<std::size_t>(m)))
                    QVERIFY2(FromPeak(i, m) <= 270, qPrintable(QStringLiteral("%1 at %2").arg(i).arg(m)));
            }
            QVERIFY(bands[3].test(static_cast<std::size_t>((peak + cv::MinutesPerDay - 180) % cv::MinutesPerDay)));
            QVERIFY(bands[3].test(static_cast<std::size_t>((peak + 180) % cv::MinutesPerDay)));
            QVERIFY(bands[4].test(static_cast<std::size_t>(peak)));
        }
    }

    // A point lies on the falling side of the dominant meridian's good zone: from its peak to
    // at most seven and a half hours after it.
    void PointsFollowTheDominantPeak() {
        for (int d = 0; d < cv::MeridianCount; ++d)
            for (int i = 0; i < cv::MeridianCount; ++i)
                for (int m = 0; m < cv::MinutesPerDay; ++m)
                    if (Hours.Points[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)].test(static_cast<std::size_t>(m)))
                        QVERIFY2(MinutesAfter(cv::PeakHours[static_cast<std::size_t>(d)] * 60, m) <= 7 * 60 + 31,
                                 qPrintable(QStringLiteral("%1/%2 at %3").arg(d).arg(i).arg(QString::fromStdString(cv::MinuteText(m)))));
    }

    // The Triple Heater, the Gall Bladder and the Liver dominate only at night and early in the
    // morning, and the Lungs from 02:00 into the morning, with the pairs of the evening meridians
    // at night only; some pairs never meet. Their texts must not plan a day out.
    void NightPairs() {
        const cv::TMinuteSet night = Range(20 * 60, 7 * 60 + 30);
        for (std::size_t d : {9u, 10u, 11u})
            for (std::size_t i = 0; i < cv::MeridianCount; ++i)
                QVERIFY2((Hours.Points[d][i] & ~night).none(), qPrintable(QStringLiteral("%1/%2").arg(d).arg(i)));
        const cv::TMinuteSet lungs = Range(2 * 60, 9 * 60 + 31);
        for (std::size_t i = 1; i < cv::MeridianCount; ++i)
            QVERIFY2((Hours.Points[0][i] & ~lungs).none(), qPrintable(QStringLiteral("0/%1").arg(i)));
        const cv::TMinuteSet smallHours = Range(2 * 60, 6 * 60 + 30);
        for (std::size_t i : {9u, 10u, 11u})
            QVERIFY2(Hours.Points[0][i].any() && (Hours.Points[0][i] & ~smallHours).none(),
                     qPrintable(QStringLiteral("0/%1").arg(i)));
        QVERIFY(Hours.Points[0][6].none());
        QVERIFY(Hours.Points[10][5].none());
        QVERIFY(Hours.Points[10][6].none());
        QVERIFY(Hours.Points[11][5].none());
        QVERIFY(Hours.Points[10][0].any());
        QVERIFY(Hours.Points[11][0].test(3 * 60));
    }

    void RangesText_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("one minute") << 0 << 0 << QStringLiteral("00:00-00:00");
        QTest::newRow("morning") << 6 * 60 << 9 * 60 + 29 << QStringLiteral("06:00-09:29");
        QTest::newRow("over midnight") << 23 * 60 << 59 << QStringLiteral("23:00-00:59");
        QTest::newRow("last minute") << 1439 << 1439 << QStringLiteral("23:59-23:59");
    }
    void RangesText() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(cv::RangesText(Range(from, to))), text);
    }

    void RangesTextOfSeveralAndEdgeSets() {
        QCOMPARE(QString::fromStdString(cv::RangesText(Range(60, 120) | Range(1400, 10))),
                 QStringLiteral("01:00-02:00, 23:20-00:10"));
        QCOMPARE(QString::fromStdString(cv::RangesText({})), QStringLiteral("-"));
        QCOMPARE(QString::fromStdString(cv::RangesText(cv::TMinuteSet{}.set())), QStringLiteral("all day"));
    }
};

QTEST_APPLESS_MAIN(TestTextHours)
#include "test_text_hours.moc"

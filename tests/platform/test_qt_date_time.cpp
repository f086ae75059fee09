// The conversions between day numbers and Qt's date-times, both ways, and the regional formats
// as a birth moment is written with them.

#include "platform/qt/QtDateTime.h"

#include <QtTest>

// Checks that a moment converts to a day number and back to the same millisecond, and that the
// three format helpers widen a short year, detect a two-digit one and drop a time zone. QtTest
// runs each test once per row of the function with the same name plus _data, and QFETCH picks the
// row's columns by name and type, so both must match the addColumn calls. The rows share no state
// and can stand in any order.
class TestQtDateTime : public QObject {
    Q_OBJECT

private slots:
    void bothWays_data() {
        QTest::addColumn<QDateTime>("qt");
        QTest::addColumn<double>("dayNumber");
        QTest::newRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        // The whole part counts days and the fraction's size is the time of day, also below zero:
        // day -1 at 06:00 is -1 and 6/24, written -1.25 and not -0.75.
        QTest::newRow("before day zero") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
        QTest::newRow("milliseconds") << QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 250))
                                      << cv::EncodeDateTime(2024, 2, 29, 13, 45, 7, 250);
        QTest::newRow("last moment") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))
                                     << cv::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    }
    void bothWays() {
        QFETCH(QDateTime, qt);
        QFETCH(double, dayNumber);
        // Each direction starts from the row's own value, so two opposite errors cannot cancel
        // out. QCOMPARE lets doubles differ slightly, while the date-times below must be equal.
        QCOMPARE(cv::platform::FromQDateTime(qt), dayNumber);
        QCOMPARE(cv::platform::ToQDateTime(dayNumber), qt);
    }

    void regionalFormats_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fourDigitYear");
        QTest::addColumn<bool>("twoDigitYear");
        QTest::addColumn<QString>("withoutZone");

        QTest::newRow("United States") << "M/d/yy" << "M/d/yyyy" << true << "M/d/yy";
        QTest::newRow("four digits stay") << "dd.MM.yyyy" << "dd.MM.yyyy" << false << "dd.MM.yyyy";
        // A single y is widened to yyyy as well, yet does not count as a two-digit year.
        QTest::newRow("unpadded year") << "d.M.y" << "d.M.yyyy" << false << "d.M.y";
        QTest::newRow("long time with zone") << "h:mm:ss AP t" << "h:mm:ss AP t" << false << "h:mm:ss AP";
        QTest::newRow("zone in brackets") << "H:mm:ss (t)" << "H:mm:ss (t)" << false << "H:mm:ss";
        QTest::newRow("zone in square brackets") << "HH:mm:ss [tttt]" << "HH:mm:ss [tttt]" << false << "HH:mm:ss";
        QTest::newRow("quoted letters stay") << "yy 'yy t' t" << "yyyy 'yy t' t" << true << "yy 'yy t'";
        QTest::newRow("quoted year only") << "dd.MM 'yy'" << "dd.MM 'yy'" << false << "dd.MM 'yy'";
    }
    void regionalFormats() {
        QFETCH(QString, format);
        QFETCH(QString, fourDigitYear);
        QFETCH(bool, twoDigitYear);
        QFETCH(QString, withoutZone);
        QCOMPARE(cv::platform::WithFourDigitYear(format), fourDigitYear);
        QCOMPARE(cv::platform::HasTwoDigitYear(format), twoDigitYear);
        QCOMPARE(cv::platform::WithoutTimeZone(format), withoutZone);
    }
};

QTEST_GUILESS_MAIN(TestQtDateTime)
#include "test_qt_date_time.moc"

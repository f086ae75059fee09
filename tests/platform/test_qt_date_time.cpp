// The conversions between day numbers and Qt's date-times, both ways.

#include "platform/qt/QtDateTime.h"

#include <QtTest>

class TestQtDateTime : public QObject {
    Q_OBJECT

private slots:
    void bothWays_data() {
        QTest::addColumn<QDateTime>("qt");
        QTest::addColumn<double>("dayNumber");
        QTest::newRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("before day zero") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
        QTest::newRow("milliseconds") << QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 250))
                                      << cv::EncodeDateTime(2024, 2, 29, 13, 45, 7, 250);
        QTest::newRow("last moment") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))
                                     << cv::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    }
    void bothWays() {
        QFETCH(QDateTime, qt);
        QFETCH(double, dayNumber);
        QCOMPARE(cv::platform::FromQDateTime(qt), dayNumber);
        QCOMPARE(cv::platform::ToQDateTime(dayNumber), qt);
    }
};

QTEST_GUILESS_MAIN(TestQtDateTime)
#include "test_qt_date_time.moc"

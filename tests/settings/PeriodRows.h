#pragma once
// The tip periods asked for and what the program keeps of them (15 to 60 minutes): one table for
// the store and the dialog that shows it.

#include <QTest>

#include <limits>

inline void AddPeriodRows() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("below") << 14 << 15;
    QTest::newRow("negative") << -30 << 15;
    QTest::newRow("lowest") << 15 << 15;
    QTest::newRow("inside") << 37 << 37;
    QTest::newRow("highest") << 60 << 60;
    QTest::newRow("above") << 61 << 60;
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << 60;
}

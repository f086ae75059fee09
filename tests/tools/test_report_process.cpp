// The built chronovital-report as a process: exit codes and which stream gets what.

#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

class TestReportProcess : public QObject {
    Q_OBJECT

private slots:
    void run_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrNames"); // empty: nothing on standard error
        QTest::newRow("impossible date") << QStringList{"--at", "2023-02-29"} << 2 << "2023-02-29";
        QTest::newRow("days 0") << QStringList{"--days", "0"} << 2 << "--days";
        QTest::newRow("json") << QStringList{"--at", "2000-01-01", "--json"} << 0 << "";
    }
    void run() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrNames);
        QProcess process;
        process.start(QStringLiteral(CHRONOVITAL_REPORT_PATH), args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray out = process.readAllStandardOutput();
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (stderrNames.isEmpty()) {
            QCOMPARE(err, QString());
            QJsonParseError error{};
            QJsonDocument::fromJson(out, &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
        } else {
            QCOMPARE(out, QByteArray());
            QVERIFY2(err.contains(stderrNames), qPrintable(err));
            QCOMPARE(err.count(u'\n'), 1);
            QVERIFY(err.endsWith(u'\n'));
        }
    }
};

QTEST_GUILESS_MAIN(TestReportProcess)
#include "test_report_process.moc"

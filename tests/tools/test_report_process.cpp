// The built chronovital-report as a process: exit codes and which stream gets what.

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cerrno>
#include <cstring>

// Runs the built chronovital-report as a child process and checks its exit code, its exit status
// and the text on each stream. Every slot takes its rows from the _data function of the same name.
// Ordinary calls have both streams captured, the full-disk case sends standard output to a device
// that refuses writes, and the closed-pipe case joins the program to a reader that leaves early.
// The path is compiled in as CHRONOVITAL_REPORT_PATH, so the executable has to exist before the
// test starts.
class TestReportProcess : public QObject {
    Q_OBJECT

private slots:
    void run_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrNames"); // empty: nothing on standard error
        // 2023 is not a leap year, so 29 February names no day. The message has to quote the date
        // itself; for a refused number, as in the next row, it has to name the option.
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
        // This also returns false when the program could not be started, so a missing executable
        // fails here and not at the exit code.
        QVERIFY(process.waitForFinished(60000));
        // An exit code means something only after a normal exit, so the status is compared first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QByteArray out = process.readAllStandardOutput();
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (stderrNames.isEmpty()) {
            QCOMPARE(err, QString());
            QJsonParseError error{};
            QJsonDocument::fromJson(out, &error);
            // Empty output fails here too, since an empty text is not valid JSON.
            QCOMPARE(error.error, QJsonParseError::NoError);
        } else {
            QCOMPARE(out, QByteArray());
            QVERIFY2(err.contains(stderrNames), qPrintable(err));
            // Together with the next check this allows exactly one finished line: a second message
            // or a usage text after it would add a line feed.
            QCOMPARE(err.count(u'\n'), 1);
            QVERIFY(err.endsWith(u'\n'));
        }
    }

    // Help and version are rows too, because their text goes to standard output and losing it has
    // to count as a failure.
    void fullDisk_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("three dates") << QStringList{"--at", "2024-03-15", "--days", "3"};
        QTest::newRow("json") << QStringList{"--at", "2024-03-15", "--days", "3", "--json"};
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
    }
    void fullDisk() {
        QFETCH(QStringList, args);
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no device that is always full");
        QProcess process;
        // Only standard output goes to the device; standard error still comes back through a pipe
        // and can be read below.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(CHRONOVITAL_REPORT_PATH), args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // A failed write gives 1, which keeps it apart from the 2 for refused arguments.
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // The reason is taken from strerror, so the test follows the system's own wording for
        // ENOSPC.
        QCOMPARE(err, QStringLiteral("chronovital-report: cannot write the output: ") +
                          QString::fromLocal8Bit(std::strerror(ENOSPC)) + QLatin1Char('\n'));
    }

    void closedPipe_data() {
        QTest::addColumn<bool>("pipeSignalIgnored");
        QTest::newRow("the closed pipe's signal ends it") << false;
        QTest::newRow("the signal ignored, the write fails") << true;
    }
    void closedPipe() {
        // chronovital-report --days 36600 --json | head -c 3000
        QFETCH(bool, pipeSignalIgnored);
        const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
        const QString head = QStandardPaths::findExecutable(QStringLiteral("head"));
        if (sh.isEmpty() || head.isEmpty())
            QSKIP("no sh or head here");
        QProcess report;
        QProcess reader;
        // The two processes have to be joined before either starts, because the pipe is set up at
        // the start.
        report.setStandardOutputProcess(&reader);
        // head ends after 3000 bytes and so closes the reading end; the report's next write then
        // meets a pipe without a reader.
        reader.start(head, {QStringLiteral("-c"), QStringLiteral("3000")});
        // With sh -c, the program's path becomes $0 and these arguments become "$@", so neither
        // needs quoting. exec puts the program in the shell's place, so the status read below is
        // the program's own.
        const QStringList args{"--days", "36600", "--json"};
        // A shell's trap leaves the signal ignored in the program it then runs.
        report.start(sh, QStringList{QStringLiteral("-c"),
                                     pipeSignalIgnored ? QStringLiteral("trap '' PIPE; exec \"$0\" \"$@\"")
                                                       : QStringLiteral("exec \"$0\" \"$@\""),
                                     QStringLiteral(CHRONOVITAL_REPORT_PATH)} +
                             args);
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.readAllStandardOutput().size(), 3000);
        QVERIFY(report.waitForFinished(120000));
        // Quietly: nothing on standard error, and no success either.
        QCOMPARE(report.readAllStandardError(), QByteArray());
        if (pipeSignalIgnored) {
            // With the signal ignored, the write returns an error instead, and the program ends by
            // itself with the same code as on a full disk.
            QCOMPARE(report.exitStatus(), QProcess::NormalExit);
            QCOMPARE(report.exitCode(), 1);
        } else {
            // QProcess reports a process ended by a signal as a crash.
            QCOMPARE(report.exitStatus(), QProcess::CrashExit);
        }
    }
};

QTEST_GUILESS_MAIN(TestReportProcess)
#include "test_report_process.moc"

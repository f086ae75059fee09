// The help file through the desktop's opener: xdg-open that starts and then finds nothing to show
// the file is heard, so that the user can be told; one that shows it is not.

#include "platform/qt/Help.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpFile : public QObject {
    Q_OBJECT

private slots:
    void openerAnswer_data() {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("failed");
        QTest::newRow("shown") << 0 << false;
        // xdg-open's codes: 3 no tool found, 4 the action failed.
        QTest::newRow("no browser, no viewer") << 3 << true;
        QTest::newRow("the viewer failed") << 4 << true;
    }
    void openerAnswer() {
        QFETCH(int, exitCode);
        QTemporaryDir bin;
        const QString marker = bin.filePath(QStringLiteral("opened"));
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(marker).arg(exitCode).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + path);

        const QString page = bin.filePath(QStringLiteral("Chronovital.en.html"));
        int failures = 0;
        const bool started = cv::platform::OpenHelpFile(page, [&failures] { ++failures; });
        qputenv("PATH", path);
        QVERIFY(started);
        QTRY_VERIFY(QFile::exists(marker));
        QFile opened(marker);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll().trimmed(), page.toUtf8());
        QFETCH(bool, failed);
        if (failed)
            QTRY_COMPARE(failures, 1);
        else
            QTest::qWait(200);
        QCOMPARE(failures, failed ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "test_help_file.moc"

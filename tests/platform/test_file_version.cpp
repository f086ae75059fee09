// The version of the program's own file: 2.0.0.1, from the file's version resource on Windows
// (the test carries the program's resource) and from the build elsewhere.

#include "platform/FileVersion.h"

#include <QCoreApplication>
#include <QtTest>

class TestFileVersion : public QObject {
    Q_OBJECT

private slots:
    void ownFile() {
        const std::optional<std::string> version =
            cv::platform::FileVersion(QCoreApplication::applicationFilePath().toStdU16String());
        QVERIFY(version);
        QCOMPARE(*version, std::string("2.0.0.1"));
    }
};

QTEST_GUILESS_MAIN(TestFileVersion)
#include "test_file_version.moc"

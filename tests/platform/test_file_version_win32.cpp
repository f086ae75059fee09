// Windows reads the version from the file itself: a file without a version resource, and a file
// that is not there, have none.

#include "platform/FileVersion.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

class TestFileVersionWin32 : public QObject {
    Q_OBJECT

private slots:
    void fileWithoutVersion() {
        QTemporaryDir folder;
        const std::filesystem::path text = folder.filePath(QStringLiteral("plain.txt")).toStdU16String();
        std::ofstream(text) << "no version here\n";
        QVERIFY(!cv::platform::FileVersion(text));
    }

    void missingFile() {
        QTemporaryDir folder;
        QVERIFY(!cv::platform::FileVersion(folder.filePath(QStringLiteral("missing.exe")).toStdU16String()));
    }
};

QTEST_GUILESS_MAIN(TestFileVersionWin32)
#include "test_file_version_win32.moc"

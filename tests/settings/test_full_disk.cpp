// Every file the programs write, written to a real filesystem that is full to the last byte: the
// write fails with a message that names the file, and the old file keeps its content. Runs on a
// tmpfs of its own (on-small-disk.sh); skips where none can be made.

#include "platform/FileAccess.h"
#include "saver/qt/KeyFileStore.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <filesystem>

using namespace cv;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Fills the filesystem of `folder` until not one more byte goes in.
void Fill(const QString& folder) {
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
    QCOMPARE(filler.error(), QFileDevice::ResourceError);
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oldFileStays_data();
    void oldFileStays();
    void damagedFileNotWrittenOverWithoutCopy();

private:
    QString Folder;
};

void TestFullDisk::init() {
    Folder = qEnvironmentVariable("LUMIVARA_SMALL_DISK");
    if (Folder.isEmpty())
        QSKIP("no small filesystem of the test's own could be mounted here (unshare -rm)");
}

void TestFullDisk::cleanup() {
    if (Folder.isEmpty())
        return;
    QDir folder(Folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        QVERIFY(folder.remove(name));
}

void TestFullDisk::oldFileStays_data() {
    QTest::addColumn<QString>("writer");
    QTest::newRow("settings file") << "settings";
    QTest::newRow("screen saver key file") << "saver";
    QTest::newRow("autostart entry") << "autostart";
}

void TestFullDisk::oldFileStays() {
    QFETCH(QString, writer);
    const QString path = Folder + QStringLiteral("/written");
    const QByteArray old = "[Chronovital]\nNames=old\nBirth=15.01.2000 19:08:00\n";
    WriteAll(path, old);
    Fill(Folder);

    QString error;
    if (writer == QLatin1String("settings")) {
        TSettingsLoad load;
        load.Ini = TIniFile(path);
        load.Ini.WriteString(u"Chronovital", u"Names", QString(3000, QLatin1Char('n')));
        QVERIFY(!TSettingsFile(path, path).Save(load, &error));
    } else if (writer == QLatin1String("saver")) {
        saver::TKeyFileStore store(path);
        store.WriteText("User", std::string(3000, 'u'));
        try {
            store.Commit();
        } catch (const saver::TSaverStoreError& e) {
            error = QString::fromStdString(e.what());
        }
    } else {
        error = QString::fromStdString(
            platform::ReplaceFileContents(path.toStdString(), std::string(3000, 'a')));
    }

    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(ReadAll(path), old);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList({"filler", "written"}));
}

// A file that could not be read whole is copied before it is written over; on a full disk the copy
// cannot be made, so the file is not written over at all.
void TestFullDisk::damagedFileNotWrittenOverWithoutCopy() {
    const QString path = Folder + QStringLiteral("/Chronovital.ini");
    const QByteArray old = "[Chronovital]\nNames=\xC0\xEB\xB8\nLeft=10\n";
    WriteAll(path, old);
    Fill(Folder);

    const TSettingsFile file(path, path);
    TSettingsLoad load = file.Load();
    QVERIFY(load.CopyNeeded);
    QVERIFY(!load.CopyKept);
    QVERIFY(!load.CopyError.isEmpty());
    QString error;
    QVERIFY(!file.Save(load, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(ReadAll(path), old);
    QVERIFY(!QFile::exists(file.CopyPath()));
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "test_full_disk.moc"

// The "Screen saver" command on an X11 desktop: the saver beside the program goes into the user's
// ~/.xscreensaver (a folder of the test's own) and XScreenSaver's settings are started, with the
// messages and the question in the current language.

#include "app/ScreenSaverInstall.h"
#include "platform/XScreenSaverFile.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "tests/Language.h"
#include "tests/db/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace cv;

namespace {

// A file that can't be opened reads as empty, so a missing file and an empty one look alike here.
// Tests that care about the difference check QFile::exists instead.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. A failed open ends the whole run through qFatal, since a test
// without its input would mean nothing. The text reaches the disk when the QFile closes on return,
// so callers can read it straight away.
void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
}

// A home folder, a saver and recording callbacks, made afresh by each test. The order of members
// matters: Saver is built from Home and Language from Settings, so each must stay below what it
// uses. The callbacks hold this, so the fixture has to stay where it was made.
struct TInstallFixture {
    QTemporaryDir Home;
    QString Saver = Home.filePath(QStringLiteral("bin/Chronovital.scr"));
    platform::TXScreenSaverPlaces Places;
    TScreenSaverInstall Install;
    TRecordingSink Sink;
    // The messages come in the language of the installed translation, as in the program.
    TSettingsStore Settings;
    TInterfaceLanguage Language{Settings};
    QStringList Questions; // "caption|text"
    bool Answer = true;
    QStringList Started;

    TInstallFixture() {
        // QFile doesn't create folders, so bin has to exist before the saver is written.
        QDir(Home.path()).mkpath(QStringLiteral("bin"));
        Write(Saver, "saver");
        Places.Daemon = QStringLiteral("/usr/bin/xscreensaver");
        Places.SettingsProgram = QStringLiteral("/usr/bin/xscreensaver-settings");
        // Looked up relative to this source file. startsFromTheSystemList counts on the four
        // savers listed there.
        Places.SystemDefaults = QFINDTESTDATA(QStringLiteral("../saver/fixtures/xscreensaver/app-defaults"));
        Places.UserFile = Home.filePath(QStringLiteral(".xscreensaver"));
        Install.SetSaverPath(Saver);
        // Answer is read when the question is asked, so a test may change it after the fixture is
        // built.
        Install.SetQuestion([this](const QString& caption, const QString& text) {
            Questions << caption + QLatin1Char('|') + text;
            return Answer;
        });
        // Only the program is recorded and success is reported, so no real settings window opens
        // during a test.
        Install.SetStarter([this](const QString& program, const QStringList&) {
            Started << program;
            return true;
        });
    }

    // Places is handed over here and not in the constructor, so a test's changes to it take
    // effect. The language is set before the command because the messages are made while it runs.
    void Run(bool inEnglish) {
        Settings.SetLanguage(LanguageOf(inEnglish));
        Install.SetPlaces(Places);
        Install.ActionScreensaverExecute(Sink);
    }

    std::string Program() const { return QFileInfo(Saver).absoluteFilePath().toStdString(); }
};

// Two entries, the second switched off by its leading "-". In the file each command ends with a
// literal backslash and n, then a backslash that continues the line; the empty line closes the
// list. The mode and selected values differ from those an installation writes, so a change shows.
const QByteArray UserFile = "# mine\nmode:\t\trandom\nselected:\t-1\nprograms:\t\\\n\t\tmaze -root \\n\\\n"
                            "-\t\tqix -root \\n\\\n\nlock:\t\tTrue\n";

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after.
class TestScreenSaverInstall : public QObject {
    Q_OBJECT
private slots:
    void noXScreenSaver_data();
    void noXScreenSaver();
    void saverMissing();
    void alreadyInstalled_data();
    void alreadyInstalled();
    void answerNo_data();
    void answerNo();
    void addsToTheUserFile();
    void startsFromTheSystemList();
    void userFileThatIsALink();
    void failedWriteLeavesTheFile();
};

void TestScreenSaverInstall::noXScreenSaver_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("start");
    QTest::newRow("English") << true << "XScreenSaver, the screen saver of this system, is not installed.";
    QTest::newRow("Russian") << false << "XScreenSaver, хранитель экрана этой системы, не установлен.";
}

void TestScreenSaverInstall::noXScreenSaver() {
    QFETCH(bool, english);
    QFETCH(QString, start);
    TInstallFixture f;
    // Clears every path, so no daemon is known. UserFile is set again just below so that the test
    // can prove it wasn't created.
    f.Places = {};
    f.Places.UserFile = f.Home.filePath(QStringLiteral(".xscreensaver"));
    f.Run(english);
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY(f.Sink.Messages.front().startsWith(start));
    QVERIFY(f.Sink.Messages.front().contains(QLatin1String("apt install xscreensaver")));
    QVERIFY(f.Sink.Messages.front().contains(QLatin1String("\"Chronovital.scr /s\"")));
    QVERIFY(f.Questions.isEmpty());
    QVERIFY(f.Started.isEmpty());
    QVERIFY(!QFile::exists(f.Places.UserFile));
}

void TestScreenSaverInstall::saverMissing() {
    TInstallFixture f;
    // The fixture would answer yes, so the empty Questions list shows that the missing saver is
    // noticed before anything is asked.
    QFile::remove(f.Saver);
    f.Run(true);
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY(f.Sink.Messages.front().startsWith(QLatin1String("Error!\r\n")));
    QVERIFY(f.Sink.Messages.front().contains(QDir::toNativeSeparators(f.Saver)));
    QVERIFY(f.Questions.isEmpty());
    QVERIFY(!QFile::exists(f.Places.UserFile));
}

void TestScreenSaverInstall::alreadyInstalled_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << true << "Screen saver is already installed!";
    QTest::newRow("Russian") << false << "Хранитель экрана уже установлен!";
}

void TestScreenSaverInstall::alreadyInstalled() {
    QFETCH(bool, english);
    QFETCH(QString, message);
    TInstallFixture f;
    // The saver is already the second entry here, with its full path followed by an argument.
    const QByteArray text =
        "programs: maze -root \\n\\\n\t" + QByteArray::fromStdString(f.Program()) + " -root \\n\\\n\n";
    Write(f.Places.UserFile, text);
    f.Run(english);
    QCOMPARE(f.Sink.Messages, QStringList{message});
    // The question is never asked, nothing is written or started.
    QVERIFY(f.Questions.isEmpty());
    QVERIFY(f.Started.isEmpty());
    QCOMPARE(Read(f.Places.UserFile), text);
}

void TestScreenSaverInstall::answerNo_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << true << "Attention!|Install screen saver?";
    QTest::newRow("Russian") << false << "Внимание!|Установить хранитель экрана?";
}

void TestScreenSaverInstall::answerNo() {
    QFETCH(bool, english);
    QFETCH(QString, question);
    TInstallFixture f;
    Write(f.Places.UserFile, UserFile);
    f.Answer = false;
    f.Run(english);
    QCOMPARE(f.Questions, QStringList{question});
    // Declining is silent: no message, no program started, and the file stays the same byte for
    // byte.
    QVERIFY(f.Sink.Messages.isEmpty());
    QVERIFY(f.Started.isEmpty());
    QCOMPARE(Read(f.Places.UserFile), UserFile);
}

void TestScreenSaverInstall::addsToTheUserFile() {
    TInstallFixture f;
    Write(f.Places.UserFile, UserFile);
    f.Run(true);
    QVERIFY(f.Sink.Messages.isEmpty());
    QCOMPARE(f.Questions.size(), 1);
    QCOMPARE(f.Started, QStringList{f.Places.SettingsProgram});
    const std::string now = Read(f.Places.UserFile).toStdString();
    const std::vector<platform::TXScreenSaverEntry> entries = platform::XScreenSaverPrograms(now);
    // maze, the switched-off qix, which still counts, and the new saver at the end.
    QCOMPARE(entries.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(platform::CommandProgram(entries[2].Command)),
             QString::fromStdString(f.Program()));
    // Entries are numbered from 0: maze is 0, qix 1 and the new one 2, so selected goes from -1 to
    // 2 and mode from random to one.
    QVERIFY(QString::fromStdString(now).contains(QLatin1String("\nmode:\t\tone\nselected:\t2\n")));
    // Every other line is as it was.
    for (const QByteArray& line : UserFile.split('\n'))
        if (!line.startsWith("mode") && !line.startsWith("selected"))
            QVERIFY2(QByteArray::fromStdString(now).contains(line), line.constData());
    // The loop above finds lines anywhere in the file; this also pins the first and last ones to
    // their places.
    QVERIFY(now.starts_with("# mine\n") && now.ends_with("\nlock:\t\tTrue\n"));
}

// With no user file yet, the list is built from the system defaults and the saver is added after
// them.
void TestScreenSaverInstall::startsFromTheSystemList() {
    TInstallFixture f;
    f.Run(false);
    QVERIFY(f.Sink.Messages.isEmpty());
    const std::string made = Read(f.Places.UserFile).toStdString();
    const std::vector<platform::TXScreenSaverEntry> entries = platform::XScreenSaverPrograms(made);
    // The system's four savers, then this one.
    QCOMPARE(entries.size(), std::size_t(5));
    QCOMPARE(QString::fromStdString(entries[0].Command), QStringLiteral("maze --root"));
    QCOMPARE(QString::fromStdString(platform::CommandProgram(entries[4].Command)),
             QString::fromStdString(f.Program()));
    QCOMPARE(f.Started.size(), 1);
}

void TestScreenSaverInstall::userFileThatIsALink() {
    TInstallFixture f;
    QDir(f.Home.path()).mkpath(QStringLiteral("dotfiles"));
    const QString target = f.Home.filePath(QStringLiteral("dotfiles/xscreensaver"));
    Write(target, UserFile);
    QVERIFY(QFile::link(target, f.Places.UserFile));
    f.Run(true);
    // Replacing the file by renaming a new one over it would turn the link into a plain file, and
    // this check would fail. The entries are then read from the target itself.
    QVERIFY(QFileInfo(f.Places.UserFile).isSymLink());
    QCOMPARE(platform::XScreenSaverPrograms(Read(target).toStdString()).size(), std::size_t(3));
}

void TestScreenSaverInstall::failedWriteLeavesTheFile() {
    TInstallFixture f;
    // The parent folder doesn't exist, so the write fails. The user gets one error, and the
    // settings program isn't started.
    f.Places.UserFile = f.Home.filePath(QStringLiteral("no such folder/.xscreensaver"));
    f.Run(true);
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY(f.Sink.Messages.front().startsWith(
        QLatin1String("Error!\r\nThe XScreenSaver settings could not be written:")));
    QVERIFY(f.Started.isEmpty());
}

QTEST_MAIN(TestScreenSaverInstall)
#include "test_screen_saver_install.moc"

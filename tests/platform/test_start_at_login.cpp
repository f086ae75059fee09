// Start at login on freedesktop desktops: the autostart entry in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), written whole or not at all, read back as the desktop reads
// it (the user's entry before the system's, Hidden=true starts nothing), and valid for the
// desktop's own validator.

#include "platform/StartAtLogin.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using cv::platform::IsStartAtLogin;
using cv::platform::SetStartAtLogin;
using cv::platform::TLoginItem;

// The tests expect the first field as the entry's file name and as its Icon, and the program
// followed by the last field as Exec. Only the program's path varies between tests.
TLoginItem Item(const QString& program = QStringLiteral("/opt/lumivara/bin/Chronovital")) {
    return TLoginItem{"org.example.Test", "Chronovital", "Organ clock", program.toStdString(), "--autostart"};
}

// A file that cannot be opened reads as empty, so tests that need an entry to be absent ask
// QFileInfo::exists instead.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first and replaces any earlier text. The file is closed on return, so
// the code under test then reads the whole text. A folder that could not be made shows up as a
// failed open.
bool Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The lines of an entry that start with key=.
QByteArray Value(const QByteArray& entry, const QByteArray& key) {
    // The first match wins, whatever group it is in, and the = must follow the key directly: for
    // Type=Application the value starts at index 5, while "Hidden = true" would not be found.
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    // Keeps a missing key apart from a key with an empty value.
    return QByteArray("(none)");
}

} // namespace

// Every test, and every row of a test, gets a temporary home of its own: init() points the
// environment variables into it and cleanup() restores them and deletes it. Tests then drive
// SetStartAtLogin and IsStartAtLogin and look at the files directly, so that writing and reading
// are also checked apart from each other.
class TestStartAtLogin : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writeReadRemove();
    void configFolder_data();
    void configFolder();
    void execQuoting_data();
    void execQuoting();
    void entriesTheDesktopSees_data();
    void entriesTheDesktopSees();
    void systemEntryIsHiddenByTheUsers();
    void replacingLeavesOnlyTheEntry();
    void failedWriteLeavesNoTrace();
    void lineBreakInPathIsRefused();

private:
    // Holds only while XDG_CONFIG_HOME is what init() set; configFolder() changes it and builds
    // its own path.
    QString Entry() const { return Home->filePath(QStringLiteral("config/autostart/org.example.Test.desktop")); }

    std::unique_ptr<QTemporaryDir> Home;
    QByteArray SavedHome, SavedConfigHome, SavedConfigDirs;
};

void TestStartAtLogin::init() {
    SavedHome = qgetenv("HOME");
    SavedConfigHome = qgetenv("XDG_CONFIG_HOME");
    SavedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
    Home = std::make_unique<QTemporaryDir>();
    // The home folder moves too, because the fallback to ~/.config would otherwise reach the real
    // user's entries.
    qputenv("HOME", Home->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", Home->filePath(QStringLiteral("config")).toUtf8());
    // No system entries unless a test puts one there.
    qputenv("XDG_CONFIG_DIRS", Home->filePath(QStringLiteral("system")).toUtf8());
}

void TestStartAtLogin::cleanup() {
    qputenv("HOME", SavedHome);
    qputenv("XDG_CONFIG_HOME", SavedConfigHome);
    qputenv("XDG_CONFIG_DIRS", SavedConfigDirs);
    // Destroying the QTemporaryDir removes the folder with all that a test wrote there.
    Home.reset();
}

void TestStartAtLogin::writeReadRemove() {
    QVERIFY(!IsStartAtLogin(Item()));
    QCOMPARE(SetStartAtLogin(Item(), true), std::string());
    QVERIFY(IsStartAtLogin(Item()));
    const QByteArray entry = Read(Entry());
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    QCOMPARE(Value(entry, "Type"), QByteArray("Application"));
    QCOMPARE(Value(entry, "Name"), QByteArray("Chronovital"));
    QCOMPARE(Value(entry, "Comment"), QByteArray("Organ clock"));
    QCOMPARE(Value(entry, "Exec"), QByteArray("/opt/lumivara/bin/Chronovital --autostart"));
    QCOMPARE(Value(entry, "Icon"), QByteArray("org.example.Test"));
    QCOMPARE(Value(entry, "Hidden"), QByteArray("(none)"));

    // Twice is the same as once.
    QCOMPARE(SetStartAtLogin(Item(), true), std::string());
    // The second call must leave the same bytes, with no key added or repeated.
    QCOMPARE(Read(Entry()), entry);

    QCOMPARE(SetStartAtLogin(Item(), false), std::string());
    // With no system entry to hide, turning off deletes the file; compare
    // systemEntryIsHiddenByTheUsers(), where an entry has to remain.
    QVERIFY(!QFileInfo::exists(Entry()));
    QVERIFY(!IsStartAtLogin(Item()));
    // Nothing to remove is no failure.
    QCOMPARE(SetStartAtLogin(Item(), false), std::string());
}

// configHome is a key that configFolder() translates: empty unsets the variable, "relative" sets a
// relative path, and any other text becomes a folder under the temporary home. The folder column
// is relative to that home in every row.
void TestStartAtLogin::configFolder_data() {
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XDG_CONFIG_HOME") << "elsewhere" << "elsewhere/autostart";
    QTest::newRow("unset: ~/.config") << "" << ".config/autostart";
    // A relative path is not honoured, as the base directory rules say.
    QTest::newRow("relative: ~/.config") << "relative" << ".config/autostart";
}

void TestStartAtLogin::configFolder() {
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    if (configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else if (configHome == QLatin1String("relative"))
        qputenv("XDG_CONFIG_HOME", "relative/config");
    else
        qputenv("XDG_CONFIG_HOME", Home->filePath(configHome).toUtf8());

    QCOMPARE(SetStartAtLogin(Item(), true), std::string());
    const QString entry = Home->filePath(folder + QStringLiteral("/org.example.Test.desktop"));
    QVERIFY2(QFileInfo::exists(entry), qPrintable(entry));
    QVERIFY(IsStartAtLogin(Item()));
    QCOMPARE(SetStartAtLogin(Item(), false), std::string());
    QVERIFY(!QFileInfo::exists(entry));
}

void TestStartAtLogin::execQuoting_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::newRow("plain") << "/usr/bin/Chronovital" << QByteArray("/usr/bin/Chronovital --autostart");
    // Only the path is quoted; the argument stays outside the quotes.
    QTest::newRow("blank") << "/opt/My Apps/Chronovital" << QByteArray("\"/opt/My Apps/Chronovital\" --autostart");
    // A single % starts a field code in Exec, so a literal one is doubled. It needs no quotes.
    QTest::newRow("percent") << "/opt/100%/Chronovital" << QByteArray("/opt/100%%/Chronovital --autostart");
    // Inside quotes ", `, $ and \ take a backslash, and every backslash is doubled once more by
    // the string escapes of the file.
    QTest::newRow("quote and dollar") << "/opt/a\"b$c/Chronovital"
                                      << QByteArray("\"/opt/a\\\\\"b\\\\$c/Chronovital\" --autostart");
    // The path holds one backslash. Quoting makes it two and the string escapes make it four,
    // which this C++ literal spells with eight.
    QTest::newRow("backslash") << "/opt/a\\b/Chronovital" << QByteArray("\"/opt/a\\\\\\\\b/Chronovital\" --autostart");
    QTest::newRow("Cyrillic") << "/opt/Программы/Chronovital"
                              << QByteArray("/opt/Программы/Chronovital --autostart");
}

void TestStartAtLogin::execQuoting() {
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    QCOMPARE(SetStartAtLogin(Item(program), true), std::string());
    QCOMPARE(Value(Read(Entry()), "Exec"), exec);

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed (scripts/install-deps)");
    QProcess validate;
    validate.start(validator, {Entry()});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray said = validate.readAll();
    // Any text on standard output fails the row even with exit code 0, and is shown as the failure
    // message.
    QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
}

void TestStartAtLogin::entriesTheDesktopSees_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("starts");
    // A complete entry that starts the program; each later row adds lines to it, so the added
    // lines alone decide the result.
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=Chronovital\nExec=Chronovital\n";
    QTest::newRow("plain") << head << true;
    QTest::newRow("Hidden=true") << head + "Hidden=true\n" << false;
    QTest::newRow("Hidden=false") << head + "Hidden=false\n" << true;
    QTest::newRow("GNOME switch off") << head + "X-GNOME-Autostart-enabled=false\n" << false;
    // Blanks around the = and the carriage return at the line's end are not part of the key or
    // value.
    QTest::newRow("blanks around =") << head + "Hidden = true\r\n" << false;
    // Only keys in the [Desktop Entry] group count.
    QTest::newRow("Hidden in another group") << head + "[Desktop Action Now]\nHidden=true\n" << true;
    QTest::newRow("a comment") << head + "# Hidden=true\n" << true;
}

void TestStartAtLogin::entriesTheDesktopSees() {
    QFETCH(QByteArray, entry);
    QFETCH(bool, starts);
    // Written directly and not through SetStartAtLogin, since these are forms that other programs
    // may leave.
    QVERIFY(Write(Entry(), entry));
    QCOMPARE(IsStartAtLogin(Item()), starts);
}

void TestStartAtLogin::systemEntryIsHiddenByTheUsers() {
    const QString system = Home->filePath(QStringLiteral("system2/autostart/org.example.Test.desktop"));
    // Nothing is created under system1, so the entry is found only if the search goes on to the
    // second folder of the list.
    qputenv("XDG_CONFIG_DIRS",
            (Home->filePath(QStringLiteral("system1")) + QLatin1Char(':') + Home->filePath(QStringLiteral("system2")))
                .toUtf8());
    QVERIFY(Write(system, "[Desktop Entry]\nType=Application\nName=Chronovital\nExec=Chronovital\n"));
    QVERIFY(IsStartAtLogin(Item()));

    // Turned off by an entry of the user's that hides the system's, which stays as it was.
    QCOMPARE(SetStartAtLogin(Item(), false), std::string());
    QVERIFY(!IsStartAtLogin(Item()));
    QCOMPARE(Value(Read(Entry()), "Hidden"), QByteArray("true"));
    QVERIFY(QFileInfo::exists(system));

    // Turning on again must replace the hiding entry by a full one without Hidden, or the program
    // would stay off.
    QCOMPARE(SetStartAtLogin(Item(), true), std::string());
    QVERIFY(IsStartAtLogin(Item()));
    QCOMPARE(Value(Read(Entry()), "Hidden"), QByteArray("(none)"));
}

void TestStartAtLogin::replacingLeavesOnlyTheEntry() {
    QVERIFY(Write(Entry(), "[Desktop Entry]\nType=Application\nName=Old\nExec=old\nHidden=true\n"));
    QCOMPARE(SetStartAtLogin(Item(), true), std::string());
    // QDir::Hidden makes the listing include dot files, so a leftover temporary file with such a
    // name would be caught too.
    QCOMPARE(Value(Read(Entry()), "Name"), QByteArray("Chronovital"));
    // The new text went to a file of its own that was renamed over the old one: nothing else is
    // left in the folder.
    QCOMPARE(QDir(QFileInfo(Entry()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("org.example.Test.desktop")});
    // Others must be able to read the entry, which a temporary file made for its owner alone would
    // not allow after the rename. The mask leaves the remaining permission bits unchecked.
    QCOMPARE(QFileInfo(Entry()).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
}

void TestStartAtLogin::failedWriteLeavesNoTrace() {
    // A folder where the entry should be: the rename fails, whoever runs the test.
    QVERIFY(QDir().mkpath(Entry() + QStringLiteral("/inside")));
    const std::string error = SetStartAtLogin(Item(), true);
    QVERIFY(!error.empty());
    // The message has to name the entry, so that the user can tell which path failed.
    QVERIFY2(error.find("org.example.Test.desktop") != std::string::npos, error.c_str());
    QVERIFY(QFileInfo(Entry()).isDir());
    QCOMPARE(QDir(QFileInfo(Entry()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("org.example.Test.desktop")});
    QVERIFY(!IsStartAtLogin(Item()));

    // A file where the folder should be: nothing can be made under it.
    QVERIFY(QDir(Home->path()).removeRecursively());
    // removeRecursively() deleted the home folder itself, so it is made again before a plain file
    // takes the place of config.
    QVERIFY(QDir().mkpath(Home->path()));
    QVERIFY(Write(Home->filePath(QStringLiteral("config")), "not a folder"));
    QVERIFY(!SetStartAtLogin(Item(), true).empty());
    QCOMPARE(Read(Home->filePath(QStringLiteral("config"))), QByteArray("not a folder"));
}

void TestStartAtLogin::lineBreakInPathIsRefused() {
    // An entry holds one key per line, so a path with a line break would be cut in two. It is
    // refused with an error before any file is made.
    QVERIFY(!SetStartAtLogin(Item(QStringLiteral("/opt/a\nb/Chronovital")), true).empty());
    QVERIFY(!QFileInfo::exists(Entry()));
}

QTEST_GUILESS_MAIN(TestStartAtLogin)
#include "test_start_at_login.moc"

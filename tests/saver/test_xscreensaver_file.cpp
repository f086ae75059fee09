// Adding the screen saver to XScreenSaver's settings: the user's ~/.xscreensaver keeps every
// line, comment and setting it had; only the list of savers gets the new entry, and "mode" and
// "selected" choose it. Small fixture files in fixtures/xscreensaver.

#include "platform/XScreenSaverFile.h"

#include <QFile>
#include <QTest>

#include <optional>
#include <string>

using namespace cv::platform;

namespace {

const std::string Saver = "/opt/lumivara/bin/Chronovital.scr";

// QFINDTESTDATA looks the file up relative to the test, not just the working directory. A missing
// fixture aborts the whole run, so no test goes on with empty text.
std::string Fixture(const char* name) {
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/xscreensaver/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return file.readAll().toStdString();
}

// Each edit here uses the same system file, arguments and label. std::nullopt stands for a user
// without a file, which is a different case from an empty or partial one.
TXScreenSaverEdit Add(const std::optional<std::string>& user, const std::string& program = Saver) {
    return AddXScreenSaverProgram(user, Fixture("app-defaults"), program, "-root", "Chronovital");
}

// QCOMPARE can print two QStrings when they differ, so texts are converted before they are
// compared.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The lines of before appear in after, in their order, apart from the lines named.
bool KeepsLines(const std::string& before, const std::string& after, const QStringList& changed) {
    const QStringList old = Q(before).split(QLatin1Char('\n'));
    const QStringList now = Q(after).split(QLatin1Char('\n'));
    // This position only moves forward, which is what checks the order: a line found only before
    // the previous match counts as lost.
    qsizetype at = 0;
    for (const QString& line : old) {
        if (changed.contains(line))
            continue;
        while (at < now.size() && now[at] != line)
            ++at;
        if (at == now.size()) {
            qWarning() << "lost:" << line;
            return false;
        }
        // Steps past the match so that a repeated line needs a match of its own: two equal lines
        // before and one after is a loss.
        ++at;
    }
    return true;
}

} // namespace

class TestXScreenSaverFile : public QObject {
    Q_OBJECT
private slots:
    void readsTheSystemList();
    void userFileGetsTheEntry();
    void continuationsAndComments();
    void noUserFile();
    void noProgramsInTheUserFile();
    void alreadyPresent_data();
    void alreadyPresent();
    void programPathsThatNeedQuotes_data();
    void programPathsThatNeedQuotes();
    void emptyProgramsValue();
};

void TestXScreenSaverFile::readsTheSystemList() {
    const std::vector<TXScreenSaverEntry> entries = XScreenSaverPrograms(Fixture("app-defaults"));
    QCOMPARE(entries.size(), std::size_t(4));
    QVERIFY(entries[0] == (TXScreenSaverEntry{true, "", "", "maze --root"}));
    QVERIFY(entries[1] == (TXScreenSaverEntry{false, "GL", "", "superquadrics --root"}));
    QVERIFY(entries[2] == (TXScreenSaverEntry{false, "", "", "noseguy --root"}));
    QVERIFY(entries[3] == (TXScreenSaverEntry{true, "", "Pretty Qix", "qix --root -segments 8"}));
}

void TestXScreenSaverFile::userFileGetsTheEntry() {
    const std::string before = Fixture("user-full");
    const TXScreenSaverEdit edit = Add(before);
    QVERIFY(!edit.AlreadyPresent);
    // Selected counts from 0: four savers are already in the list, so the new one, appended last,
    // is number 4, the same as entries[4] below.
    QCOMPARE(edit.Selected, 4);
    // The expected text is the user's file with three replacements, so the comparison below also
    // fails on any other changed byte, tabs and blanks included.
    std::string expected = before;
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        const std::size_t at = expected.find(from);
        QVERIFY(at != std::string::npos);
        expected.replace(at, from.size(), to);
    };
    replace("mode:\t\trandom\n", "mode:\t\tone\n");
    replace("selected:\t-1\n", "selected:\t4\n");
    // The new entry goes after the last saver. In the file each entry ends with the characters \n,
    // which separate savers in the value, and then a backslash before the real line break, which
    // continues the value on the next line.
    replace("-\t\t\t\txmatrix --root -mode pipe\t\t    \\n\\\n",
            "-\t\t\t\txmatrix --root -mode pipe\t\t    \\n\\\n"
            "\t\t\t\t\"Chronovital\" /opt/lumivara/bin/Chronovital.scr -root\t\t\t    \\n\\\n");
    QCOMPARE(Q(edit.Text), Q(expected));

    const std::vector<TXScreenSaverEntry> entries = XScreenSaverPrograms(edit.Text);
    QCOMPARE(entries.size(), std::size_t(5));
    QVERIFY(entries[4] == (TXScreenSaverEntry{true, "", "Chronovital", Saver + " -root"}));
}

void TestXScreenSaverFile::continuationsAndComments() {
    const std::string before = Fixture("user-continuations");
    const TXScreenSaverEdit edit = Add(before);
    // Three savers come before the new one, maze, attraction and qix, so its number is 3.
    QCOMPARE(edit.Selected, 3);
    // The list's last line gets the separator and the backslash that join the new entry to it;
    // the file still ends without a line break, as it did.
    const std::string expected =
        "! comments of either kind\n"
        "# stay where they are\n"
        "mode: one\n"
        "  selected:  3\n"
        "programs: maze -root \\n\\\n"
        "\tattraction -root \\n\\\n"
        "\tqix -root \\n \\\n"
        "\t\t\t\t\"Chronovital\" /opt/lumivara/bin/Chronovital.scr -root\t\t\t    \\n\n"
        "# a comment after the list\n"
        "dpmsEnabled: True";
    // The new last entry ends with the separator but no backslash; with one, the comment line
    // after it would be joined to the list.
    QCOMPARE(Q(edit.Text), Q(expected));
    const std::vector<TXScreenSaverEntry> entries = XScreenSaverPrograms(edit.Text);
    QCOMPARE(entries.size(), std::size_t(4));
    // The separator and the blank before it belong to the file's layout and are not part of the
    // command read back.
    QCOMPARE(Q(entries[2].Command), QStringLiteral("qix -root"));
    QCOMPARE(Q(CommandProgram(entries[3].Command)), Q(Saver));
}

void TestXScreenSaverFile::noUserFile() {
    const TXScreenSaverEdit edit = Add(std::nullopt);
    // The system's savers stay, in their order and state, and the new one follows them.
    const std::vector<TXScreenSaverEntry> entries = XScreenSaverPrograms(edit.Text);
    const std::vector<TXScreenSaverEntry> system = XScreenSaverPrograms(Fixture("app-defaults"));
    // The size check has to come first, because std::equal below reads as many entries as the
    // system list has.
    QCOMPARE(entries.size(), system.size() + 1);
    QVERIFY(std::equal(system.begin(), system.end(), entries.begin()));
    QCOMPARE(Q(CommandProgram(entries.back().Command)), Q(Saver));
    QCOMPARE(edit.Selected, 4);
    // The leading line break ties the match to the start of a line, so a longer setting name
    // ending in "mode" would not pass.
    QVERIFY(Q(edit.Text).contains(QLatin1String("\nmode:\t\tone\n")));
    QVERIFY(Q(edit.Text).contains(QLatin1String("\nselected:\t\t4\n")));
    // The user's file names the setting as the user's files do, without the system's "*".
    QVERIFY(!Q(edit.Text).contains(QLatin1String("*programs")));
    QVERIFY(Q(edit.Text).contains(QLatin1String("\nprograms:")));
    QVERIFY(edit.Text.ends_with("\n"));
}

void TestXScreenSaverFile::noProgramsInTheUserFile() {
    const std::string before = Fixture("user-no-programs");
    const TXScreenSaverEdit edit = Add(before);
    // The user's own lines come first, untouched; the system's list with the new entry follows.
    QVERIFY(edit.Text.starts_with(before));
    QVERIFY(KeepsLines(before, edit.Text, {}));
    const std::vector<TXScreenSaverEntry> entries = XScreenSaverPrograms(edit.Text);
    // Four from the system's list and the new one. A user file without a programs setting takes
    // that list over, unlike one whose setting is there but empty.
    QCOMPARE(entries.size(), std::size_t(5));
    QCOMPARE(edit.Selected, 4);
}

// An entry is recognised by the program it starts. The label, the leading "-", the arguments and
// the quotes around the path may all differ from what would be added.
void TestXScreenSaverFile::alreadyPresent_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("as added") << "\"Chronovital\" /opt/lumivara/bin/Chronovital.scr -root";
    QTest::newRow("disabled, other arguments") << "- /opt/lumivara/bin/Chronovital.scr /s";
    QTest::newRow("quoted by the user") << "'/opt/lumivara/bin/Chronovital.scr' -root";
}

void TestXScreenSaverFile::alreadyPresent() {
    QFETCH(QString, entry);
    const std::string before =
        "mode: random\nprograms: maze -root \\n\\\n\t" + entry.toStdString() + " \\n\\\n\n";
    const TXScreenSaverEdit edit = Add(before);
    QVERIFY(edit.AlreadyPresent);
    // Nothing at all is rewritten when the saver is found: even "mode: random" stays, though
    // adding a new entry would turn it into "one".
    QCOMPARE(Q(edit.Text), Q(before));
}

// A plain path stays bare, a blank or Cyrillic letters bring single quotes, and an apostrophe
// brings double quotes, since it would close a single-quoted word early.
void TestXScreenSaverFile::programPathsThatNeedQuotes_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    QTest::newRow("plain") << "/usr/bin/Chronovital.scr"
                           << "/usr/bin/Chronovital.scr -root";
    QTest::newRow("a blank") << "/home/anna/My Programs/Chronovital.scr"
                             << "'/home/anna/My Programs/Chronovital.scr' -root";
    QTest::newRow("an apostrophe") << "/home/o'neil/Chronovital.scr"
                                   << "\"/home/o'neil/Chronovital.scr\" -root";
    QTest::newRow("Cyrillic") << "/home/анна/Chronovital.scr"
                              << "'/home/анна/Chronovital.scr' -root";
}

void TestXScreenSaverFile::programPathsThatNeedQuotes() {
    QFETCH(QString, program);
    QFETCH(QString, command);
    QCOMPARE(Q(ShellCommand(program.toStdString(), "-root")), command);
    // Read back, the command starts the same program, and a second run finds it present.
    QCOMPARE(Q(CommandProgram(command.toStdString())), program);
    // The first run adds the program to a file that lacks it and the second reads that result, so
    // writing and recognising have to agree on the quoting.
    const TXScreenSaverEdit edit = Add(Fixture("user-full"), program.toStdString());
    QVERIFY(Add(edit.Text, program.toStdString()).AlreadyPresent);
}

// A programs setting that is present but empty counts as the user's own list: the system's savers
// are not brought in, so the new entry is the only one and its number is 0.
void TestXScreenSaverFile::emptyProgramsValue() {
    const TXScreenSaverEdit edit = Add(std::string("programs:\nmode: random\n"));
    QCOMPARE(edit.Selected, 0);
    QCOMPARE(XScreenSaverPrograms(edit.Text).size(), std::size_t(1));
    QVERIFY(Q(edit.Text).contains(QLatin1String("mode: one\n")));
}

// No application object is created; these tests work on text and files alone.
QTEST_APPLESS_MAIN(TestXScreenSaverFile)
#include "test_xscreensaver_file.moc"

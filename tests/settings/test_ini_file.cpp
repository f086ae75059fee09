// The ini rules of the settings file: names without regard to case, values as plain text to the
// end of the line, order and unknown keys and lines kept; a line that is no text costs only
// itself, and what is no settings file at all (too big, a FIFO, a device, a folder) is not read.

#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

using cv::TIniFile;
using cv::TIniRead;

// The table of refusedWithoutReading holds TIniRead values in a column. Qt Test stores and fetches
// such cells through the meta-type system, which has to know the type, and the macro must stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(cv::TIniRead)

namespace {

// Takes the bytes from memory, with no path behind the object. Damage does not fail here; a test
// that cares asks ReadResult() of what comes back.
TIniFile Parse(const QByteArray& text) {
    TIniFile ini;
    ini.LoadFromData(text);
    return ini;
}

// A file that cannot be opened gives an empty array, the same as an empty file. The caller below
// looks for a line in the result, so both end as a failed check.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when all bytes were taken. The rest of QFile's buffer goes out when the local object
// is destroyed on return, so the next reader finds the whole content.
bool WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Qt Test runs these slots in the order of declaration and pairs a slot with the one of the same
// name plus "_data": the test then runs once for each row of that table. Renaming one of a pair
// without the other breaks the link.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void textRoundTrips_data();
    void textRoundTrips();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void badLinesCostOnlyThemselves_data();
    void badLinesCostOnlyThemselves();
    void refusedWithoutReading_data();
    void refusedWithoutReading();
    void unknownKeysAndOrderKept();
    void linesWithoutKeysKept();
    void byteOrderMarkOfTheText();
    void writeKeepsOneLinePerKey();
};

// In each row the file and the lookup spell both section and key differently, so a comparison that
// minds case finds nothing.
void TestIniFile::namesIgnoreCase_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper-case file") << QByteArray("[CHRONOVITAL]\nLEFT=12\n") << "Chronovital" << "Left" << "12";
    QTest::newRow("lower-case file") << QByteArray("[chronovital]\nleft=12\n") << "Chronovital" << "Left" << "12";
    QTest::newRow("mixed lookup") << QByteArray("[Cardioids]\nTop=7\n") << "cARDIOIDS" << "tOP" << "7";
    // The blanks around header, key and value all fall away: "  Names =  Anna " gives "Anna". The
    // header itself stands behind a byte order mark and a blank, not in the first column.
    QTest::newRow("blanks and CRLF") << QByteArray("\xEF\xBB\xBF [ Chronovital ] \r\n  Names =  Anna \r\n")
                                     << "chronovital" << "NAMES" << "Anna";
    // Folding only A to Z would leave these two spellings apart; the comparison has to know the
    // case of other scripts too.
    QTest::newRow("Cyrillic key") << QByteArray("[Раздел]\nКЛЮЧ=да\n") << "раздел" << "ключ" << "да";
}

void TestIniFile::namesIgnoreCase() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const TIniFile ini = Parse(file);
    QVERIFY(ini.ValueExists(section, key));
    // The default is a word that no row expects, so a lookup that misses cannot pass for a hit.
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("missing")), expected);
}

// These characters are syntax in other kinds of ini file: list separators, quotes, remark signs,
// escapes. Here they are ordinary text once the first equals sign of the line has passed.
void TestIniFile::textRoundTrips_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("comma") << "Smith, John";
    QTest::newRow("quotes") << "O'Neil \"Jr\"";
    QTest::newRow("semicolon and hash") << "a;b # not a comment";
    QTest::newRow("comma, quote and semicolon") << "Ann, \"Lee\"; 2nd";
    QTest::newRow("equals and brackets") << "[x]=y";
    // A reader that knew escapes would turn the last two characters, a backslash and an n, into a
    // line break.
    QTest::newRow("backslashes") << "C:\\Users\\n";
    QTest::newRow("Cyrillic") << "Иван Петров, мл.";
    // An empty value is still a value: the read must give the empty text and not the default
    // "missing".
    QTest::newRow("empty") << "";
}

// Writes with one object and reads with another, through a real file, so that nothing held in
// memory can stand in for what was saved.
void TestIniFile::textRoundTrips() {
    QFETCH(QString, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));

    TIniFile written(path);
    written.WriteString(u"Chronovital", u"Names", value);
    QString error;
    QVERIFY2(written.Save(&error), qPrintable(error));

    const QByteArray data = ReadAll(path);
    // The bytes are checked as well as the round trip: a writer that quoted or escaped the value,
    // with a reader that undid it, would pass the comparison at the end but not this one.
    QVERIFY2(data.contains("Names=" + value.toUtf8() + '\n'), data.constData());
    const TIniFile read(path);
    QCOMPARE(read.ReadString(u"Chronovital", u"Names", QStringLiteral("missing")), value);
}

// The test passes -7 as the default, so -7 in this table means that the text was refused. A number
// is taken whole or not at all: "12a" gives -7 and not 12.
void TestIniFile::readInteger_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << QByteArray("Left=557") << 557;
    QTest::newRow("negative") << QByteArray("Left=-20") << -20;
    // The smallest int has no positive partner: 2147483648 alone is refused in the row "too big",
    // so the sign must be taken together with the digits.
    QTest::newRow("smallest") << QByteArray("Left=-2147483648") << INT_MIN;
    QTest::newRow("blanks") << QByteArray("Left =  42 ") << 42;
    QTest::newRow("hex") << QByteArray("Left=$1F4") << 500;
    QTest::newRow("hex lower case") << QByteArray("Left=$ff") << 255;
    // Hexadecimal digits are read as the 32 bits of the number. Eight F set all of them, which is
    // -1 as a signed int; the ninth digit of $100000000 no longer fits and gives the default.
    QTest::newRow("hex bit pattern") << QByteArray("Left=$FFFFFFFF") << -1;
    QTest::newRow("0x hex") << QByteArray("Left=0x10") << 16;
    QTest::newRow("trailing letters") << QByteArray("Left=12a") << -7;
    QTest::newRow("fraction") << QByteArray("Left=1.5") << -7;
    QTest::newRow("dollar alone") << QByteArray("Left=$") << -7;
    QTest::newRow("hex too long") << QByteArray("Left=$100000000") << -7;
    QTest::newRow("too big") << QByteArray("Left=2147483648") << -7;
    QTest::newRow("word") << QByteArray("Left=true") << -7;
    QTest::newRow("empty") << QByteArray("Left=") << -7;
    QTest::newRow("missing") << QByteArray("Other=1") << -7;
}

void TestIniFile::readInteger() {
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    const TIniFile ini = Parse("[Chronovital]\n" + text + "\n");
    QCOMPARE(ini.ReadInteger(u"Chronovital", u"Left", -7), expected);
}

// The first character decides: "1" is true, anything else false, and only an empty or missing
// value takes the default. The rows that expect false from a text have true as the default, so
// that a fall back to it would show.
void TestIniFile::readBool_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("1") << QByteArray("Tips=1") << false << true;
    QTest::newRow("first character 1") << QByteArray("Tips=10") << false << true;
    QTest::newRow("0") << QByteArray("Tips=0") << true << false;
    QTest::newRow("word true") << QByteArray("Tips=true") << true << false;
    QTest::newRow("-1") << QByteArray("Tips=-1") << true << false;
    QTest::newRow("empty, default on") << QByteArray("Tips=") << true << true;
    QTest::newRow("empty, default off") << QByteArray("Tips=") << false << false;
    QTest::newRow("missing, default on") << QByteArray("Hint=1") << true << true;
    QTest::newRow("missing, default off") << QByteArray("Hint=1") << false << false;
}

void TestIniFile::readBool() {
    QFETCH(QByteArray, text);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    const TIniFile ini = Parse("[Chronovital]\n" + text + "\n");
    QCOMPARE(ini.ReadBool(u"Chronovital", u"Tips", defaultValue), expected);
}

// Each row puts its oddity between the same head and tail. The test then finds Left before it, and
// Birth and Top after it, whatever became of the line in the middle.
void TestIniFile::badLinesCostOnlyThemselves_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("names"); // how the Names line reads
    QTest::addColumn<bool>("damaged");

    const QByteArray head = "[Chronovital]\nLeft=17\n";
    // Begins with the line break that ends the line a row has put in front of it.
    const QByteArray tail = "\nBirth=24.12.1970 18:30:00\n[Cardioids]\nTop=5\n";
    const QString fffd(QChar::ReplacementCharacter);
    // "Иван" in Windows-1251, as an editor with an 8-bit code page saves it.
    QTest::newRow("name in an 8-bit code page")
        << head + "Names=\xC8\xE2\xE0\xED" + tail << fffd.repeated(4) << true;
    // The byte opens a longer UTF-8 sequence that the line break cuts off, so it costs one
    // replacement character and the "Ren" before it stays.
    QTest::newRow("one byte of Latin-1 in a name") << head + "Names=Ren\xE9" + tail << "Ren" + fffd << true;
    // The first two bytes are a complete letter and are kept; only the third, which starts a
    // letter that never comes, is replaced.
    QTest::newRow("cut UTF-8 sequence") << head + "Names=\xD0\x98\xD0" + tail << QStringLiteral("И") + fffd << true;
    // The length is given because of the NUL inside: without it the array would end after
    // "Names=A". The count is 6 for "Names=" and 3 for the rest.
    QTest::newRow("NUL byte") << head + QByteArray("Names=A\0B", 9) + tail << "A" + fffd + "B" << true;
    // Only the control byte itself is replaced. The "[31m" behind it is printable and remains in
    // the value.
    QTest::newRow("control character") << head + "Names=A\x1B[31mB" + tail << "A" + fffd + "[31mB" << true;
    // The bad bytes form a line of their own, so Names reads untouched, and yet the file counts as
    // damaged.
    QTest::newRow("binary line between") << head + "Names=Ann\n\x01\xFF\xFE\x02" + tail << "Ann" << true;
    QTest::newRow("tab is text") << head + "Names=A\tB" + tail << "A\tB" << false;
    QTest::newRow("BOM, CR LF") << "\xEF\xBB\xBF" + QByteArray(head + "Names=Ann" + tail).replace("\n", "\r\n")
                                << "Ann" << false;
    QTest::newRow("lone CR line ends") << QByteArray(head + "Names=Ann" + tail).replace('\n', '\r') << "Ann" << false;
}

// Everything around the bad line reads as it stands, the bad bytes become U+FFFD, and the file
// says that it was not read whole.
void TestIniFile::badLinesCostOnlyThemselves() {
    QFETCH(QByteArray, file);
    QFETCH(QString, names);
    QFETCH(bool, damaged);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    QVERIFY(WriteAll(path, file));
    const TIniFile ini(path);
    QCOMPARE(ini.ReadResult(), damaged ? TIniRead::Damaged : TIniRead::Whole);
    QCOMPARE(ini.IsReadWhole(), !damaged);
    QCOMPARE(ini.ReadInteger(u"Chronovital", u"Left", -1), 17);
    QCOMPARE(ini.ReadString(u"Chronovital", u"Names", QStringLiteral("missing")), names);
    QCOMPARE(ini.ReadString(u"Chronovital", u"Birth", {}), QStringLiteral("24.12.1970 18:30:00"));
    QCOMPARE(ini.ReadInteger(u"Cardioids", u"Top", -1), 5);

    // What the writer makes of it reads back whole.
    TIniFile reread;
    // U+FFFD is written as a proper character in valid UTF-8. The second read therefore finds
    // nothing wrong, and the damage is known only to the object that read the first file.
    reread.LoadFromData(ini.ToData());
    QCOMPARE(reread.ReadResult(), TIniRead::Whole);
    QCOMPARE(reread.ReadString(u"Chronovital", u"Names", {}), names);
}

void TestIniFile::refusedWithoutReading_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TIniRead>("expected");

    QTest::newRow("larger than any settings file") << "big" << TIniRead::TooBig;
    // The limit belongs to the allowed sizes: MaxFileSize bytes are read, one more is refused.
    QTest::newRow("one byte over the limit") << "just over" << TIniRead::TooBig;
    QTest::newRow("exactly the limit") << "limit" << TIniRead::Whole;
    QTest::newRow("FIFO without a writer") << "fifo" << TIniRead::NotAFile;
    QTest::newRow("link to an endless device") << "device" << TIniRead::NotAFile;
    QTest::newRow("folder") << "folder" << TIniRead::NotAFile;
    QTest::newRow("nothing") << "missing" << TIniRead::Missing;
    // The path runs through a plain file as if that were a folder. Nothing can stand there, so the
    // answer is Missing and not NotAFile.
    QTest::newRow("inside a file, not a folder") << "under a file" << TIniRead::Missing;
}

// A FIFO would hold the open until a writer comes, /dev/zero would never end: both would hang the
// start. Each comes back at once with the defaults.
void TestIniFile::refusedWithoutReading() {
    QFETCH(QString, kind);
    QFETCH(TIniRead, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    const QByteArray head = "[Chronovital]\nLeft=1\n";
    // The size includes the head, and the filling makes one long remark. A file at the limit thus
    // still has Left=1 to read and nothing that counts as damage.
    const auto padded = [&](qint64 size) { return head + QByteArray(size - head.size(), '#'); };
    // For "fifo" the condition itself makes the FIFO: when mkfifo succeeds the condition is false,
    // no later branch matches, and the test goes on. "missing" matches no branch, so nothing is
    // made. The branch that skips for "device" must stand before the one that links.
    if (kind == QLatin1String("big"))
        QVERIFY(WriteAll(path, padded(8 * TIniFile::MaxFileSize)));
    else if (kind == QLatin1String("just over"))
        QVERIFY(WriteAll(path, padded(TIniFile::MaxFileSize + 1)));
    else if (kind == QLatin1String("limit"))
        QVERIFY(WriteAll(path, padded(TIniFile::MaxFileSize)));
    else if (kind == QLatin1String("fifo") && QProcess::execute(QStringLiteral("mkfifo"), {path}) != 0)
        QSKIP("no FIFOs here");
    else if (kind == QLatin1String("device") && !QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no /dev/zero here");
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Chronovital.ini")));
    else if (kind == QLatin1String("under a file")) {
        QVERIFY(WriteAll(path, head));
        path += QStringLiteral("/Chronovital.ini");
    }

    const TIniFile ini(path);
    QCOMPARE(ini.ReadResult(), expected);
    QCOMPARE(ini.FileName(), path);
    // No file here holds 99, so it can only be the default; the heads written above say 1.
    QCOMPARE(ini.ReadInteger(u"Chronovital", u"Left", 99), expected == TIniRead::Whole ? 1 : 99);
    if (expected != TIniRead::Whole)
        QVERIFY(ini.Sections().isEmpty());
}

void TestIniFile::unknownKeysAndOrderKept() {
    const QByteArray original = "; written by hand\n"
                                "[Chronovital]\n"
                                "Left=1\n"
                                "Future=keep me, please\n"
                                "# a remark\n"
                                "[Other]\n"
                                "x=y\n"
                                "[chronovital]\n"
                                "Late=z\n";
    TIniFile ini = Parse(original);
    // The line keeps its place and the spelling of the file: "Left=2", not "left=2".
    ini.WriteInteger(u"CHRONOVITAL", u"left", 2);
    // A key the section does not have goes to its end, here behind Late; a section the file does
    // not have goes to the end of the file.
    ini.WriteString(u"Chronovital", u"Names", QStringLiteral("Anna"));
    ini.WriteString(u"Cardioids", u"Top", QStringLiteral("3"));

    // The later [chronovital] is the same section as the first one. It joins it under the first
    // spelling, with its keys behind those already there.
    QCOMPARE(ini.Sections(), QStringList({"Chronovital", "Other", "Cardioids"}));
    QCOMPARE(ini.Keys(u"Chronovital"), QStringList({"Left", "Future", "Late", "Names"}));
    QCOMPARE(ini.ToData(), QByteArray("; written by hand\n"
                                      "\n"
                                      "[Chronovital]\n"
                                      "Left=2\n"
                                      "Future=keep me, please\n"
                                      "# a remark\n"
                                      "Late=z\n"
                                      "Names=Anna\n"
                                      "\n"
                                      "[Other]\n"
                                      "x=y\n"
                                      "\n"
                                      "[Cardioids]\n"
                                      "Top=3\n"));
}

// Lines that are neither a section, a key nor a remark were the user's too: they stay where they
// are when the file is written back.
void TestIniFile::linesWithoutKeysKept() {
    const QByteArray original = "hello world\n"
                                "[Chronovital]\n"
                                "Left=1\n"
                                "[unclosed\n"
                                "=no key\n"
                                "just words\n";
    TIniFile ini = Parse(original);
    // Lines without meaning are no damage: they are still text, and nothing in them was lost.
    QCOMPARE(ini.ReadResult(), TIniRead::Whole);
    QCOMPARE(ini.Keys(u"Chronovital"), QStringList{"Left"});
    ini.WriteInteger(u"Chronovital", u"Left", 2);
    // The new key goes behind the kept lines, at the section's end, and not next to Left.
    ini.WriteInteger(u"Chronovital", u"Top", 3);
    QCOMPARE(ini.ToData(), QByteArray("hello world\n"
                                      "\n"
                                      "[Chronovital]\n"
                                      "Left=2\n"
                                      "[unclosed\n"
                                      "=no key\n"
                                      "just words\n"
                                      "Top=3\n"));
}

// BOMs, one or two at the file's start or one at the start of any line (a file pasted into
// another): none hides a header or a key, and what is written reads back the same.
void TestIniFile::byteOrderMarkOfTheText() {
    // The mark stands doubled at the start, before the header, before Left and inside the value of
    // Names. The literal is split before "Ann" because the A would otherwise count as one more
    // digit of the hexadecimal escape.
    const TIniFile ini = Parse("\xEF\xBB\xBF\xEF\xBB\xBF; note\n\n\xEF\xBB\xBF[Chronovital]\n\xEF\xBB\xBF"
                               "Left=1\nNames=\xEF\xBB\xBF" "Ann\n");
    QCOMPARE(ini.ReadResult(), TIniRead::Whole);
    QCOMPARE(ini.ReadInteger(u"Chronovital", u"Left", -1), 1);
    // Inside a value it is a character like any other.
    QCOMPARE(ini.ReadString(u"Chronovital", u"Names", {}), QChar(0xFEFF) + QStringLiteral("Ann"));
    const QByteArray written = ini.ToData();
    QCOMPARE(written, QByteArray("; note\n\n[Chronovital]\nLeft=1\nNames=\xEF\xBB\xBF" "Ann\n"));
    // A second pass through reader and writer changes no byte.
    QCOMPARE(Parse(written).ToData(), written);
}

void TestIniFile::writeKeepsOneLinePerKey() {
    TIniFile ini;
    // Written as it stands, the break would make "[Injected]" a section of its own, which the list
    // of sections below would show. Instead each CR and LF becomes a blank, hence two before the
    // bracket, and the control characters at the end leave nothing behind.
    ini.WriteString(u"Chronovital", u"Names", QStringLiteral("two\nlines\r\n[Injected]\x01\x1B"));
    ini.WriteBool(u"Chronovital", u"Tips", true);
    // The other spelling names the same key, so this replaces the value before it instead of
    // adding a line.
    ini.WriteBool(u"chronovital", u"TIPS", false);

    const TIniFile reread = Parse(ini.ToData());
    QCOMPARE(reread.Sections(), QStringList({"Chronovital"}));
    QCOMPARE(reread.Keys(u"Chronovital"), QStringList({"Names", "Tips"}));
    // No character of a value makes the file read as damaged on the next start.
    QCOMPARE(reread.ReadResult(), TIniRead::Whole);
    QCOMPARE(reread.ReadString(u"Chronovital", u"Names", {}), QStringLiteral("two lines  [Injected]"));
    QCOMPARE(reread.ReadBool(u"Chronovital", u"Tips", true), false);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"

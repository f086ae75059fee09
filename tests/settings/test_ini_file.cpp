// The ini rules of the settings file: names without regard to case, values as plain text to the
// end of the line, order and unknown keys kept, anything that is no text read as empty.

#include "settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <optional>

using cv::TIniFile;

namespace {

TIniFile Parse(const QByteArray& text) {
    TIniFile ini;
    ini.LoadFromData(text);
    return ini;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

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
    void noTextGivesNoKeys_data();
    void noTextGivesNoKeys();
    void unknownKeysAndOrderKept();
    void writeKeepsOneLinePerKey();
};

void TestIniFile::namesIgnoreCase_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("upper-case file") << QByteArray("[CHRONOVITAL]\nLEFT=12\n") << "Chronovital" << "Left" << "12";
    QTest::newRow("lower-case file") << QByteArray("[chronovital]\nleft=12\n") << "Chronovital" << "Left" << "12";
    QTest::newRow("mixed lookup") << QByteArray("[Cardioids]\nTop=7\n") << "cARDIOIDS" << "tOP" << "7";
    QTest::newRow("blanks and CRLF") << QByteArray("\xEF\xBB\xBF [ Chronovital ] \r\n  Names =  Anna \r\n")
                                     << "chronovital" << "NAMES" << "Anna";
    QTest::newRow("Cyrillic key") << QByteArray("[Раздел]\nКЛЮЧ=да\n") << "раздел" << "ключ" << "да";
}

void TestIniFile::namesIgnoreCase() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const TIniFile ini = Parse(file);
    QVERIFY(ini.ValueExists(section, key));
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("missing")), expected);
}

void TestIniFile::textRoundTrips_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("comma") << "Smith, John";
    QTest::newRow("quotes") << "O'Neil \"Jr\"";
    QTest::newRow("semicolon and hash") << "a;b # not a comment";
    QTest::newRow("comma, quote and semicolon") << "Ann, \"Lee\"; 2nd";
    QTest::newRow("equals and brackets") << "[x]=y";
    QTest::newRow("backslashes") << "C:\\Users\\n";
    QTest::newRow("Cyrillic") << "Иван Петров, мл.";
    QTest::newRow("empty") << "";
}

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
    QVERIFY2(data.contains("Names=" + value.toUtf8() + '\n'), data.constData());
    const TIniFile read(path);
    QCOMPARE(read.ReadString(u"Chronovital", u"Names", QStringLiteral("missing")), value);
}

void TestIniFile::readInteger_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << QByteArray("Left=557") << 557;
    QTest::newRow("negative") << QByteArray("Left=-20") << -20;
    QTest::newRow("smallest") << QByteArray("Left=-2147483648") << INT_MIN;
    QTest::newRow("blanks") << QByteArray("Left =  42 ") << 42;
    QTest::newRow("hex") << QByteArray("Left=$1F4") << 500;
    QTest::newRow("hex lower case") << QByteArray("Left=$ff") << 255;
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

void TestIniFile::noTextGivesNoKeys_data() {
    QTest::addColumn<QByteArray>("content");

    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919 + 13) % 256));
    QTest::newRow("binary") << binary;
    QTest::newRow("a settings file with a NUL byte") << QByteArray("[Chronovital]\nLeft=1\n\0\n", 22);
    QTest::newRow("not UTF-8") << QByteArray("[Chronovital]\nNames=\xC8\xE2\xE0\xED\n");
    QTest::newRow("text without structure") << QByteArray("hello world\n%%%\n[unclosed\n=no key\n");
    QTest::newRow("larger than any settings file") << QByteArray("[Chronovital]\nLeft=1\n" + QByteArray(2 * 1024 * 1024, 'x'));
}

void TestIniFile::noTextGivesNoKeys() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.ini"));
    QVERIFY(WriteAll(path, content));

    TIniFile ini(path);
    QVERIFY(ini.Sections().isEmpty());
    QCOMPARE(ini.ReadInteger(u"Chronovital", u"Left", 99), 99);

    ini.WriteInteger(u"Chronovital", u"Left", 5);
    QString error;
    QVERIFY2(ini.Save(&error), qPrintable(error));
    QCOMPARE(ReadAll(path), QByteArray("[Chronovital]\nLeft=5\n"));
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
    ini.WriteInteger(u"CHRONOVITAL", u"left", 2);
    ini.WriteString(u"Chronovital", u"Names", QStringLiteral("Anna"));
    ini.WriteString(u"Cardioids", u"Top", QStringLiteral("3"));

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

void TestIniFile::writeKeepsOneLinePerKey() {
    TIniFile ini;
    ini.WriteString(u"Chronovital", u"Names", QStringLiteral("two\nlines\r\n[Injected]"));
    ini.WriteBool(u"Chronovital", u"Tips", true);
    ini.WriteBool(u"chronovital", u"TIPS", false);

    const TIniFile reread = Parse(ini.ToData());
    QCOMPARE(reread.Sections(), QStringList({"Chronovital"}));
    QCOMPARE(reread.Keys(u"Chronovital"), QStringList({"Names", "Tips"}));
    QCOMPARE(reread.ReadString(u"Chronovital", u"Names", {}), QStringLiteral("two lines  [Injected]"));
    QCOMPARE(reread.ReadBool(u"Chronovital", u"Tips", true), false);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"

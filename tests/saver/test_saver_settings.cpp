// The screen saver's four settings: their defaults, the language detection, the value kinds, the
// key file that holds them on Linux and the regional text of the birth moment.

#include "SaverFakes.h"

#include "model/StoredDateTime.h"
#include "saver/KeyFile.h"
#include "saver/SaverSettings.h"
#include "saver/qt/KeyFileStore.h"
#include "saver/qt/QtRegionalDateTime.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>

using namespace cv;
using namespace cv::saver;
using namespace cv::saver::test;

using TValues = std::map<std::string, TStoredValue>;
// Qt Test carries each column value in a QVariant, so these types must be registered before
// addColumn and QFETCH can use them, and outside any namespace. The alias TValues is needed as
// well: std::map<std::string, TStoredValue> has a comma, which the preprocessor would take as the
// start of a second macro argument.
Q_DECLARE_METATYPE(TValues)
Q_DECLARE_METATYPE(cv::saver::TSaverSettings)
Q_DECLARE_METATYPE(std::vector<cv::saver::TBadStoredValue>)
Q_DECLARE_METATYPE(cv::saver::TStoredValue::TKind)

namespace {

// Day 7 and month 3 are both possible months, so a swap of the two gives another valid date and
// shows in a comparison. The hour is past noon to tell 14 from 2 PM, and the seconds are not zero,
// so losing them shows too.
const TDateTime Born = EncodeDateTime(1985, 3, 7, 14, 30, 5);
// The user text expected when none is stored. It follows the language the settings end up with,
// not the system's: a stored English of 0 gives the Russian text even on an English system.
const std::string RussianDefault = "(указать в настройках)";
const std::string EnglishDefault = "(specify in settings)";

// A file that cannot be opened gives the same empty array as an empty file. Callers look for text
// that is not empty, so a missing file fails their check.
QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly cuts the file to nothing first, which keyFileFromOtherLocales relies on when it writes
// the same path twice. The file is closed on return, so a store made afterwards sees all the
// bytes. QVERIFY returns from this helper alone: the test counts as failed, but its caller runs
// on.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table, and the slot of the
// same name without that ending then runs once for each row. Renaming one of a pair means renaming
// the other.
class TestSaverSettings : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void writeInOrder();
    void badValuesText();
    void keyFileValues_data();
    void keyFileValues();
    void keyFileWriteKeepsOtherLines();
    void keyFileTextsRoundTrip_data();
    void keyFileTextsRoundTrip();
    void keyFileStoreMissingFile();
    void keyFileStoreWrongKinds();
    void keyFileStoreRoundTrip();
    void keyFileFromOtherLocales_data();
    void keyFileFromOtherLocales();
    void keyFileStoreCommitFails();
    void regionalRoundTrip_data();
    void regionalRoundTrip();
    void regionalRejects_data();
    void regionalRejects();
    void timeSeparator_data();
    void timeSeparator();
};

void TestSaverSettings::read_data() {
    QTest::addColumn<TValues>("values");
    QTest::addColumn<bool>("systemRussian");
    QTest::addColumn<TSaverSettings>("expected");
    QTest::addColumn<std::vector<TBadStoredValue>>("problems");

    using S = TMemoryStore;
    using P = std::vector<TBadStoredValue>;
    // The expected birth, midnight at the start of 1 January 2000, whenever Birth is missing, of
    // the wrong kind or not readable as a date.
    const TDateTime defaultBirth = EncodeDateTime(2000, 1, 1);
    // The text is reported only when the stored value was one: Star stored as "no" gives a problem
    // with "no", User stored as the number 5 gives one with an empty text.
    const auto wrong = [](const char* name, std::string text = {}) {
        return TBadStoredValue{name, std::move(text), TBadStoredValue::TWhy::WrongKind};
    };

    QTest::newRow("nothing stored, Russian system")
        << TValues{} << true << TSaverSettings{cv::TLanguage::Russian, true, RussianDefault, defaultBirth}
        << P{};
    QTest::newRow("nothing stored, other system")
        << TValues{} << false << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth}
        << P{};
    // A stored English wins over the system language, and the default user text changes with it.
    QTest::newRow("English 1 on a Russian system")
        << TValues{{"English", S::Number(1)}} << true
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth} << P{};
    QTest::newRow("English 0 on another system: Russian default user")
        << TValues{{"English", S::Number(0)}} << false
        << TSaverSettings{cv::TLanguage::Russian, true, RussianDefault, defaultBirth} << P{};
    QTest::newRow("any number but 0 is true")
        << TValues{{"English", S::Number(7)}, {"Star", S::Number(2)}} << true
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth} << P{};
    QTest::newRow("all four") << TValues{{"English", S::Number(1)},
                                         {"Star", S::Number(0)},
                                         {"User", S::Text("Anna")},
                                         {"Birth", S::Text("1985-03-07 14:30:05")}}
                              << true << TSaverSettings{cv::TLanguage::English, false, "Anna", Born} << P{};
    QTest::newRow("Birth in the fixed form") << TValues{{"Birth", S::Text("07.03.1985 14:30:05")}} << false
                                             << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, Born} << P{};
    // 24 cannot be a month, so the text has only one reading, 24 December, although the test
    // passes TIsoDateTime as the regional format. 2:30:05 PM becomes 14:30:05.
    QTest::newRow("Birth in another region's form")
        << TValues{{"Birth", S::Text("12/24/1985 2:30:05 PM")}} << false
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, EncodeDateTime(1985, 12, 24, 14, 30, 5)} << P{};
    // 3/7 may be 7 March or 3 July. The reader does not choose: the default birth stays, and the
    // problem holds the text exactly as it was stored.
    QTest::newRow("Birth with month and day in doubt")
        << TValues{{"Birth", S::Text("3/7/1985 2:30:05 PM")}} << false
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth}
        << P{TBadStoredValue{"Birth", "3/7/1985 2:30:05 PM", TBadStoredValue::TWhy::NotADate}};
    // An empty text is a stored value, not a missing one, so the default user text must not
    // replace it.
    QTest::newRow("an empty user stays empty")
        << TValues{{"User", S::Text("")}} << false
        << TSaverSettings{cv::TLanguage::English, true, "", defaultBirth} << P{};
    // The text "1" is not turned into the number 1. English counts as unusable and the language
    // falls back to the system's, here Russian.
    QTest::newRow("English as a text")
        << TValues{{"English", S::Text("1")}} << true
        << TSaverSettings{cv::TLanguage::Russian, true, RussianDefault, defaultBirth}
        << P{wrong("English", "1")};
    QTest::newRow("Star as a text") << TValues{{"Star", S::Text("no")}} << false
                                    << TSaverSettings{cv::TLanguage::English, true, EnglishDefault,
                                                      defaultBirth}
                                    << P{wrong("Star", "no")};
    QTest::newRow("User as a number")
        << TValues{{"User", S::Number(5)}} << false
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth} << P{wrong("User")};
    QTest::newRow("Birth as a number")
        << TValues{{"Birth", S::Number(5)}} << false
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth} << P{wrong("Birth")};
    QTest::newRow("Birth that is no date")
        << TValues{{"Birth", S::Text("1985-02-30 10:00:00")}} << false
        << TSaverSettings{cv::TLanguage::English, true, EnglishDefault, defaultBirth}
        << P{TBadStoredValue{"Birth", "1985-02-30 10:00:00", TBadStoredValue::TWhy::NotADate}};
    // The map sorts its names as Birth, English, Star, User, but the problems are expected as
    // English, Star, User, Birth. The order therefore comes from the reader, and since vectors
    // compare element by element, reading in another order fails this row.
    QTest::newRow("every value of another kind, in the order they are read")
        << TValues{{"English", S::Other()}, {"Star", S::Other()}, {"User", S::Other()}, {"Birth", S::Other()}}
        << true << TSaverSettings{cv::TLanguage::Russian, true, RussianDefault, defaultBirth}
        << P{wrong("English"), wrong("Star"), wrong("User"), wrong("Birth")};
}

void TestSaverSettings::read() {
    QFETCH(TValues, values);
    QFETCH(bool, systemRussian);
    QFETCH(TSaverSettings, expected);
    QFETCH(std::vector<TBadStoredValue>, problems);
    TMemoryStore store;
    store.Values = values;
    // The system language is only the fallback for a missing or unusable English. It is passed in
    // as an argument, so the rows give the same result on a machine of any language.
    const TSaverSettingsReading reading = ReadSaverSettings(
        store, TIsoDateTime(), systemRussian ? cv::TLanguage::Russian : cv::TLanguage::English);
    QCOMPARE(reading.Settings.Language, expected.Language);
    QCOMPARE(reading.Settings.Star, expected.Star);
    QCOMPARE(reading.Settings.User, expected.User);
    QCOMPARE(reading.Settings.Birth, expected.Birth);
    QVERIFY(reading.Problems == problems);
}

// WriteSaverSettings takes no regional format, so Birth is stored in one fixed form everywhere.
// The language goes in as the number English, 0 for Russian. All four values belong to a single
// commit, which the count of 1 checks.
void TestSaverSettings::writeInOrder() {
    TMemoryStore store;
    WriteSaverSettings(store, TSaverSettings{cv::TLanguage::Russian, false, "Иван", Born});
    QCOMPARE(store.Writes, (std::vector<std::string>{"English=number:0", "Star=number:0", "User=text:Иван",
                                                     "Birth=text:07.03.1985 14:30:05"}));
    QCOMPARE(store.Commits, 1);
    // What is written reads back.
    const TSaverSettingsReading back = ReadSaverSettings(store, TIsoDateTime(), cv::TLanguage::English);
    // The fallback passed above is English, so Russian can only come from the stored 0.
    QVERIFY(back.Settings == (TSaverSettings{cv::TLanguage::Russian, false, "Иван", Born}));
    QVERIFY(back.Problems.empty());
}

// The two kinds of problem are worded differently: a wrong kind names the kind that is needed,
// while a bad date quotes the stored text. The path appears in the message so that the user can
// find the file.
void TestSaverSettings::badValuesText() {
    const std::vector<TBadStoredValue> problems{{"Star", "", TBadStoredValue::TWhy::WrongKind},
                                                {"Birth", "tomorrow", TBadStoredValue::TWhy::NotADate}};
    const QString english =
        QString::fromStdString(BadValuesText(problems, "/home/anna/x.conf", cv::TLanguage::English));
    QVERIFY(english.contains(QLatin1String("/home/anna/x.conf")));
    QVERIFY(english.contains(QLatin1String("\"Star\": must be a number")));
    QVERIFY(english.contains(QLatin1String("\"Birth\": not a date and time: \"tomorrow\"")));
    const QString russian =
        QString::fromStdString(BadValuesText(problems, "/home/anna/x.conf", cv::TLanguage::Russian));
    QVERIFY(russian.contains(QStringLiteral("не дата и время: \"tomorrow\"")));
}

// The number column is compared only in rows of kind Number and the stored column only in rows of
// kind Text. In rows of kind Other or Missing the two merely fill the row.
void TestSaverSettings::keyFileValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TStoredValue::TKind>("kind");
    QTest::addColumn<uint>("number");
    QTest::addColumn<QString>("stored");

    using K = TStoredValue::TKind;
    QTest::newRow("number") << "English=dword:00000001\n"
                            << "English" << K::Number << 1u << "";
    // FFFFFFFF is the largest value eight hexadecimal digits can hold, so the number must be read
    // as unsigned 32 bits. The name asked for is "English" while the line has "english".
    QTest::newRow("names and kinds in any case, blanks around")
        << "  english = DWORD:FFFFFFFF \n"
        << "English" << K::Number << 0xFFFFFFFFu << "";
    QTest::newRow("short number") << "Star=dword:0"
                                  << "Star" << K::Number << 0u << "";
    QTest::newRow("number without digits") << "Star=dword:"
                                           << "Star" << K::Other << 0u << "";
    // Nine digits: 100000000 in hexadecimal is one more than 32 bits can hold. It must give Other
    // and not wrap round to 0, which would pass for a valid "false".
    QTest::newRow("number too long") << "Star=dword:100000000"
                                     << "Star" << K::Other << 0u << "";
    QTest::newRow("number with a letter") << "Star=dword:00x1"
                                          << "Star" << K::Other << 0u << "";
    QTest::newRow("text") << "User=\"Anna\""
                          << "User" << K::Text << 0u << "Anna";
    QTest::newRow("empty text") << "User=\"\""
                                << "User" << K::Text << 0u << "";
    QTest::newRow("escapes") << R"(User="a \"b\" \\ c\nd")"
                             << "User" << K::Text << 0u << "a \"b\" \\ c\nd";
    // Only the first equals sign parts the name from the value; later ones belong to the text.
    QTest::newRow("Cyrillic and an equals sign") << "User=\"Иван = Ваня\""
                                                 << "User" << K::Text << 0u << "Иван = Ваня";
    QTest::newRow("unquoted text") << "User=Anna"
                                   << "User" << K::Other << 0u << "";
    QTest::newRow("unterminated text") << "User=\"Anna"
                                       << "User" << K::Other << 0u << "";
    // A quote within the text must be escaped. Without the backslash the whole value is Other, and
    // no part such as "An" is taken from it.
    QTest::newRow("quote inside") << "User=\"An\"na\""
                                  << "User" << K::Other << 0u << "";
    QTest::newRow("unknown escape") << R"(User="a\qb")"
                                    << "User" << K::Other << 0u << "";
    QTest::newRow("missing") << "Star=dword:1\n"
                             << "User" << K::Missing << 0u << "";
    QTest::newRow("a comment holds no value") << "# English=dword:1\n; Star=dword:1\n"
                                              << "English" << K::Missing << 0u << "";
    QTest::newRow("the last line of a name counts") << "Star=dword:1\nStar=dword:0\n"
                                                    << "Star" << K::Number << 0u << "";
    // The carriage return must go before the value is examined. Left in place, it would follow the
    // closing quote of User, and the text would not end with a quote.
    QTest::newRow("carriage returns of a Windows editor") << "Star=dword:1\r\nUser=\"Anna\"\r\n"
                                                          << "User" << K::Text << 0u << "Anna";
}

void TestSaverSettings::keyFileValues() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(TStoredValue::TKind, kind);
    QFETCH(uint, number);
    QFETCH(QString, stored);
    const TStoredValue value = TKeyFileText(text.toStdString()).Read(name.toStdString());
    QCOMPARE(value.Kind, kind);
    if (kind == TStoredValue::TKind::Number)
        QCOMPARE(value.Number, number);
    if (kind == TStoredValue::TKind::Text)
        QCOMPARE(QString::fromStdString(value.Text), stored);
}

// "Star" matches both Star and STAR, as names ignore case. The first of them is dropped, and the
// second is replaced where it stands, with the caller's spelling and eight digits. User has no
// line yet, so it is added at the end.
void TestSaverSettings::keyFileWriteKeepsOtherLines() {
    TKeyFileText file("# my notes\nStar=dword:00000001\n\nOther=\"kept\"\nSTAR=dword:00000000\n");
    file.WriteNumber("Star", 1);
    file.WriteText("User", "Anna");
    // The name's last line takes the value, earlier ones go; the rest stays as it was.
    QCOMPARE(QString::fromStdString(file.Text()),
             QStringLiteral("# my notes\n\nOther=\"kept\"\nStar=dword:00000001\nUser=\"Anna\"\n"));
}

void TestSaverSettings::keyFileTextsRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Anna";
    // The last \n here is a backslash and the letter n, as the string is raw. Unless the writer
    // doubles the backslash, it would read back as a line break.
    QTest::newRow("quotes and backslashes") << R"(say "hi" \ \\ \n)";
    // A value takes one line of the file, so real line breaks must be written as escapes or they
    // would cut it in two.
    QTest::newRow("line breaks and tabs") << "one\ntwo\r\tthree";
    QTest::newRow("Cyrillic") << "Пользователь №1";
    QTest::newRow("empty") << "";
}

void TestSaverSettings::keyFileTextsRoundTrip() {
    QFETCH(QString, text);
    TKeyFileText file;
    file.WriteText("User", text.toStdString());
    // A second object parses the written text, so the check covers the form in the file and not
    // what the first object still holds.
    const TStoredValue back = TKeyFileText(file.Text()).Read("User");
    QCOMPARE(back.Kind, TStoredValue::TKind::Text);
    QCOMPARE(QString::fromStdString(back.Text), text);
}

// Neither the file nor its folder "none" exists. Each value then reads as Missing without an
// error, and reading must not create the file.
void TestSaverSettings::keyFileStoreMissingFile() {
    QTemporaryDir dir;
    const TKeyFileStore store(dir.filePath(QStringLiteral("none/ChronovitalSaver.conf")));
    for (const std::string_view name : {ValueEnglish, ValueStar, ValueUser, ValueBirth})
        QCOMPARE(store.Read(name).Kind, TStoredValue::TKind::Missing);
    QVERIFY(!QFile::exists(store.Path()));
}

void TestSaverSettings::keyFileStoreWrongKinds() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ChronovitalSaver.conf"));
    // English and User have each other's kind, Birth has the right kind but is no date, and Star
    // is good, so three problems are expected.
    WriteFile(path, "English=\"yes\"\nStar=dword:1\nUser=dword:00000003\nBirth=\"someday\"\n");
    const TKeyFileStore store(path);
    const TSaverSettingsReading reading = ReadSaverSettings(
        store, TQtRegionalDateTime(QLocale(QLocale::Russian, QLocale::Russia)), cv::TLanguage::English);
    // This comes before the indexed checks because a mismatch leaves the test here, before an
    // entry that does not exist is touched.
    QCOMPARE(reading.Problems.size(), std::size_t(3));
    QCOMPARE(reading.Problems[0].Name, std::string("English"));
    QCOMPARE(reading.Problems[1].Name, std::string("User"));
    QCOMPARE(reading.Problems[2].Name, std::string("Birth"));
    QCOMPARE(reading.Problems[2].Why, TBadStoredValue::TWhy::NotADate);
    QVERIFY(reading.Settings ==
            (TSaverSettings{cv::TLanguage::English, true, EnglishDefault, EncodeDateTime(2000, 1, 1)}));
}

void TestSaverSettings::keyFileStoreRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumivara/Chronovital/ChronovitalSaver.conf"));
    const TQtRegionalDateTime dates(QLocale(QLocale::English, QLocale::UnitedStates));
    {
        // The folders in the path do not exist yet, so the commit has to create them. The store
        // ends with this block, and from then on only the file carries the values.
        TKeyFileStore store(path);
        WriteSaverSettings(store, TSaverSettings{cv::TLanguage::English, false, "Anna \"Nan\"", Born});
    }
    // The quotes around Nan are escaped in the file, and Birth has the day first although the
    // region is the United States. The check uses contains, so other text may stand around the
    // four lines.
    QVERIFY(FileText(path).contains("English=dword:00000001\nStar=dword:00000000\nUser=\"Anna \\\"Nan\\\"\"\n"
                                    "Birth=\"07.03.1985 14:30:05\"\n"));
    const TSaverSettingsReading back = ReadSaverSettings(TKeyFileStore(path), dates, cv::TLanguage::Russian);
    QVERIFY(back.Problems.empty());
    QVERIFY(back.Settings == (TSaverSettings{cv::TLanguage::English, false, "Anna \"Nan\"", Born}));
}

void TestSaverSettings::keyFileFromOtherLocales_data() {
    QTest::addColumn<QLocale>("writer");
    QTest::addColumn<QLocale>("reader");
    const QList<QLocale> locales{QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::English, QLocale::UnitedKingdom),
                                 QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Russian, QLocale::Russia)};
    // Four writers times four readers, less the four pairs of equal locales, makes twelve rows.
    for (const QLocale& writer : locales)
        for (const QLocale& reader : locales)
            if (writer != reader)
                QTest::newRow(qPrintable(writer.name() + QStringLiteral(" read under ") + reader.name()))
                    << writer << reader;
}

// A key file that an earlier version wrote in one region's form ("/c" under en_US) is read in
// another ("/s" under ru_RU) without a complaint; the next "OK" writes the fixed form.
void TestSaverSettings::keyFileFromOtherLocales() {
    QFETCH(QLocale, writer);
    QFETCH(QLocale, reader);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ChronovitalSaver.conf"));
    // Both days, 15 and 24, are greater than 12, so month and day cannot be confused in any
    // region's order. With days up to 12 the reader may refuse the text as doubtful. The pair also
    // covers an afternoon hour without seconds and a morning hour with them: the United States
    // form of the second is 12/24/1985 7:05:09 AM.
    for (const TDateTime birth : {EncodeDateTime(2000, 1, 15, 19, 8), EncodeDateTime(1985, 12, 24, 7, 5, 9)}) {
        const std::string text = TQtRegionalDateTime(writer).FormatBirth(birth);
        // TextValueText gives the value its quotes and escapes, so the line has the same form as
        // one the store writes itself.
        WriteFile(path, QByteArray("English=dword:00000001\nBirth=") + TextValueText(text).c_str() + "\n");
        const TSaverSettingsReading reading = ReadSaverSettings(TKeyFileStore(path), TQtRegionalDateTime(reader), cv::TLanguage::Russian);
        QVERIFY2(reading.Problems.empty(), text.c_str());
        QCOMPARE(reading.Settings.Birth, birth);

        TKeyFileStore store(path);
        // The same file is written again from the settings just read, and Birth must now stand in
        // the fixed form whatever the writer's region was.
        WriteSaverSettings(store, reading.Settings);
        QVERIFY(FileText(path).contains(
            QByteArray("Birth=\"") + QByteArray::fromStdString(FormatStoredDateTime(birth)) + "\"\n"));
    }
}

void TestSaverSettings::keyFileStoreCommitFails() {
    QTemporaryDir dir;
    // The folder the file should go in is a file.
    WriteFile(dir.filePath(QStringLiteral("blocked")), "not a folder");
    TKeyFileStore store(dir.filePath(QStringLiteral("blocked/ChronovitalSaver.conf")));
    // This stands outside the try block because changing a value is not expected to fail. The
    // error is to come only from Commit, which needs the folder.
    store.WriteNumber("Star", 1);
    try {
        store.Commit();
        // Reached only when Commit throws nothing. Without this line a commit that fails silently
        // would pass the test.
        QFAIL("no error");
    } catch (const TSaverStoreError& error) {
        QVERIFY(QString::fromStdString(error.what())
                    .contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("blocked")))));
    }
    // The failed commit must leave the file that blocks the way as it was, neither replaced by a
    // folder nor emptied.
    QCOMPARE(FileText(dir.filePath(QStringLiteral("blocked"))), QByteArray("not a folder"));
}

void TestSaverSettings::regionalRoundTrip_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("birth");
    QTest::addColumn<QString>("text");

    const double born2005 = EncodeDateTime(2005, 11, 30, 23, 59, 0);
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << Born << "07.03.1985 14:30:05";
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << Born
                                   << "3/7/1985 2:30:05 PM";
    // A two-digit year would read 2005 back as 1905.
    QTest::newRow("Germany, 2005") << QLocale(QLocale::German, QLocale::Germany) << born2005
                                   << "30.11.2005 23:59:00";
    QTest::newRow("Ukraine, 2005") << QLocale(QLocale::Ukrainian, QLocale::Ukraine) << born2005
                                   << "30.11.2005 23:59:00";
    // The formats differ in more than order: C writes the month as a name, and Japan puts
    // characters after the hour, minute and second. The parser has to take back each of these.
    QTest::newRow("C") << QLocale::c() << Born << "7 Mar 1985 14:30:05";
    QTest::newRow("Japan") << QLocale(QLocale::Japanese, QLocale::Japan) << Born << "1985/03/07 14時30分05秒";
    QTest::newRow("a birth before 1900") << QLocale(QLocale::Russian, QLocale::Russia)
                                         << EncodeDateTime(1899, 12, 29, 6) << "29.12.1899 06:00:00";
}

// The text is checked first, then parsed by the same object. If only the round trip were checked,
// a wrong format that the parser also accepts would go unnoticed. QCOMPARE allows doubles a tiny
// relative difference, so rounding in the parser does no harm.
void TestSaverSettings::regionalRoundTrip() {
    QFETCH(QLocale, locale);
    QFETCH(double, birth);
    QFETCH(QString, text);
    const TQtRegionalDateTime dates(locale);
    QCOMPARE(QString::fromStdString(dates.FormatBirth(birth)), text);
    const auto back = dates.ParseBirth(text.toStdString());
    QVERIFY(back.has_value());
    QCOMPARE(*back, birth);
}

// ParseBirth knows only its own locale's format and answers with an empty optional. The form
// "3/7/1985 2:30:05 PM" is valid under the United States locale but rejected under the Russian
// one. A date without a time is rejected too, not completed with midnight.
void TestSaverSettings::regionalRejects_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTest::newRow("empty") << russian << "";
    QTest::newRow("no time") << russian << "07.03.1985";
    QTest::newRow("30 February") << russian << "30.02.1985 10:00:00";
    QTest::newRow("another region's format") << russian << "3/7/1985 2:30:05 PM";
    QTest::newRow("a word") << QLocale(QLocale::English, QLocale::UnitedStates) << "someday";
}

void TestSaverSettings::regionalRejects() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QVERIFY(!TQtRegionalDateTime(locale).ParseBirth(text.toStdString()).has_value());
}

void TestSaverSettings::timeSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ":";
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << ":";
    // Finnish writes times as 14.30, so the separator must come from the locale and cannot be a
    // fixed colon.
    QTest::newRow("Finnish") << QLocale(QLocale::Finnish, QLocale::Finland) << ".";
}

void TestSaverSettings::timeSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QCOMPARE(QString::fromStdString(TQtRegionalDateTime(locale).TimeSeparator()), separator);
}

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSaverSettings)
#include "test_saver_settings.moc"

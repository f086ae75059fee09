// The shape of the Chronovital.dat that the build makes: everything the program reads is there,
// in both languages, and the meridians have the codes and colours of the screen saver's own table.

#include "RecordingSink.h"
#include "db/DataModuleDB.h"
#include "model/MeridianTables.h"
#include "tests/Language.h"
#include "tools/texthours/TextHours.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The macro must expand to a string literal, since QStringLiteral takes nothing else;
// helpLegend_data() goes further and joins its macro to a file name by literal concatenation.
const QString DatabaseFile = QStringLiteral(LUMIVARA_DB_FILE);

// One activity percent inside each tip band.
constexpr std::array<int, 5> BandPercents{5, 20, 50, 80, 95};
// The values that everyTipAndShortText() passes as the second argument of GetShortText; a meridian
// must have a non-empty short text for each of them.
constexpr std::array<int, 3> ViewTags{-1, 0, 1};

// Words that praise a state, and words that sound the alarm about one, in both languages. A text
// whose percents the window colors 50/50 or bad must not praise, and one whose percents it colors
// good must not alarm; the lists hold the words the texts were once caught using.
const QStringList PraiseWords{
    QStringLiteral("best"), QStringLiteral("prime"), QStringLiteral("ideal"), QStringLiteral("perfect"),
    QStringLiteral("full strength"), QStringLiteral("full power"), QStringLiteral("productive"),
    QStringLiteral("good time"), QStringLiteral("enjoy yourself"), QStringLiteral("лучшее"), QStringLiteral("лучший"),
    QStringLiteral("лучше всего"), QStringLiteral("идеальн"),
    QStringLiteral("прекрасн"), QStringLiteral("в полную силу"), QStringLiteral("продуктивн"),
    QStringLiteral("хорошее время"), QStringLiteral("удачное время"), QStringLiteral("подходящее время")};
// Several entries are stems, such as "избега", so that one entry covers the inflected forms.
// Matching is by substring: "harm" would also be found inside "harmony", so a new entry has to be
// long enough not to hit innocent words.
const QStringList AlarmWords{
    QStringLiteral("lowest"), QStringLiteral("rock bottom"), QStringLiteral("is weak"), QStringLiteral("next to no"),
    QStringLiteral("near zero"), QStringLiteral("hardly any"), QStringLiteral("almost no"), QStringLiteral("avoid"),
    QStringLiteral("harm"), QStringLiteral("минимум"), QStringLiteral("на самом дне"), QStringLiteral("без сил"),
    QStringLiteral("ослаблен"), QStringLiteral("слабая"), QStringLiteral("слабое"), QStringLiteral("слабый"),
    QStringLiteral("избега"), QStringLiteral("вредны"), QStringLiteral("навред")};

// Returns the first entry in list order, not the one that stands earliest in the text, and a null
// string when none occurs. Callers test the result with isEmpty(), so an empty entry in a list
// would match every text and still read as "nothing found", hiding the entries after it.
QString FirstWordOf(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word, Qt::CaseInsensitive))
            return word;
    return {};
}


} // namespace

// One database object and one sink serve the whole run. QtTest calls initTestCase() first and
// cleanupTestCase() last, and feeds each test from the slot of the same name with _data at the
// end, so renaming a test means renaming its data slot too.
class TestDatabaseFile : public QObject {
    Q_OBJECT

    TRecordingSink Sink;
    // The callback given to Db returns the current value of this member, so a test switches
    // language by assigning it before its lookups. The value stays for the tests that follow,
    // which is why each test that relies on it sets it anew; ReadMeridians takes the language as
    // an argument instead.
    cv::TLanguage Language = cv::TLanguage::Russian;
    // Declared last so that it is destroyed first: it was given a reference to Sink and a callback
    // that reads Language.
    std::unique_ptr<cv::TDataModuleDB> Db;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void meridians_data();
    void meridians();
    void everyTipAndShortText_data();
    void everyTipAndShortText();
    void everyPointText_data();
    void everyPointText();
    void textsAgreeWithTheirZone_data();
    void textsAgreeWithTheirZone();
    void helpLegend_data();
    void helpLegend();
};

// QtTest runs no test function when this one fails, so the tests use Db without checking it for
// null.
void TestDatabaseFile::initTestCase() {
    QVERIFY2(QFileInfo::exists(DatabaseFile), qPrintable(DatabaseFile));
    Db = std::make_unique<cv::TDataModuleDB>(
        DatabaseFile, [this] { return Language; }, Sink);
    QVERIFY(!Db->IsMissing());
    QCOMPARE(Sink.Messages, QStringList());
}

// Nothing clears the sink between tests, so a message or error box from any of them is still here
// at the end. A failure here therefore does not tell which test caused it.
void TestDatabaseFile::cleanupTestCase() {
    // Whatever a test read, no lookup may have failed on the way.
    QCOMPARE(Sink.Messages, QStringList());
    QVERIFY(Sink.ErrorBoxes.isEmpty());
}

// Makes one data row for each meridian from the table compiled into the program, named by index
// and code. The values must be streamed in the order in which the columns were added.
void TestDatabaseFile::meridians_data() {
    QTest::addColumn<int>("meridian");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("adviceRu");
    QTest::addColumn<QString>("adviceEn");

    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    for (int k = 0; k < cv::MeridianCount; ++k) {
        const cv::SaverMeridianRow& row = cv::SaverMeridians[static_cast<std::size_t>(k)];
        const QString code = text(row.Code);
        QTest::addRow("%d %s", k, qPrintable(code)) << k << code << row.Red << row.Green << row.Blue
                                                    << text(row.AdviceLineRu) << text(row.AdviceLineEn);
    }
}

void TestDatabaseFile::meridians() {
    QFETCH(int, meridian);
    QFETCH(QString, code);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, adviceRu);
    QFETCH(QString, adviceEn);

    std::array<cv::TMeridian, cv::MeridianCount> russian{};
    std::array<cv::TMeridian, cv::MeridianCount> english{};
    Db->ReadMeridians(russian, cv::TLanguage::Russian);
    Db->ReadMeridians(english, cv::TLanguage::English);
    // Code and color do not depend on the language, so both readings must give the same ones.
    for (const auto* rows : {&russian, &english}) {
        const cv::TMeridian& row = (*rows)[static_cast<std::size_t>(meridian)];
        QCOMPARE(QString::fromStdString(row.Short), code);
        QCOMPARE(row.Color, cv::RGBColor(red, green, blue));
        QVERIFY(!row.Title.empty());
        QVERIFY(!row.Descript.empty());
    }
    const cv::TMeridian& ru = russian[static_cast<std::size_t>(meridian)];
    const cv::TMeridian& en = english[static_cast<std::size_t>(meridian)];
    // Catches a text of one language stored in place of the other, which the checks for empty
    // strings above would let through.
    QVERIFY(ru.Title != en.Title);
    // The advice lines that the periods panel draws in the name boxes are the screen saver's: one
    // text for one state in both programs.
    QCOMPARE(QString::fromStdString(ru.Hint), adviceRu);
    QCOMPARE(QString::fromStdString(en.Hint), adviceEn);
    QVERIFY(ru.Descript != en.Descript);
}

// Also supplies the rows for everyPointText() and textsAgreeWithTheirZone(), so a change of its
// column reaches all three tests.
void TestDatabaseFile::everyTipAndShortText_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

void TestDatabaseFile::everyTipAndShortText() {
    QFETCH(bool, english);
    Language = LanguageOf(english);

    QSet<QString> tips;
    for (int m = 0; m < cv::MeridianCount; ++m) {
        for (int percent : BandPercents) {
            const QString tip = Db->GetHintText(m, percent);
            QVERIFY2(!tip.isEmpty(),
                     qPrintable(QStringLiteral("meridian %1, percent %2").arg(m).arg(percent)));
            tips.insert(tip);
        }
        for (int tag : ViewTags)
            QVERIFY2(!Db->GetShortText(m, tag).isEmpty(),
                     qPrintable(QStringLiteral("meridian %1, view %2").arg(m).arg(tag)));
    }
    // The set drops duplicates, so the sizes agree only when all tips differ: twelve meridians
    // with five bands need 60, and one repeated tip would leave 59. Short texts are checked only
    // for being present.
    QCOMPARE(tips.size(), cv::MeridianCount * static_cast<int>(BandPercents.size()));
}

void TestDatabaseFile::everyPointText_data() {
    everyTipAndShortText_data();
}

void TestDatabaseFile::everyPointText() {
    QFETCH(bool, english);
    Language = LanguageOf(english);

    QSet<QString> texts;
    for (int dominate = 0; dominate < cv::MeridianCount; ++dominate) {
        for (int meridian = 0; meridian < cv::MeridianCount; ++meridian) {
            if (meridian == dominate)
                continue;
            const QString text = Db->GetPointText(meridian, dominate, 2);
            QVERIFY2(!text.isEmpty(),
                     qPrintable(QStringLiteral("dominate %1, meridian %2").arg(dominate).arg(meridian)));
            texts.insert(text);
        }
    }
    // Ordered pairs of two different meridians: 12 * 11 = 132. The text for a pair must also
    // differ from the text for the same pair reversed.
    QCOMPARE(texts.size(), 132);
}

void TestDatabaseFile::textsAgreeWithTheirZone_data() {
    everyTipAndShortText_data();
}

// A tip is chosen by its band, and the indicator beside it shows the zone of the same percent; a
// lucky point lies in the good zone of both its meridians.
void TestDatabaseFile::textsAgreeWithTheirZone() {
    // Faults are gathered and reported together at the end, so a single run lists every text that
    // needs rewording in that language.
    QFETCH(bool, english);
    Language = LanguageOf(english);
    QStringList faults;
    const auto check = [&faults](const QString& text, cv::TBandZones zones, const QString& where) {
        // The two checks are independent: a band whose zones include both good and 50/50 has its
        // text held against both lists.
        const QString praise = zones.SoSo || zones.Bad ? FirstWordOf(text, PraiseWords) : QString();
        if (!praise.isEmpty())
            faults << QStringLiteral("%1 praises (%2): %3").arg(where, praise, text);
        const QString alarm = zones.Good ? FirstWordOf(text, AlarmWords) : QString();
        if (!alarm.isEmpty())
            faults << QStringLiteral("%1 alarms (%2): %3").arg(where, alarm, text);
    };
    // BandPercents is indexed by band here, so its entries must stay in band order and there must
    // be at least TipBandCount of them; band 2, for example, is read with 50 percent.
    for (int m = 0; m < cv::MeridianCount; ++m)
        for (int band = 0; band < cv::TipBandCount; ++band)
            check(Db->GetHintText(m, BandPercents[static_cast<std::size_t>(band)]), cv::ZonesOfBand(band),
                  QStringLiteral("tip %1/%2").arg(m).arg(band));
    for (int d = 0; d < cv::MeridianCount; ++d)
        for (int m = 0; m < cv::MeridianCount; ++m)
            if (m != d)
                check(Db->GetPointText(m, d, 2), cv::TBandZones{.Good = true}, QStringLiteral("point %1/%2").arg(d).arg(m));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestDatabaseFile::helpLegend_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << true << QStringLiteral(LUMIVARA_HELP_DIR "/Chronovital.en.html");
    QTest::newRow("Russian") << false << QStringLiteral(LUMIVARA_HELP_DIR "/Chronovital.ru.html");
}

// The help's table of the twelve meridians repeats the database's texts; an edit of one without
// the other shows here.
void TestDatabaseFile::helpLegend() {
    QFETCH(bool, english);
    QFETCH(QString, page);
    QFile file(page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype legend = html.indexOf(QStringLiteral("<table class=\"legend\">"));
    QVERIFY(legend >= 0);
    // The search for the closing tag starts at the legend, so the end of an earlier table on the
    // page cannot be taken for it.
    const QString table = html.mid(legend, html.indexOf(QStringLiteral("</table>"), legend) - legend);

    // The lazy match ends each cell at the nearest closing tag. A cell whose td tag carries
    // attributes is not matched.
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QList<QStringList> rows;
    // The table is read line by line, so the page must keep all cells of a row on one line. Lines
    // without td cells, such as a heading made of th cells, add no row. Inner tags are stripped
    // and, of the entities, only the ampersand is decoded; another one would make the comparison
    // fail.
    for (const QString& line : table.split(QLatin1Char('\n'))) {
        QStringList cells;
        for (auto it = cell.globalMatch(line); it.hasNext();)
            cells << it.next().captured(1).remove(tag).replace(QStringLiteral("&amp;"), QStringLiteral("&")).trimmed();
        if (!cells.isEmpty())
            rows << cells;
    }
    // Must come before the loop, which indexes rows by meridian; the check of seven cells protects
    // the cell indexes in the same way.
    QCOMPARE(rows.size(), cv::MeridianCount);

    std::array<cv::TMeridian, cv::MeridianCount> meridians{};
    Db->ReadMeridians(meridians, LanguageOf(english));
    for (int i = 0; i < cv::MeridianCount; ++i) {
        const QStringList& row = rows[i];
        const cv::TMeridian& m = meridians[static_cast<std::size_t>(i)];
        QCOMPARE(row.size(), 7);
        QCOMPARE(row[0], QString::number(i + 1));
        QCOMPARE(row[1], QString::fromStdString(m.Short));
        QCOMPARE(row[2], QString::fromStdString(m.Title));
        // The peak is kept in hours and MinuteText is given minutes, so 3 becomes 180.
        QCOMPARE(row[3], QString::fromStdString(cv::MinuteText(cv::PeakHours[static_cast<std::size_t>(i)] * 60)));
        const cv::TColor c = m.Color;
        // Red is in the lowest byte, then green, then blue: 0x0080FF is written as "255, 128, 0".
        QCOMPARE(row[4], QStringLiteral("%1, %2, %3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
        QCOMPARE(row[5], QString::fromStdString(m.Hint));
        QCOMPARE(row[6], QString::fromStdString(m.Descript));
    }
}

// Runs the tests with a core application only, so no display is needed. The moc file is included
// below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "test_db_file.moc"

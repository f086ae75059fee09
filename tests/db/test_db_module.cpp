// The data module against small databases written by the tests themselves: its lookups, the
// meridian list, and the files it must not trust (no database, a table or column missing, a
// damaged page), each of which costs the user one message in the whole run.

#include "DamagedTable.h"
#include "RecordingSink.h"
#include "db/DataModuleDB.h"
#include "model/MeridianTables.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "tests/Language.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Inserts into this table give values by position, so the column order here must match
// MeridianRow() and the row in meridianNullsAndColourRange(). The text itself matters too:
// unusableFiles_data() cuts ", descript_eng text" out of it by exact match, and likewise a piece
// out of each of the next two.
const QString MeridianTable = QStringLiteral(
    "create table meridian (_id integer primary key, title text, title_eng text, short text, hint text, "
    "hint_eng text, red integer, green integer, blue integer, descript text, descript_eng text)");
// The percent column holds a band or view code such as 0 to 4, not a percentage. There is no key,
// so nothing stops two rows for the same meridian and code; the tests insert one of each.
const QString HintTable = QStringLiteral("create table hint (meridian integer, percent integer, hint text, "
                                         "hint_eng text, short text, short_eng text)");
// Inserts into this table name their columns and leave out _id, which SQLite then numbers itself.
const QString PointTable = QStringLiteral("create table point (_id integer primary key, dominate integer, "
                                          "meridian integer, percent integer, hint text, hint_eng text)");

// The three tables the program reads, empty.
QStringList Tables() { return {MeridianTable, HintTable, PointTable}; }

// Writes a database file from statements; false with the reason when one of them fails.
bool WriteDatabase(const QString& path, const QStringList& statements, QString& error) {
    // A connection name of its own keeps the writer apart from whatever connection a module has
    // open at the same time.
    const QString connection = QStringLiteral("fixture-writer");
    bool ok = false;
    {
        // Both the QSqlDatabase handle and the queries must be gone before removeDatabase() below,
        // or Qt warns that the connection is still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        if (!ok)
            error = db.lastError().text();
        // The loop stops at the first failure, so error keeps the reason for that one. No
        // transaction is opened, so statements that ran before it stay in the file.
        for (const QString& sql : statements) {
            if (!ok)
                break;
            QSqlQuery query(db);
            ok = query.exec(sql);
            if (!ok)
                error = sql + QStringLiteral(": ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A macro rather than a function because QVERIFY2 returns from the function it stands in: this way
// a failed fixture ends the test itself and is reported at the test's own line. The arguments must
// not refer to a variable called why, since the local one would hide it.
#define WRITE_DATABASE(path, statements)                                                                     \
    do {                                                                                                     \
        QString why;                                                                                         \
        QVERIFY2(WriteDatabase((path), (statements), why), qPrintable(why));                                 \
    } while (false)

// True when another connection could take the file for writing right now, which SQLite refuses
// while any statement of any connection is still open on it.
bool FileIsFree(const QString& path) {
    // Works from a separate connection because locks are held per connection: asking on the
    // module's own one would not show what the module still holds.
    const QString connection = QStringLiteral("lock-probe");
    bool free = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // With no timeout the lock is refused at once instead of being waited for, so the answer
        // is about this moment and a failing test does not stall.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            // An exclusive transaction cannot start while another connection has even a read lock.
            // When it does start it is rolled back straight away, so the probe leaves neither a
            // lock nor a change behind.
            free = query.exec(QStringLiteral("begin exclusive"));
            if (free)
                query.exec(QStringLiteral("rollback"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return free;
}

// The connection a data module opened on path (the tests open theirs only for a moment).
QSqlDatabase ConnectionOf(const QString& path) {
    // The path is compared as plain text, so it must be spelled exactly as it was given to the
    // module. With no match the result is an invalid handle, whose isOpen() is false.
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // The false stops Qt from opening a closed connection as a side effect of looking at it.
        // The handle returned shares the module's connection, so a rollback or transaction on it
        // acts on the module itself.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.databaseName() == path)
            return db;
    }
    return {};
}

enum Lookup { Hint, Short, Point, Meridians };

// One lookup as test data. A is the meridian throughout; B is the percent for Hint, the view tag
// for Short and the dominate for Point, which alone uses C, its code. Meridians uses none of them,
// so {Point, 3, 0, 2} asks for meridian 3, dominate 0, code 2.
struct TCall {
    int Kind = Hint;
    int A = 0;
    int B = 0;
    int C = 0;
};

// Brings each kind of call down to one string so that a table of test rows can drive them all. The
// list goes through the default branch, is read in Russian whatever the module's language setting
// is, and is represented by its first title.
QString Run(cv::TDataModuleDB& db, const TCall& call) {
    switch (call.Kind) {
    case Hint:
        return db.GetHintText(call.A, call.B);
    case Short:
        return db.GetShortText(call.A, call.B);
    case Point:
        return db.GetPointText(call.A, call.B, call.C);
    default: {
        std::array<cv::TMeridian, cv::MeridianCount> rows{};
        db.ReadMeridians(rows, cv::TLanguage::Russian);
        return QString::fromStdString(rows[0].Title);
    }
    }
}

// One generated meridian row per _id, its texts and colour derived from the _id.
QString MeridianRow(int id) {
    // The first arg() replaces every %1 and the next two fill %2 and %3, so id 5 gives 'Меридиан
    // 5', 'S5' and the colour 5, 6, 7. An id above 253 would push the blue part past 255 and no
    // longer read back as written.
    return QStringLiteral("insert into meridian values (%1, 'Меридиан %1', 'Meridian %1', 'S%1', 'совет %1', "
                          "'tip %1', %1, %2, %3, 'описание %1', 'about %1')")
        .arg(id)
        .arg(id + 1)
        .arg(id + 2);
}

// Fills the rows with values that no fixture contains, so a test can tell a field that was cleared
// or overwritten from one that was left alone.
void Prefill(std::array<cv::TMeridian, cv::MeridianCount>& rows) {
    for (cv::TMeridian& row : rows) {
        row.Title = row.Hint = row.Short = row.Descript = "old";
        row.Color = cv::RGBColor(1, 2, 3);
        row.Amplitude = 1.5f;
        row.Percent = 42;
    }
}

} // namespace

// QtTest keeps column values in its data table by meta type, so TCall has to be declared before
// addColumn and QFETCH use it, and outside the namespace.
Q_DECLARE_METATYPE(TCall)

class TestDataModuleDB : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Written once by initTestCase() and then shared by several tests, which must leave its
    // contents as they are; a test that needs other rows writes a file of its own.
    QString LookupFile;

    QString PathOf(const QString& name) const { return Dir.filePath(name); }

private slots:
    // QtTest runs this before the other slots and skips them if it fails. A slot ending in _data
    // supplies the rows for the slot of the same name, which runs once for each row.
    void initTestCase();

    void lookups_data();
    void lookups();
    void bands_data();
    void bands();
    void lookupsReleaseTheFile_data();
    void lookupsReleaseTheFile();

    void readMeridians_data();
    void readMeridians();
    void meridianNullsAndColourRange();

    void unusableFiles_data();
    void unusableFiles();
    void damagedPageOneMessage();
    void lockedFileIsInUseNotDamaged();
    void untrustedConnection();
    void missingFile_data();
    void missingFile();
    void reportErrorOnce_data();
    void reportErrorOnce();
    void twoModulesAtOnce();
};

void TestDataModuleDB::initTestCase() {
    QVERIFY(Dir.isValid());
    LookupFile = PathOf(QStringLiteral("lookups.dat"));
    QStringList sql{MeridianTable, HintTable, PointTable, MeridianRow(1), MeridianRow(2)};
    // Meridian 4 gets a row for each code from 0 to 4, with the code written into its texts. A
    // result such as 'совет 4/2' therefore shows by itself which row was read.
    for (int band = 0; band <= 4; ++band)
        sql << QStringLiteral("insert into hint values (4, %1, 'совет 4/%1', 'tip 4/%1', 'кратко 4/%1', "
                              "'short 4/%1')")
                   .arg(band);
    // The odd cases: meridian 7 has an empty English tip but a NULL English short text, and
    // meridian 9 has nothing but NULLs. The points 0-3 and 3-0 mirror each other, so a lookup that
    // swapped dominate and meridian would find a row, but with the wrong text.
    sql << QStringLiteral("insert into hint values (7, 2, 'Только по-русски', '', 'Хорошо', NULL)")
        << QStringLiteral("insert into hint values (9, 1, NULL, NULL, NULL, NULL)")
        << QStringLiteral("insert into point (dominate, meridian, percent, hint, hint_eng) values "
                          "(0, 3, 2, 'точка 0-3', 'point 0-3'), (3, 0, 2, 'точка 3-0', 'point 3-0'), "
                          "(0, 3, 1, 'код 1', 'code 1')");
    WRITE_DATABASE(LookupFile, sql);
}

void TestDataModuleDB::lookups_data() {
    QTest::addColumn<TCall>("call");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");

    // The view tag is one less than the stored code: -1, 0 and 1 read codes 0, 1 and 2.
    QTest::newRow("view bad reads code 0") << TCall{Short, 4, -1} << "кратко 4/0"
                                           << "short 4/0";
    QTest::newRow("view 50/50 reads code 1") << TCall{Short, 4, 0} << "кратко 4/1"
                                             << "short 4/1";
    QTest::newRow("view good reads code 2") << TCall{Short, 4, 1} << "кратко 4/2"
                                            << "short 4/2";
    // Tag 2 would lead to code 3, and meridian 4 does have a row with that code and a short text.
    // The empty answer therefore comes from the limit on tags, not from a row that is not there.
    QTest::newRow("view tag 2 has no short text") << TCall{Short, 4, 2} << ""
                                                  << "";
    QTest::newRow("view tag -2 has no short text") << TCall{Short, 4, -2} << ""
                                                   << "";
    // Percent 50 falls in band 2. The Russian text does not stand in for an English one that is
    // empty.
    QTest::newRow("code-2 row is the tip of 31..70, empty _eng stays empty")
        << TCall{Hint, 7, 50} << "Только по-русски"
        << "";
    QTest::newRow("code-2 row is the good short text, NULL _eng is empty") << TCall{Short, 7, 1} << "Хорошо"
                                                                           << "";
    // Percent 20 falls in band 1, the code of the one row that meridian 9 has, so this reads NULLs
    // from a row that exists; the next case has no row at all.
    QTest::newRow("NULL texts") << TCall{Hint, 9, 20} << ""
                                << "";
    QTest::newRow("no tip row") << TCall{Hint, 11, 50} << ""
                                << "";
    QTest::newRow("point: meridian 3, dominate 0") << TCall{Point, 3, 0, 2} << "точка 0-3"
                                                   << "point 0-3";
    QTest::newRow("point: meridian 0, dominate 3") << TCall{Point, 0, 3, 2} << "точка 3-0"
                                                   << "point 3-0";
    // Code 1 is looked up as 1, without the shift by one that view tags get.
    QTest::newRow("point code passed unchanged") << TCall{Point, 3, 0, 1} << "код 1"
                                                 << "code 1";
    QTest::newRow("no point row") << TCall{Point, 5, 0, 2} << ""
                                  << "";
}

// Each row is read twice by the same module, with the English setting turned on between the
// calls and nothing else done: the setting is asked at every call, never at creation.
void TestDataModuleDB::lookups() {
    QFETCH(TCall, call);
    QFETCH(QString, russian);
    QFETCH(QString, english);

    TRecordingSink sink;
    cv::TLanguage language = cv::TLanguage::Russian;
    // The lambda holds a reference to language, so assigning to that variable is all it takes to
    // change the setting the module sees.
    cv::TDataModuleDB db(
        LookupFile, [&language] { return language; }, sink);
    QCOMPARE(Run(db, call), russian);
    language = cv::TLanguage::English;
    QCOMPARE(Run(db, call), english);
    // Going back to Russian shows that the English answer was not kept for later calls.
    language = cv::TLanguage::Russian;
    QCOMPARE(Run(db, call), russian);
    // A NULL, an empty text or an absent row is an ordinary result and tells the user nothing.
    QCOMPARE(sink.Messages, QStringList());
}

void TestDataModuleDB::bands_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("band");

    // Both sides of every band edge: 10 and 11, 30 and 31, 70 and 71, 90 and 91. A percent of -1
    // counts as band 0.
    for (const auto& [percent, band] : std::initializer_list<std::pair<int, int>>{{-1, 0},
                                                                                  {0, 0},
                                                                                  {10, 0},
                                                                                  {11, 1},
                                                                                  {30, 1},
                                                                                  {31, 2},
                                                                                  {70, 2},
                                                                                  {71, 3},
                                                                                  {90, 3},
                                                                                  {91, 4},
                                                                                  {100, 4}})
        QTest::addRow("percent %d", percent) << percent << band;
}

// Checks the band twice, as computed by TipBand() and as used by a real lookup. For percent 31
// that means 2 from the function, then 'совет 4/2' and 'tip 4/2' from the file.
void TestDataModuleDB::bands() {
    QFETCH(int, percent);
    QFETCH(int, band);

    QCOMPARE(cv::TipBand(percent), band);
    TRecordingSink sink;
    cv::TLanguage language = cv::TLanguage::Russian;
    cv::TDataModuleDB db(
        LookupFile, [&language] { return language; }, sink);
    QCOMPARE(db.GetHintText(4, percent), QStringLiteral("совет 4/%1").arg(band));
    language = cv::TLanguage::English;
    QCOMPARE(db.GetHintText(4, percent), QStringLiteral("tip 4/%1").arg(band));
    QCOMPARE(sink.Messages, QStringList());
}

void TestDataModuleDB::lookupsReleaseTheFile_data() {
    QTest::addColumn<TCall>("call");

    // Found and not found are separate cases because a query that returned a row can still be open
    // on it, while one that ran to its end without a row has nothing left to read.
    QTest::newRow("tip found") << TCall{Hint, 4, 50};
    QTest::newRow("tip not found") << TCall{Hint, 11, 50};
    QTest::newRow("short text found") << TCall{Short, 4, 1};
    QTest::newRow("point found") << TCall{Point, 3, 0, 2};
    QTest::newRow("point not found") << TCall{Point, 5, 0, 2};
    QTest::newRow("meridian list") << TCall{Meridians};
}

// A statement left open after its first row keeps the file read-locked even after its
// connection's transaction ends. The module holds one read transaction for its whole life, so the
// test ends that transaction on the module's connection and then asks for an exclusive lock.
void TestDataModuleDB::lookupsReleaseTheFile() {
    QFETCH(TCall, call);

    TRecordingSink sink;
    cv::TDataModuleDB db(
        LookupFile, [] { return cv::TLanguage::Russian; }, sink);
    // Declared after db, so this handle is released before the module is destroyed.
    QSqlDatabase connection = ConnectionOf(LookupFile);
    QVERIFY(connection.isOpen());
    // The second round shows that the module still answers, and still lets go of the file, after
    // its transaction was ended and begun again from outside.
    for (int round = 0; round < 2; ++round) {
        Run(db, call);
        // The module's own read transaction has to end first, since it alone would keep the
        // exclusive lock from being granted and hide what the test is looking for.
        QVERIFY(connection.rollback());
        QVERIFY(FileIsFree(LookupFile));
        // Puts back the transaction the module had. Without it the rollback in the next round
        // would fail, as there would be nothing to roll back.
        QVERIFY(connection.transaction());
    }
    QCOMPARE(sink.Messages, QStringList());
}

void TestDataModuleDB::readMeridians_data() {
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("english");

    // The rows go in as 20, 5, 7 and must come back as 5, 7, 20. In the longer lists 13 and 150
    // are inserted first and have to sort last.
    QTest::newRow("ids with gaps, inserted out of order") << QList<int>{20, 5, 7} << false;
    QTest::newRow("ids with gaps, English") << QList<int>{20, 5, 7} << true;
    QTest::newRow("twelve rows") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << true;
    QTest::newRow("thirteen rows") << QList<int>{13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << false;
    QTest::newRow("fifteen rows with gaps")
        << QList<int>{150, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140} << true;
    QTest::newRow("no rows") << QList<int>{} << false;
}

void TestDataModuleDB::readMeridians() {
    QFETCH(QList<int>, ids);
    QFETCH(bool, english);

    // Each data row needs a file of its own, because "create table" fails on a file that already
    // has the tables.
    const QString file = PathOf(QStringLiteral("meridians-%1.dat").arg(QTest::currentDataTag()));
    QStringList sql = Tables();
    for (int id : ids)
        sql << MeridianRow(id);
    WRITE_DATABASE(file, sql);

    TRecordingSink sink;
    cv::TDataModuleDB db(
        file, [] { return cv::TLanguage::Russian; }, sink);
    std::array<cv::TMeridian, cv::MeridianCount> rows{};
    Prefill(rows);
    // The language is an argument here and wins over the module's setting, which stays Russian in
    // this test even when the English texts are expected.
    db.ReadMeridians(rows, LanguageOf(english));

    // A row's place comes from the rank of its _id, not from its value: with ids 20, 5 and 7,
    // place 0 holds id 5 with colour 5, 6, 7, and place 2 holds id 20. Rows beyond MeridianCount
    // in that order are left out.
    QList<int> order = ids;
    std::sort(order.begin(), order.end());
    for (int k = 0; k < cv::MeridianCount; ++k) {
        const cv::TMeridian& row = rows[static_cast<std::size_t>(k)];
        if (k < order.size()) {
            const int id = order[k];
            const QString n = QString::number(id);
            QCOMPARE(QString::fromStdString(row.Title),
                     (english ? QStringLiteral("Meridian ") : QStringLiteral("Меридиан ")) + n);
            QCOMPARE(QString::fromStdString(row.Hint),
                     (english ? QStringLiteral("tip ") : QStringLiteral("совет ")) + n);
            // The short name has no _eng column, so it is the same in both languages.
            QCOMPARE(QString::fromStdString(row.Short), QStringLiteral("S") + n);
            QCOMPARE(row.Color, cv::RGBColor(id, id + 1, id + 2));
            QCOMPARE(QString::fromStdString(row.Descript),
                     (english ? QStringLiteral("about ") : QStringLiteral("описание ")) + n);
        } else {
            // A place for which the file has no row loses its old texts and takes the built-in
            // colour of that place, so nothing from the previous fill shows through.
            QCOMPARE(row.Title, std::string());
            QCOMPARE(row.Hint, std::string());
            QCOMPARE(row.Short, std::string());
            const cv::SaverMeridianRow& own = cv::SaverMeridians[static_cast<std::size_t>(k)];
            QCOMPARE(row.Color, cv::RGBColor(own.Red, own.Green, own.Blue));
            QCOMPARE(row.Descript, std::string());
        }
        // Not database fields: the model owns them.
        QCOMPARE(row.Percent, 42);
        QCOMPARE(row.Amplitude, 1.5f);
    }
    QCOMPARE(sink.Messages, QStringList());
}

void TestDataModuleDB::meridianNullsAndColourRange() {
    const QString file = PathOf(QStringLiteral("meridian-nulls.dat"));
    // The colour is NULL, 300, -5: NULL reads as 0, 300 is cut to 255 and -5 is raised to 0, which
    // gives the 0, 255, 0 expected below. The English texts are NULL or empty while title and
    // descript have Russian ones.
    WRITE_DATABASE(file, Tables() << QStringLiteral("insert into meridian values (1, 'Легкие', NULL, NULL, NULL, '', "
                                                    "NULL, 300, -5, 'о', NULL)"));

    TRecordingSink sink;
    cv::TDataModuleDB db(
        file, [] { return cv::TLanguage::Russian; }, sink);
    std::array<cv::TMeridian, cv::MeridianCount> rows{};
    Prefill(rows);
    db.ReadMeridians(rows, cv::TLanguage::English);
    // An absent English text gives an empty string, not the Russian one and not the earlier "old".
    QCOMPARE(rows[0].Title, std::string());
    QCOMPARE(rows[0].Hint, std::string());
    QCOMPARE(rows[0].Short, std::string());
    QCOMPARE(rows[0].Descript, std::string());
    // A part outside 0..255 must not spill into its neighbour.
    QCOMPARE(rows[0].Color, cv::RGBColor(0, 255, 0));
    // The same array is read again, so the blanks left by the English pass must be replaced.
    db.ReadMeridians(rows, cv::TLanguage::Russian);
    QCOMPARE(QString::fromStdString(rows[0].Title), QStringLiteral("Легкие"));
    QCOMPARE(QString::fromStdString(rows[0].Descript), QStringLiteral("о"));
    QCOMPARE(sink.Messages, QStringList());
}

void TestDataModuleDB::unusableFiles_data() {
    QTest::addColumn<QStringList>("statements"); // the file's schema; empty: see kind
    QTest::addColumn<QString>("kind");           // "database", "empty", "text" or "directory"
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("cause");          // part of the message

    const QStringList none;
    // SQLite takes an empty file for an empty database: it opens, and has no tables.
    QTest::newRow("empty file") << none << "empty" << true << "it has no table \"meridian\"";
    QTest::newRow("empty file, Russian") << none << "empty" << false << "в ней нет таблицы \"meridian\"";
    // This cause is SQLite's own error text, which is not translated, so both languages expect the
    // same words.
    QTest::newRow("text file") << none << "text" << true << "file is not a database";
    QTest::newRow("text file, Russian") << none << "text" << false << "file is not a database";
    QTest::newRow("directory") << none << "directory" << true << "it is a folder, not a file";
    QTest::newRow("no point table") << QStringList{MeridianTable, HintTable} << "database" << true
                                    << "it has no table \"point\"";
    // replace() changes the string it is called on, so each cut is made in a copy and the shared
    // constant stays whole.
    QString hintTable = HintTable;
    QTest::newRow("hint without short_eng")
        << QStringList{MeridianTable, hintTable.replace(QStringLiteral(", short_eng text"), QString()), PointTable}
        << "database" << false << "в таблице \"hint\" нет столбца \"short_eng\"";
    QString meridianTable = MeridianTable;
    QTest::newRow("meridian without descript_eng")
        << QStringList{meridianTable.replace(QStringLiteral(", descript_eng text"), QString()), HintTable, PointTable}
        << "database" << true << "the table \"meridian\" has no column \"descript_eng\"";
    QString pointTable = PointTable;
    QTest::newRow("point without hint_eng")
        << QStringList{MeridianTable, HintTable, pointTable.replace(QStringLiteral(", hint_eng text"), QString())}
        << "database" << true << "the table \"point\" has no column \"hint_eng\"";
}

// Nothing is said at creation (the language is not known before the settings are read). The first
// use tells the user once, in the language of the moment, which file and why; a whole refresh's
// lookups and the meridian list give empty texts, and no further message comes, ever.
void TestDataModuleDB::unusableFiles() {
    QFETCH(QStringList, statements);
    QFETCH(QString, kind);
    QFETCH(bool, english);
    QFETCH(QString, cause);

    // The file name is the same in every case, so each case gets a folder of its own.
    const QString folder = PathOf(QStringLiteral("unusable-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Chronovital.dat");
    if (kind == QLatin1String("database")) {
        WRITE_DATABASE(path, statements);
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // For "empty" nothing is written: opening for writing is enough to create a file of zero
        // bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 28 bytes taken 200 times make 5600, well past the 100-byte header with which an SQLite
        // file begins.
        if (kind == QLatin1String("text"))
            file.write(QByteArray("Chronovital reference texts\n").repeated(200));
    }

    // The message is in the language of the installed translation, as in the program.
    cv::TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    // Not used by name, but kept until the end of the test so that its translation is in place
    // when the message is put together.
    const cv::TInterfaceLanguage language(settings);
    TRecordingSink sink;
    cv::TDataModuleDB db(
        path, [&settings] { return settings.Language(); }, sink);
    // A file that is there but cannot be used is a different state from a missing one, and a
    // folder in its place belongs here too. missingFile() covers the other state, where the
    // message comes at creation.
    QVERIFY(!db.IsMissing());
    QVERIFY(!db.IsUsable());
    QVERIFY(sink.ErrorBoxes.isEmpty());

    // Each pass does the work of a whole refresh, the list and then three lookups for each
    // meridian, so the single box counted below is one for many failed calls.
    for (int refresh = 0; refresh < 3; ++refresh) {
        std::array<cv::TMeridian, cv::MeridianCount> rows{};
        Prefill(rows);
        db.ReadMeridians(rows, LanguageOf(english));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const cv::SaverMeridianRow& own = cv::SaverMeridians[k];
            QCOMPARE(rows[k].Title, std::string());
            QCOMPARE(rows[k].Color, cv::RGBColor(own.Red, own.Green, own.Blue));
            // The percent set by Prefill() stays, as it does when the read succeeds.
            QCOMPARE(rows[k].Percent, 42);
        }
        for (int i = 0; i < cv::MeridianCount; ++i) {
            QCOMPARE(db.GetHintText(i, 50), QString());
            QCOMPARE(db.GetShortText(i, 1), QString());
            // The neighbour's index, wrapping to 0 after the last, keeps the two meridians
            // different and both in range.
            QCOMPARE(db.GetPointText(i, (i + 1) % cv::MeridianCount, 2), QString());
        }
    }

    // The sink records plain messages and error boxes separately; this failure has to arrive as a
    // box.
    QCOMPARE(sink.Messages, QStringList());
    QCOMPARE(sink.ErrorBoxes.size(), 1);
    const TErrorBox& box = sink.ErrorBoxes.front();
    QCOMPARE(box.Caption, english ? QStringLiteral("Attention!") : QStringLiteral("Внимание!"));
    QVERIFY2(box.Text.startsWith(english ? QStringLiteral("Error:\r\n") : QStringLiteral("Ошибка:\r\n")) &&
                 box.Text.contains(QDir::toNativeSeparators(path)) && box.Text.contains(cause) &&
                 box.Text.contains(english ? QStringLiteral("start the program again")
                                           : QStringLiteral("запустите программу снова")),
             qPrintable(box.Text));
}

// The schema is sound, so the statement prepares; it fails only when it reads the damaged page.
// The first failure is told, later ones are not, and what still reads goes on reading.
void TestDataModuleDB::damagedPageOneMessage() {
    const QString file = PathOf(QStringLiteral("damaged.dat"));
    WRITE_DATABASE(file, Tables() << QStringLiteral("insert into hint values (4, 2, 'совет', 'tip', '', '')")
                                  << QStringLiteral("insert into point (dominate, meridian, percent, hint, hint_eng) "
                                                    "values (0, 3, 2, 'точка', 'point')"));
    // Comes after the rows are written and before the module opens the file, so the module meets
    // the damage only when it reads the table.
    QVERIFY(DamageTable(file, QStringLiteral("point")));

    TRecordingSink sink;
    cv::TDataModuleDB db(
        file, [] { return cv::TLanguage::Russian; }, sink);
    // The tables and columns are all there, so the check at opening finds nothing wrong.
    QVERIFY(db.IsUsable());
    QCOMPARE(db.GetHintText(4, 50), QStringLiteral("совет"));
    // Failing and working lookups alternate, to show that a failure neither spoils the next tip
    // nor brings up another box.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(db.GetPointText(3, 0, 2), QString());
        QCOMPARE(db.GetHintText(4, 50), QStringLiteral("совет"));
    }
    QCOMPARE(sink.ErrorBoxes.size(), 1);
    // The word comes from SQLite's own text for a damaged file.
    QVERIFY2(sink.ErrorBoxes[0].Text.contains(QStringLiteral("malformed")), qPrintable(sink.ErrorBoxes[0].Text));
    QCOMPARE(sink.Messages, QStringList());

    QSqlDatabase connection = ConnectionOf(file);
    // A statement that failed halfway must be closed as well: the transaction has to end without
    // error and the file has to be free afterwards.
    QVERIFY2(connection.rollback(), qPrintable(connection.lastError().text()));
    QVERIFY(FileIsFree(file));
}

// Another program holds the file with an exclusive lock: the user is told once that it is in use
// (not that it is damaged), lookups give empty texts meanwhile, and once the lock goes the file
// opens again and reads as if nothing had happened.
void TestDataModuleDB::lockedFileIsInUseNotDamaged() {
    const QString file = PathOf(QStringLiteral("locked.dat"));
    WRITE_DATABASE(file,
                   Tables() << MeridianRow(1)
                            << QStringLiteral("insert into hint values (4, 2, 'совет', 'tip', '', '')"));
    const QString lockName = QStringLiteral("other-program");
    {
        // The handle and the query end with this block, but the connection stays registered under
        // its name and open, so the exclusive lock is still held through the next block.
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        locker.setDatabaseName(file);
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY2(lock.exec(QStringLiteral("begin exclusive")), qPrintable(lock.lastError().text()));
    }
    {
        // This block destroys the module and its sink before the other connection is removed at
        // the end.
        TRecordingSink sink;
        QElapsedTimer opening;
        opening.start();
        cv::TDataModuleDB db(
            file, [] { return cv::TLanguage::English; }, sink);
        // A lock is waited for only briefly: the window must not freeze at every minute's try.
        QVERIFY(opening.elapsed() < 3000);
        QVERIFY(db.IsLocked());
        QVERIFY(!db.IsUsable());
        std::array<cv::TMeridian, cv::MeridianCount> rows{};
        Prefill(rows);
        db.ReadMeridians(rows, cv::TLanguage::English);
        // A locked file gives the same result as an unusable one: cleared texts and the built-in
        // colour.
        QCOMPARE(rows[0].Title, std::string());
        QCOMPARE(rows[0].Color, cv::RGBColor(cv::SaverMeridians[0].Red, cv::SaverMeridians[0].Green,
                                             cv::SaverMeridians[0].Blue));
        QCOMPARE(db.GetHintText(4, 50), QString());
        // Trying again while the lock is still held fails and must not bring a second box.
        QVERIFY(!db.Reopen());
        QCOMPARE(sink.ErrorBoxes.size(), 1);
        const TErrorBox& box = sink.ErrorBoxes.front();
        QVERIFY2(box.Text.contains(QStringLiteral("in use")) &&
                     box.Text.contains(QDir::toNativeSeparators(file)) &&
                     !box.Text.contains(QStringLiteral("intact")),
                 qPrintable(box.Text));

        // The earlier handle is gone, so the connection is fetched by name. The lock has to be
        // released before Reopen(), which would otherwise fail as it did above.
        QVERIFY(QSqlDatabase::database(lockName).rollback());
        QVERIFY(db.Reopen());
        QVERIFY(db.IsUsable());
        QVERIFY(!db.IsLocked());
        db.ReadMeridians(rows, cv::TLanguage::English);
        QCOMPARE(QString::fromStdString(rows[0].Title), QStringLiteral("Meridian 1"));
        QCOMPARE(db.GetHintText(4, 50), QStringLiteral("tip"));
        // Still the one box from before: opening successfully adds no message.
        QCOMPARE(sink.ErrorBoxes.size(), 1);
        QCOMPARE(sink.Messages, QStringList());
    }
    QSqlDatabase::removeDatabase(lockName);
}

// The connection refuses every statement that would write, and lets nothing in the file's schema
// call functions with side effects.
void TestDataModuleDB::untrustedConnection() {
    TRecordingSink sink;
    cv::TDataModuleDB db(
        LookupFile, [] { return cv::TLanguage::Russian; }, sink);
    QVERIFY(db.IsUsable());
    QSqlQuery query(ConnectionOf(LookupFile));
    QVERIFY(query.exec(QStringLiteral("pragma query_only")) && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QVERIFY(query.exec(QStringLiteral("pragma trusted_schema")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    QVERIFY(!query.exec(QStringLiteral("delete from hint")));
    // Closes the test's statement before the module uses the connection again. The lookup that
    // follows also shows that the refused delete left the rows in place.
    query.finish();
    QCOMPARE(db.GetHintText(4, 50), QStringLiteral("совет 4/2"));
    QCOMPARE(sink.Messages, QStringList());
    QVERIFY(sink.ErrorBoxes.isEmpty());
}

void TestDataModuleDB::missingFile_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

void TestDataModuleDB::missingFile() {
    QFETCH(bool, english);
    TRecordingSink sink;
    // The folder "absent" is never created, so neither the file nor its directory exists.
    const QString path = PathOf(QStringLiteral("absent/Chronovital.dat"));
    cv::TDataModuleDB db(
        path, [english] { return LanguageOf(english); }, sink);
    // Here the message is given by the constructor itself, before any lookup, unlike that for a
    // file which exists but cannot be used.
    QVERIFY(db.IsMissing());
    // The Russian text as it has always been; the English one names the file.
    QCOMPARE(sink.Messages, QStringList{english ? QStringLiteral("The database file %1 was not found!")
                                                      .arg(QDir::toNativeSeparators(path))
                                                : QStringLiteral("Файл базы данных не найден!")});

    // The program is ending: no further database work and no further messages.
    QCOMPARE(db.GetHintText(0, 50), QString());
    QCOMPARE(db.GetShortText(0, 1), QString());
    QCOMPARE(db.GetPointText(3, 0, 2), QString());
    std::array<cv::TMeridian, cv::MeridianCount> rows{};
    Prefill(rows);
    db.ReadMeridians(rows, cv::TLanguage::Russian);
    // With the file missing the rows are not touched at all, not even cleared, whereas an unusable
    // or locked file empties the texts.
    QCOMPARE(rows[0].Title, std::string("old"));
    QCOMPARE(sink.Messages.size(), 1);
    QVERIFY(sink.ErrorBoxes.isEmpty());
    QVERIFY(!db.IsUsable());
}

void TestDataModuleDB::reportErrorOnce_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("lead");

    QTest::newRow("English") << true << "Attention!" << "Error:\r\n";
    QTest::newRow("Russian") << false << "Внимание!" << "Ошибка:\r\n";
}

// The meridian loader's error box: in the language of the moment, once per run, and the module
// itself goes on.
void TestDataModuleDB::reportErrorOnce() {
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QString, lead);

    cv::TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    const cv::TInterfaceLanguage language(settings);
    TRecordingSink sink;
    cv::TDataModuleDB db(
        LookupFile, [&settings] { return settings.Language(); }, sink);
    db.ReportError(QStringLiteral("no such table: meridian"));
    // The text differs from the first one and is still not shown: the limit is on the number of
    // boxes, not on repeats of the same error.
    db.ReportError(QStringLiteral("a second failure"));
    QCOMPARE(sink.ErrorBoxes.size(), 1);
    QCOMPARE(sink.ErrorBoxes[0].Caption, caption);
    QVERIFY2(sink.ErrorBoxes[0].Text.startsWith(lead) &&
                 sink.ErrorBoxes[0].Text.contains(QStringLiteral("no such table: meridian")) &&
                 sink.ErrorBoxes[0].Text.contains(QDir::toNativeSeparators(LookupFile)),
             qPrintable(sink.ErrorBoxes[0].Text));
    QCOMPARE(sink.Messages, QStringList());
    // A reported error does not make the module unusable. Percent 50 is band 2, so this reads code
    // 2 of meridian 4.
    QCOMPARE(db.GetHintText(4, 50), english ? QStringLiteral("tip 4/2") : QStringLiteral("совет 4/2"));
}

void TestDataModuleDB::twoModulesAtOnce() {
    const QString other = PathOf(QStringLiteral("other.dat"));
    // Uses the same meridian and code as a row in LookupFile but another text, so an answer from
    // the wrong file would show.
    WRITE_DATABASE(other, Tables() << QStringLiteral("insert into hint values (4, 2, 'другой', 'other', '', '')"));

    TRecordingSink sink;
    // Held by pointer so that it can be destroyed while the second module is still in use.
    auto first = std::make_unique<cv::TDataModuleDB>(
        LookupFile, [] { return cv::TLanguage::Russian; }, sink);
    cv::TDataModuleDB second(
        other, [] { return cv::TLanguage::Russian; }, sink);
    QCOMPARE(first->GetHintText(4, 50), QStringLiteral("совет 4/2"));
    QCOMPARE(second.GetHintText(4, 50), QStringLiteral("другой"));
    // Closing the first module's connection must leave the second one's open, which requires that
    // the two do not share a connection name.
    first.reset();
    QCOMPARE(second.GetHintText(4, 50), QStringLiteral("другой"));
    QCOMPARE(sink.Messages, QStringList());
}

// No GUI application is needed, because messages go to the recording sink instead of real windows.
// The .moc file is included below because the class with Q_OBJECT is defined in this source file,
// not in a header.
QTEST_GUILESS_MAIN(TestDataModuleDB)
#include "test_db_module.moc"

// The whole program against files that are not what they should be: a settings file with a line
// in an 8-bit code page survives a start and a close; a reference database that cannot be used
// costs one message for the whole run while the window goes on; texts from the database show as
// plain text wherever they show.

#include "WindowFixture.h"
#include "tests/db/DamagedTable.h"

#include "app/TrayBalloon.h"
#include "model/MeridianTables.h"
#include "settings/IniFile.h"
#include "tests/Language.h"
#include "tests/ShownToolTip.h"
#include "view/PointMarkers.h"

#include <QDir>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

using cv::EncodeDateTime;
using cv::TDateTime;

namespace {

const TDateTime SomeMoment = EncodeDateTime(2024, 3, 15, 10, 7, 30);

bool WriteAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a database file from statements; the empty text, or the statement that failed and why.
QString WriteDatabase(const QString& path, const QStringList& statements) {
    const QString connection = QStringLiteral("fixture-writer");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            error = db.lastError().text();
        for (const QString& sql : statements) {
            if (!error.isEmpty())
                break;
            QSqlQuery query(db);
            if (!query.exec(sql))
                error = sql + QStringLiteral(": ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

const QString MeridianTable = QStringLiteral(
    "create table meridian (_id integer primary key, title text, title_eng text, short text, hint text, "
    "hint_eng text, red integer, green integer, blue integer, descript text, descript_eng text)");
const QString HintTable = QStringLiteral("create table hint (meridian integer, percent integer, hint text, "
                                         "hint_eng text, short text, short_eng text)");
const QString PointTable = QStringLiteral("create table point (_id integer primary key, dominate integer, "
                                          "meridian integer, percent integer, hint text, hint_eng text)");

// The program's objects as main() makes them, with a database of the test's choosing.
class TProgram {
public:
    TProgram(const QString& databasePath, const QByteArray& ini)
        : Program(databasePath, Sink, [] { return SomeMoment; }) {
        SettingsPath = Dir.filePath(QStringLiteral("Chronovital.ini"));
        WriteAll(SettingsPath, ini);
        Main.SetSettingsFile(cv::TSettingsFile(SettingsPath, SettingsPath));
        Main.SetHintOpener([](cv::TFormHint&) {});
        Main.SetClockThreadEnabled(false);
    }

    template <typename T>
    T* Find(const QString& name) const {
        return Main.findChild<T*>(name);
    }

    QTemporaryDir Dir;
    QString SettingsPath;
    TRecordingSink Sink;
    cv::TProgram Program;
    cv::TSettingsStore& Settings = Program.Settings;
    cv::TDataModuleDB& Db = Program.Database;
    cv::TFormChronovital& Main = Program.Main();
};

QList<cv::TPoints*> Markers(const TProgram& p) {
    return p.Find<QWidget>(QStringLiteral("PanelPeriod"))->findChildren<cv::TPoints*>();
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

private slots:
    void settingsSurviveAStartAndAClose_data();
    void settingsSurviveAStartAndAClose();
    void closedWhileTheStartMessageIsUp();
    void unusableDatabaseOneMessage_data();
    void unusableDatabaseOneMessage();
    void databaseFailsInTheMiddleOfARefresh();
    void databaseTextsShowAsPlainText();
    void lockedDatabaseIsReadOnceFree();
};

void TestDamagedFiles::settingsSurviveAStartAndAClose_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

// The name was saved by an editor in Windows-1251: that line reads with U+FFFD in place of its
// letters, every other value as it stands. The file as it was goes to Chronovital.ini.bad before
// the close writes over it, the user is told once, and the next start has nothing to say.
void TestDamagedFiles::settingsSurviveAStartAndAClose() {
    QFETCH(bool, english);
    const QByteArray original = "[Chronovital]\r\nLeft=0\r\nTop=30\r\nPoints=0\r\nMinimize=0\r\nTips=0\r\n"
                                "Period=45\r\nColors=0\r\nTimes=1\r\nEnglish=" +
                                QByteArray(english ? "1" : "0") +
                                "\r\nGood=clBlue\r\nSoso=$00123456\r\nBad=clMaroon\r\n"
                                "Names=\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2\r\n"
                                "Birth=15.03.1990 06:30:00\r\nHint=1\r\n[Cardioids]\r\nLeft=300\r\nTop=40\r\n";
    const QString unreadableName = QString(4, QChar::ReplacementCharacter) + QLatin1Char(' ') +
                                   QString(6, QChar::ReplacementCharacter);

    QString settingsPath;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    settingsPath = dir.filePath(QStringLiteral("Chronovital.ini"));
    QVERIFY(WriteAll(settingsPath, original));
    {
        TWindowFixture f(SomeMoment, {}, false, settingsPath);
        f.Main.show();
        // A place where the whole window fits on the test's 800-pixel screen: kept as it is.
        QCOMPARE(f.Main.pos(), QPoint(0, 30));
        QCOMPARE(IsEnglish(f.Settings.Language()), english);
        QCOMPARE(f.Settings.Names(), unreadableName);
        QCOMPARE(MomentText(f.State().GetBirthDate()), MomentText(EncodeDateTime(1990, 3, 15, 6, 30)));
        QCOMPARE(f.Sink.Messages.size(), 1);
        const QString& message = f.Sink.Messages.front();
        QVERIFY2(message.contains(QDir::toNativeSeparators(settingsPath + QStringLiteral(".bad"))), qPrintable(message));
        QCOMPARE(message.startsWith(QStringLiteral("The settings file")), english);
        QCOMPARE(ReadAll(settingsPath + QStringLiteral(".bad")), original);
        QVERIFY(f.Main.close());
        QCOMPARE(f.Sink.Messages.size(), 1);
        QVERIFY(f.Sink.ErrorBoxes.isEmpty());
    }

    cv::TIniFile saved(settingsPath);
    QCOMPARE(saved.ReadResult(), cv::TIniRead::Whole);
    const cv::TSettingsValues values = cv::ReadSettings(saved, cv::TSettingsDefaults{});
    QCOMPARE(values.MainLeft, 0);
    QCOMPARE(values.MainTop, 30);
    QCOMPARE(values.Points, false);
    QCOMPARE(values.CardioidsLeft, 300);
    QCOMPARE(values.CardioidsTop, 40);
    QCOMPARE(values.Minimize, false);
    QCOMPARE(values.Tips, false);
    QCOMPARE(values.Period, 45);
    QCOMPARE(values.Colors, false);
    QCOMPARE(values.Times, true);
    QCOMPARE(values.Language, LanguageOf(english));
    QCOMPARE(values.Good, cv::TColor{0xFF0000});
    QCOMPARE(values.Soso, cv::TColor{0x123456});
    QCOMPARE(values.Bad, cv::TColor{0x000080});
    QCOMPARE(values.Names, unreadableName);
    QCOMPARE(MomentText(values.Birth), MomentText(EncodeDateTime(1990, 3, 15, 6, 30)));
    QCOMPARE(values.Hint, true);

    TWindowFixture next(SomeMoment, {}, false, settingsPath);
    next.Main.show();
    QCOMPARE(next.Sink.Messages, QStringList());
    QCOMPARE(ReadAll(settingsPath + QStringLiteral(".bad")), original);
}

// A termination request that comes while the settings' message of the start is up closes the
// window in the middle of its first show: nothing may start after it (a clock thread that nobody
// stops), and main must see that the window is closed rather than wait in an event loop for ever.
void TestDamagedFiles::closedWhileTheStartMessageIsUp() {
    const QByteArray damaged = "[Chronovital]\r\nNames=J\xF6rg\r\nBirth=15.03.1990 06:30:00\r\nHint=1\r\n";
    TWindowFixture f(SomeMoment, damaged, true);
    f.Sink.WhileShown = [&f] { f.Main.close(); };
    f.Main.show();
    QCOMPARE(f.Sink.Messages.size(), 1);
    QVERIFY(f.Main.IsClosed());
    QVERIFY(!f.Main.IsShown());
    QVERIFY(!f.Main.isVisible());
    QCOMPARE(f.Main.GetTimeThread(), nullptr);
    // Nothing was changed, so nothing was written: the file stays as the user left it.
    QCOMPARE(f.IniText(), damaged);
}

void TestDamagedFiles::unusableDatabaseOneMessage_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("cause");

    QTest::newRow("not a database") << "text" << true << "file is not a database";
    QTest::newRow("not a database, Russian") << "text" << false << "file is not a database";
    QTest::newRow("a column missing") << "column" << true << "the table \"hint\" has no column \"short_eng\"";
    QTest::newRow("a table missing, Russian") << "table" << false << "в ней нет таблицы \"point\"";
}

// One message, in the program's language, naming the file; then the window works on with empty
// texts: its caption, the header, the periods and the lucky points come from elsewhere and stay.
// Stepping the date, the views, the lucky points and the other language bring no further message.
void TestDamagedFiles::unusableDatabaseOneMessage() {
    QFETCH(QString, kind);
    QFETCH(bool, english);
    QFETCH(QString, cause);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.dat"));
    if (kind == QLatin1String("text")) {
        QVERIFY(WriteAll(path, QByteArray("Not a database at all.\n").repeated(100)));
    } else {
        QString hint = HintTable;
        const QStringList tables = kind == QLatin1String("column")
                                       ? QStringList{MeridianTable, hint.replace(QStringLiteral(", short_eng text"), QString()),
                                                     PointTable}
                                       : QStringList{MeridianTable, HintTable};
        const QString error = WriteDatabase(path, tables);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    TProgram p(path, "[Chronovital]\nEnglish=" + QByteArray(english ? "1" : "0") + "\nNames=Anna\nHint=1\n");
    p.Main.show();
    QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
    const QString box = p.Sink.ErrorBoxes.front();
    QVERIFY2(box.startsWith(english ? QStringLiteral("Attention!|Error:\r\n") : QStringLiteral("Внимание!|Ошибка:\r\n")) &&
                 box.contains(QDir::toNativeSeparators(path)) && box.contains(cause),
             qPrintable(box));
    QCOMPARE(p.Main.windowTitle(), english ? QStringLiteral("Lumivara - Anna") : QStringLiteral("Люмивара - Anna"));
    QCOMPARE(p.Find<QLabel>(QStringLiteral("LabelDay"))->text(), QStringLiteral("15"));
    QVERIFY(!Markers(p).isEmpty());
    QCOMPARE(p.Find<QWidget>(QStringLiteral("PaintBox0"))->toolTip(), QString());
    QCOMPARE(p.Find<QWidget>(QStringLiteral("Image0"))->toolTip(), QString());
    QCOMPARE(Markers(p).front()->toolTip(), Markers(p).front()->STime);

    cv::TMainState& state = p.Main.State();
    for (int step = 0; step < 5; ++step) {
        state.UpDownDayChangingEx(true);
        state.UpDownHourChangingEx(false);
    }
    state.MenuItemGoodClick(0);
    state.ActionPointsExecute();
    state.ActionPointsExecute();
    state.ActionNowExecute();
    p.Settings.SetLanguage(LanguageOf(!english));
    QVERIFY(p.Main.close());
    QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
    QCOMPARE(p.Sink.Messages, QStringList());
}

// A database whose point table cannot be read: each refresh reads the rows, the tips and the short
// texts and then fails at the lucky points. The failure is told once; that refresh and every later
// one still show what could be read, and the points without their texts.
void TestDamagedFiles::databaseFailsInTheMiddleOfARefresh() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.dat"));
    QVERIFY(QFile::copy(QStringLiteral(LUMIVARA_DB_FILE), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(DamageTable(path, QStringLiteral("point")));

    TProgram p(path, "[Chronovital]\nEnglish=1\nHint=1\n");
    p.Main.show();
    QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
    QVERIFY2(p.Sink.ErrorBoxes.front().contains(QStringLiteral("malformed")),
             qPrintable(p.Sink.ErrorBoxes.front()));
    cv::TMainState& state = p.Main.State();
    for (int step = 0; step < 3; ++step) {
        // The tips and the short texts were read before the failure, and are read again after it.
        const cv::TShownState& shown = state.Shown();
        QVERIFY(!shown.Meridians[0].Title.empty());
        QVERIFY(shown.Tips[0].size() > shown.Meridians[0].Title.size() + 2);
        QVERIFY(std::any_of(shown.ShortTexts.begin(), shown.ShortTexts.end(),
                            [](const std::string& text) { return !text.empty(); }));
        QVERIFY(!Markers(p).isEmpty());
        QCOMPARE(Markers(p).front()->toolTip(), Markers(p).front()->STime);
        state.UpDownMinuteChangingEx(true);
        state.UpDownDayChangingEx(true);
    }
    QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
    QCOMPARE(p.Sink.Messages, QStringList());
}

// Titles, tips, short texts and point texts with tags and CR LF line ends: every tool tip shows
// them character for character on their lines, and so does the balloon of good periods.
void TestDamagedFiles::databaseTextsShowAsPlainText() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.dat"));
    QStringList sql{MeridianTable, HintTable, PointTable};
    for (int i = 0; i < cv::MeridianCount; ++i) {
        sql << QStringLiteral("insert into meridian values (%1, '', '<b>M%1</b>', 'S', '', '<img src=\"x%1\">\r\nrest', "
                              "0, 128, 0, '', '')")
                   .arg(i + 1);
        for (int code = 0; code <= 4; ++code)
            sql << QStringLiteral("insert into hint values (%1, %2, '', 'line one\r\n<i>two</i>', '', "
                                  "'<a href=\"http://x.example/\">short</a>')")
                       .arg(i)
                       .arg(code);
        for (int j = 0; j < cv::MeridianCount; ++j)
            if (j != i)
                sql << QStringLiteral("insert into point (dominate, meridian, percent, hint, hint_eng) values "
                                      "(%1, %2, 2, '', '&lt;point&gt;\r\n<u>%1-%2</u>')")
                           .arg(i)
                           .arg(j);
    }
    const QString error = WriteDatabase(path, sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    TProgram p(path, "[Chronovital]\nEnglish=1\nHint=1\n");
    p.Main.show();
    QCOMPARE(p.Sink.ErrorBoxes, QStringList());
    QCOMPARE(ShownToolTip(p.Find<QWidget>(QStringLiteral("PaintBox3"))->toolTip()),
             QStringLiteral("<b>M4</b>\nline one\n<i>two</i>"));
    QCOMPARE(ShownToolTip(p.Find<QWidget>(QStringLiteral("Image3"))->toolTip()),
             QStringLiteral("<a href=\"http://x.example/\">short</a>"));
    const QList<cv::TPoints*> markers = Markers(p);
    QVERIFY(!markers.isEmpty());
    for (const cv::TPoints* marker : markers)
        QCOMPARE(ShownToolTip(marker->toolTip()), QStringLiteral("%1\n&lt;point&gt;\n<u>%2-%3</u>")
                                               .arg(marker->STime)
                                               .arg(marker->IDominate)
                                               .arg(marker->IMeridian));

    // Without a tray the balloon is the program's own, a plain-text label.
    p.Main.Tray().SetTrayAvailability([] { return false; });
    emit p.Main.Tray().TrayIconChronovitalClick();
    const cv::TTrayBalloon* balloon = p.Main.Tray().GetBalloon();
    QVERIFY(balloon != nullptr);
    // The tips of the meridians in their good zone, 30..70 percent, one after the other.
    QStringList lines;
    for (int i = 0; i < cv::MeridianCount; ++i) {
        const int percent = p.Main.State().GetMeridian(i).Percent;
        if (percent >= 30 && percent <= 70)
            lines << QStringLiteral("<img src=\"x%1\">").arg(i + 1) << QStringLiteral("rest");
    }
    QVERIFY(!lines.isEmpty());
    QCOMPARE(balloon->Text(), lines.join(QLatin1Char('\n')));
    const QList<QLabel*> labels = balloon->findChildren<QLabel*>();
    const auto text = std::find_if(labels.begin(), labels.end(),
                                   [&](const QLabel* label) { return label->text() == balloon->Text(); });
    QVERIFY(text != labels.end());
    QCOMPARE((*text)->textFormat(), Qt::PlainText);
}

// A database that another program holds locked is no damaged file: the message says it is in use,
// the rows keep the meridians' own colours meanwhile, and once the lock goes the next try reads
// the rows and keeps the view the user chose.
void TestDamagedFiles::lockedDatabaseIsReadOnceFree() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Chronovital.dat"));
    QVERIFY(QFile::copy(QStringLiteral(LUMIVARA_DB_FILE), path));
    const QString lockName = QStringLiteral("other-program");
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        locker.setDatabaseName(path);
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY2(lock.exec(QStringLiteral("begin exclusive")), qPrintable(lock.lastError().text()));
    }

    {
        TProgram p(path, "[Chronovital]\nEnglish=1\nHint=1\n");
        p.Main.show();
        QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
        const QString box = p.Sink.ErrorBoxes.front();
        QVERIFY2(box.contains(QStringLiteral("in use")) && box.contains(QDir::toNativeSeparators(path)) &&
                     !box.contains(QStringLiteral("intact")),
                 qPrintable(box));
        cv::TMainState& state = p.Main.State();
        for (int i = 0; i < cv::MeridianCount; ++i) {
            const cv::SaverMeridianRow& own = cv::SaverMeridians[static_cast<std::size_t>(i)];
            QCOMPARE(state.GetMeridian(i).Color, cv::RGBColor(own.Red, own.Green, own.Blue));
            QCOMPARE(state.GetMeridian(i).Title, std::string());
        }
        state.MenuItemGoodClick(cv::ViewBad);

        // Still locked: no second message.
        state.RetryDatabase();
        QCOMPARE(state.GetMeridian(0).Title, std::string());

        QVERIFY(QSqlDatabase::database(lockName).rollback());
        state.RetryDatabase();
        QCOMPARE(state.GetMeridian(0).Title, std::string("Lungs Meridian"));
        QCOMPARE(state.GetViewTag(), cv::ViewBad);
        QVERIFY(!QString::fromStdString(state.Shown().ShortTexts[0]).isEmpty());
        QCOMPARE(p.Sink.ErrorBoxes.size(), 1);
        QCOMPARE(p.Sink.Messages, QStringList());
    }
    QSqlDatabase::removeDatabase(lockName);
}

QTEST_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"

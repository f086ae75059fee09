#include "db/DataModuleDB.h"

#include "model/ActivityModel.h"
#include "model/MeridianTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace cv {

namespace {

const QLatin1String MeridianListSql("select title, title_eng, hint, hint_eng, short, red, green, blue, "
                                    "descript, descript_eng from meridian order by _id");
const QLatin1String HintSql("select hint, hint_eng\n"
                            "from hint\n"
                            "where meridian = :MERIDIAN and\n"
                            "percent = :PERCENT");
const QLatin1String ShortSql("select short, short_eng\n"
                             "from hint\n"
                             "where meridian = :MERIDIAN and\n"
                             "percent = :PERCENT");
const QLatin1String PointSql("select hint, hint_eng from point\n"
                             "where dominate = :DOMINATE and\n"
                             "meridian = :MERIDIAN and\n"
                             "percent = :PERCENT");

const QLatin1String Driver("QSQLITE");
// A lock held by another program is waited for only briefly: the file is tried again every
// minute, and each try must not freeze the window for long.
const QLatin1String ReadOnly("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250");

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

int ColourPart(const QVariant& value) {
    return std::clamp(value.toInt(), 0, 255);
}

// Why the database cannot be used: the database's own words as they are, or ours, translated when
// the cause is told (the language may change between finding the cause and telling it). A file
// that another program holds locked is no fault of the file: it is told apart, and read again
// later.
struct TCause {
    QString Words;         // the database's own words, or our English source text
    QStringList Arguments; // for %1, %2 of our words
    bool Ours = false;
    bool Locked = false;

    QString Text() const {
        if (!Ours)
            return Words;
        QString text = QCoreApplication::translate("cv::TDataModuleDB", Words.toUtf8().constData());
        for (const QString& argument : Arguments)
            text = text.arg(argument);
        return text;
    }
};

TCause TheirWords(const QString& text) {
    return {text, {}, false};
}
TCause OurWords(const char* source, QStringList arguments = {}) {
    return {QString::fromUtf8(source), std::move(arguments), true};
}

// SQLITE_BUSY and SQLITE_LOCKED, also in their extended forms.
bool IsLockError(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}

// The database's own words where it gave some; Qt's summary only when it did not; and where neither
// said anything, our own words.
TCause ErrorCause(const QSqlError& error) {
    TCause cause;
    if (!error.databaseText().isEmpty())
        cause = TheirWords(error.databaseText());
    else if (!error.text().trimmed().isEmpty())
        cause = TheirWords(error.text().trimmed());
    else
        cause = OurWords(QT_TRANSLATE_NOOP("cv::TDataModuleDB", "The database is not open"));
    cause.Locked = IsLockError(error);
    return cause;
}

struct TTableColumns {
    QLatin1String Table;
    std::vector<QLatin1String> Columns;
};

// Every table and column that the four statements read.
const std::array<TTableColumns, 3> Schema{{
    {QLatin1String("meridian"),
     {QLatin1String("_id"), QLatin1String("title"), QLatin1String("title_eng"), QLatin1String("hint"),
      QLatin1String("hint_eng"), QLatin1String("short"), QLatin1String("red"), QLatin1String("green"),
      QLatin1String("blue"), QLatin1String("descript"), QLatin1String("descript_eng")}},
    {QLatin1String("hint"),
     {QLatin1String("meridian"), QLatin1String("percent"), QLatin1String("hint"), QLatin1String("hint_eng"),
      QLatin1String("short"), QLatin1String("short_eng")}},
    {QLatin1String("point"),
     {QLatin1String("dominate"), QLatin1String("meridian"), QLatin1String("percent"), QLatin1String("hint"),
      QLatin1String("hint_eng")}},
}};

// Sets a pragma and reads it back: an SQLite that does not know it ignores it silently.
bool SetPragma(QSqlQuery& query, QLatin1String name, int value) {
    return query.exec(QStringLiteral("pragma %1 = %2").arg(name).arg(value)) &&
           query.exec(QStringLiteral("pragma %1").arg(name)) && query.next() && query.value(0).toInt() == value;
}

// Makes the connection safe for a file of unknown origin and checks that the file holds what the
// program reads. The first statement that reads the file is here, so a file that is no database
// fails here too.
std::optional<TCause> CheckDatabase(const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // No statement may write (the file is opened read-only as well), and no view or trigger in the
    // file may call a function that could have side effects.
    if (!SetPragma(query, QLatin1String("query_only"), 1) || !SetPragma(query, QLatin1String("trusted_schema"), 0)) {
        if (query.lastError().isValid())
            return ErrorCause(query.lastError());
        return OurWords(
            QT_TRANSLATE_NOOP("cv::TDataModuleDB", "this SQLite library cannot be set to read it safely"));
    }
    for (const TTableColumns& table : Schema) {
        if (!query.exec(QStringLiteral("pragma table_info(\"%1\")").arg(table.Table)))
            return ErrorCause(query.lastError());
        QStringList present;
        while (query.next())
            present << query.value(1).toString();
        if (query.lastError().isValid())
            return ErrorCause(query.lastError());
        if (present.isEmpty())
            return OurWords(QT_TRANSLATE_NOOP("cv::TDataModuleDB", "it has no table \"%1\""), {table.Table});
        for (const QLatin1String column : table.Columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                return OurWords(
                    QT_TRANSLATE_NOOP("cv::TDataModuleDB", "the table \"%1\" has no column \"%2\""),
                    {table.Table, column});
    }
    return std::nullopt;
}

// One lookup statement, prepared the first time it can be and kept prepared from then on.
struct TLookup {
    QLatin1String Sql;
    std::optional<QSqlQuery> Query;
};

struct TBinding {
    QLatin1String Name;
    int Value;
};

} // namespace

struct TDataModuleDB::TState {
    TState(QString path, std::function<TLanguage()> language, TMessageSink& sink)
        : Path(std::move(path)), Language(std::move(language)), Sink(sink) {}

    QString Path;
    std::function<TLanguage()> Language;
    TMessageSink& Sink;
    QString ConnectionName; // empty when the file was missing: no connection exists then
    std::optional<TCause> Unusable; // why the file cannot be used now, found when it was opened
    bool Reported = false;
    bool LockReported = false;
    TLookup Hint{HintSql, {}};
    TLookup Short{ShortSql, {}};
    TLookup Point{PointSql, {}};

    QSqlDatabase Database() const { return QSqlDatabase::database(ConnectionName, false); }

    // The database holds its texts in two columns: Russian, and English in the "_eng" one.
    bool IsEnglish() const { return Language && Language() == TLanguage::English; }

    QString FilePath() const { return QDir::toNativeSeparators(QFileInfo(Path).absoluteFilePath()); }

    void Report(const TCause& cause) {
        if (cause.Locked) {
            ReportLocked();
            return;
        }
        if (Reported)
            return;
        Reported = true;
        const QString file = FilePath();
        const QString name = QFileInfo(Path).fileName();
        // A folder in the file's place makes SQLite speak of a disk I/O error, which it is not.
        const QString said =
            QFileInfo(Path).isDir() ? TDataModuleDB::tr("it is a folder, not a file") : cause.Text();
        Sink.ShowErrorBox(TDataModuleDB::tr("Attention!"),
                          TDataModuleDB::tr("Error:\r\nThe reference database %1 cannot be read: %2\r\n"
                                            "The meridian names and tips stay empty. Put an intact %3 in its "
                                            "place (installing the program again does this) and start the "
                                            "program again.")
                              .arg(file, said, name));
    }

    // The file is sound but another program holds it: nothing to repair, only to wait.
    void ReportLocked() {
        if (LockReported)
            return;
        LockReported = true;
        Sink.ShowErrorBox(TDataModuleDB::tr("Attention!"),
                          TDataModuleDB::tr("The reference database %1 is in use by another program.\r\n"
                                            "The meridian names and tips stay empty until it is free; the "
                                            "program tries to read it again every minute.")
                              .arg(FilePath()));
    }

    // Opens the file and checks it; Unusable says why it cannot be used.
    void Open() {
        QSqlDatabase db = Database();
        db.setDatabaseName(Path);
        db.setConnectOptions(ReadOnly);
        if (!db.open()) {
            Unusable = ErrorCause(db.lastError());
            return;
        }
        Unusable = CheckDatabase(db);
        if (Unusable) {
            db.close();
            return;
        }
        // One read transaction for the module's whole life, never committed: SQLite then keeps its
        // read lock and page cache between lookups instead of locking the file and checking it for
        // changes at every statement, which made up most of a lookup's time. Nothing writes the
        // file while the program runs; if the transaction cannot start, lookups simply run without
        // it.
        db.transaction();
        for (TLookup* lookup : {&Hint, &Short, &Point}) {
            QSqlError error;
            if (!Prepare(*lookup, error)) {
                Unusable = ErrorCause(error);
                break;
            }
        }
    }

    // Statements first, then the connection: a connection is only closed once nothing uses it.
    void Close() {
        Hint.Query.reset();
        Short.Query.reset();
        Point.Query.reset();
        Database().close();
    }

    // False, with the failure told once, when the module has no database to ask.
    bool CanAsk() {
        if (ConnectionName.isEmpty())
            return false;
        if (Unusable) {
            Report(*Unusable);
            return false;
        }
        return true;
    }

    bool Prepare(TLookup& lookup, QSqlError& error) const {
        if (lookup.Query)
            return true;
        QSqlDatabase db = Database();
        if (!db.isOpen()) {
            error = db.lastError();
            return false;
        }
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(lookup.Sql)) {
            error = query.lastError();
            return false;
        }
        lookup.Query.emplace(std::move(query));
        return true;
    }

    // Binds, runs, reads the first row and closes the statement again whatever happened, so
    // that no statement stays open with a half-read result between refreshes.
    QString Run(TLookup& lookup, std::initializer_list<TBinding> bindings) {
        if (!CanAsk())
            return {};
        QSqlError error;
        if (!Prepare(lookup, error)) {
            Report(ErrorCause(error));
            return {};
        }
        QSqlQuery& query = *lookup.Query;
        for (const TBinding& binding : bindings)
            query.bindValue(binding.Name, binding.Value);
        QString russian;
        QString english;
        bool ok = query.exec();
        if (ok && query.next()) {
            russian = query.value(0).toString();
            english = query.value(1).toString();
        } else if (ok && query.lastError().isValid()) {
            ok = false;
        }
        if (!ok)
            error = query.lastError();
        query.finish();
        if (!ok) {
            // An empty text rather than nothing: the caller must not show the previous
            // lookup's text on the next marker.
            const TCause cause = ErrorCause(error);
            if (cause.Locked)
                Unusable = cause;
            Report(cause);
            return {};
        }
        return IsEnglish() ? english : russian;
    }
};

TDataModuleDB::TDataModuleDB(const QString& databasePath, std::function<TLanguage()> language,
                             TMessageSink& sink)
    : State(std::make_unique<TState>(databasePath, std::move(language), sink)) {
    if (!QFileInfo::exists(databasePath)) {
        // The Russian text stands as it always has; the English one names the file.
        sink.ShowMessage(State->IsEnglish() ? tr("The database file %1 was not found!").arg(State->FilePath())
                                            : MissingFileMessage.toString());
        return;
    }
    State->ConnectionName = QStringLiteral("chronovital-db-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    QSqlDatabase::addDatabase(Driver, State->ConnectionName);
    State->Open();
}

TDataModuleDB::~TDataModuleDB() {
    if (State->ConnectionName.isEmpty())
        return;
    State->Close();
    QSqlDatabase::removeDatabase(State->ConnectionName);
}

bool TDataModuleDB::IsMissing() const {
    return State->ConnectionName.isEmpty();
}

bool TDataModuleDB::IsUsable() const {
    return !IsMissing() && !State->Unusable;
}

bool TDataModuleDB::IsLocked() const {
    return !IsMissing() && State->Unusable && State->Unusable->Locked;
}

bool TDataModuleDB::Reopen() {
    if (!IsLocked())
        return false;
    State->Close();
    State->Open();
    if (State->Unusable && !State->Unusable->Locked)
        State->Report(*State->Unusable);
    return IsUsable();
}

int TDataModuleDB::ViewCode(int viewTag) {
    switch (viewTag) {
    case -1:
        return 0;
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return NoViewCode;
    }
}

QString TDataModuleDB::GetHintText(int meridian, int percent) {
    return State->Run(
        State->Hint, {{QLatin1String(":MERIDIAN"), meridian}, {QLatin1String(":PERCENT"), TipBand(percent)}});
}

QString TDataModuleDB::GetShortText(int meridian, int viewTag) {
    const int code = ViewCode(viewTag);
    if (code == NoViewCode)
        return {};
    return State->Run(State->Short, {{QLatin1String(":MERIDIAN"), meridian}, {QLatin1String(":PERCENT"), code}});
}

QString TDataModuleDB::GetPointText(int meridian, int dominate, int percent) {
    return State->Run(State->Point, {{QLatin1String(":DOMINATE"), dominate},
                             {QLatin1String(":MERIDIAN"), meridian},
                             {QLatin1String(":PERCENT"), percent}});
}

void TDataModuleDB::ReportError(const QString& cause) {
    State->Report(TheirWords(cause));
}

void TDataModuleDB::ReadMeridians(std::array<TMeridian, MeridianCount>& into, TLanguage language) {
    if (IsMissing())
        return;
    std::size_t k = 0;
    if (State->CanAsk()) {
        QSqlQuery query(State->Database());
        query.setForwardOnly(true);
        if (query.exec(MeridianListSql)) {
            // The "_eng" column follows each Russian one.
            const int eng = language == TLanguage::English ? 1 : 0;
            const int title = 0 + eng;
            const int hint = 2 + eng;
            const int descript = 8 + eng;
            // Only twelve meridians exist: further rows are not even fetched.
            while (k < into.size() && query.next()) {
                TMeridian& row = into[k++];
                row.Title = Utf8(query.value(title));
                row.Hint = Utf8(query.value(hint));
                row.Short = Utf8(query.value(4));
                row.Color =
                    RGBColor(ColourPart(query.value(5)), ColourPart(query.value(6)), ColourPart(query.value(7)));
                row.Descript = Utf8(query.value(descript));
            }
        }
        if (query.lastError().isValid())
            State->Report(ErrorCause(query.lastError()));
        query.finish();
    }
    // The rows that could not be read keep the meridians' own colours, so that the bars, percents
    // and time line stay readable on them.
    for (; k < into.size(); ++k) {
        TMeridian& row = into[k];
        const SaverMeridianRow& own = SaverMeridians[k];
        row.Title.clear();
        row.Hint.clear();
        row.Short.clear();
        row.Color = RGBColor(own.Red, own.Green, own.Blue);
        row.Descript.clear();
    }
}

} // namespace cv

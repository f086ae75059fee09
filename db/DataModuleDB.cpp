#include "db/DataModuleDB.h"

#include "model/ActivityModel.h"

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
const QLatin1String ReadOnly("QSQLITE_OPEN_READONLY");

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

int ColourPart(const QVariant& value) {
    return std::clamp(value.toInt(), 0, 255);
}

// Why the database cannot be used, in both languages; the database's own words are the same in
// both.
struct TCause {
    QString English;
    QString Russian;
};

TCause SameInBoth(const QString& text) { return {text, text}; }

// The database's own words where it gave some (the same in both languages); Qt's summary only when
// it did not; and where neither said anything, our own words in both languages.
TCause ErrorCause(const QSqlError& error) {
    if (!error.databaseText().isEmpty())
        return SameInBoth(error.databaseText());
    if (!error.text().trimmed().isEmpty())
        return SameInBoth(error.text().trimmed());
    return {QStringLiteral("The database is not open"), QStringLiteral("База данных не открыта")};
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
        return TCause{QStringLiteral("this SQLite library cannot be set to read it safely"),
                      QStringLiteral("эту библиотеку SQLite не удаётся настроить на безопасное чтение")};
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
            return TCause{QStringLiteral("it has no table \"%1\"").arg(table.Table),
                          QStringLiteral("в ней нет таблицы \"%1\"").arg(table.Table)};
        for (const QLatin1String column : table.Columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                return TCause{QStringLiteral("the table \"%1\" has no column \"%2\"").arg(table.Table, column),
                              QStringLiteral("в таблице \"%1\" нет столбца \"%2\"").arg(table.Table, column)};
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
    TState(QString path, std::function<bool()> english, TMessageSink& sink)
        : Path(std::move(path)), English(std::move(english)), Sink(sink) {}

    QString Path;
    std::function<bool()> English;
    TMessageSink& Sink;
    QString ConnectionName; // empty when the file was missing: no connection exists then
    std::optional<TCause> Unusable; // why the file cannot be used at all, found when it was opened
    bool Reported = false;
    TLookup Hint{HintSql, {}};
    TLookup Short{ShortSql, {}};
    TLookup Point{PointSql, {}};

    QSqlDatabase Database() const { return QSqlDatabase::database(ConnectionName, false); }

    bool IsEnglish() const { return English && English(); }

    void Report(const TCause& cause) {
        if (Reported)
            return;
        Reported = true;
        const bool english = IsEnglish();
        const QString file = QDir::toNativeSeparators(QFileInfo(Path).absoluteFilePath());
        const QString name = QFileInfo(Path).fileName();
        if (english)
            Sink.ShowErrorBox(QStringLiteral("Attention!"),
                              QStringLiteral("Error:\r\nThe reference database %1 cannot be read: %2\r\n"
                                             "The meridian names and tips stay empty. Put an intact %3 in its "
                                             "place (installing the program again does this) and start the "
                                             "program again.")
                                  .arg(file, cause.English, name));
        else
            Sink.ShowErrorBox(QStringLiteral("Внимание!"),
                              QStringLiteral("Ошибка:\r\nНе удаётся прочитать справочную базу данных %1: %2\r\n"
                                             "Названия меридианов и советы будут пустыми. Положите на её место "
                                             "исправный файл %3 (это делает повторная установка программы) и "
                                             "запустите программу снова.")
                                  .arg(file, cause.Russian, name));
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
            Report(ErrorCause(error));
            return {};
        }
        return IsEnglish() ? english : russian;
    }
};

TDataModuleDB::TDataModuleDB(const QString& databasePath, std::function<bool()> english, TMessageSink& sink)
    : State(std::make_unique<TState>(databasePath, std::move(english), sink)) {
    if (!QFileInfo::exists(databasePath)) {
        sink.ShowMessage(MissingFileMessage.toString());
        return;
    }
    State->ConnectionName = QStringLiteral("chronovital-db-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, State->ConnectionName);
    db.setDatabaseName(databasePath);
    db.setConnectOptions(ReadOnly);
    if (!db.open()) {
        State->Unusable = ErrorCause(db.lastError());
        return;
    }
    State->Unusable = CheckDatabase(db);
    if (State->Unusable) {
        db.close();
        return;
    }
    // One read transaction for the module's whole life, never committed: SQLite then keeps its
    // read lock and page cache between lookups instead of locking the file and checking it for
    // changes at every statement, which made up most of a lookup's time. Nothing writes the file
    // while the program runs; if the transaction cannot start, lookups simply run without it.
    db.transaction();
    for (TLookup* lookup : {&State->Hint, &State->Short, &State->Point}) {
        QSqlError error;
        if (!State->Prepare(*lookup, error)) {
            State->Unusable = ErrorCause(error);
            break;
        }
    }
}

TDataModuleDB::~TDataModuleDB() {
    if (State->ConnectionName.isEmpty())
        return;
    // Statements first, then the connection: a connection is only removed once nothing uses it.
    State->Hint.Query.reset();
    State->Short.Query.reset();
    State->Point.Query.reset();
    State->Database().close();
    QSqlDatabase::removeDatabase(State->ConnectionName);
}

bool TDataModuleDB::IsMissing() const {
    return State->ConnectionName.isEmpty();
}

bool TDataModuleDB::IsUsable() const {
    return !IsMissing() && !State->Unusable;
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
    State->Report(SameInBoth(cause));
}

void TDataModuleDB::ReadMeridians(std::array<TMeridian, MeridianCount>& into, bool english) {
    if (IsMissing())
        return;
    std::size_t k = 0;
    if (State->CanAsk()) {
        QSqlQuery query(State->Database());
        query.setForwardOnly(true);
        if (query.exec(MeridianListSql)) {
            const int title = english ? 1 : 0;
            const int hint = english ? 3 : 2;
            const int descript = english ? 9 : 8;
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
    for (; k < into.size(); ++k) {
        TMeridian& row = into[k];
        row.Title.clear();
        row.Hint.clear();
        row.Short.clear();
        row.Color = 0;
        row.Descript.clear();
    }
}

} // namespace cv

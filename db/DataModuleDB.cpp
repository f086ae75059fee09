#include "db/DataModuleDB.h"

#include <QFileInfo>
#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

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

// The database's own words where it gave some; Qt's summary only when it did not.
QString ErrorText(const QSqlError& error) {
    if (!error.databaseText().isEmpty())
        return error.databaseText();
    if (!error.text().trimmed().isEmpty())
        return error.text().trimmed();
    return QStringLiteral("The database is not open");
}

// SQLITE_ERROR, the primary code of "no such table" and "no such column": the file is a database
// but lacks what a statement names. Every other code at preparation means the file itself is bad.
bool IsSchemaError(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == 1;
}

std::string Utf8(const QVariant& value) {
    return value.toString().toStdString();
}

int ColourPart(const QVariant& value) {
    return std::clamp(value.toInt(), 0, 255);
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
    TState(std::function<bool()> english, TMessageSink& sink) : English(std::move(english)), Sink(sink) {}

    std::function<bool()> English;
    TMessageSink& Sink;
    QString ConnectionName; // empty when the file was missing: no connection exists then
    TLookup Hint{HintSql, {}};
    TLookup Short{ShortSql, {}};
    TLookup Point{PointSql, {}};

    QSqlDatabase Database() const { return QSqlDatabase::database(ConnectionName, false); }

    bool IsEnglish() const { return English && English(); }

    bool Prepare(TLookup& lookup, QSqlError& error) const {
        if (lookup.Query)
            return true;
        QSqlDatabase db = Database();
        if (!db.isOpen()) {
            // The connection failed at start; each lookup repeats why.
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
        if (ConnectionName.isEmpty())
            return {};
        QSqlError error;
        if (!Prepare(lookup, error)) {
            Sink.ShowMessage(ErrorText(error));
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
            Sink.ShowMessage(ErrorText(error));
            return {};
        }
        return IsEnglish() ? english : russian;
    }
};

TDataModuleDB::TDataModuleDB(const QString& databasePath, std::function<bool()> english, TMessageSink& sink)
    : State(std::make_unique<TState>(std::move(english), sink)) {
    if (!QFileInfo::exists(databasePath)) {
        sink.ShowMessage(MissingFileMessage.toString());
        return;
    }
    State->ConnectionName = QStringLiteral("chronovital-db-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    QSqlDatabase db = QSqlDatabase::addDatabase(Driver, State->ConnectionName);
    db.setDatabaseName(databasePath);
    db.setConnectOptions(ReadOnly);
    if (!db.open()) {
        sink.ShowMessage(ErrorText(db.lastError()));
        return;
    }
    // One read transaction for the module's whole life, never committed: SQLite then keeps its
    // read lock and page cache between lookups instead of locking the file and checking it for
    // changes at every statement, which made up most of a lookup's time. Nothing writes the file
    // while the program runs; if the transaction cannot start, lookups simply run without it.
    db.transaction();
    // SQLite reads the file only when a first statement needs it. Preparing the lookups now
    // makes a file that is not a database show at start, like one that cannot be opened; a
    // missing table or column stays quiet here and is reported by the lookup that needs it.
    for (TLookup* lookup : {&State->Hint, &State->Short, &State->Point}) {
        QSqlError error;
        if (!State->Prepare(*lookup, error) && !IsSchemaError(error)) {
            sink.ShowMessage(ErrorText(error));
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

int TDataModuleDB::PercentBand(int percent) {
    if (percent <= 10)
        return 0;
    if (percent <= 30)
        return 1;
    if (percent <= 70)
        return 2;
    if (percent <= 90)
        return 3;
    return 4;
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
        State->Hint, {{QLatin1String(":MERIDIAN"), meridian}, {QLatin1String(":PERCENT"), PercentBand(percent)}});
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

void TDataModuleDB::ReportError(const QString& message) {
    State->Sink.ShowErrorBox(ErrorCaption.toString(), ErrorLead.toString() + message);
}

void TDataModuleDB::ReadMeridians(std::array<TMeridian, MeridianCount>& into, bool english) {
    if (IsMissing())
        return;
    QSqlDatabase db = State->Database();
    if (!db.isOpen())
        throw std::runtime_error(ErrorText(db.lastError()).toStdString());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto fail = [&query] {
        const QString message = ErrorText(query.lastError());
        query.finish();
        throw std::runtime_error(message.toStdString());
    };
    if (!query.exec(MeridianListSql))
        fail();
    const int title = english ? 1 : 0;
    const int hint = english ? 3 : 2;
    const int descript = english ? 9 : 8;
    std::size_t k = 0;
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
    if (query.lastError().isValid())
        fail();
    query.finish();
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

#pragma once
// Overwrites the root page of one table of a database file with 0xff bytes: the file still opens
// and its statements still prepare, and the first read of that table fails as "malformed".

#include <QByteArray>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// False when the file could not be read or written.
inline bool DamageTable(const QString& path, const QString& table) {
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    const QString connection = QStringLiteral("page-reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("pragma page_size")) && query.next())
                pageSize = query.value(0).toLongLong();
            query.prepare(QStringLiteral("select rootpage from sqlite_master where name = :NAME"));
            query.bindValue(QStringLiteral(":NAME"), table);
            if (query.exec() && query.next())
                rootPage = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (pageSize <= 0 || rootPage <= 1)
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek((rootPage - 1) * pageSize) &&
           file.write(QByteArray(static_cast<qsizetype>(pageSize), '\xff')) == pageSize;
}

#include "server/core/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <cstring>

namespace Server {
namespace {

constexpr char kScriptFolder[] = ":/server/sql/";
constexpr char kNow[] = ":now";

// The store holds users' ids, password hashes and save data: only its owner may read it. SQLite gives the
// files beside it (-wal, -shm) the mode of the store itself.
void KeepPrivate(const QString& path) {
    if (!QFile::exists(path)) {
        const int file = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0600);
        if (file < 0) throw StorageFault("Cannot create " + path.toStdString());
        ::close(file);
    }
    for (const QString& name : {path, path + "-wal", path + "-shm", path + "-journal"}) {
        if (QFile::exists(name)) ::chmod(QFile::encodeName(name).constData(), 0600);
    }
}

// What SQLite says of a failed statement, and the system's reason where a read or write of its files failed
// ("disk I/O error" alone is what it says of a file-size limit).
std::string FaultText(const QSqlQuery& query) {
    std::string text = query.lastError().text().toStdString();
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    const QVariant handle = query.driver()->handle();
    sqlite3* store = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                         ? *static_cast<sqlite3* const*>(handle.constData())
                         : nullptr;
    if (const int reason = store ? sqlite3_system_errno(store) : 0;
        reason && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN))
        text += std::string(": ") + std::strerror(reason);
    return text;
}

QString JsonText(const QJsonArray& array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

// A statement ends with a line that ends in ";". Lines that start with "--" are comments.
QStringList StatementsOf(const QString& scriptName) {
    QFile file(kScriptFolder + scriptName);
    file.open(QFile::ReadOnly);
    const QRegularExpression comment(R"(^\s*--.*\n)", QRegularExpression::MultilineOption);
    return QString(file.readAll()).remove(comment).split(QRegularExpression(R"(;\n\s*)"), Qt::SkipEmptyParts);
}

}  // namespace

Database::Bound::Bound(const QList<int>& numbers)
    : Bound(JsonText(QJsonArray::fromVariantList({numbers.begin(), numbers.end()}))) {}
Database::Bound::Bound(const QStringList& texts) : Bound(JsonText(QJsonArray::fromStringList(texts))) {}

Database::Connection::~Connection() { QSqlDatabase::removeDatabase(name); }

Database::Database(const QString& path, DateTime now) : connection{QUuid::createUuid().toString()} {
    KeepPrivate(path);
    QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", connection.name);
    store.setDatabaseName(path);
    if (!store.open()) throw StorageFault("Cannot open " + path.toStdString());
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA foreign_keys = ON");
    Transact([&] {
        Run("CREATE TABLE IF NOT EXISTS applied_scripts (name TEXT PRIMARY KEY)");
        for (const QString& name : QDir(kScriptFolder).entryList(QDir::Files, QDir::Name)) {
            if (Run("INSERT OR IGNORE INTO applied_scripts VALUES (?)", {name}) > 0) RunScript(name, now);
        }
    });
}

void Database::RunScript(const QString& name, DateTime now) {
    for (QString statement : StatementsOf(name)) {
        const Values times(statement.count(kNow), now);
        Execute(statement.replace(kNow, "?"), times);
    }
}

Database::Result Database::Execute(const QString& sql, const Values& values) {
    QSqlQuery query(QSqlDatabase::database(connection.name));
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw StorageFault(FaultText(query));
    };
    query.setForwardOnly(true);
    check(query.prepare(sql));
    for (const Bound& bound : values) query.addBindValue(bound.value);
    check(query.exec());

    Result result;
    const int columns = query.record().count();
    while (query.next()) {
        Row& row = result.rows.emplaceBack();
        for (int column = 0; column < columns; ++column) row.append(query.value(column));
    }
    // A fault part of the way through would otherwise look like the last row.
    check(!query.lastError().isValid());
    result.changed = query.numRowsAffected();
    return result;
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        const qint64 changes = Changes();
        work();
        Run("COMMIT");
        if (Changes() != changes) ++keptTransactions;
    } catch (...) {
        // Unchecked, since after some faults SQLite has rolled back already.
        QSqlDatabase::database(connection.name).rollback();
        throw;
    }
}

}  // namespace Server

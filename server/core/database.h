#pragma once

#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/date_time.h"

namespace Server {

struct StorageFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text of a statement. Only a literal makes one, so nothing from outside can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

// The server's SQLite store; every failure throws StorageFault. Values are bound to the "?" of a statement in
// their order. Use it on the thread that made it.
class Database {
public:
    // A null text is stored as an empty one, a time as "yyyy-MM-dd HH:mm:ss", and a list as a JSON array, for
    // `id IN (SELECT value FROM json_each(?))`.
    struct Bound {
        Bound(int number) : value(number) {}
        Bound(qint64 number) : value(number) {}
        Bound(const QString& text) : value(text.isNull() ? QString("") : text) {}
        Bound(const char* text) : Bound(QString(text)) {}
        Bound(DateTime time) : Bound(TimeText(time)) {}
        Bound(const QList<int>& numbers);
        Bound(const QStringList& texts);

        QVariant value;
    };
    using Values = QList<Bound>;
    using Row = QVariantList;

    static QString TimeText(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

    // Opens or makes the file, and runs those scripts of server/sql/ that it has not seen yet, in the order
    // of their names. In a script, `:now` stands for `now`.
    Database(const QString& path, DateTime now);

    // Returns the number of rows changed.
    int Run(Sql sql, const Values& values = {}) { return Execute(sql.text, values).changed; }
    QList<Row> Rows(Sql sql, const Values& values = {}) { return Execute(sql.text, values).rows; }
    // The first column of the first row; invalid when there is none.
    QVariant Value(Sql sql, const Values& values = {}) { return Rows(sql, values).value(0).value(0); }
    struct Footprint {
        qint64 changes = 0;    // the rows changed so far by all statements
        qint64 usedBytes = 0;  // the bytes of the pages that hold rows, without those free for reuse
    };
    Footprint Measure() {
        const Row row = Rows(
                            "SELECT total_changes(), page_size * (page_count - freelist_count) "
                            "FROM pragma_page_size, pragma_page_count, pragma_freelist_count")
                            .value(0);
        return {row.value(0).toLongLong(), row.value(1).toLongLong()};
    }
    qint64 Changes() { return Value("SELECT total_changes()").toLongLong(); }
    qint64 UsedBytes() { return Measure().usedBytes; }

    // The rows as wire records: one column for each field that travels, in the same order.
    template <typename Record>
    QList<Record> Select(Sql sql, const Values& values = {}) {
        QList<Record> records;
        for (const Row& row : Rows(sql, values)) {
            auto fields = records.emplaceBack().WireFields();
            if (row.size() != std::tuple_size_v<decltype(fields)>)
                throw StorageFault("columns and fields differ");
            std::apply([column = row.begin()](auto&... field) mutable { (Assign(field, *column++), ...); },
                       fields);
        }
        return records;
    }

    template <typename Record>
    std::optional<Record> SelectOne(Sql sql, const Values& values = {}) {
        const QList<Record> records = Select<Record>(sql, values);
        return records.isEmpty() ? std::nullopt : std::optional(records.first());
    }

    // Keeps all that `work` wrote, or nothing of it when it throws. Transactions do not nest.
    void Transact(const std::function<void()>& work);
    // Changes as a whole: it moves on with each transaction that has kept a change, and with each change that
    // another connection has kept.
    std::pair<qint64, qint64> Generation() {
        return {keptTransactions, Value("PRAGMA data_version").toLongLong()};
    }

private:
    struct Result {
        QList<Row> rows;
        int changed = 0;
    };

    // Ends the connection, also when the constructor throws.
    struct Connection {
        ~Connection();
        QString name;
    };

    template <typename Field>
    static void Assign(Field& field, const QVariant& column) {
        if constexpr (!std::is_empty_v<Field>) field = column.isNull() ? Field() : column.value<Field>();
    }

    Result Execute(const QString& sql, const Values& values);
    void RunScript(const QString& name, DateTime now);

    Connection connection;
    qint64 keptTransactions = 0;
};

}  // namespace Server

// The numbers of auto-increment fields: never the same one twice.
//
// A field's next number lies above both its highest value and the highest
// number it ever held, which each database keeps in a small table of its own
// (made when first needed, so databases from before it keep working).  A
// deleted highest number is therefore not given again.
//
// Inside a transaction a row added after another costs no query: the next
// number is known while nothing else changed a row, and the high-water marks
// are kept in memory until Databases commits (or starts a savepoint), when
// they are written at once.  A rollback forgets them with the rows.
#pragma once

#include "platform/db/connection/sqlite.h"

#include <QHashFunctions>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace velder {

// The auto-increment fields of every table reached through one connection.
class AutoNumbers {
public:
    // The table of the marks in each database, and the SQL that creates it.
    static const QString MarksTable;
    static QString createMarksTable(const SqlDialect &dialect, const QString &qualifiedName);

    explicit AutoNumbers(Connection &connection);
    ~AutoNumbers();
    AutoNumbers(const AutoNumbers &) = delete;
    AutoNumbers &operator=(const AutoNumbers &) = delete;

    // The number for a new row's field of `table` in the database `schema`.
    qint64 next(const QString &schema, const QString &table, const QString &field);
    // Notes that the connection's last statement wrote `number` into the
    // field of one row, raising its high-water mark.
    void record(const QString &schema, const QString &table, const QString &field, qint64 number);
    // Notes that the connection's last statement wrote one row of `table`:
    // the next numbers of other tables known before it stay known, so that
    // rows added to several tables in turn cost no query each.
    void rowWritten(const QString &schema, const QString &table);
    // The table's numbers start again above its highest value: its marks are
    // dropped (1 for an emptied table).  Inside the caller's transaction.
    void restart(const QString &schema, const QString &table);
    // Writes the marks noted inside the transaction.
    void writeMarks();
    // After a rollback: what was noted went with it (the marks table too, perhaps).
    void forgetAll();
    // Before a database is detached.
    void forget(const QString &schema);

private:
    struct FieldNumbers;
    struct Key {
        QString schema;
        QString table;
        QString field;
        bool operator==(const Key &) const = default;
        bool sameTexts(const QString &schema, const QString &table, const QString &field) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const
        {
            return qHashMulti(0, key.schema, key.table, key.field);
        }
    };
    FieldNumbers &numbersOf(const QString &schema, const QString &table, const QString &field);
    FieldNumbers &lookUp(const QString &schema, const QString &table, const QString &field);
    void ensureMarksTable(const QString &schema);

    Connection &connection_;
    std::unordered_map<QString, QString> marksTables_; // schema -> marks table, qualified
    std::unordered_map<Key, std::unique_ptr<FieldNumbers>, KeyHash> fields_;
    std::optional<std::pair<Key, FieldNumbers *>> last_; // the field asked for last
};

} // namespace velder

// The numbers of auto-increment fields: never the same one twice.
//
// A field's next number lies above both its highest value and the highest
// number it ever held, which each database keeps in a small table of its own
// (made when first needed, so databases from before it keep working).  A
// deleted highest number is therefore not given again.
#pragma once

#include "platform/db/sqlite.h"

#include <QString>
#include <memory>
#include <unordered_map>

namespace velder {

// The auto-increment fields of one table in the database `schema`, with their
// statements prepared once.
class AutoNumbers {
public:
    AutoNumbers(Connection &connection, const QString &schema, const QString &table);
    ~AutoNumbers();
    AutoNumbers(const AutoNumbers &) = delete;
    AutoNumbers &operator=(const AutoNumbers &) = delete;

    // The number for a new row's field.
    qint64 next(const QString &field);
    // Notes that the field now holds `number`, raising its high-water mark.
    void record(const QString &field, qint64 number);

private:
    struct Statements;
    Statements &statementsOf(const QString &field);

    Connection &connection_;
    QString schema_;
    QString table_;
    QString marks_; // the marks table, qualified; empty until made sure of
    std::unordered_map<QString, std::unique_ptr<Statements>> fields_;
};

} // namespace velder

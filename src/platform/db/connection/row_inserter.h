// Appends many rows to one table through one statement prepared once, for a
// step that writes rows no record rule of a view touches (history, leave and
// debt rows of a posting).  An auto-increment field left out of the list is
// numbered as a Table numbers it, so the two never hand out the same number.
//
//   RowInserter history(databases, payrollFolder, "Trsaksie", {"Periode", "Klok"});
//   history.insert({QVariant(3), QVariant(12)});
//
// The folder's database is held while the inserter lives; make it before a
// transaction begins, or while a view of the folder is open.
//
// An inserter made with `CopiedFrom` copies rows of another table of the same
// database: the named columns take the source row's values as stored, and
// the last value given is the source row's id.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace velder {

class Databases;
class Statement;

// Columns a new row takes from one row of `table`, under the same names.
struct CopiedFrom {
    QString table;
    QStringList columns;
};

class RowInserter {
public:
    RowInserter(Databases &databases, const QString &folder, const QString &tableName,
                const QStringList &fields, DatabaseKind database = DatabaseKind::Payroll,
                const std::optional<CopiedFrom> &copied = std::nullopt);
    ~RowInserter();
    RowInserter(const RowInserter &) = delete;
    RowInserter &operator=(const RowInserter &) = delete;

    // One row, the values in the order of the fields, each in the field's own
    // type (Money, QDate, text cut to the field's width, numbers); null stays null.
    void insert(const QVariantList &values);
    // One row of values already in their stored form (Field::storedValue).
    void insertStored(const QVariantList &values);

private:
    // The number of named values, after checking that the row gives them
    // (and the source row's id when copying).
    int requireValues(const QVariantList &values) const;
    // Binds the defaults, the number and the source row's id, and writes the row.
    void writeRow(const QVariantList &values);

    Databases &databases_;
    QString schema_;
    qint64 *writes_ = nullptr; // the rows written to the table (Databases::writeCounter)
    QString tableName_;
    QList<FieldDef> fields_;           // the named fields, then those with a default
    QVariantList defaults_;            // stored defaults of the fields after the named ones
    std::optional<QString> autoField_; // numbered, bound after the defaults
    bool copying_ = false;             // the source row's id is bound last
    std::unique_ptr<Statement> statement_;
};

} // namespace velder

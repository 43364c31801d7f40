// The catalogue of every table the program keeps.
//
// Each subsystem declares its tables (fields, key, indexes, database) in its own
// folder and adds them here at start-up; creating a payroll then creates every
// table registered for the payroll database, and a Table finds its shape here
// by name.
#pragma once

#include "platform/db/schema/table_def.h"
#include "platform/db/schema/table_fields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace velder {

struct SqlDialect;

class Connection;

class SchemaRegistry {
public:
    // Adds a table; a second declaration of the same name in the same database
    // replaces the first.
    void declare(const TableDef &table);
    // A table of the given database; the data root also keeps a template copy
    // of every payroll table, so a data-root name falls back to the payroll's.
    std::optional<TableDef> find(const QString &tableName,
                                 DatabaseKind database = DatabaseKind::Payroll) const;
    QList<TableDef> tables(DatabaseKind database) const;
    // The fields of a table find() gives, indexed once for every view of it.
    std::shared_ptr<const TableFields>
    fieldsOf(const QString &tableName, DatabaseKind database = DatabaseKind::Payroll) const;

private:
    int positionOf(const QString &tableName, DatabaseKind database) const;

    QList<TableDef> tables_;
    mutable std::vector<std::shared_ptr<const TableFields>>
        fields_; // by place in tables_, made when asked
};

// A key or index a table's declaration names.
struct DeclaredIndex {
    QString storedName; // "<table>$<name>", "<table>$primary" for the key
    QStringList fields;
    bool unique = false;
    // Its columns as it compares them (without their order), for SQL text.
    QString comparedColumns;
    QString sql; // makes it in the given schema when missing
};

// The key, then the indexes, of a table in a backend's SQL.
QList<DeclaredIndex> declaredIndexes(const TableDef &table, const QString &schema,
                                     const SqlDialect &dialect);
// SQL that creates a table and its indexes in the given schema when missing.
QStringList createStatements(const TableDef &table, const QString &schema);
// The same in a backend's SQL.
QStringList createStatements(const TableDef &table, const QString &schema,
                             const SqlDialect &dialect);
// The SQLite column type that stores a field of the given kind.
QString storageType(FieldType type);

} // namespace velder

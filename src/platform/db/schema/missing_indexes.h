// The key and indexes a table's declaration names that its stored table
// lacks (a table copied from an earlier shape, a payroll that lost them),
// made without deleting a row.
#pragma once

#include "platform/db/schema/schema_registry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velder {

class Connection;

// A unique key or index of the declaration that the stored rows break.
struct BrokenUniqueIndex {
    QStringList fields;
    // The values more than one row holds, the first few of them.
    QList<QVariantList> repeated;
};

// The indexes the program made on every table of `connection`'s schema
// `schema`, asked at once.
QStringList storedIndexNames(Connection &connection, const QString &schema);

// The keys and indexes of `table`'s declaration that its stored table in
// `connection`'s schema `schema` lacks (of `storedIndexes`, those made on
// it or on every table of the schema) and whose fields it holds.
QList<DeclaredIndex> missingIndexes(Connection &connection, const QString &schema,
                                    const TableDef &table, const QStringList &storedIndexes);

// Makes those indexes of `table`'s declaration; a unique one that rows
// already break is left out and given back.
QList<BrokenUniqueIndex> makeIndexes(Connection &connection, const QString &schema,
                                     const TableDef &table, const QList<DeclaredIndex> &indexes);

// The two in one: makes each missing index the rows allow.
QList<BrokenUniqueIndex> makeMissingIndexes(Connection &connection, const QString &schema,
                                            const TableDef &table);

} // namespace velder

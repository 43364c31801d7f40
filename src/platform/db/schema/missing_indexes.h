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

// The indexes made on every table of a schema, by name.
struct StoredIndexes {
    QStringList names;
    QStringList unique; // of them, those that refuse a repeated value
};

// The indexes made on every table of `connection`'s schema `schema`, asked
// at once.
StoredIndexes storedIndexes(Connection &connection, const QString &schema);

// The keys and indexes of `table`'s declaration that its stored table in
// `connection`'s schema `schema` lacks, or holds of their name but not
// unique where declared so (an archive's plain index), and whose fields it
// holds; `stored` are the schema's indexes.
QList<DeclaredIndex> missingIndexes(Connection &connection, const QString &schema,
                                    const TableDef &table, const StoredIndexes &stored);

// Makes those indexes of `table`'s declaration, a plain one of a unique
// one's name dropped first; a unique one that rows already break is left
// out, any plain one of its name kept, and given back.
QList<BrokenUniqueIndex> makeIndexes(Connection &connection, const QString &schema,
                                     const TableDef &table, const QList<DeclaredIndex> &indexes);

// The two in one: makes each missing index the rows allow.
QList<BrokenUniqueIndex> makeMissingIndexes(Connection &connection, const QString &schema,
                                            const TableDef &table);

} // namespace velder

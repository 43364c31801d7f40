// The key and indexes a table's declaration names that its stored table
// lacks (a table copied from an earlier shape, a payroll that lost them),
// made without deleting a row.
#pragma once

#include "platform/db/schema/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velder {

class Connection;

// A unique key or index of the declaration that the stored rows break.
struct BrokenUniqueIndex {
    QString declaredName; // "primary" for the key
    QStringList fields;
    // The values more than one row holds, the first few of them.
    QList<QVariantList> repeated;
};

// Makes in `connection`'s schema `schema` each key and index of `table`'s
// declaration that its stored table lacks and whose fields it holds; a unique
// one that rows already break is left out and given back.  The table is
// there.
QList<BrokenUniqueIndex> makeMissingIndexes(Connection &connection, const QString &schema,
                                            const TableDef &table);

} // namespace velder

// The keys and indexes the declarations of a folder's stored tables name
// that the tables lack, as "<table>$<index>" in lower case.
#pragma once

#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"

#include <QStringList>

namespace velder {

inline QStringList declaredIndexesMissing(Databases &databases, const QString &folder,
                                          DatabaseKind kind = DatabaseKind::Payroll)
{
    QStringList missing;
    for (const QString &stored : databases.tableNames(folder)) {
        const std::optional<TableDef> table = databases.registry().find(stored, kind);
        if (!table)
            continue;
        QStringList declared;
        if (!table->primaryKey.isEmpty())
            declared.append(QStringLiteral("primary"));
        for (const IndexDef &index : table->indexes)
            declared.append(index.name);
        const QStringList indexes = databases.indexNames(folder, table->name);
        for (const QString &name : declared) {
            const QString index = (table->name + u'$' + name).toLower();
            if (!indexes.contains(index, Qt::CaseInsensitive))
                missing.append(index);
        }
    }
    return missing;
}

} // namespace velder

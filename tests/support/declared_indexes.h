// The keys and indexes the payroll tables' declarations name that a
// payroll's stored tables lack, as "<table>$<index>" in lower case.
#pragma once

#include "platform/db/databases.h"
#include "platform/db/schema/schema_registry.h"

#include <QStringList>

namespace velder {

inline QStringList declaredIndexesMissing(Databases &databases, const QString &folder)
{
    QStringList missing;
    for (const TableDef &table : databases.registry().tables(DatabaseKind::Payroll)) {
        if (!databases.tableExists(folder, table.name))
            continue;
        QStringList declared;
        if (!table.primaryKey.isEmpty())
            declared.append(QStringLiteral("primary"));
        for (const IndexDef &index : table.indexes)
            declared.append(index.name);
        const QStringList stored = databases.indexNames(folder, table.name);
        for (const QString &name : declared) {
            const QString index = (table.name + u'$' + name).toLower();
            if (!stored.contains(index, Qt::CaseInsensitive))
                missing.append(index);
        }
    }
    return missing;
}

} // namespace velder

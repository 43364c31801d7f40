// The employee master's first row of each number.
#include "data/first_master_rows.h"

#include "platform/db/connection/query.h"

namespace velder {

QHash<qint64, QVariantList> firstMasterRows(Databases &databases, const QString &payrollFolder,
                                            const QStringList &fields)
{
    Query query(databases);
    query.setDatabaseFolder(payrollFolder);
    query.setSql(QStringLiteral("SELECT Nommer, %1 FROM {db}.AANSTEL "
                                "WHERE Nommer IS NOT NULL ORDER BY Nommer, rowid")
                     .arg(fields.join(QStringLiteral(", "))));
    query.open();
    QHash<qint64, QVariantList> rows;
    for (query.first(); !query.eof(); query.next()) {
        const qint64 number = query.value(QStringLiteral("Nommer")).toLongLong();
        if (rows.contains(number))
            continue;
        QVariantList values;
        for (const QString &field : fields)
            values.append(query.value(field));
        rows.insert(number, values);
    }
    return rows;
}

} // namespace velder

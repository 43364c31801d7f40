// The employee master's first row of each number.
#include "data/first_master_rows.h"

#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"

namespace velder {

QHash<qint64, QVariantList> firstMasterRows(Databases &databases, const QString &payrollFolder,
                                            const QStringList &fields)
{
    Query query(databases);
    query.setDatabaseFolder(payrollFolder);
    query.setSql(QStringLiteral("SELECT Nommer, %1 FROM {db}.AANSTEL "
                                "WHERE Nommer IS NOT NULL ORDER BY Nommer, rowid")
                     .arg(fields.join(QStringLiteral(", "))));
    QHash<qint64, QVariantList> rows;
    // Row by row as the statement reads them, by column: a payroll's every
    // employee is not first kept whole.
    query.forEachRow([&rows, columns = int(fields.size())](const Statement &row) {
        const qint64 number = row.integerColumn(0);
        if (rows.contains(number))
            return;
        QVariantList values;
        values.reserve(columns);
        for (int column = 1; column <= columns; ++column)
            values.append(row.column(column));
        rows.insert(number, values);
    });
    return rows;
}

} // namespace velder

// Tables read back as text in tests: each row its values joined by "|", so
// that a whole table (or every table) compares in one expectation.
#pragma once

#include "data/table_catalogue.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "support/payroll_fixture.h"

#include <QStringList>

namespace velder {

// The rows of an opened query, each led by `lead` when one is given.
inline QStringList joinedRows(Query &query, const QString &lead = {})
{
    QStringList rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList values;
        if (!lead.isEmpty())
            values.append(lead);
        for (const QString &column : query.columns())
            values.append(query.value(column).toString());
        rows.append(values.join(u'|'));
    }
    return rows;
}

// Every row of every table of one kind of database in `folder`, led by its
// table's name, read through the fixture's own connection.
inline QStringList everyRowIn(PayrollFixture &fixture, DatabaseKind kind, const QString &folder)
{
    QStringList rows;
    for (const TableDef &table : tableCatalogue().tables(kind)) {
        Query query(*fixture.databases);
        query.setDatabaseFolder(folder);
        query.setSql(QStringLiteral("SELECT * FROM {db}.\"%1\" ORDER BY rowid").arg(table.name));
        query.open();
        rows += joinedRows(query, table.name);
    }
    return rows;
}

// The same in the fixture's own folder of that kind.
inline QStringList everyRowOf(PayrollFixture &fixture, DatabaseKind kind)
{
    return everyRowIn(fixture, kind, fixture.folderOf(kind));
}

// The field of every row of the fixture's table, sorted.
inline QStringList sortedValuesOf(PayrollFixture &fixture, const QString &table,
                                  const QString &field)
{
    auto rows = fixture.openTable(table);
    QStringList values;
    for (rows->first(); !rows->eof(); rows->next())
        values.append(rows->field(field).asString());
    values.sort();
    return values;
}

} // namespace velder

// Shared by the table checker's tests: a payroll table that spans several
// pages, a page of it overwritten in the file, and the rows that can still be
// read afterwards.
#pragma once

#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "support/payroll_fixture.h"

#include <QFile>
#include <QMap>
#include <QtEndian>
#include <gtest/gtest.h>

namespace velder {

using RowsById = QMap<qint64, QVariantList>;

// Transactions enough to fill several pages.
inline void addTransactions(PayrollFixture &fixture, int count)
{
    auto transactions = fixture.openTable(QStringLiteral("Trsaksie"));
    for (int i = 1; i <= count; ++i) {
        transactions->append();
        transactions->field("Periode").setInteger(1);
        transactions->field("Klok").setInteger(i % 7);
        transactions->field("Rekening").setInteger(i % 20 + 1);
        transactions->field("Beskrywing")
            .setString(QStringLiteral("Transaction %1 ").arg(i) + QString(30, u'x'));
        transactions->post();
    }
}

inline QString payrollDatabase(const PayrollFixture &fixture)
{
    return Databases::databasePath(fixture.payrollFolder);
}

// Every row of a table by rowid, read on a connection of its own; the rows
// whose lookup fails are left out.
inline RowsById readableRows(const QString &databaseFile, const QString &table,
                             const QList<qint64> &rowIds)
{
    Connection connection(databaseFile, true);
    RowsById rows;
    for (qint64 rowId : rowIds) {
        try {
            Statement row(
                connection,
                QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table)));
            row.bind(1, rowId);
            if (!row.step())
                continue;
            QVariantList values;
            for (int column = 0; column < row.columnCount(); ++column)
                values.append(row.column(column));
            rows.insert(rowId, values);
        } catch (const Error &) {
            // on a damaged page: not readable
        }
    }
    return rows;
}

inline RowsById allRows(const QString &databaseFile, const QString &table)
{
    Connection connection(databaseFile, true);
    Statement ids(connection,
                  QStringLiteral("SELECT rowid FROM %1 NOT INDEXED").arg(quoteIdentifier(table)));
    QList<qint64> rowIds;
    while (ids.step())
        rowIds.append(ids.column(0).toLongLong());
    return readableRows(databaseFile, table, rowIds);
}

inline qint64 pragmaValue(Connection &connection, const QString &sql)
{
    Statement statement(connection, sql);
    statement.step();
    return statement.column(0).toLongLong();
}

enum class Leaf { First, Middle, Last };

// Overwrites the page header of one leaf of a table whose root is an interior
// page: every row of that leaf becomes unreadable, the other leaves stay whole.
inline void damageLeaf(const QString &databaseFile, const QString &table, Leaf which)
{
    qint64 pageSize = 0;
    qint64 root = 0;
    {
        Connection connection(databaseFile, true);
        pageSize = pragmaValue(connection, QStringLiteral("PRAGMA page_size"));
        Statement lookup(connection,
                         QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
        lookup.bind(1, table);
        ASSERT_TRUE(lookup.step());
        root = lookup.column(0).toLongLong();
    }
    QFile file(databaseFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((root - 1) * pageSize));
    const QByteArray page = file.read(pageSize);
    constexpr char InteriorTablePage = 0x05;
    ASSERT_EQ(page[0], InteriorTablePage) << "the table fits on one page";
    const quint16 cells = qFromBigEndian<quint16>(page.constData() + 3);
    ASSERT_GE(cells, 2);
    // The right-most child follows the page header's first eight bytes; each
    // cell starts with the page number of the child left of it.
    int childAt = 8;
    if (which != Leaf::Last)
        childAt = qFromBigEndian<quint16>(page.constData() + 12 +
                                          2 * (which == Leaf::First ? 0 : cells / 2));
    const quint32 leaf = qFromBigEndian<quint32>(page.constData() + childAt);
    ASSERT_TRUE(file.seek((leaf - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(8, '\xff')), 8);
}

} // namespace velder

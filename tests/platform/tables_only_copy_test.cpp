// A file rebuilt as its tables alone (a restored archive's) keeps every
// column and every value as stored, whatever shape an earlier build gave
// the table, and loses what would run.
#include "platform/db/connection/sqlite.h"
#include "platform/db/copies/database_copy.h"
#include "platform/db/schema/schema_registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

SchemaRegistry declaration()
{
    SchemaRegistry registry;
    registry.declare(TableDef{QStringLiteral("Werker"),
                              DatabaseKind::Payroll,
                              {shortInt("Nommer"), alpha("Naam", 20), money("Loon"), number("Ure"),
                               blob("Foto"), memo("Nota")},
                              {QStringLiteral("Nommer")},
                              {}});
    registry.declare(TableDef{QStringLiteral("Kode"),
                              DatabaseKind::Payroll,
                              {alpha("Kode", 4), alpha("Beskrywing", 30)},
                              {QStringLiteral("Kode")},
                              {}});
    return registry;
}

// Every value of a table with its storage class, in row order.
QStringList storedValues(Connection &connection, const QString &table)
{
    Statement columns(connection, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    columns.bind(1, table);
    QStringList shown;
    while (columns.step()) {
        const QString column = quoteIdentifier(columns.column(0).toString());
        Statement values(connection, QStringLiteral("SELECT typeof(%1), quote(%1) FROM %2 "
                                                    "ORDER BY rowid")
                                         .arg(column, quoteIdentifier(table)));
        while (values.step())
            shown.append(columns.column(0).toString() + u'=' + values.column(0).toString() + u':' +
                         values.column(1).toString());
    }
    return shown;
}

TEST(TablesOnlyCopy, KeepsEveryColumnAndValueOfEachShape)
{
    // the declared table as declared; one of an earlier build with a column
    // the declaration lacks and without one it has; its number column the
    // declaration keeps as text; a table nothing declares
    const QStringList made = {
        QStringLiteral("CREATE TABLE Werker (Nommer INTEGER, Naam TEXT, Loon INTEGER, Ure REAL, "
                       "Foto BLOB, Nota TEXT)"),
        QStringLiteral("INSERT INTO Werker VALUES (1, '', 123456789012, 7.25, x'', 'a''b'), "
                       "(2, NULL, NULL, NULL, x'00ff', NULL), (3, 'Smit', -5, 0, NULL, '')"),
        QStringLiteral("CREATE TABLE Kode (Kode INTEGER, Ou TEXT)"),
        QStringLiteral("INSERT INTO Kode VALUES (12, 'x'), ('AB', NULL), (NULL, '')"),
        QStringLiteral("CREATE TABLE Eie (A INTEGER, B REAL, C TEXT, D BLOB)"),
        QStringLiteral("INSERT INTO Eie VALUES (5, 1.5, 'c', x'01'), ('t', 'u', NULL, 'v')"),
        QStringLiteral("CREATE TRIGGER Stamp AFTER INSERT ON Kode BEGIN DELETE FROM Werker; END"),
        QStringLiteral("CREATE VIEW Alles AS SELECT * FROM Werker"),
    };
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("velder.db"));
    QHash<QString, QStringList> before;
    {
        Connection archive(file);
        for (const QString &sql : made)
            archive.execute(sql);
        for (const QString &table :
             {QStringLiteral("Werker"), QStringLiteral("Kode"), QStringLiteral("Eie")})
            before.insert(table, storedValues(archive, table));
    }

    copyTablesOnly(file, declaration());

    Connection rebuilt(file, true);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(storedValues(rebuilt, it.key()), it.value()) << it.key().toStdString();
    Statement running(rebuilt, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN "
                                              "('trigger', 'view')"));
    ASSERT_TRUE(running.step());
    EXPECT_EQ(running.column(0).toInt(), 0);
}

} // namespace
} // namespace velder

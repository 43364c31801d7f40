// What a folder's database holds as stored, read from either backend's
// catalogue: its tables, a table's columns and the program's indexes, and a
// column added to a table that has rows.
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "support/test_databases.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

TableDef sheet()
{
    return {QStringLiteral("Blad"),
            DatabaseKind::Payroll,
            {shortInt("Nommer"), alpha("Naam", 20)},
            {QStringLiteral("Nommer")},
            {IndexDef{QStringLiteral("Naam"), {QStringLiteral("Naam")}, false, true, {}}}};
}

QStringList lowered(const QStringList &names)
{
    QStringList lower;
    for (const QString &name : names)
        lower.append(name.toLower());
    return lower;
}

class StoredShapeTest : public ::testing::Test {
protected:
    static SchemaRegistry sheetOnly()
    {
        SchemaRegistry registry;
        registry.declare(sheet());
        return registry;
    }

    QTemporaryDir root;
    SchemaRegistry registry = sheetOnly();
    TestDatabases backend{root.path(), registry, Durability::Off};
    Databases &databases = *backend;
};

} // namespace

TEST_F(StoredShapeTest, CatalogueShowsTheTablesColumnsAndIndexesTheProgramMade)
{
    const QString folder = QDir(root.path()).filePath(QStringLiteral("Plaas"));
    QDir().mkpath(folder);
    databases.createRegisteredTables(folder, DatabaseKind::Payroll);

    // a server keeps names in lower case; a table is found by its name in any case
    EXPECT_EQ(lowered(databases.tableNames(folder)), QStringList{"blad"});
    for (const char *name : {"Blad", "BLAD"}) {
        EXPECT_EQ(lowered(databases.columnNames(folder, QString::fromLatin1(name))),
                  (QStringList{"nommer", "naam"}))
            << name;
        EXPECT_EQ(lowered(databases.indexNames(folder, QString::fromLatin1(name))),
                  (QStringList{"blad$naam", "blad$primary"}))
            << name;
    }
    EXPECT_TRUE(databases.columnNames(folder, QStringLiteral("Geen")).isEmpty());
}

// The added columns store what their kinds store elsewhere: a whole amount
// past 32 bits, a number to the precision of a double.
TEST_F(StoredShapeTest, AddedColumnIsEmptyOnOldRowsAndStoresItsKindWhole)
{
    databases.createRegisteredTables(root.path(), DatabaseKind::Payroll);
    Table rows(databases, QStringLiteral("Blad"));
    rows.setDatabaseFolder(root.path());
    rows.open();
    rows.append();
    rows.field("Nommer").setInteger(1);
    rows.post();
    rows.close();

    for (const FieldDef &field : {money("Loon"), number("Ure")})
        databases.addColumn(root.path(), QStringLiteral("Blad"), field);

    EXPECT_EQ(lowered(databases.columnNames(root.path(), QStringLiteral("Blad"))),
              (QStringList{"nommer", "naam", "loon", "ure"}));
    const Money amount = Money::fromUnits(12'345'678'901'234);
    const double hours = 1234567.890123;
    TableDef widened = sheet();
    widened.fields.append({money("Loon"), number("Ure")});
    Table wide(databases, widened);
    wide.setDatabaseFolder(root.path());
    wide.open();
    EXPECT_TRUE(wide.field("Loon").isNull());
    EXPECT_TRUE(wide.field("Ure").isNull());
    wide.edit();
    wide.field("Loon").setMoney(amount);
    wide.field("Ure").setFloat(hours);
    wide.post();
    wide.close();
    wide.open();
    EXPECT_EQ(wide.field("Loon").asMoney(), amount);
    EXPECT_EQ(wide.field("Ure").asFloat(), hours);
}

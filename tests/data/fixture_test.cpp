// The shared test installation holds what every later test starts from.
#include "support/payroll_fixture.h"

#include "data/table_catalogue.h"
#include "platform/db/connection/sqlite.h"
#include "platform/db/databases.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

// PRAGMA synchronous of a folder's database: 0 is OFF, 2 is FULL.
qint64 synchronousOf(Databases &databases, const QString &folder)
{
    const QString schema = databases.acquire(folder);
    Statement statement(databases.connection(),
                        QStringLiteral("PRAGMA %1.synchronous").arg(quoteIdentifier(schema)));
    statement.step();
    const qint64 level = statement.column(0).toLongLong();
    databases.release(schema);
    return level;
}

} // namespace

TEST(PayrollFixture, MakesAPayrollWithCompanyAccountsAndEmployees)
{
    PayrollFixture fixture;
    EXPECT_TRUE(Databases::folderHoldsTables(
        fixture.payrollFolder, {QStringLiteral("firma"), QStringLiteral("Aanstel1")}));
    EXPECT_FALSE(Databases::folderHoldsTables(fixture.dataRoot + QStringLiteral("/nowhere"),
                                              {QStringLiteral("FIRMA")}));
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->recordCount(), 1);

    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    ASSERT_EQ(accounts->recordCount(), 20);
    ASSERT_TRUE(accounts->findKey({11}));
    EXPECT_EQ(accounts->field("Kode").asString(), QStringLiteral("4101"));
    EXPECT_EQ(accounts->field("Bel").asFloat(), 0.0);

    // the "Numeries" order puts inactive employees last
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    master->setIndexName(QStringLiteral("Numeries"));
    QList<qint64> numbers;
    for (master->first(); !master->eof(); master->next())
        numbers.append(master->field("Nommer").asInteger());
    EXPECT_EQ(numbers, (QList<qint64>{1, 2, 5}));
}

TEST(PayrollFixture, TwoInstallationsStayApart)
{
    PayrollFixture first;
    PayrollFixture second;
    auto master = first.openTable(QStringLiteral("AANSTEL"));
    master->first();
    master->deleteRecord();
    EXPECT_EQ(second.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

TEST(PayrollFixture, ALaterInstallationStartsFromTheStandardRows)
{
    {
        PayrollFixture first;
        auto master = first.openTable(QStringLiteral("AANSTEL"));
        master->first();
        master->deleteRecord();
        first.addEmployee({7, QStringLiteral("Daniels K"), QStringLiteral("Aktief"),
                           QStringLiteral("Boord"), QStringLiteral("250.00")});
    }
    PayrollFixture later;
    EXPECT_EQ(later.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}

// The program's databases wait for the disk at every commit; the fixture's skip
// that unless a test of crash safety asks for it.
TEST(PayrollFixture, WaitsForTheDiskOnlyWhenAsked)
{
    PayrollFixture fast;
    EXPECT_EQ(synchronousOf(*fast.databases, fast.programFolder), 0);
    EXPECT_EQ(synchronousOf(*fast.databases, fast.payrollFolder), 0);

    PayrollFixture durable(Durability::Full);
    EXPECT_EQ(synchronousOf(*durable.databases, durable.programFolder), 2);
    EXPECT_EQ(synchronousOf(*durable.databases, durable.payrollFolder), 2);

    Databases program(fast.programFolder, tableCatalogue());
    EXPECT_EQ(synchronousOf(program, fast.programFolder), 2);
    EXPECT_EQ(synchronousOf(program, fast.payrollFolder), 2);
}

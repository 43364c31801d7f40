// The shared test installation holds what every later test starts from.
#include "support/payroll_fixture.h"

#include "platform/db/databases.h"

#include <gtest/gtest.h>

using namespace velder;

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

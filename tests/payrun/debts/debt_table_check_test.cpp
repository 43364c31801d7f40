// The debt transactions checked each time the pay sheet shows: a sound or
// busy table is left alone, a damaged one is rebuilt from its readable rows
// after they are kept in the spare table.
#include "payrolls/table_damage.h"
#include "payrun/debts/debt_table_check.h"
#include "platform/db/connection/sqlite.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class DebtTableCheckTest : public testing::Test {
protected:
    void addDebts(const QString &table, int count)
    {
        auto debts = fixture.openTable(table);
        for (int i = 1; i <= count; ++i) {
            debts->append();
            debts->field("Rekening").setInteger(i % 10 + 1);
            debts->field("Klok").setInteger(i % 7);
            debts->field("Besonderhede")
                .setString(QStringLiteral("Debt %1 ").arg(i) + QString(40, u'x'));
            debts->post();
        }
    }

    RowsById rowsOf(const QString &table) { return allRows(payrollDatabase(fixture), table); }

    PayrollFixture fixture;
};

TEST_F(DebtTableCheckTest, SoundOrBusyTableIsLeftAlone)
{
    addDebts(QStringLiteral("SKULD2"), 5);
    addDebts(QStringLiteral("SKULD3"), 2);
    const RowsById spare = rowsOf(QStringLiteral("SKULD3"));
    fixture.data->debtPayments.open();
    checkDebtTable(*fixture.data);
    EXPECT_TRUE(fixture.prompt.shown().empty());
    EXPECT_EQ(rowsOf(QStringLiteral("SKULD3")), spare);
    EXPECT_TRUE(fixture.data->debtPayments.isActive());

    // Another program in the middle of writing the table.
    Connection writer(payrollDatabase(fixture));
    writer.execute(QStringLiteral("BEGIN IMMEDIATE"));
    writer.execute(QStringLiteral("DELETE FROM SKULD2"));
    checkDebtTable(*fixture.data);
    writer.execute(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(fixture.prompt.shown().empty());
    EXPECT_EQ(rowsOf(QStringLiteral("SKULD3")), spare);
}

TEST_F(DebtTableCheckTest, DamagedTableIsRebuiltFromItsReadableRowsKeptInTheSpare)
{
    addDebts(QStringLiteral("SKULD2"), 300);
    const QList<qint64> ids = rowsOf(QStringLiteral("SKULD2")).keys();
    damageLeaf(payrollDatabase(fixture), QStringLiteral("SKULD2"), Leaf::Middle);
    const RowsById readable = readableRows(payrollDatabase(fixture), QStringLiteral("SKULD2"), ids);
    ASSERT_LT(readable.size(), ids.size());
    fixture.data->debts.open();

    checkDebtTable(*fixture.data);

    EXPECT_EQ(rowsOf(QStringLiteral("SKULD3")), readable);
    EXPECT_EQ(rowsOf(QStringLiteral("SKULD2")), readable);
    EXPECT_TRUE(fixture.data->debts.isActive());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Foute op SKULD2.DB lêer gevind. Velder Lone gaan die fout outomaties "
                           "probeer herstel",
                           QStringLiteral("%1 of %2 SKULD2 rows were recovered; the earlier rows "
                                          "are kept in SKULD3")
                               .arg(readable.size())
                               .arg(ids.size())}));
}

} // namespace
} // namespace velder

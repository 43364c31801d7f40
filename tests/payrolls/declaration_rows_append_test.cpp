// Appending a period's EMP201 rows.
#include "payrolls/declaration_rows.h"
#include "platform/db/transactions/transaction.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {

// Appends the same three-line declaration twice, first in a transaction that is dropped and then
// in one that is committed, and reads EMP_Detail after each. The empty table after the first pass
// proves that the append leaves the commit to its caller. The second pass checks the order and
// amounts of the rows, and the period fields repeated on each of them.
TEST(AppendDeclarationRows, WritesOneRowPerLineInOrderWithinTheCallersTransaction)
{
    PayrollFixture fixture;
    PeriodDeclaration declaration{PayrollFixture::PayrollName,
                                  "2024",
                                  "Mar",
                                  7,
                                  QDate(2024, 3, 1),
                                  QDate(2024, 3, 31),
                                  {{"SDL", rands("58.00")}, {"UIF", rands("200")}, {"PAYE", {}}}};
    const QDateTime stamp(QDate(2024, 4, 2), QTime(9, 30));
    {
        // Goes out of scope without a commit, so the rows appended under it are rolled back.
        Transaction transaction(*fixture.databases);
        appendDeclarationRows(*fixture.databases, declaration, stamp);
    }
    EXPECT_EQ(fixture.openTable("EMP_Detail", DatabaseKind::ProgramFolder)->recordCount(), 0);

    {
        Transaction transaction(*fixture.databases);
        appendDeclarationRows(*fixture.databases, declaration, stamp);
        transaction.commit();
    }
    const auto rows = fixture.openTable("EMP_Detail", DatabaseKind::ProgramFolder);
    rows->setIndexName("");
    QStringList seen;
    for (rows->first(); !rows->eof(); rows->next()) {
        // Gathers code and amount in reading order, so one comparison covers both. PAYE was given
        // an empty amount and still gets a row, reading 0.00.
        seen << rows->field("Code").asString() + "=" + rows->field("Amount").asMoney().toString(2);
        EXPECT_EQ(rows->field("Payroll").asString(), PayrollFixture::PayrollName);
        EXPECT_EQ(rows->field("FinYear").asString(), "2024");
        EXPECT_EQ(rows->field("Month").asString(), "Mar");
        // The declaration holds one period number, 7, which fills both the first and the last
        // period of the row.
        EXPECT_EQ(rows->field("BPer").asInteger(), 7);
        EXPECT_EQ(rows->field("EPer").asInteger(), 7);
        EXPECT_EQ(rows->field("BDate").asDate(), QDate(2024, 3, 1));
        EXPECT_EQ(rows->field("EDate").asDate(), QDate(2024, 3, 31));
        EXPECT_EQ(rows->field("DateStamp").asDateTime(), stamp);
        EXPECT_TRUE(rows->field("Declared").isNull());
        EXPECT_TRUE(rows->field("Reason").asString().isEmpty());
    }
    EXPECT_EQ(seen, QStringList({"SDL=58.00", "UIF=200.00", "PAYE=0.00"}));
}

} // namespace velder

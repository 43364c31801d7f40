// The grid model over a table: every field and row shown, one row's edits
// written through the table's record rules, and a locked grid that takes none.
#include "platform/error.h"
#include "platform/forms/table_grid_model.h"
#include "support/payroll_fixture.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace velder {
namespace {

class TableGridModelTest : public ::testing::Test {
protected:
    void show(Table &table)
    {
        table.open();
        model.setTable(&table);
        model.setEditable(true);
    }

    int column(const char *field) const
    {
        for (int at = 0; at < model.columnCount(); ++at)
            if (model.headerData(at, Qt::Horizontal, Qt::DisplayRole) == QString::fromLatin1(field))
                return at;
        ADD_FAILURE() << "no column " << field;
        return -1;
    }

    bool type(int row, const char *field, const QString &text)
    {
        return model.setData(model.index(row, column(field)), text, Qt::EditRole);
    }

    QString shown(int row, const char *field) const
    {
        return model.data(model.index(row, column(field))).toString();
    }

    PayrollFixture fixture;
    TableGridModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(TableGridModelTest, ShowsEveryFieldOfEveryRowInTheTablesOrder)
{
    Table &accounts = fixture.data->Table1;
    show(accounts);
    ASSERT_EQ(model.rowCount(), accounts.recordCount());
    EXPECT_EQ(model.columnCount(), accounts.fieldCount());
    int row = 0;
    for (accounts.first(); !accounts.eof(); accounts.next(), ++row)
        EXPECT_EQ(shown(row, "Beskrywing"), accounts.field("Beskrywing").asString());

    model.setTable(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(TableGridModelTest, PostedRowPassesTheRecordRules)
{
    show(fixture.data->Tablemagt);
    ASSERT_TRUE(type(0, "BelastingTabelle", QString()));
    ASSERT_TRUE(type(0, "Telefoon", QStringLiteral("021 555 0101")));
    EXPECT_FALSE(type(1, "Telefoon", QStringLiteral("other row")));
    EXPECT_EQ(model.editedRow(), 0);
    model.post();

    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("BelastingTabelle").asString(), "R.S.A.");
    EXPECT_EQ(company->field("Telefoon").asString(), "021 555 0101");
    EXPECT_EQ(model.editedRow(), std::nullopt);
    EXPECT_EQ(shown(0, "BelastingTabelle"), "R.S.A.");
}

TEST_F(TableGridModelTest, LockedGridTakesNoEdits)
{
    show(fixture.data->Tablemagt);
    ASSERT_TRUE(type(0, "Telefoon", QStringLiteral("021 555 0101")));
    model.setEditable(false);
    EXPECT_EQ(model.editedRow(), std::nullopt);
    EXPECT_FALSE(model.flags(model.index(0, column("Telefoon"))).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(type(0, "Telefoon", QStringLiteral("021 555 0101")));
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("Telefoon").asString(), QString());
}

TEST_F(TableGridModelTest, RefusedRowKeepsItsEditsAndCancelledNewRowGoes)
{
    show(fixture.data->Tablemagt);
    ASSERT_TRUE(type(0, "TradeClass", QStringLiteral("abc")));
    EXPECT_THROW(model.post(), Error);
    EXPECT_EQ(model.editedRow(), 0);
    EXPECT_EQ(shown(0, "TradeClass"), "abc");
    EXPECT_EQ(fixture.data->Tablemagt.state(), DatasetState::Browse);
    model.cancel();
    EXPECT_EQ(shown(0, "TradeClass"), QString());

    // A period without its number is dropped by the periods' rule.
    show(fixture.data->Table6);
    const int periods = model.rowCount();
    const int row = model.appendRow();
    ASSERT_TRUE(type(row, "Opdateer", QStringLiteral("JA")));
    model.post();
    EXPECT_EQ(model.rowCount(), periods);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->recordCount(), periods);
}

TEST_F(TableGridModelTest, InsertedRowIsWrittenAndDeletedAgain)
{
    show(fixture.data->Table6);
    const int periods = model.rowCount();
    const int row = model.appendRow();
    ASSERT_TRUE(type(row, "Periodenr", QStringLiteral("7")));
    model.post();
    ASSERT_EQ(model.rowCount(), periods + 1);
    auto stored = fixture.openTable(QStringLiteral("PERIODES"));
    ASSERT_TRUE(stored->locate({QStringLiteral("Periodenr")}, {7}));
    EXPECT_EQ(stored->field("Opdateer").asString(), "NEE");

    model.deleteRow(row);
    EXPECT_EQ(model.rowCount(), periods);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->recordCount(), periods);
}

} // namespace
} // namespace velder

// The grid rows over a table: each column in its format (an amount rounded to
// cents by the pay rules' rounding, not through a floating number), read-only
// until editing is allowed, and a change posted at once or refused aloud.
#include "platform/forms/table_model.h"
#include "support/payroll_fixture.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace velder {
namespace {

enum Column { NumberColumn, RateColumn, BirthColumn };

class TableModelTest : public ::testing::Test {
protected:
    TableModelTest()
    {
        fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("2.675")});
        employees.open();
        employees.locate({QStringLiteral("Nommer")}, {7});
        employees.edit();
        employees.field("Geboortedatum").setDate(QDate(1980, 3, 4));
        employees.post();
        model = std::make_unique<TableModel>(
            employees, QList<GridColumn>{{QStringLiteral("Nommer"), QStringLiteral("Nommer")},
                                         {QStringLiteral("Uurtarief"), QStringLiteral("Tariff"),
                                          GridColumn::Shown::TwoDecimals},
                                         {QStringLiteral("Geboortedatum"), QStringLiteral("Born"),
                                          GridColumn::Shown::Date}});
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // The grid row of an employee, in the view's order.
    int rowOf(int number) const
    {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->data(model->index(row, NumberColumn)).toInt() == number)
                return row;
        ADD_FAILURE() << "no row for " << number;
        return 0;
    }

    QString shown(int number, Column column) const
    {
        return model->data(model->index(rowOf(number), column)).toString();
    }

    bool type(int number, const QString &text)
    {
        return model->setData(model->index(rowOf(number), RateColumn), text, Qt::EditRole);
    }

    PayrollFixture fixture;
    Table &employees = fixture.data->Table12;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TableModelTest, ShowsEachColumnInItsFormat)
{
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->headerData(RateColumn, Qt::Horizontal, Qt::DisplayRole), "Tariff");
    EXPECT_EQ(shown(2, RateColumn), "310.50");
    EXPECT_EQ(shown(2, BirthColumn), "");
    // 2.675 as a double lies just below the half cent
    EXPECT_EQ(shown(7, RateColumn), "2.68");
    EXPECT_EQ(shown(7, BirthColumn), "1980/03/04");
}

TEST_F(TableModelTest, EditsOnlyWhenAllowedPostingEachChangeAtOnce)
{
    EXPECT_FALSE(model->flags(model->index(rowOf(1), RateColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(type(1, QStringLiteral("99")));
    EXPECT_EQ(shown(1, RateColumn), "250.00");

    model->allowEditing(fixture.prompt);
    EXPECT_TRUE(model->flags(model->index(rowOf(1), RateColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(type(1, QStringLiteral("1.005")));
    EXPECT_EQ(shown(1, RateColumn), "1.01");
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(employees.field("Uurtarief").asMoney(), *Money::parse(u"1.005"));

    EXPECT_TRUE(type(1, QStringLiteral("abc")));
    ASSERT_FALSE(fixture.prompt.texts().isEmpty());
    EXPECT_EQ(fixture.prompt.texts().last(), "'abc' is not a valid currency value");
    EXPECT_EQ(shown(1, RateColumn), "1.01");
}

} // namespace
} // namespace velder

// The one grid model over a table.  Posting per row: every field and row
// shown, one row's edits written through the table's record rules, and a
// locked grid that takes none.  Posting per cell: each column in its format
// (an amount rounded to cents by the pay rules' rounding, not through a
// floating number), read-only until editing is allowed, and a change posted
// at once or refused aloud.  A hidden column shows nothing and stores what its
// parse makes of the typed text.
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/secrets/password_hash.h"
#include "support/another_computer.h"
#include "support/payroll_fixture.h"

#include <QAbstractItemModelTester>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

class GridModelPerRowTest : public ::testing::Test {
protected:
    void show(Table &table)
    {
        table.open();
        model.setTable(&table, fieldColumns(table));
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
    GridModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GridModelPerRowTest, ShowsEveryFieldOfEveryRowInTheTablesOrder)
{
    Table &accounts = fixture.data->accounts;
    show(accounts);
    ASSERT_EQ(model.rowCount(), accounts.recordCount());
    EXPECT_EQ(model.columnCount(), accounts.fieldCount());
    int row = 0;
    for (accounts.first(); !accounts.eof(); accounts.next(), ++row)
        EXPECT_EQ(shown(row, "Beskrywing"), accounts.field("Beskrywing").asString());

    model.setTable(nullptr, {});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST_F(GridModelPerRowTest, PostedRowPassesTheRecordRules)
{
    show(fixture.data->company);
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

TEST_F(GridModelPerRowTest, LockedGridTakesNoEdits)
{
    show(fixture.data->company);
    ASSERT_TRUE(type(0, "Telefoon", QStringLiteral("021 555 0101")));
    model.setEditable(false);
    EXPECT_EQ(model.editedRow(), std::nullopt);
    EXPECT_FALSE(model.flags(model.index(0, column("Telefoon"))).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(type(0, "Telefoon", QStringLiteral("021 555 0101")));
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("Telefoon").asString(), QString());
}

TEST_F(GridModelPerRowTest, RefusedRowKeepsItsEditsAndCancelledNewRowGoes)
{
    show(fixture.data->company);
    ASSERT_TRUE(type(0, "TradeClass", QStringLiteral("abc")));
    EXPECT_THROW(model.post(), Error);
    EXPECT_EQ(model.editedRow(), 0);
    EXPECT_EQ(shown(0, "TradeClass"), "abc");
    EXPECT_EQ(fixture.data->company.state(), DatasetState::Browse);
    model.cancel();
    EXPECT_EQ(shown(0, "TradeClass"), QString());

    // A period without its number is dropped by the periods' rule.
    show(fixture.data->periods);
    const int periods = model.rowCount();
    const int row = model.appendRow();
    ASSERT_TRUE(type(row, "Opdateer", QStringLiteral("JA")));
    model.post();
    EXPECT_EQ(model.rowCount(), periods);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->recordCount(), periods);
}

TEST_F(GridModelPerRowTest, InsertedRowIsWrittenAndDeletedAgain)
{
    show(fixture.data->periods);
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

enum Column { NumberColumn, RateColumn, BirthColumn };

class GridModelPerCellTest : public ::testing::Test {
protected:
    GridModelPerCellTest()
    {
        fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("2.675")});
        employees.open();
        employees.locate({QStringLiteral("Nommer")}, {7});
        employees.edit();
        employees.field("Geboortedatum").setDate(QDate(1980, 3, 4));
        employees.post();
        model = std::make_unique<GridModel>(PostCells{fixture.prompt});
        model->setTable(
            &employees,
            {{QStringLiteral("Nommer"), QStringLiteral("Nommer")},
             {QStringLiteral("Uurtarief"), QStringLiteral("Tariff"), GridColumn::Shown::Amount},
             {QStringLiteral("Geboortedatum"), QStringLiteral("Born"), GridColumn::Shown::Date}});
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
    Table &employees = fixture.data->employees;
    std::unique_ptr<GridModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(GridModelPerCellTest, ShowsEachColumnInItsFormat)
{
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->headerData(RateColumn, Qt::Horizontal, Qt::DisplayRole), "Tariff");
    EXPECT_EQ(shown(2, RateColumn), "310.50");
    EXPECT_EQ(shown(2, BirthColumn), "");
    // 2.675 as a double lies just below the half cent
    EXPECT_EQ(shown(7, RateColumn), "2.68");
    EXPECT_EQ(shown(7, BirthColumn), "1980/03/04");
}

TEST_F(GridModelPerCellTest, EditsOnlyWhenAllowedPostingEachChangeAtOnce)
{
    EXPECT_FALSE(model->flags(model->index(rowOf(1), RateColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(type(1, QStringLiteral("99")));
    EXPECT_EQ(shown(1, RateColumn), "250.00");

    model->setEditable(true);
    EXPECT_TRUE(model->flags(model->index(rowOf(1), RateColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(type(1, QStringLiteral("1.005")));
    EXPECT_EQ(shown(1, RateColumn), "1.01");
    ASSERT_TRUE(employees.locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(employees.field("Uurtarief").asMoney(), *Money::parse(u"1.005"));

    EXPECT_TRUE(type(1, QStringLiteral("abc")));
    ASSERT_FALSE(fixture.prompt.texts().isEmpty());
    EXPECT_EQ(fixture.prompt.texts().last(), "Tariff: 'abc' is not a valid amount");
    EXPECT_EQ(shown(1, RateColumn), "1.01");

    // An amount as a clerk types it.
    EXPECT_TRUE(type(1, QStringLiteral("1 234,50")));
    EXPECT_EQ(shown(1, RateColumn), "1234.50");
}

// Another computer stores a tariff after the grid showed it: the clerk's cell
// writes nothing, also while the message is open, the message names the
// employee, the field and the value now stored, and the typed text stays in
// the cell until he stores it again.
TEST_F(GridModelPerCellTest, ATariffAnotherComputerStoredMeanwhileStaysTypedForASecondTry)
{
    model->setEditable(true);
    storeFromAnotherComputer(fixture, QStringLiteral("AANSTEL"), 1, "Uurtarief",
                             QStringLiteral("300"));
    const auto storedTariff = [this] {
        return storedValue(fixture, QStringLiteral("AANSTEL"), 1, "Uurtarief");
    };

    // The message takes the editor's focus, which commits the cell again.
    QStringList storedWhileShown;
    fixture.prompt.whileShown([&](const Shown &) {
        type(1, QStringLiteral("1.50"));
        storedWhileShown.append(storedTariff());
    });
    EXPECT_TRUE(type(1, QStringLiteral("1.50")));
    fixture.prompt.whileShown({});
    EXPECT_EQ(storedWhileShown, QStringList{"300.00"});
    ASSERT_EQ(fixture.prompt.texts().size(), 1);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Employee 1: another computer changed Uurtarief to 300.00 meanwhile; nothing of "
              "this record was stored. What you typed is still there: store it again to replace "
              "that value.");
    EXPECT_EQ(storedTariff(), "300.00");
    EXPECT_EQ(shown(1, RateColumn), "1.50");
    EXPECT_EQ(model->editedRow(), rowOf(1));

    model->post();
    EXPECT_EQ(storedTariff(), "1.50");
    EXPECT_EQ(shown(1, RateColumn), "1.50");
    EXPECT_FALSE(model->editedRow());
}

// A user's name and a password column that shows nothing and stores a hash.
QList<GridColumn> userColumns()
{
    return {{QStringLiteral("Gebruiker"), QStringLiteral("User")},
            {.field = QStringLiteral("Wagwoord"),
             .title = QStringLiteral("Password"),
             .shown = GridColumn::Shown::Hidden,
             .width = 90,
             .parse = [](const QString &typed) -> std::optional<QString> {
                 return hashPassword(typed);
             }}};
}

// Qt's model tester watches each way of posting while a new user is typed,
// posted and deleted again.
TEST(GridModelContract, HoldsPerCellPerRowAndWithAHiddenHashedColumn)
{
    enum { UserColumn, PasswordColumn };
    for (const bool perCell : {true, false}) {
        SCOPED_TRACE(perCell ? "per cell" : "per row");
        PayrollFixture fixture;
        auto users = fixture.openTable(QStringLiteral("WAGWOORD"));
        auto model = perCell ? std::make_unique<GridModel>(PostCells{fixture.prompt})
                             : std::make_unique<GridModel>();
        QAbstractItemModelTester tester(model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setTable(users.get(), userColumns());
        model->setEditable(true);

        const int row = model->appendRow();
        ASSERT_TRUE(model->setData(model->index(row, UserColumn), "Piet", Qt::EditRole));
        ASSERT_TRUE(model->setData(model->index(row, PasswordColumn), "geheim", Qt::EditRole));
        EXPECT_EQ(users->recordCount(), perCell ? 2 : 1);
        EXPECT_EQ(model->editedRow(), perCell ? std::nullopt : std::optional<int>(row));
        model->post();

        ASSERT_EQ(users->recordCount(), 2);
        users->last();
        EXPECT_EQ(users->field("Gebruiker").asString(), "Piet");
        EXPECT_TRUE(verifyPassword(QStringLiteral("geheim"), users->field("Wagwoord").asString()));
        for (int shown = 0; shown < model->rowCount(); ++shown)
            for (const int role : {Qt::DisplayRole, Qt::EditRole})
                EXPECT_EQ(model->data(model->index(shown, PasswordColumn), role), QString());

        model->deleteRow(row);
        EXPECT_EQ(model->rowCount(), 1);
        EXPECT_EQ(users->recordCount(), 1);
    }
}

TEST(GridModelContract, ViewTakesTheColumnWidthsTheDefinitionsGive)
{
    PayrollFixture fixture;
    auto users = fixture.openTable(QStringLiteral("WAGWOORD"));
    GridModel model;
    model.setTable(users.get(), userColumns());
    QTableView view;
    showGridModel(&view, &model);
    EXPECT_EQ(view.columnWidth(1), 90);
}
} // namespace
} // namespace velder

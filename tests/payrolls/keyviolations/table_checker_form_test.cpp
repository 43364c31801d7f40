// The table checker driven offscreen: the payroll list, the check of a payroll
// with a damaged table and the fix of the chosen table.
#include "payrolls/keyviolations/table_checker_form.h"
#include "payrolls/table_damage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace velder {
namespace {

// Each test opens the form on the fixture's session, picks rows with choose(), and clicks the
// buttons in code, reading the outcome from the errors list through marked() or from the prompt.
// stelsels gathers the names that the form hands to its callback. A test that changes the database
// behind the form calls release() before the form is opened.
class TableCheckerFormTest : public ::testing::Test {
protected:
    // The callback keeps a pointer to the fixture, so the form must not outlive it; each test
    // holds the form in a local, which goes first.
    std::unique_ptr<TableCheckerForm> openForm()
    {
        return std::make_unique<TableCheckerForm>(
            *fixture.session, [this](const QString &name) { stelsels.append(name); });
    }

    static QStringList marked(const TableCheckerForm &form)
    {
        QStringList tables;
        for (int row = 0; row < form.errors->topLevelItemCount(); ++row)
            if (form.errors->topLevelItem(row)->text(1) == "Error")
                tables.append(form.errors->topLevelItem(row)->text(0));
        return tables;
    }

    // A failed assertion returns from this function only: the selection then stays as it was and
    // the calling test runs on.
    static void choose(QTreeWidget *list, const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }

    void release() { fixture.databases->forget(fixture.payrollFolder); }

    PayrollFixture fixture;
    QStringList stelsels;
};

TEST_F(TableCheckerFormTest, ChoosingAPayrollNamesItAndFillsItsPath)
{
    auto form = openForm();
    EXPECT_EQ(form->windowTitle(), "Key Violation Checker");
    // The path ends in a slash here and after a check, but not straight after a choice.
    EXPECT_EQ(form->pathEdit->text(), fixture.dataRoot + "/");
    ASSERT_EQ(form->stelList->topLevelItemCount(), 1);
    EXPECT_EQ(form->stelList->topLevelItem(0)->text(1), "Toetsplaas Boerdery");

    choose(form->stelList, PayrollFixture::PayrollName);
    EXPECT_EQ(stelsels, QStringList{PayrollFixture::PayrollName});
    EXPECT_EQ(form->pathEdit->text(), fixture.payrollFolder);
}

TEST_F(TableCheckerFormTest, CheckMarksTheDamagedTableAndFixMendsTheChosenOne)
{
    addTransactions(fixture, 400);
    release();
    // Without this wrapper a fatal failure inside damageLeaf would not stop the test, which would
    // go on with a sound file.
    ASSERT_NO_FATAL_FAILURE(damageLeaf(payrollDatabase(fixture), "Trsaksie", Leaf::Middle));
    auto form = openForm();
    choose(form->stelList, PayrollFixture::PayrollName);

    form->checkButton->click();
    EXPECT_EQ(form->pathEdit->text(), fixture.payrollFolder + "/");
    EXPECT_GT(form->errors->topLevelItemCount(), 1);
    EXPECT_EQ(marked(*form), QStringList{"Trsaksie"});

    form->fixButton->click();
    form->checkButton->click();
    EXPECT_EQ(marked(*form), QStringList{"Trsaksie"}) << "Fix without a chosen table does nothing";

    choose(form->errors, "Trsaksie");
    form->fixButton->click();
    form->checkButton->click();
    EXPECT_TRUE(marked(*form).isEmpty());
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 0);
}

// Two rows with one number, their key index gone: "Fix" cannot make the key
// again, "Fix AutoIncrement File" numbers the rows anew and can.
TEST_F(TableCheckerFormTest, FailedFixShowsTheDatabaseErrorWhereRenumberingMends)
{
    {
        // The block ends the connection before the form opens. The index must go first, or the
        // second 7 would be refused.
        Connection connection(payrollDatabase(fixture));
        connection.execute("DROP INDEX \"Trsaksie$primary\"");
        connection.execute("INSERT INTO Trsaksie (Nr) VALUES (7), (7)");
    }
    release();
    auto form = openForm();
    choose(form->stelList, PayrollFixture::PayrollName);
    form->checkButton->click();
    choose(form->errors, "Trsaksie");
    form->fixButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"UNIQUE constraint failed: Trsaksie.Nr"});

    form->fixAutoIncrementButton->click();
    // The count still holds the failed fix above, so 1 means that renumbering added no error.
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(allRows(payrollDatabase(fixture), "Trsaksie").size(), 2);
}

} // namespace
} // namespace velder

// "Fill in Bank Branch Code for all Employees": the panel on the employee
// form and the fill over the master.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/group/branch_code_fill.h"
#include "platform/error.h"
#include "support/table_lock.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// Banks "Nedbank" and "ABSA" (in that order); employee 1 banks with ABSA,
// 2 with Nedbank, 5 with "ABSA Bank".
class BranchCodeFillTest : public ::testing::Test {
protected:
    BranchCodeFillTest()
    {
        auto banks = fixture.openTable(QStringLiteral("BANK"));
        for (const char *bank : {"Nedbank", "ABSA"}) {
            banks->append();
            banks->field("Bank").setString(QString::fromLatin1(bank));
            banks->post();
        }
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (const auto &[number, bank] :
             {std::pair{1, "ABSA"}, std::pair{2, "Nedbank"}, std::pair{5, "ABSA Bank"}}) {
            master->locate({QStringLiteral("Nommer")}, {number});
            master->edit();
            master->field("Bank").setString(QString::fromLatin1(bank));
            master->field("Taknommer").setString(QStringLiteral("000000"));
            master->post();
        }
        tables.emplace(*fixture.data);
        form = std::make_unique<EmployeeForm>(*fixture.session, *fixture.data, EmployeeFormHooks{});
        form->resize(1000, 700);
        form->show();
        form->findChild<QAction *>("fillInBankBranchCodeForAllEmployees")->trigger();
    }

    QStringList branchCodes()
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        QStringList codes;
        for (master->first(); !master->eof(); master->next())
            codes.append(master->field("Nommer").asString() + u'=' +
                         master->field("Taknommer").asString());
        codes.sort();
        return codes;
    }

    PayrollFixture fixture;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<EmployeeForm> form;
};

TEST_F(BranchCodeFillTest, ThePanelOpensCentredWithTheBanksInTableOrder)
{
    EXPECT_TRUE(form->branchCodePanel->isVisible());
    EXPECT_EQ(form->branchCodePanel->size(), QSize(273, 119));
    EXPECT_LE(
        (form->branchCodePanel->geometry().center() - form->rect().center()).manhattanLength(), 2);
    QStringList banks;
    for (int i = 0; i < form->branchBankList->count(); ++i)
        banks.append(form->branchBankList->itemText(i));
    EXPECT_EQ(banks, (QStringList{"Nedbank", "ABSA"}));
    EXPECT_EQ(form->branchBankList->currentText(), "");
}

TEST_F(BranchCodeFillTest, FillSetsTheCodeOnlyOnThatBanksEmployees)
{
    form->branchCodeEdit->setText("632005");
    form->fillBranchCodesButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Please select a Bank first."});
    EXPECT_TRUE(form->branchCodePanel->isVisible());
    EXPECT_EQ(branchCodes(), (QStringList{"1=000000", "2=000000", "5=000000"}));

    form->branchBankList->setCurrentText("ABSA");
    form->fillBranchCodesButton->click();
    EXPECT_FALSE(form->branchCodePanel->isVisible());
    EXPECT_EQ(branchCodes(), (QStringList{"1=632005", "2=000000", "5=000000"}));
}

TEST_F(BranchCodeFillTest, CancelHidesAndEmptiesThePanel)
{
    form->branchBankList->setCurrentText("ABSA");
    form->branchCodeEdit->setText("632005");
    form->cancelBranchCodesButton->click();
    EXPECT_FALSE(form->branchCodePanel->isVisible());
    EXPECT_EQ(form->branchBankList->count(), 0);
    EXPECT_EQ(form->branchCodeEdit->text(), "");
    EXPECT_EQ(branchCodes(), (QStringList{"1=000000", "2=000000", "5=000000"}));
}

// Employee 5 moved to ABSA, his row refusing the write: employee 1 keeps his code too.
TEST_F(BranchCodeFillTest, AFillThatFailsHalfWayChangesNoEmployee)
{
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    master->locate({QStringLiteral("Nommer")}, {5});
    master->edit();
    master->field("Bank").setString(QStringLiteral("ABSA"));
    master->post();
    lockTable(fixture, QStringLiteral("UPDATE"), QStringLiteral("AANSTEL"),
              QStringLiteral("NEW.Nommer = 5"));

    EXPECT_THROW(fillBranchCode(*fixture.session, fixture.data->employees, QStringLiteral("ABSA"),
                                QStringLiteral("632005")),
                 Error);
    EXPECT_EQ(branchCodes(), (QStringList{"1=000000", "2=000000", "5=000000"}));
}

TEST(BranchCodeFaultTest, EachMissingOrWrongChoiceIsNamed)
{
    EXPECT_EQ(branchFillFault("", "632005"), "Please select a Bank first.");
    EXPECT_EQ(branchFillFault("ABSA", ""), "Please type the Branch Code first.");
    EXPECT_EQ(branchFillFault("ABSA", "63 2005"),
              "The Branch Code \"63 2005\" may hold digits only.");
    EXPECT_EQ(branchFillFault("ABSA", "632005"), "");
}

} // namespace
} // namespace velder

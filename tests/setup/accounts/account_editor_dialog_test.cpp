// The pay sheet's account editor offscreen: the values accounts 11 and 12
// must hold, and the save that copies one account into the pay sheets.
#include "account_test_rows.h"
#include "setup/accounts/account_editor_dialog.h"
#include "setup/accounts/picker_panel_widget.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class RekOpstel : public ::testing::Test {
protected:
    RekOpstel()
    {
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
        data.accounts.open();
        data.paySheet.open();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(RekOpstel, AccountsElevenAndTwelveAreSetRightEvenWhenCancelled)
{
    setAccountField(data, 11, "Kode", QStringLiteral("4101"));
    setAccountField(data, 11, "Bel", 5.0);
    setAccountField(data, 12, "Bel", 7.5);
    for (int account : {11, 12}) {
        fixture.session->dialogKind = account;
        AccountEditorDialog editor(*fixture.session, data);
        EXPECT_TRUE(editor.taxable->isReadOnly());
        editor.cancelButton->click();
        EXPECT_FALSE(editor.saveOnClose);
    }
    EXPECT_EQ(accountText(data, 11, "Kode"), "4102");
    EXPECT_EQ(accountText(data, 11, "Bel"), "0");
    EXPECT_EQ(accountText(data, 12, "Kode"), "4141");
    EXPECT_EQ(accountText(data, 12, "Bel"), "0");
}

TEST_F(RekOpstel, SavingCopiesTheAccountIntoRowsThatFollowTheAccounts)
{
    addPaySheetRow(data, 1, false);
    addPaySheetRow(data, 2, true);
    addPaySheetRow(data, 3, false);
    data.paySheet.findKey({2});
    fixture.session->dialogKind = 5;
    AccountEditorDialog editor(*fixture.session, data);
    editor.show();
    EXPECT_EQ(editor.reserved->text(), "");
    editor.beskrywing->setText(QStringLiteral("Vakansiegeld"));
    editor.paymentList->setCurrentIndex(2);
    emit editor.paymentList->activated(2);
    editor.zoem->click();
    editor.picker->foreignButton->setChecked(true);
    pickCode(*editor.picker, QStringLiteral("3601"));
    EXPECT_EQ(editor.codeEdit->text(), "3651");
    editor.saveButton->click();

    EXPECT_TRUE(editor.saveOnClose);
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 2); // back on its employee
    EXPECT_EQ(accountText(data, 5, "Beskrywing"), "Vakansiegeld");
    EXPECT_EQ(accountText(data, 5, "Natura"), "2");
    EXPECT_EQ(accountText(data, 5, "Kode"), "3651");
    EXPECT_EQ(accountText(data, 5, "KodeBeskrywing"), "Income (PAYE)");
    for (int row : {1, 3}) {
        EXPECT_EQ(paySheetText(data, row, "Beskr5"), "Vakansiegeld");
        EXPECT_EQ(paySheetText(data, row, "Kode05"), "3651");
        EXPECT_EQ(paySheetText(data, row, "Vas5"), "0");
        EXPECT_EQ(paySheetText(data, row, "Beskr4"), "own");
    }
    EXPECT_EQ(paySheetText(data, 2, "Beskr5"), "own");
    EXPECT_EQ(fixture.session->account(5).name, "Vakansiegeld");
    EXPECT_FALSE(fixture.session->account(5).paidInMoney);
    ASSERT_EQ(fixture.prompt.progresses().size(), 1u);
    EXPECT_EQ(fixture.prompt.progresses().front()->steps, 3);
}

} // namespace
} // namespace velder

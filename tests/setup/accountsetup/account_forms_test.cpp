// The hub's column editors offscreen: the kind and reset lists with values
// they do not hold, the code picker's foreign codes, the method pickers.
#include "setup/accounts/account_test_rows.h"
#include "setup/accounts/picker_panel_widget.h"
#include "setup/accountsetup/account_type_setup_form.h"
#include "setup/accountsetup/method_setup_form.h"
#include "setup/accountsetup/paye_setup_form.h"
#include "setup/accountsetup/period_reset_form.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class AccountForms : public ::testing::Test {
protected:
    AccountForms() { data.accounts.open(); }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
};

TEST_F(AccountForms, KindListMapsItsPlacesAndKeepsAKindItLacks)
{
    setAccountField(data, 9, "Natura", 2);
    setAccountField(data, 3, "Natura", 3);
    const struct {
        int account;
        int shown;  // the list's place when the form opens
        int chosen; // the place chosen before saving, -1 for none
        int stored;
    } cases[] = {{1, 0, 1, 0}, {7, 1, 0, 1}, {9, 2, 2, 2}, {3, -1, -1, 3}, {14, 0, 2, 2}};

    AccountTypeSetupForm form(*fixture.session, data);
    for (const auto &c : cases) {
        EXPECT_EQ(form.kindLists[c.account - 1]->currentIndex(), c.shown) << c.account;
        form.kindLists[c.account - 1]->setCurrentIndex(c.chosen);
    }
    EXPECT_EQ(form.kindLists[13]->itemText(0), "Cash deduction");
    form.saveButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    for (const auto &c : cases)
        EXPECT_EQ(accountText(data, c.account, "Natura"), QString::number(c.stored)) << c.account;
}

TEST_F(AccountForms, ResetListsOfferEachAccountItsModesAndKeepOthers)
{
    setAccountField(data, 2, "Vaste", 6);
    setAccountField(data, 12, "Vaste", 4);
    data.paySheet.open();
    addPaySheetRow(data, 1, false);
    addPaySheetRow(data, 2, true);

    PeriodResetForm form(*fixture.session, data);
    for (int account = 1; account <= AccountCount; ++account)
        EXPECT_EQ(form.modes[account - 1]->count(), account == 1    ? 7
                                                    : account <= 10 ? 6
                                                                    : 4)
            << account;
    EXPECT_EQ(form.modes[1]->currentIndex(), -1);
    EXPECT_EQ(form.modes[11]->currentIndex(), -1);
    EXPECT_EQ(form.modes[12]->currentIndex(), 3); // the fixture's loan
    form.modes[0]->setCurrentIndex(6);
    form.applyButton->click();

    EXPECT_EQ(accountText(data, 1, "Vaste"), "6");
    EXPECT_EQ(accountText(data, 2, "Vaste"), "6");
    EXPECT_EQ(accountText(data, 12, "Vaste"), "4");
    EXPECT_EQ(paySheetText(data, 1, "Vas1"), "6");
    EXPECT_EQ(paySheetText(data, 1, "Vas2"), "9"); // outside its list: left as it was
    EXPECT_EQ(paySheetText(data, 1, "A_Vas2"), "9");
    EXPECT_EQ(paySheetText(data, 1, "A_Vas3"), "3");
    EXPECT_EQ(paySheetText(data, 2, "Vas1"), "9"); // kept apart from the accounts
}

class CodePicker : public AccountForms {
protected:
    CodePicker()
    {
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
    }
};

TEST_F(CodePicker, ForeignCodeIsThePickedCodePlusFiftyAndCancelStoresNothing)
{
    PayeSetupForm form(*fixture.session, data);
    form.show();
    EXPECT_TRUE(form.percentageEdits[10]->isReadOnly());
    EXPECT_TRUE(form.percentageEdits[11]->isReadOnly());
    EXPECT_FALSE(form.percentageEdits[12]->isReadOnly());

    form.pickButtons[0]->click();
    ASSERT_TRUE(form.picker->isVisible());
    form.picker->foreignButton->setChecked(true);
    pickCode(*form.picker, QStringLiteral("3601"));
    EXPECT_FALSE(form.picker->isVisible());
    EXPECT_EQ(form.codeEdits[0]->text(), "3651");

    form.cancelButton->click();
    EXPECT_EQ(accountText(data, 1, "Kode"), "3601");
}

TEST_F(CodePicker, PickedAndClearedCodesAreSavedWithThePercentages)
{
    PayeSetupForm form(*fixture.session, data);
    form.show();
    form.pickButtons[7]->click();
    pickCode(*form.picker, QStringLiteral("3805"));
    form.pickButtons[13]->click();
    form.picker->clearButton->click();
    form.percentageEdits[7]->setText(QStringLiteral("50"));
    form.saveButton->click();

    EXPECT_EQ(accountText(data, 8, "Kode"), "3805");
    EXPECT_EQ(accountText(data, 8, "Bel"), "50");
    EXPECT_EQ(accountText(data, 14, "Kode"), "");
    EXPECT_EQ(accountText(data, 11, "Kode"), "4101");
    EXPECT_EQ(accountText(data, 12, "Bel"), "0");
}

TEST_F(AccountForms, MethodPickersStoreModesAndKindsByNumber)
{
    MethodSetupForm form(*fixture.session, data);
    form.show();
    const auto pickRow = [&](int button, PickerPanel *picker, int row) {
        form.findChild<QToolButton *>(QStringLiteral("pickButton%1").arg(button))->click();
        ASSERT_TRUE(picker->isVisible()) << button;
        emit picker->grid->cellDoubleClicked(row, 0);
    };
    pickRow(11, form.kindPicker, 1);   // kind of account 1: the second row, in kind
    pickRow(31, form.kindPicker, 0);   // kind of account 11: the first row, money
    pickRow(22, form.methodPicker, 5); // method of account 12
    EXPECT_EQ(form.kindEdits[0]->text(), "0");
    form.saveButton->click();

    EXPECT_EQ(accountText(data, 1, "Natura"), "0");
    EXPECT_EQ(accountText(data, 11, "Natura"), "1");
    EXPECT_EQ(accountText(data, 12, "Vaste"), "5");
}

TEST_F(AccountForms, MethodBoxThatIsNoNumberStopsTheSave)
{
    setAccountField(data, 15, "Vaste", QVariant());
    MethodSetupForm form(*fixture.session, data);
    form.methodEdits[0]->setText(QStringLiteral("3")); // as a pick would
    form.saveButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"'' is not a valid integer value"}));
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(accountText(data, 1, "Vaste"), "1");
}

} // namespace
} // namespace velder

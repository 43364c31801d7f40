// The debt-accounts dialog on screen: opened by a pay sheet's debt button and
// closed with Escape, the hidden single-employee calculation that refreshes
// the employee's balances through it, and the clean-up form's controls.
#include "debt_support.h"
#include "payrun/debts/debt_accounts_dialog.h"
#include "payrun/debts/debt_cleanup_dialog.h"
#include "payrun/pay_sheet_form_support.h"
#include "payrun/tax/tax1997.h"
#include "platform/forms/grid/record_grid_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the debt-accounts dialog inside a real pay sheet form and checks both what it shows and
// what it leaves in the tables. The fixture stores a loan and a deduction for employee 1, then
// hooks the dialog to the form, so a click on a debt button ends in openFor. Tests that look
// inside the open dialog queue a zero timer before the click, since the click does not return
// until the dialog is closed. Results are read back through newly opened tables. The clean-up form
// is built directly, without the pay sheet form.
class DebtDialogTest : public PaySheetFormFixture {
protected:
    DebtDialogTest() : dialog(session, data)
    {
        // The form reaches the dialog through this hook, so it must be set before a test opens the
        // form and clicks a debt button.
        hooks.debtAccounts = [this](DebtCaller caller, int line) { dialog.openFor(caller, line); };
        auto company = payroll.fixture.openTable("FIRMA");
        company->first();
        company->edit();
        company->field("Afronding").setString("01c");
        company->post();
        // The loan leaves 1000.00 - 200.00 = 800.00 on the account, and the deduction of 100.00
        // set next brings the pay sheet's balance to 700.00. The tests below expect these two
        // figures.
        addLoan(1, {{QDate(2025, 1, 31), "1000.00", "0"}, {QDate(2025, 2, 28), "0", "200.00"}});
        setPaySheet("Bedrag3", "100.00");
        // As the wage run opens them before the pay sheet.
        for (Table *table : {&data.accounts, &data.debts, &data.debtPayments})
            table->open();
    }

    struct LoanTransaction {
        QDate date;
        const char *debit;
        const char *credit;
    };

    // The employee's balance row on the loan account 13 with its transactions.
    void addLoan(int employee, const QList<LoanTransaction> &entries)
    {
        // Balans is left unset here, so a balance found later was put there by the code under
        // test.
        auto rows = payroll.fixture.openTable("SKULD1");
        rows->append();
        rows->field("Klok").setInteger(employee);
        rows->field("Rekening").setInteger(13);
        rows->post();
        auto transactions = payroll.fixture.openTable("SKULD2");
        for (const LoanTransaction &entry : entries) {
            transactions->append();
            transactions->field("Klok").setInteger(employee);
            transactions->field("Rekening").setInteger(13);
            transactions->field("Datum").setDate(entry.date);
            transactions->field("Debiet").setMoney(rands(entry.debit));
            transactions->field("Krediet").setMoney(rands(entry.credit));
            transactions->post();
        }
    }

    void setPaySheet(const char *field, const char *amount)
    {
        auto sheets = payroll.fixture.openTable("BSTAAT");
        // Changes employee 1's pay sheet, whichever employee a test is about.
        sheets->locate({"Nommer"}, {1});
        sheets->edit();
        sheets->field(QString::fromLatin1(field)).setMoney(rands(amount));
        sheets->post();
    }

    Money stored(const char *table, const char *field)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        // Finds employee 1 by Nommer where the table has that field and by Klok otherwise, as in
        // SKULD1. With Klok alone the account is not part of the search, which is enough while he
        // has a single balance row.
        rows->locate({rows->hasField("Nommer") ? "Nommer" : "Klok"}, {1});
        return rows->field(QString::fromLatin1(field)).asMoney();
    }

    DebtAccountsDialog dialog;
};

TEST_F(DebtDialogTest, TheLineThreeButtonShowsHisLoanAndEscapeStoresWhatRemains)
{
    PaySheetForm &shown = openForm();
    bool inspected = false;
    // Nothing in this test runs an event loop after the click, so the timer can fire only while
    // the dialog is open. The inspected flag proves that the checks inside really ran.
    QTimer::singleShot(0, [&] {
        inspected = true;
        EXPECT_EQ(session.dialogKind, 1);
        EXPECT_EQ(dialog.windowTitle(), "Accounts");
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog.tabs->currentWidget(), dialog.transaksies);
        EXPECT_EQ(dialog.transactionGrid->model()->rowCount(), 2);
        // The second transaction's running balance: 1000.00 lent less 200.00 repaid.
        EXPECT_EQ(dialog.transactionGrid->model()->index(1, 5).data().toString(), "800.00");
        EXPECT_EQ(dialog.transaksies->findChildren<QLineEdit *>().last()->text(), "Adams J");
        EXPECT_FALSE(dialog.clearButton->isVisibleTo(&dialog));
        const QDir folder(QCoreApplication::applicationDirPath());
        EXPECT_TRUE(dialog.grab().save(folder.filePath("debt_accounts.png")));
        // Without this key the dialog would stay open and the click that opened it would never
        // return.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    shown.findChild<QToolButton *>("debtButton3")->click();
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(dialog.isVisible());
    // The account keeps 800.00, what is owed before this period, while the pay sheet gets 800.00 -
    // 100.00 = 700.00, both in the table and on the form's label.
    EXPECT_EQ(stored("SKULD1", "Balans"), rands("800.00"));
    EXPECT_EQ(stored("BSTAAT", "Bal1"), rands("700.00"));
    EXPECT_EQ(shown.findChild<QLabel *>("Bal1")->text(), "700.00");
}

// On any employee of the pay sheet, not only the first.
TEST_F(DebtDialogTest, TheLoanButtonShowsThePaySheetsEmployee)
{
    // One transaction against employee 1's two, so the row count tells whose account is shown.
    addLoan(2, {{QDate(2025, 1, 31), "500.00", "0"}});
    PaySheetForm &shown = openForm();
    shown.moveEmployee([this] { data.paySheet.next(); });
    ASSERT_EQ(shown.nommer->text(), "2");
    QStringList seen;
    QTimer::singleShot(0, [&] {
        const QList<QLineEdit *> edits = dialog.transaksies->findChildren<QLineEdit *>();
        // The last two line edits on the page hold the employee's number and name, so this depends
        // on the order in which the page creates them.
        for (QLineEdit *numberAndName : edits.mid(edits.size() - 2))
            seen.append(numberAndName->text());
        seen.append(QString::number(dialog.transactionGrid->model()->rowCount()));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    shown.findChild<QToolButton *>("debtButton3")->click();
    EXPECT_EQ(seen, (QStringList{"2", "Botha P", "1"}));
}

TEST_F(DebtDialogTest, TheHiddenCalculationTaxesByTheBracketsAndRefreshesHisBalances)
{
    // With Hoev1 set to 1 below, the earnings come to 20000.00, the amount the expected tax is
    // worked out on.
    setPaySheet("Tarief1", "20000.00");
    auto sheets = payroll.fixture.openTable("BSTAAT");
    sheets->locate({"Nommer"}, {1});
    sheets->edit();
    sheets->field("Hoev1").setFloat(1);
    sheets->field("LBS").setString("Geregistreer");
    sheets->post();
    auto master = payroll.fixture.openTable("AANSTEL");
    master->locate({"Nommer"}, {1});
    master->edit();
    master->field("Geboortedatum").setDate(QDate(1985, 6, 1));
    master->post();

    PaySheetForm &shown = openForm();
    auto *button = shown.findChild<QPushButton *>("singleEmployeeButton");
    ASSERT_NE(button, nullptr);
    // The button is hidden from the user, yet click() still works on it because Qt asks only that
    // a button be enabled.
    EXPECT_FALSE(button->isVisibleTo(&shown));
    button->click();

    EXPECT_EQ(stored("BSTAAT", "Bedrag1"),
              calcTax1997(payroll.fixture.prompt, "R.S.A.", 20000, 40, 12));
    // The fixed amount guards against a change in calcTax1997 itself, which the comparison above
    // would follow unnoticed.
    EXPECT_EQ(stored("BSTAAT", "Bedrag1"), rands("4741.67"));
    EXPECT_EQ(session.dialogKind, 13);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored("SKULD1", "Balans"), rands("800.00"));
    EXPECT_EQ(stored("BSTAAT", "Bal1"), rands("700.00"));
    // 20000.00 less tax of 4741.67 and the loan deduction of 100.00.
    EXPECT_EQ(stored("BSTAAT", "Bedrag"), rands("15158.33"));
}

TEST_F(DebtDialogTest, TheCleanUpFormStartsEmptyAndTheDateFollowsItsBox)
{
    // No pay sheet form is opened in this test, so it opens the table itself before building the
    // clean-up form.
    data.paySheet.open();
    DebtCleanupDialog form(session, data);
    EXPECT_EQ(form.windowTitle(), "Konsolideer/Verwyder Transaksies");
    EXPECT_EQ(form.datumEdit->date(), QDate(2025, 3, 15));
    EXPECT_FALSE(form.datumEdit->isEnabled());
    form.datumCheck->setChecked(true);
    EXPECT_TRUE(form.datumEdit->isEnabled());
    // Index -1 means that nothing is chosen, so a range cannot be cleaned up by accepting a preset
    // first entry.
    for (QComboBox *lookUp :
         {form.bRekeningEdit, form.eRekeningEdit, form.bWerknemer, form.eWerknemer})
        EXPECT_EQ(lookUp->currentIndex(), -1);
    EXPECT_EQ(form.bRekeningEdit->count(), 20);
    EXPECT_EQ(form.bWerknemer->itemText(1), "2  Botha P");
    // An empty look-up says so and keeps the form open.
    form.goOnButton->click();
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{"Kies eers die rekeninge en werknemers."});
}

} // namespace
} // namespace velder

// "Import Employee" offscreen: the payroll list and its refusals, choosing
// the employee, "Back", the import through the buttons and the employee
// form's entry that opens it.
#include "employees/addemployee/employee_import_form.h"
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/employeefile/employee_form_wiring_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "transfer_payrolls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Gives each test two payrolls and a shown import form, then works the form through its own
// widgets and reads back prompts, widget state and tables. The steps follow the form's pages:
// choosePayroll moves to the second page and fills the employee lookup, so chooseEmployee finds
// its row only afterwards. Messages collect in the fixture's prompt for the whole test, so an
// expected list holds the earlier ones too. The last test drops this form and reaches another
// through the employee form's action.
class EmployeeImportFormTest : public ::testing::Test {
protected:
    EmployeeImportFormTest()
    {
        // An empty folder beside the payrolls: the list test expects just B and Toetsplaas, so a
        // folder without a payroll in it must not be offered.
        QDir(payrolls.fixture.dataRoot).mkdir(QStringLiteral("notes"));
        addWorkGroup(payrolls.fixture, QStringLiteral("Pakhuis"));
        addJob(payrolls.fixture, QStringLiteral("Foreman"), 45, 50, {}, {});
        form =
            std::make_unique<EmployeeImportForm>(*payrolls.fixture.session, *payrolls.fixture.data);
        // Child widgets of a window that was never shown report isVisible() as false, so the
        // visibility checks depend on this call.
        form->show();
    }

    void choosePayroll(const QString &name)
    {
        const QList<QListWidgetItem *> found = form->payrollList->findItems(name, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test runs on with the first page
        // still showing.
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        form->payrollList->setCurrentItem(found.first());
        form->nextButton->click();
    }

    void chooseEmployee(int number)
    {
        // The row is that of Smith J whatever is passed in; the argument is just the number the
        // form should fill in for him.
        const int row = form->employeeLookup->findText(QStringLiteral("Smith J"));
        ASSERT_GE(row, 0);
        form->employeeLookup->setCurrentIndex(row);
        // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal
        // is sent by hand to make the form react.
        emit form->employeeLookup->activated(row);
        EXPECT_EQ(form->numberEdit->text(), QString::number(number));
    }

    // Declared before the form, and so destroyed after it: the form is built on this fixture's
    // session and data.
    TransferPayrolls payrolls;
    std::unique_ptr<EmployeeImportForm> form;
};

TEST_F(EmployeeImportFormTest, OnlyOtherPayrollsMayBeChosen)
{
    QStringList listed;
    for (int row = 0; row < form->payrollList->count(); ++row)
        listed.append(form->payrollList->item(row)->text());
    EXPECT_EQ(listed, QStringList({"B", "Toetsplaas"}));

    // With no row picked, this click draws the first message. The open payroll is in the list all
    // the same, and choosing it draws the second.
    form->nextButton->click();
    choosePayroll(PayrollFixture::PayrollName);

    EXPECT_EQ(payrolls.fixture.prompt.texts(),
              QStringList({"Select a Payroll first.", "Can't select the same payroll."}));
    EXPECT_EQ(form->pageControl->currentIndex(), 0);
    EXPECT_TRUE(form->nextButton->isVisible());
}

TEST_F(EmployeeImportFormTest, BackClearsEveryChoice)
{
    choosePayroll(SourceName);
    ASSERT_EQ(form->pageControl->currentIndex(), 1);
    EXPECT_FALSE(form->nextButton->isVisible());
    EXPECT_FALSE(form->employeeControls->isVisible());
    chooseEmployee(5);
    EXPECT_TRUE(form->employeeControls->isVisible());
    EXPECT_EQ(form->chosenNameLabel->text(), "Smith J");
    EXPECT_FALSE(form->importLeaveCheck->isVisible());
    // The leave box is hidden before these ticks and visible after them; setChecked works on a
    // hidden box as well.
    form->createPayslipCheck->setChecked(true);
    form->importLeaveCheck->setChecked(true);
    EXPECT_TRUE(form->importLeaveCheck->isVisible());
    form->workgroupLookup->setCurrentText(QStringLiteral("Pakhuis"));

    form->backButton->click();

    EXPECT_EQ(form->pageControl->currentIndex(), 0);
    EXPECT_TRUE(form->nextButton->isVisible());
    EXPECT_FALSE(form->employeeControls->isVisibleTo(form.get()));
    EXPECT_FALSE(form->createPayslipCheck->isChecked());
    EXPECT_FALSE(form->importLeaveCheck->isChecked());
    EXPECT_EQ(form->chosenNameLabel->text(), "");
    EXPECT_EQ(form->numberEdit->text(), "");
    EXPECT_EQ(form->workgroupLookup->currentText(), "");
    EXPECT_EQ(form->employeeLookup->count(), 0);
    // A second visit fills the lookup afresh: employees 1, 2 and 5 of B, with none of them
    // preselected.
    choosePayroll(SourceName);
    EXPECT_EQ(form->employeeLookup->count(), 3);
    EXPECT_EQ(form->employeeLookup->currentIndex(), -1);
}

TEST_F(EmployeeImportFormTest, ImportEmployeeMovesHimAndCloses)
{
    choosePayroll(SourceName);
    chooseEmployee(5);
    form->checkNumberButton->click();
    EXPECT_EQ(payrolls.fixture.prompt.texts(), QStringList{"Number is available"});
    // The form filled in 5, the source number, which is free here. Typing 8 instead shows that the
    // import takes the number from the field.
    form->numberEdit->setText(QStringLiteral("8"));
    form->workgroupLookup->setCurrentText(QStringLiteral("Pakhuis"));
    form->jobTitleLookup->setCurrentText(QStringLiteral("Foreman"));
    form->transferDatePicker->setDate(QDate(2024, 3, 1));
    for (QCheckBox *box :
         {form->createPayslipCheck, form->importLeaveCheck, form->importAccountsCheck})
        box->setChecked(true);

    form->importButton->click();

    EXPECT_EQ(payrolls.fixture.prompt.texts().last(), "Done");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    auto employees = payrolls.fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(employees->locate({QStringLiteral("Nommer")}, {8}));
    EXPECT_EQ(employees->field("Werkspan").asString(), "Pakhuis");
    EXPECT_EQ(employees->field("Posbenaming").asString(), "Foreman");
    auto paySheet = payrolls.fixture.openTable(QStringLiteral("BSTAAT"));
    EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {8}));
    // The payslip was ticked, so this is a move: the source keeps the employee's record but marks
    // it inactive.
    auto source = payrolls.openSource(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(source->locate({QStringLiteral("Nommer")}, {5}));
    EXPECT_EQ(source->field("Aktief").asString(), "Onaktief");
}

TEST_F(EmployeeImportFormTest, TheEmployeeFormsEntryOpensIt)
{
    // Without the fixture's own form, the one found below can only be the one the action opened.
    form.reset();
    EmployeeFileTables tables(*payrolls.fixture.data);
    EmployeeForm employeeForm(*payrolls.fixture.session, *payrolls.fixture.data,
                              employeeFormHooks(*payrolls.fixture.session, *payrolls.fixture.data));
    QString opened;
    // Queued before the trigger, because the modal form holds up trigger() until it closes. Its
    // event loop runs this lambda, and the click on Cancel lets the test go on. If no import form
    // is active, the title stays empty and the check below fails.
    QTimer::singleShot(0, [&opened] {
        if (auto *shown = dynamic_cast<EmployeeImportForm *>(QApplication::activeModalWidget())) {
            opened = shown->windowTitle();
            shown->cancelButton->click();
        }
    });

    // Looked up by object name, so renaming the action in the employee form breaks this line.
    employeeForm.findChild<QAction *>(QStringLiteral("importEmployeeFromOtherPayroll"))->trigger();

    EXPECT_EQ(opened, "Import Employee");
    EXPECT_TRUE(payrolls.fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder

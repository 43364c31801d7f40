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

class EmployeeImportFormTest : public ::testing::Test {
protected:
    EmployeeImportFormTest()
    {
        QDir(payrolls.fixture.dataRoot).mkdir(QStringLiteral("notes"));
        addWorkGroup(payrolls.fixture, QStringLiteral("Pakhuis"));
        addJob(payrolls.fixture, QStringLiteral("Foreman"), 45, 50, {}, {});
        form =
            std::make_unique<EmployeeImportForm>(*payrolls.fixture.session, *payrolls.fixture.data);
        form->show();
    }

    void choosePayroll(const QString &name)
    {
        const QList<QListWidgetItem *> found = form->PayrollList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        form->PayrollList->setCurrentItem(found.first());
        form->NextButton->click();
    }

    void chooseEmployee(int number)
    {
        const int row = form->EmployeeLookup->findText(QStringLiteral("Smith J"));
        ASSERT_GE(row, 0);
        form->EmployeeLookup->setCurrentIndex(row);
        emit form->EmployeeLookup->activated(row);
        EXPECT_EQ(form->NumberEdit->text(), QString::number(number));
    }

    TransferPayrolls payrolls;
    std::unique_ptr<EmployeeImportForm> form;
};

TEST_F(EmployeeImportFormTest, OnlyOtherPayrollsMayBeChosen)
{
    QStringList listed;
    for (int row = 0; row < form->PayrollList->count(); ++row)
        listed.append(form->PayrollList->item(row)->text());
    EXPECT_EQ(listed, QStringList({"B", "Toetsplaas"}));

    form->NextButton->click();
    choosePayroll(PayrollFixture::PayrollName);

    EXPECT_EQ(payrolls.fixture.prompt.texts(),
              QStringList({"Select a Payroll first.", "Can't select the same payroll."}));
    EXPECT_EQ(form->PageControl->currentIndex(), 0);
    EXPECT_TRUE(form->NextButton->isVisible());
}

TEST_F(EmployeeImportFormTest, BackClearsEveryChoice)
{
    choosePayroll(SourceName);
    ASSERT_EQ(form->PageControl->currentIndex(), 1);
    EXPECT_FALSE(form->NextButton->isVisible());
    EXPECT_FALSE(form->EmployeeControls->isVisible());
    chooseEmployee(5);
    EXPECT_TRUE(form->EmployeeControls->isVisible());
    EXPECT_EQ(form->NameLabel->text(), "Smith J");
    EXPECT_FALSE(form->ImportLeaveCheck->isVisible());
    form->CreatePayslipCheck->setChecked(true);
    form->ImportLeaveCheck->setChecked(true);
    EXPECT_TRUE(form->ImportLeaveCheck->isVisible());
    form->WorkgroupLookup->setCurrentText(QStringLiteral("Pakhuis"));

    form->BackButton->click();

    EXPECT_EQ(form->PageControl->currentIndex(), 0);
    EXPECT_TRUE(form->NextButton->isVisible());
    EXPECT_FALSE(form->EmployeeControls->isVisibleTo(form.get()));
    EXPECT_FALSE(form->CreatePayslipCheck->isChecked());
    EXPECT_FALSE(form->ImportLeaveCheck->isChecked());
    EXPECT_EQ(form->NameLabel->text(), "");
    EXPECT_EQ(form->NumberEdit->text(), "");
    EXPECT_EQ(form->WorkgroupLookup->currentText(), "");
    EXPECT_EQ(form->EmployeeLookup->count(), 0);
    choosePayroll(SourceName);
    EXPECT_EQ(form->EmployeeLookup->count(), 3);
    EXPECT_EQ(form->EmployeeLookup->currentIndex(), -1);
}

TEST_F(EmployeeImportFormTest, ImportEmployeeMovesHimAndCloses)
{
    choosePayroll(SourceName);
    chooseEmployee(5);
    form->CheckNumberButton->click();
    EXPECT_EQ(payrolls.fixture.prompt.texts(), QStringList{"Number is available"});
    form->NumberEdit->setText(QStringLiteral("8"));
    form->WorkgroupLookup->setCurrentText(QStringLiteral("Pakhuis"));
    form->JobTitleLookup->setCurrentText(QStringLiteral("Foreman"));
    form->TransferDatePicker->setDate(QDate(2024, 3, 1));
    for (QCheckBox *box :
         {form->CreatePayslipCheck, form->ImportLeaveCheck, form->ImportAccountsCheck})
        box->setChecked(true);

    form->ImportButton->click();

    EXPECT_EQ(payrolls.fixture.prompt.texts().last(), "Done");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    auto employees = payrolls.fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(employees->locate({QStringLiteral("Nommer")}, {8}));
    EXPECT_EQ(employees->field("Werkspan").asString(), "Pakhuis");
    EXPECT_EQ(employees->field("Posbenaming").asString(), "Foreman");
    auto paySheet = payrolls.fixture.openTable(QStringLiteral("BSTAAT"));
    EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {8}));
    auto source = payrolls.openSource(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(source->locate({QStringLiteral("Nommer")}, {5}));
    EXPECT_EQ(source->field("Aktief").asString(), "Onaktief");
}

TEST_F(EmployeeImportFormTest, TheEmployeeFormsEntryOpensIt)
{
    form.reset();
    EmployeeFileTables tables(*payrolls.fixture.data);
    EmployeeForm employeeForm(*payrolls.fixture.session, *payrolls.fixture.data,
                              employeeFormHooks(*payrolls.fixture.session, *payrolls.fixture.data));
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (auto *shown = dynamic_cast<EmployeeImportForm *>(QApplication::activeModalWidget())) {
            opened = shown->windowTitle();
            shown->CancelButton->click();
        }
    });

    employeeForm.findChild<QAction *>(QStringLiteral("importEmployeeFromOtherPayroll"))->trigger();

    EXPECT_EQ(opened, "Import Employee");
    EXPECT_TRUE(payrolls.fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder

// The exchange files on the employee form: the "Grou&p" menu's "Export" and
// "Import" submenus with their hints, the format panel over the form, and
// the service grid's entries.
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "employees/employeefile/employee_form_wiring_gui.h"
#include "employees/exchange_support.h"
#include "employees/service_periods.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

class ExchangeFilesFormTest : public ::testing::Test {
protected:
    ExchangeFilesFormTest()
    {
        tables.emplace(*fixture.data);
        form = std::make_unique<EmployeeForm>(*fixture.session, *fixture.data,
                                              employeeFormHooks(*fixture.session, *fixture.data));
        form->show();
    }

    QAction *action(const char *name)
    {
        auto *found = form->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    PayrollFixture fixture;
    std::optional<EmployeeFileTables> tables;
    std::unique_ptr<EmployeeForm> form;
};

QStringList captions(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts.append(entry->text());
    return texts;
}

TEST_F(ExchangeFilesFormTest, TheGroupMenuHoldsTheExportAndImportSubmenus)
{
    const auto *exports = qobject_cast<QMenu *>(action("exportTaxNumbers")->parent());
    const auto *imports = qobject_cast<QMenu *>(action("importIrp5Data")->parent());
    ASSERT_NE(exports, nullptr);
    ASSERT_NE(imports, nullptr);
    EXPECT_EQ(exports->title(), "Export");
    EXPECT_EQ(imports->title(), "Import");
    EXPECT_EQ(captions(exports), QStringList({"Export Tax numbers", "Export IRP5 data"}));
    EXPECT_EQ(captions(imports), QStringList({"Import Taxno from SARS csv", "Import Taxno from csv",
                                              "Import IRP5 data", "Import IRP5 data2"}));
    EXPECT_EQ(action("importIrp5Data")->toolTip(), "Verify Employee no");
    EXPECT_EQ(action("importIrp5Data2")->toolTip(), "Verify Employee no + Name");
    const auto *group = qobject_cast<QMenu *>(exports->parent());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Grou&p");
    EXPECT_EQ(action("importExportFormat")->parent(), group);
}

TEST_F(ExchangeFilesFormTest, TheFormatPanelShowsTheRulesUntilOkay)
{
    action("importExportFormat")->trigger();

    auto *panel = form->findChild<QWidget *>("exchangeFormatPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto *memo = panel->findChild<QPlainTextEdit *>();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    const QString text = memo->toPlainText();
    EXPECT_TRUE(
        text.startsWith("The File must be plain text\nEach text line represents one record"));
    EXPECT_TRUE(
        text.contains("Number,Name,Surname,First Two Names,Initials,MaritalStatus,Gender,"
                      "DOB,IDnr,PassportNr,NatureOfPerson,TaxNumber,BankName,BranchCode,"
                      "AccountNumber,AccountType,AccountHolder,BranchName,AccountRelation"));
    // The service record's import takes the earlier versions' marks off any file.
    EXPECT_TRUE(text.contains("an earlier version of it put before a text that a spreadsheet "
                              "would run as a formula is taken off, in any file."));
    panel->findChild<QPushButton *>("Okay")->click();
    EXPECT_FALSE(panel->isVisible());
    action("importExportFormat")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form->findChildren<QWidget *>("exchangeFormatPanel").size(), 1);
}

TEST_F(ExchangeFilesFormTest, TheServiceGridExportsImportsAndDescribesTheProcedure)
{
    addPeriods(fixture, {{2, QDate(2020, 3, 2), QDate()}});
    const QString path = QDir(fixture.payrollFolder).filePath("ServiceRecord.csv");

    action("export")->trigger();
    ASSERT_TRUE(QFile::exists(path));
    fixture.prompt.queueInput(QStringLiteral("0000"));
    action("import")->trigger();
    action("importProcedure")->trigger();

    EXPECT_EQ(allPeriods(fixture).size(), 1);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Enter Pawsword",
                           "Herstel_Key_Violation_fout_tydens_name_byvoeg : Stap1=Run_Export "
                           "Stap2=Copy_Empty_Ontslag_Files Stap3=Import"}));
}

} // namespace
} // namespace velder

// The pay sheet's file imports with the program's own wiring: the entry runs
// the import over the pay sheet and the screen shows the row it left.
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_form.h"
#include "payslips/exchange/packing_tracker_import.h"
#include "platform/text/cp1252.h"
#include "setup/reference/sars_codes.h"
#include "shell/payrun/pay_sheet_wiring_gui.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs two of the pay sheet's file imports through the hooks that paySheetHooks supplies and reads
// the outcome back from the form's editors. Each test writes an import file into the payroll
// folder, triggers an action by its object name, then checks the employee number, one quantity and
// the last prompt text. The members depend on their order: session and data refer into payroll,
// and sheet is built from both.
class PaySheetImportsWiring : public testing::Test {
protected:
    PaySheetImportsWiring()
    {
        seedSarsCodes(*payroll.fixture.databases, payroll.fixture.programFolder,
                      DatabaseKind::ProgramFolder);
        sheet.show();
    }

    void trigger(const char *entry)
    {
        sheet.findChild<QAction *>(QString::fromLatin1(entry))->trigger();
    }
    QString shownQuantity(int line)
    {
        return sheet.entryField({LineColumn::Quantity, line})->text();
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    PaySheetForm sheet{session, data, paySheetHooks(session, data, payroll.fixture.secrets),
                       "Toetsplaas"};
};

TEST_F(PaySheetImportsWiring, ImportEarningsShowsTheEmployeeItWasOnWithHisNewQuantities)
{
    const QString path = QDir(payroll.fixture.payrollFolder).filePath(QStringLiteral("ure.txt"));
    writeAnsiLines(path, {QStringLiteral("1,8.5,3"), QStringLiteral("2,4")});
    // The answer and the file are queued first because trigger() runs the whole import before it
    // returns.
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    payroll.fixture.prompt.queueFile(path);
    trigger("importEarnings");
    EXPECT_EQ(sheet.nommer->text(), "1");
    EXPECT_EQ(shownQuantity(1), "8.5");
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Successfully transferred\n2 lines applied, 0 lines skipped.");
}

TEST_F(PaySheetImportsWiring, PackingTrackerLeavesThePaySheetOnItsFirstRow)
{
    writeAnsiLines(packingTrackerPath(payroll.fixture.payrollFolder),
                   {QStringLiteral("header"), QStringLiteral("1,5,10,250,4,60,7")});
    // Starts from the last row, so that the "1" checked below comes from the import and not from
    // where the sheet already stood.
    data.paySheet.last();
    sheet.showCurrent();
    trigger("packingTrackerImport");
    EXPECT_EQ(sheet.nommer->text(), "1");
    EXPECT_EQ(shownQuantity(5), "10");
    EXPECT_EQ(payroll.fixture.prompt.texts().last(), "Data imported successfully");
}

} // namespace
} // namespace velder

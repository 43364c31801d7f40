// The year-end dialog offscreen: the open payroll's name, a run that stops
// at a name check and leaves the dialog open, and one past the last warning
// that shows the error list, closes the dialog and asks for the payroll to
// be closed.
#include "payrolls/payroll_folders.h"
#include "payrolls/yearend/year_end_dialog.h"
#include "platform/db/databases.h"
#include "support/payroll_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(YearEndDialogTest, RunPastTheLastWarningListsWhatWasNotCarriedAndCloses)
{
    PayrollFixture fixture;
    fixture.session->payrollName = PayrollFixture::PayrollName;
    YearEndDialog dialog(*fixture.session, *fixture.data);
    EXPECT_EQ(dialog.windowTitle(), "Year End Procedure");
    EXPECT_EQ(dialog.currentNameEdit->text(), PayrollFixture::PayrollName);
    EXPECT_TRUE(dialog.currentNameEdit->isReadOnly());
    dialog.show();

    for (int i = 0; i < 2; ++i)
        fixture.prompt.queueAnswer(Answer::Yes);
    dialog.proceedButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "Vul eers die naam van die firma in vir die volgende "
                                             "jaar. ");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.closePayroll);

    dialog.newNameEdit->setText(QStringLiteral("LONE2028"));
    for (int i = 0; i < 3; ++i)
        fixture.prompt.queueAnswer(Answer::Yes);
    dialog.proceedButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.closePayroll);
    EXPECT_TRUE(payrollFolders(fixture.dataRoot).contains("LONE2028"));
    // the data root of the fixture has no templates: the registered shapes
    // stand in for them, and nothing is missing
    EXPECT_EQ(dialog.filesInUseMemo->toPlainText(), QString());
}

} // namespace
} // namespace velder

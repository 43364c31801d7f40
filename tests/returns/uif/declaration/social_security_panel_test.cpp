// The panel "NAMIBIA" driven offscreen: its buttons unlock in order, the
// processing asks first, the build shows the file and hands it over, and the
// report opens the copy "SSExcelReport.csv".
#include "platform/text/cp1252.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "support/period_rows.h"
#include "support/uif_declaration_payroll.h"
#include "support/uif_dialog_harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

constexpr int MarchChoice = 2; // after the two items for more than one month

// Sets up the payroll and its one period before a test calls open(), so that the dialog finds
// March 2027 among its months.
class SocialSecurityPanelTest : public ::testing::Test, protected UifDialogHarness {
protected:
    SocialSecurityPanelTest()
    {
        fillUifDeclarationPayroll(fixture);
        setEmployeeValues(fixture, 5, {{"WVF", "Ongeregistreer"}});
        Table &periods = fixture.data->periods;
        periods.open();
        // The only period, which makes it the first item after the two for more than one month,
        // index 2.
        appendPeriod(periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 31));
        periods.close();
        fixture.session->english = true;
    }

    // QComboBox emits activated() only when a user picks an item, not on setCurrentIndex(), so the
    // signal is sent by hand after the index is in place.
    void chooseMonth(JournalDialog &shown, int item)
    {
        shown.uifDeclaration->reportMonthCombo->setCurrentIndex(item);
        emit shown.uifDeclaration->reportMonthCombo->activated(item);
    }
};

TEST_F(SocialSecurityPanelTest, ButtonsUnlockInOrderAndTheProcessingAsksFirst)
{
    JournalDialog &shown = open();
    // isHidden() asks for the button's own flag, so the result doesn't depend on whether its page
    // is showing.
    EXPECT_TRUE(shown.writeSocialSecurityFileButton->isHidden());
    for (QPushButton *locked :
         {shown.processSocialSecurityButton, shown.createSocialSecurityFileButton,
          shown.socialSecurityReportButton})
        EXPECT_FALSE(locked->isEnabled()) << locked->text().toStdString();

    chooseMonth(shown, 0); // more than one month
    EXPECT_FALSE(shown.processSocialSecurityButton->isEnabled());
    chooseMonth(shown, MarchChoice);
    ASSERT_TRUE(shown.processSocialSecurityButton->isEnabled());

    // Answering No leaves just the question shown and the next button locked.
    fixture.prompt.queueAnswer(Answer::No);
    shown.processSocialSecurityButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Process Namibia Social Security declaration ?"});
    EXPECT_FALSE(shown.createSocialSecurityFileButton->isEnabled());
    fixture.prompt.queueAnswer(Answer::Yes);
    shown.processSocialSecurityButton->click();
    // The second text is the repeated question; the processing itself adds no message when it
    // succeeds.
    EXPECT_EQ(fixture.prompt.texts().size(), 2);
    EXPECT_TRUE(shown.createSocialSecurityFileButton->isEnabled());
}

TEST_F(SocialSecurityPanelTest, TheBuildShowsTheFileHandsItOverAndOpensItsCopy)
{
    JournalDialog &shown = open();
    chooseMonth(shown, MarchChoice);
    // Unlocked by hand to skip the processing, so the file is built from the amounts the fixture
    // filled in.
    shown.createSocialSecurityFileButton->setEnabled(true);
    fixture.prompt.queueAnswer(Answer::Yes);
    shown.createSocialSecurityFileButton->click();

    const QString path = QDir(fixture.payrollFolder).filePath(QStringLiteral("98765436.001"));
    EXPECT_EQ(fixture.prompt.texts().last(),
              "File validation successful and will be accepted by SS Office. However see ERROR "
              "page for WARNINGS that must be corrected for the next return.");
    EXPECT_EQ(shown.uifFileEdit->text(), path);
    EXPECT_TRUE(readAnsiLines(path).first().startsWith(QStringLiteral("\"SSCR\"|")));
    EXPECT_EQ(shown.textFileMemo->toPlainText(), readAnsiLines(path).join(u'\n'));
    // The file is accepted even with a warning in the log, and the page still shows that warning.
    EXPECT_TRUE(shown.warningsMemo->toPlainText().startsWith(QStringLiteral("SS Nommer Employee")));
    EXPECT_EQ(readAnsiLines(QDir(fixture.programFolder).filePath(QStringLiteral("SendData.inf"))),
              QStringList{"SS" + path});

    // click() does nothing on a disabled button, so a locked one is caught here and not as an
    // empty list of opened files.
    ASSERT_TRUE(shown.socialSecurityReportButton->isEnabled());
    shown.socialSecurityReportButton->click();
    // The opener keeps a list of the paths it is given, which is what can be compared here.
    EXPECT_EQ(
        opener.opened,
        QStringList{QDir(fixture.payrollFolder).filePath(QStringLiteral("SSExcelReport.csv"))});
}

} // namespace
} // namespace velder

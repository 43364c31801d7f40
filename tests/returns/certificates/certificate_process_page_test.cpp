// The "Process and Recon" page driven offscreen: step "5." refuses without a
// reconciliation period, and a run with faults fills the "Warnings" page.
#include "certificate_dialog_fixture.h"
#include "returns/certificates/certificate_process_widget.h"
#include "support/tax_year_periods.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ProcessPageTest : public CertificateDialogFixture {
protected:
    ProcessPageTest()
    {
        auto codes = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        codes->append(); // a UIF line keeps him on the pay sheet for the second pass
        codes->field("Kode").setString(QStringLiteral("4141"));
        codes->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(99); // not in the master: no service
        paySheet->field("Naam").setString(QStringLiteral("Geen Meester"));
        paySheet->post();
        // the payroll posted the twelve months of the certificates' tax year
        appendYearPeriods(*fixture.openTable(QStringLiteral("PERIODES")), FrequencyYears[0], 12,
                          12);
        openDialog();
    }
};

TEST_F(ProcessPageTest, RunRefusesWithoutPeriodAndShowsItsWarnings)
{
    auto *run = dialog->findChild<QPushButton *>(QStringLiteral("processHistoryButton"));
    ASSERT_NE(run, nullptr);
    dialog->reconPeriodBox->setCurrentIndex(-1);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "No reconciliation period has been selected - see combobox on Tax Period Tab");

    dialog->reconPeriodBox->setCurrentIndex(
        dialog->reconPeriodBox->findText(QStringLiteral("202602")));
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);
    QTest::mouseClick(run, Qt::LeftButton);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Sien die foute bladsy en korrigeer eers / See fault page and make corrections "
              "before continue.");
    EXPECT_TRUE(dialog->warningsMemo->toPlainText().contains(
        u"Indiens- en ontslagdatums buite finansiele jaar  /Geen Meester / 99"));
}

} // namespace
} // namespace velder

// The delete-period dialog offscreen: its Afrikaans texts, the periods listed
// with the last one chosen, and "Aanvaar" deleting only the ticked parts.
#include "platform/db/table/table.h"
#include "setup/periods/delete_period_form.h"
#include "support/payroll_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Three periods are stored, the dialog is built on them, and the middle one is deleted with the
// leave part unticked.
TEST(PeriodeVerwyderFormTest, AanvaarDeletesTheChosenPeriodsTickedParts)
{
    PayrollFixture fixture;
    {
        // This handle is closed by the inner scope before the dialog reads the periods. Period 1
        // runs from 1 to 28 March 2026 and period 3 falls in May, the month being 2 plus the
        // number.
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (int number : {1, 2, 3}) {
            periods->append();
            periods->field("Periodenr").setInteger(number);
            periods->field("Begindatum").setDate(QDate(2026, 2 + number, 1));
            periods->field("Einddatum").setDate(QDate(2026, 2 + number, 28));
            periods->post();
        }
    }
    DeletePeriodForm dialog(*fixture.session, *fixture.data);
    EXPECT_EQ(dialog.windowTitle(), "Verwyder 'n periode");
    EXPECT_EQ(dialog.chooseLabel->text(), "Selekteer die periode wat verwyder moet word");
    ASSERT_EQ(dialog.periodeCombo->count(), 3);
    EXPECT_EQ(dialog.periodeCombo->currentIndex(), 2);
    EXPECT_TRUE(dialog.periodeCombo->currentText().startsWith("3 - "));
    for (const QCheckBox *box :
         {dialog.transaksiesBox, dialog.betaalgeskiedenisBox, dialog.verlofBox})
        EXPECT_TRUE(box->isChecked());

    dialog.periodeCombo->setCurrentIndex(1);
    dialog.verlofBox->setChecked(false);
    // The answer must be waiting before the click, as the dialog asks for it while handling the
    // click.
    fixture.prompt.queueAnswer(Answer::Yes);
    dialog.aanvaarButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    QList<qint64> left;
    for (periods->first(); !periods->eof(); periods->next())
        left.append(periods->field("Periodenr").asInteger());
    // Index 1 was period 2, so 1 and 3 remain: the period's row goes even though one part was left
    // unticked.
    EXPECT_EQ(left, QList<qint64>({1, 3}));
}

} // namespace
} // namespace velder

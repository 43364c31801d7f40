// The pay periods form offscreen: a typed date makes the first period, the
// panels hide one another, and the grid unlocks only for the technician.
#include "platform/db/table/table.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/periods/pay_periods_form.h"
#include "support/payroll_fixture.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PayPeriodsFormTest : public ::testing::Test {
protected:
    PayPeriodsFormTest() { form.show(); }

    QString cell(int row, int column) const
    {
        return form.grid->model()->index(row, column).data().toString();
    }

    PayrollFixture fixture;
    PayPeriodsForm form{*fixture.session, *fixture.data};
};

TEST_F(PayPeriodsFormTest, TypingAStartDateMakesTheFirstPeriod)
{
    EXPECT_EQ(form.windowTitle(), "Pay Periods");
    form.editDatesButton->click();
    EXPECT_TRUE(form.datesPanel->isVisible());
    typeAndLeave(form.startDate, QStringLiteral("2026/03/01"));
    ASSERT_EQ(form.grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "2026/03/01");
    EXPECT_EQ(cell(0, 3), "NEE");
    EXPECT_EQ(form.grid->model()->headerData(3, Qt::Horizontal).toString(), "Updated");
}

TEST_F(PayPeriodsFormTest, OnePanelAtATime)
{
    form.helpButton->click();
    form.setPayPeriodButton->click();
    EXPECT_FALSE(form.helpPanel->isVisible());
    EXPECT_TRUE(form.payPeriodPanel->isVisible());
    EXPECT_EQ(form.payPeriodList->currentText(), "Maandeliks");
    form.setCurrentPeriodButton->click();
    EXPECT_FALSE(form.payPeriodPanel->isVisible());
    EXPECT_EQ(form.currentPeriodList->maxVisibleItems(), 12);
}

TEST_F(PayPeriodsFormTest, TheGridUnlocksOnlyForTheTechniciansCode)
{
    typeAndLeave(form.startDate, QStringLiteral("2026/03/01"));
    fixture.prompt.queueInput(QStringLiteral("0000"));
    form.editTableButton->click();
    EXPECT_FALSE(form.model()->editable());
    fixture.prompt.queueInput(QStringLiteral("1357"));
    form.editTableButton->click();
    ASSERT_TRUE(form.model()->editable());
    form.grid->model()->setData(form.grid->model()->index(0, 2), "2026/03/30", Qt::EditRole);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->field("Einddatum").asDate(),
              QDate(2026, 3, 30));
    form.grid->model()->setData(form.grid->model()->index(0, 2), "30 March", Qt::EditRole);
    EXPECT_EQ(fixture.prompt.texts().back(), "'30 March' is not a valid date value");
    EXPECT_EQ(cell(0, 2), "2026/03/30");
}

TEST_F(PayPeriodsFormTest, LeavingDropsAnUnpostedFrequency)
{
    form.setPayPeriodButton->click();
    form.payPeriodList->setCurrentIndex(form.payPeriodList->findText("Weekliks"));
    emit form.payPeriodList->activated(form.payPeriodList->currentIndex());
    form.closeButton->click();
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BetaalPeriode").asString(),
              "Maandeliks");
}

} // namespace
} // namespace velder

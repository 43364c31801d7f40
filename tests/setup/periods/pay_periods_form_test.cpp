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
        return form.Grid->model()->index(row, column).data().toString();
    }

    PayrollFixture fixture;
    PayPeriodsForm form{*fixture.session, *fixture.data};
};

TEST_F(PayPeriodsFormTest, TypingAStartDateMakesTheFirstPeriod)
{
    EXPECT_EQ(form.windowTitle(), "Pay Periods");
    form.EditDatesButton->click();
    EXPECT_TRUE(form.DatesPanel->isVisible());
    typeAndLeave(form.StartDate, QStringLiteral("2026/03/01"));
    ASSERT_EQ(form.Grid->model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "2026/03/01");
    EXPECT_EQ(cell(0, 3), "NEE");
    EXPECT_EQ(form.Grid->model()->headerData(3, Qt::Horizontal).toString(), "Updated");
}

TEST_F(PayPeriodsFormTest, OnePanelAtATime)
{
    form.HelpButton->click();
    form.SetPayPeriodButton->click();
    EXPECT_FALSE(form.HelpPanel->isVisible());
    EXPECT_TRUE(form.PayPeriodPanel->isVisible());
    EXPECT_EQ(form.PayPeriodList->currentText(), "Maandeliks");
    form.SetCurrentPeriodButton->click();
    EXPECT_FALSE(form.PayPeriodPanel->isVisible());
    EXPECT_EQ(form.CurrentPeriodList->maxVisibleItems(), 12);
}

TEST_F(PayPeriodsFormTest, TheGridUnlocksOnlyForTheTechniciansCode)
{
    typeAndLeave(form.StartDate, QStringLiteral("2026/03/01"));
    fixture.prompt.queueInput(QStringLiteral("0000"));
    form.EditTableButton->click();
    EXPECT_FALSE(form.model()->editable());
    fixture.prompt.queueInput(QStringLiteral("1357"));
    form.EditTableButton->click();
    ASSERT_TRUE(form.model()->editable());
    form.Grid->model()->setData(form.Grid->model()->index(0, 2), "2026/03/30", Qt::EditRole);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->field("Einddatum").asDate(),
              QDate(2026, 3, 30));
    form.Grid->model()->setData(form.Grid->model()->index(0, 2), "30 March", Qt::EditRole);
    EXPECT_EQ(fixture.prompt.texts().back(), "'30 March' is not a valid date value");
    EXPECT_EQ(cell(0, 2), "2026/03/30");
}

TEST_F(PayPeriodsFormTest, LeavingDropsAnUnpostedFrequency)
{
    form.SetPayPeriodButton->click();
    form.PayPeriodList->setCurrentIndex(form.PayPeriodList->findText("Weekliks"));
    emit form.PayPeriodList->activated(form.PayPeriodList->currentIndex());
    form.CloseButton->click();
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BetaalPeriode").asString(),
              "Maandeliks");
}

} // namespace
} // namespace velder

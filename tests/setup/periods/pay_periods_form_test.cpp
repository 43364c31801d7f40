// The pay periods form offscreen: a typed date makes the first period, the
// panels hide one another, and the grid unlocks only for the technician.
#include "platform/db/table/table.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/periods/pay_periods_form.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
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

// "Set Current Period" chosen with the keyboard: the company takes the period
// and its dates, and every pay sheet a new stamp, which refuses an edit begun
// for the period before.
TEST_F(PayPeriodsFormTest, SettingTheCurrentPeriodTakesItsDatesAndStampsThePaySheets)
{
    fixture.addStandardPaySheetRows();
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("NEE"));
        appendPeriod(*periods, 2, QDate(2026, 4, 1), QDate(2026, 4, 30), QStringLiteral("NEE"));
    }
    fixture.data->periods.refresh();
    form.setCurrentPeriodButton->click();
    form.currentPeriodList->setFocus();
    QTest::keyClick(form.currentPeriodList, Qt::Key_Down);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{});
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    EXPECT_EQ(company->field("Periode").asInteger(), 2);
    EXPECT_EQ(company->field("BPerDatum").asDate(), QDate(2026, 4, 1));
    EXPECT_EQ(company->field("EPerDatum").asDate(), QDate(2026, 4, 30));
    auto paySheets = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_FALSE(paySheets->isEmpty());
    for (paySheets->first(); !paySheets->eof(); paySheets->next())
        EXPECT_TRUE(paySheets->field("Stempel").asString().startsWith(QStringLiteral("S 2 ")))
            << paySheets->field("Stempel").asString().toStdString();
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

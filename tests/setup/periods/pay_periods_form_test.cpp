// The pay periods form offscreen: a typed date makes the first period, the
// panels hide one another, and the grid unlocks only for the technician.
#include "platform/db/table/table.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/pay_periods_form.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/typing_gui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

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

// January and February 2027 posted, March open: a posted period's days are
// typed anew within its tax year, never into another, through the date boxes
// or the grid; an open period's days are the clerk's to move.
class PostedPeriodDatesTest : public ::testing::Test {
protected:
    PostedPeriodDatesTest()
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 11, QDate(2027, 1, 1), QDate(2027, 1, 31), PostedPeriodMark);
        appendPeriod(*periods, 12, QDate(2027, 2, 1), QDate(2027, 2, 28), PostedPeriodMark);
        appendPeriod(*periods, 13, QDate(2027, 3, 1), QDate(2027, 3, 31), OpenPeriodMark);
        form = std::make_unique<PayPeriodsForm>(*fixture.session, *fixture.data);
        form->show();
    }

    QStringList storedPeriods()
    {
        QStringList rows;
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (periods->first(); !periods->eof(); periods->next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(periods->field("Periodenr").asString(),
                             periods->field("Begindatum").asDate().toString(Qt::ISODate),
                             periods->field("Einddatum").asDate().toString(Qt::ISODate));
        return rows;
    }

    PayrollFixture fixture;
    std::unique_ptr<PayPeriodsForm> form;
};

const QStringList PeriodsAsPosted{"11 2027-01-01 2027-01-31", "12 2027-02-01 2027-02-28",
                                  "13 2027-03-01 2027-03-31"};

const QString FebruaryRefused = QStringLiteral(
    "Period 12, 2027/02/01 to 2027/02/28, is posted in tax year 2027: 2027/03/05 as its last day "
    "would move it into tax year 2028, where no return or certificate of its year would hold "
    "it. Nothing was changed.");

TEST_F(PostedPeriodDatesTest, TheDateBoxesRefuseAPostedPeriodsDaysInAnotherTaxYear)
{
    fixture.data->periods.setRecNo(1);
    form->editDatesButton->click();
    typeAndLeave(form->endDate, QStringLiteral("2027/03/05"));
    EXPECT_TRUE(fixture.prompt.texts().contains(FebruaryRefused))
        << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(storedPeriods(), PeriodsAsPosted);
    EXPECT_EQ(form->grid->model()->index(1, 2).data().toString(), "2027/02/28");

    // within its year, and the open period into the next, as typed
    typeAndLeave(form->endDate, QStringLiteral("2027/02/27"));
    fixture.data->periods.setRecNo(2);
    form->editDatesButton->click();
    typeAndLeave(form->endDate, QStringLiteral("2027/04/05"));
    EXPECT_EQ(storedPeriods(), (QStringList{"11 2027-01-01 2027-01-31", "12 2027-02-01 2027-02-27",
                                            "13 2027-03-01 2027-04-05"}));
}

TEST_F(PostedPeriodDatesTest, TheGridRefusesAPostedPeriodsDaysInAnotherTaxYear)
{
    fixture.prompt.queueInput(QStringLiteral("1357"));
    form->editTableButton->click();
    ASSERT_TRUE(form->model()->editable());
    QAbstractItemModel *grid = form->grid->model();
    grid->setData(grid->index(1, 2), "2027/03/05", Qt::EditRole);
    EXPECT_TRUE(fixture.prompt.texts().contains(FebruaryRefused))
        << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(storedPeriods(), PeriodsAsPosted);
    EXPECT_EQ(grid->index(1, 2).data().toString(), "2027/02/28");

    // an emptied last day would leave January in no tax year
    grid->setData(grid->index(0, 2), QString(), Qt::EditRole);
    EXPECT_EQ(storedPeriods(), PeriodsAsPosted);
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

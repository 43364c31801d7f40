// The summary and breakdown forms offscreen: what each dialogKind shows, the
// steps through the employees, the printed reports and the counts' boxes.
#include "payslips/cash_breakdown_form.h"
#include "payslips/summary_form.h"

#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "summary_payroll.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SummaryFormTest : public testing::Test {
protected:
    std::unique_ptr<SummaryForm> showForm(int dialogKind, int reportKind = 0)
    {
        session().dialogKind = dialogKind;
        session().reportKind = reportKind;
        auto form = std::make_unique<SummaryForm>(
            session(), *payroll.fixture.data,
            [this](const Report &report) { printed.append(report.definition.title); });
        form->show();
        return form;
    }

    Session &session() { return *payroll.fixture.session; }

    SummaryPayroll payroll;
    QStringList printed;
};

TEST_F(SummaryFormTest, ShownForThePayRunItRunsTheSummary)
{
    payroll.add({1, "Bankoorplasing", "1100.00", {{1, "90.00"}, {2, "10.00"}}});
    auto form = showForm(2, 1);

    EXPECT_EQ(form->windowTitle(), u"Summary of period");
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(form->debitTotalEdit->text(), u"      100.00");
    EXPECT_EQ(form->creditTotalEdit->text(), u"     1100.00");
    EXPECT_EQ(form->accountsGrid->model()->index(0, 3).data().toString(), u"1100.00");
    EXPECT_EQ(form->accountsGrid->model()->headerData(1, Qt::Horizontal).toString(),
              u"Description");
    EXPECT_TRUE(form->printMainSummaryButton->isVisible());
    EXPECT_FALSE(form->printEmployeeSummaryButton->isVisible());
    form->printMainSummaryButton->click();
    EXPECT_EQ(printed, QStringList{QStringLiteral("MAIN SALARY AND WAGE SUMMARY")});
    EXPECT_EQ(session().dialogKind, 0);
}

TEST_F(SummaryFormTest, PlainItHidesTheEmployeeSteps)
{
    auto form = showForm(0);
    EXPECT_FALSE(form->nextButton->isVisible());
    EXPECT_FALSE(form->previousButton->isVisible());
    EXPECT_FALSE(form->printMainSummaryButton->isVisible());
    EXPECT_TRUE(form->debitTotalEdit->text().isEmpty());
}

TEST_F(SummaryFormTest, PerEmployeeItStepsUntilPastTheRange)
{
    payroll.setCompany("BKlok", 2);
    payroll.setCompany("EKlok", 2);
    session().english = true;
    auto form = showForm(1, 2);

    EXPECT_EQ(form->windowTitle(), u"EMPLOYEE SUMMARY");
    EXPECT_TRUE(form->periodRangeLabel->text().startsWith(u"From "));
    EXPECT_EQ(form->employeeNumberLabel->text(), u"2");
    EXPECT_EQ(form->employeeNameLabel->text(), u"Botha P");
    EXPECT_FALSE(form->runSummaryButton->isVisible());
    EXPECT_FALSE(form->accountsNavigator->isVisible());
    EXPECT_TRUE(form->nextButton->isVisible());
    form->printEmployeeSummaryButton->click();
    EXPECT_EQ(printed, QStringList{QStringLiteral("EMPLOYEE SALARY/WAGE SUMMARY")});

    form->nextButton->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST(CashBreakdownForm, ShowsTheCountsRightAlignedInFive)
{
    SummaryPayroll payroll;
    payroll.setCompany("Kleingeld_grootste", QStringLiteral("R10"));
    payroll.setCompany("BWspan", QStringLiteral("A"));
    payroll.setCompany("EWspan", QStringLiteral("Z"));
    payroll.add({1, "Kontantuitbetaling", "350.00"});
    CashBreakdownForm form(*payroll.fixture.session, *payroll.fixture.data);

    EXPECT_EQ(form.windowTitle(), u"Kleingeld");
    EXPECT_EQ(form.countEdits[4]->text(), u"   35");
    EXPECT_EQ(form.countEdits[0]->text(), u"    0");
    EXPECT_EQ(form.envelopeChangeGrid->model()->rowCount(), 1);
    EXPECT_EQ(form.envelopeChangeGrid->model()->index(0, 0).data().toString(), u"350.00");
}

} // namespace
} // namespace velder

// The summary and breakdown forms offscreen: what each DialogKind shows, the
// steps through the employees, the printed reports and the counts' boxes.
#include "payslips/cash_breakdown_form.h"
#include "payslips/summary_form.h"

#include "data/data_module.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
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
        session().DialogKind = dialogKind;
        session().ReportKind = reportKind;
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
    EXPECT_EQ(form->Edit1->text(), u"      100.00");
    EXPECT_EQ(form->Edit2->text(), u"     1100.00");
    EXPECT_EQ(form->DBGrid1->model()->index(0, 3).data().toString(), u"1100.00");
    EXPECT_EQ(form->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), u"Description");
    EXPECT_TRUE(form->SpeedButton2->isVisible());
    EXPECT_FALSE(form->SpeedButton3->isVisible());
    form->SpeedButton2->click();
    EXPECT_EQ(printed, QStringList{QStringLiteral("MAIN SALARY AND WAGE SUMMARY")});
    EXPECT_EQ(session().DialogKind, 0);
}

TEST_F(SummaryFormTest, PlainItHidesTheEmployeeSteps)
{
    auto form = showForm(0);
    EXPECT_FALSE(form->Button1->isVisible());
    EXPECT_FALSE(form->Button2->isVisible());
    EXPECT_FALSE(form->SpeedButton2->isVisible());
    EXPECT_TRUE(form->Edit1->text().isEmpty());
}

TEST_F(SummaryFormTest, PerEmployeeItStepsUntilPastTheRange)
{
    payroll.setCompany("BKlok", 2);
    payroll.setCompany("EKlok", 2);
    session().Eng = true;
    auto form = showForm(1, 2);

    EXPECT_EQ(form->windowTitle(), u"EMPLOYEE SUMMARY");
    EXPECT_TRUE(form->Label2->text().startsWith(u"From "));
    EXPECT_EQ(form->Label4->text(), u"2");
    EXPECT_EQ(form->Label3->text(), u"Botha P");
    EXPECT_FALSE(form->SpeedButton1->isVisible());
    EXPECT_FALSE(form->DBNavigator1->isVisible());
    EXPECT_TRUE(form->Button1->isVisible());
    form->SpeedButton3->click();
    EXPECT_EQ(printed, QStringList{QStringLiteral("EMPLOYEE SALARY/WAGE SUMMARY")});

    form->Button1->click();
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
    EXPECT_EQ(form.Edits[4]->text(), u"   35");
    EXPECT_EQ(form.Edits[0]->text(), u"    0");
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(form.DBGrid1->model()->index(0, 0).data().toString(), u"350.00");
}

} // namespace
} // namespace velder

// The report options and the contributions form offscreen: the boxes each
// report uses, the searches, and the reports handed to the preview.
#include "payslips/reports/account_summary_form.h"
#include "payslips/reports/contributions_form.h"
#include "payslips/reports/report_options_form.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The forms get a callback that appends to `printed` in place of the preview, so a click on a
// print button can be checked by the reports it delivered, in order.
class PeriodReportFormsTest : public testing::Test {
protected:
    // The report kind is put in the session before the form is built, since it decides which boxes
    // are enabled. The callback captures the fixture, so the form must not outlive it.
    std::unique_ptr<ReportOptionsForm> showOptions(int reportKind)
    {
        payroll.fixture.session->reportKind = reportKind;
        auto form = std::make_unique<ReportOptionsForm>(
            *payroll.fixture.session, *payroll.fixture.data,
            [this](const Report &report) { printed.append(report); });
        form->show();
        return form;
    }

    // Opens the table afresh on each call, so the answer is what was stored and not what the form
    // shows.
    qint64 company(const char *field)
    {
        auto firm = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        firm->first();
        return firm->field(QString::fromLatin1(field)).asInteger();
    }

    SummaryPayroll payroll;
    QList<Report> printed;
};

TEST_F(PeriodReportFormsTest, OptionsEnableTheBoxesOfTheReportAndSearchByWholeNumbers)
{
    // A known start value: when "12a" is refused, BKlok must still be 1.
    payroll.setCompany("BKlok", 1);
    auto form = showOptions(4);
    EXPECT_EQ(form->windowTitle(), u"Report options");
    EXPECT_TRUE(form->firstPeriodList->isEnabled());
    EXPECT_TRUE(form->firstEmployeeSearchEdit->isEnabled());
    EXPECT_TRUE(form->firstAccountList->isEnabled());
    EXPECT_FALSE(form->lastAccountList->isEnabled());

    // setText alone triggers the search; no Enter or button is needed. "12a" is not read as 12.
    form->firstEmployeeSearchEdit->setText(QStringLiteral("12a"));
    EXPECT_EQ(company("BKlok"), 1);
    form->firstEmployeeSearchEdit->setText(QStringLiteral("12"));
    EXPECT_EQ(company("BKlok"), 12);

    auto mainSummary = showOptions(1);
    EXPECT_FALSE(mainSummary->firstEmployeeSearchEdit->isEnabled());
    EXPECT_FALSE(mainSummary->firstAccountList->isEnabled());
}

TEST_F(PeriodReportFormsTest, GenerateHandsTheChosenReportToThePreview)
{
    payroll.setCompany("BKlok", 1);
    payroll.setCompany("EKlok", 9999);
    auto summary = showOptions(1);
    summary->generateReportButton->click();
    auto perAccount = showOptions(4);
    // Ticking the box leaves 11 in BRek, as useOtherAccounts does. The report is still for account
    // 22, because the entry chosen in the list decides it.
    perAccount->useOtherAccountsCheck->setChecked(true);
    perAccount->otherAccountsList->setCurrentIndex(1);
    perAccount->generateReportButton->click();
    EXPECT_EQ(company("BRek"), 11);
    // Fatal, so that the indexing below does not run on a shorter list.
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].definition.title, u"MAIN SALARY AND WAGE SUMMARY");
    EXPECT_EQ(printed[1].definition.title, u"SUMMARY PER ACCOUNT");
    EXPECT_EQ(printed[1].definition.subtitle, u"22 -  Employer Med Contribution");
}

TEST_F(PeriodReportFormsTest, AccountSummaryShowsItsHeadingAndTheTotalOfEveryEmployee)
{
    const AccountSummaryChoice choice{22, QStringLiteral("22 -  Employer Med Contribution")};
    AccountSummary summary;
    summary.lines = {{1, QStringLiteral("Adams J"), {}, {}, rands("70.00")}};
    // Differs from the sum of the lines on purpose, as when another employee's -3.00 is in the
    // total but not listed. The form shows this 67.00, while the printed report adds up its lines
    // to 70.00.
    summary.total = rands("67.00");
    AccountSummaryForm form(*payroll.fixture.data, choice, summary,
                            [this](const Report &report) { printed.append(report); });
    EXPECT_EQ(form.headingLabel->text(), choice.heading);
    // Padded on the left to 13 characters.
    EXPECT_EQ(form.totalEdit->text(), u"        67.00");
    form.printButton->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].totals->last(), u"70.00");
}

TEST_F(PeriodReportFormsTest, ContributionsPrintThePairUnderTheCursor)
{
    payroll.setCompany("BWspan", QStringLiteral("A"));
    payroll.setCompany("EWspan", QStringLiteral("Z"));
    payroll.setCompany("BKlok", 1);
    payroll.setCompany("EKlok", 9999);
    // Amounts 4 and 5 belong to accounts 14 and 15. Medical, with employer 15 and employee 14,
    // therefore prints 24 and 12; Pension, with 14 on both sides, prints 12 twice.
    payroll.add({1, "Kontant", "0", {{4, "12.00"}, {5, "24.00"}}});
    {
        // The inner block ends this table's use before the form is built, with both pairs already
        // posted.
        auto pairs = payroll.fixture.openTable(QStringLiteral("bydraes"));
        for (const auto &[name, employer, employee] :
             QList<std::tuple<const char *, int, int>>{{"Medical", 15, 14}, {"Pension", 14, 14}}) {
            pairs->append();
            pairs->field("Beskrywing").setString(QString::fromLatin1(name));
            pairs->field("Werkgewer Rekening").setInteger(employer);
            pairs->field("Werknemer Rekening").setInteger(employee);
            pairs->post();
        }
    }
    ContributionsForm form(*payroll.fixture.session, *payroll.fixture.data,
                           [this](const Report &report) { printed.append(report); });
    form.show();
    EXPECT_EQ(form.windowTitle(), u"Contributions");
    EXPECT_EQ(form.printReportButton->text(), u"Print Contribution Report");
    form.printReportButton->click();
    // The form prints from the data module's own contributions table, so moving that cursor is
    // enough to change what the second click prints.
    payroll.fixture.data->contributions.next();
    form.printReportButton->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].definition.title, u"EMPLOYER AND EMPLOYEE CONTRIBUTIONS");
    EXPECT_EQ(printed[0].rows[0].mid(2), (QStringList{"R 24", "R 12"}));
    EXPECT_EQ(printed[1].rows[0].mid(2), (QStringList{"R 12", "R 12"}));
}

} // namespace
} // namespace velder

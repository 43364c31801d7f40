// The report options and the contributions form through their entries, as a
// person meets them: each is modal, its report opens in the program's preview
// over it, and closing the preview gives the form back for its own button.
#include "payslips/reports/contributions_form.h"
#include "payslips/reports/report_options_form.h"

#include "data/data_module.h"
#include "payslips/summary_payroll.h"
#include "shell/modal_steps.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ReportFormsModalTest : public testing::Test {
protected:
    ReportFormsModalTest()
    {
        payroll.setCompany("BKlok", 1);
        payroll.setCompany("EKlok", 9999);
        payroll.add({1, "Kontant", "0", {{4, "12.00"}, {5, "24.00"}}});
    }

    // Opens the form through `entry`; inside it `prepare` runs, then
    // `reportButton` is pressed and the preview it opens is closed; then
    // `closeButton` closes the form.  The titles of the form and of the preview.
    std::pair<QString, QString> openReport(const std::function<void()> &entry,
                                           const std::function<void(QWidget *)> &prepare,
                                           const char *reportButton, const char *closeButton)
    {
        QString preview;
        const QString form = openAndClose(
            entry,
            {prepare,
             [&](QWidget *window) {
                 QPushButton *button = buttonCaptioned(window, QString::fromLatin1(reportButton));
                 if (button)
                     preview = openAndClose([button] { clickThroughWindow(button); });
                 EXPECT_EQ(QApplication::activeModalWidget(), window);
             }},
            [closeButton](QWidget *window) {
                if (QPushButton *button = buttonCaptioned(window, QString::fromLatin1(closeButton)))
                    clickThroughWindow(button);
            });
        return {form, preview};
    }

    SummaryPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
};

TEST_F(ReportFormsModalTest, SummaryPerAccountPrintsThroughTheReportOptions)
{
    session.reportKind = 4;
    const auto [form, preview] = openReport([this] { runReportOptions(session, data, nullptr); },
                                            [](QWidget *window) {
                                                auto *options =
                                                    dynamic_cast<ReportOptionsForm *>(window);
                                                ASSERT_NE(options, nullptr);
                                                options->useOtherAccountsCheck->setChecked(true);
                                                options->otherAccountsList->setCurrentIndex(1);
                                            },
                                            "Generate report", "Close");
    EXPECT_EQ(form, u"Report options");
    EXPECT_EQ(preview, u"SUMMARY PER ACCOUNT");
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty())
        << payroll.fixture.prompt.texts().join(u'\n').toStdString();
}

TEST_F(ReportFormsModalTest, ContributionsPrintThePairUnderTheCursor)
{
    {
        auto pairs = payroll.fixture.openTable(QStringLiteral("bydraes"));
        pairs->append();
        pairs->field("Beskrywing").setString(QStringLiteral("Medical"));
        pairs->field("Werkgewer Rekening").setInteger(15);
        pairs->field("Werknemer Rekening").setInteger(14);
        pairs->post();
    }
    const auto [form, preview] = openReport([this] { runContributions(session, data, nullptr); },
                                            [](QWidget *) {}, "Print Contribution Report", "Done");
    EXPECT_EQ(form, u"Contributions");
    EXPECT_EQ(preview, u"EMPLOYER AND EMPLOYEE CONTRIBUTIONS");
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty())
        << payroll.fixture.prompt.texts().join(u'\n').toStdString();
}

} // namespace
} // namespace velder

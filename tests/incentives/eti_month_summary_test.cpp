// The month summary over all employees and its check, through the ETI form's
// buttons.
#include "eti_fixture.h"
#include "incentives/eti_month_summary.h"
#include "incentives/etiform/eti_form.h"
#include "setup/reference/eti_month_template.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// 53 weekly periods, the last ending on 4 March 2026 and not posted: the next
// tax year's first week, which belongs to no month.
class EtiSummaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        eti.addRow(QStringLiteral("ETIMaand"),
                   {{"Nommer", "13"}, {"Maand", "Extra"}, {"ETI_m", "7"}});
        Table &periods = eti.data.periods;
        periods.open();
        periods.emptyTable();
        for (int number = 1; number <= 53; ++number) {
            const QDate end = QDate(2025, 3, 5).addDays(7 * (number - 1));
            appendPeriod(periods, number, end.addDays(-6), end,
                         number < 53 ? QStringLiteral("JA") : QString());
        }
        periods.close();
        const std::pair<const char *, std::pair<const char *, const char *>> february[] = {
            {"1", {"1000", "1200"}}, {"5", {"500", "0"}}, {"9", {"99", "99"}}};
        for (const auto &[employee, amounts] : february)
            eti.addRow(QStringLiteral("ETIReport"), {{"No", employee},
                                                     {"Month", "2"},
                                                     {"ETI", amounts.first},
                                                     {"ETI_m", amounts.second}});
        eti.open();
    }

    QStringList summary()
    {
        return eti.lines(QStringLiteral(
            "SELECT Nommer || ':' || ifnull(BPer, '') || '-' || ifnull(EPer, '') || ':' || "
            "ifnull(ETI_per, '') || ':' || ifnull(ETI_m, '') AS v FROM {db}.ETIMaand ORDER BY "
            "Nommer"));
    }

    EtiFixture eti;
    RecordingDocumentOpener opener;
};

TEST_F(EtiSummaryTest, MonthTotalsAndRangesGoIntoTheTwelveMonths)
{
    EtiForm form(*eti.fixture.session, eti.data, opener);
    form.show();
    const QStringList before = summary();
    eti.fixture.prompt.queueAnswer(Answer::No);
    form.summarizeButton->click();
    EXPECT_EQ(summary(), before);
    EXPECT_EQ(form.periodBasedTotalEdit->text(), QString());

    eti.fixture.prompt.queueAnswer(Answer::Yes);
    form.summarizeButton->click();

    const QStringList months = summary();
    EXPECT_EQ(months[1], QStringLiteral("2:49-52:15000000:12000000"));
    EXPECT_EQ(months[2], QStringLiteral("3:1-4:0:0"));
    EXPECT_EQ(months[12], before[12]);
    EXPECT_EQ(form.periodBasedTotalEdit->text(), QStringLiteral("     1500.00"));
    EXPECT_EQ(form.monthlyBasedTotalEdit->text(), QStringLiteral("     1200.00"));
    EXPECT_EQ(form.differenceEdit->text(), QStringLiteral("      300.00"));
    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{"Summarize all employees?", "Summarize all employees?", "Done"}));

    form.calc2Button->click();
    EXPECT_EQ(form.checkPostedEdit->text(), QStringLiteral("     1500.00"));
    EXPECT_EQ(form.checkComputedEdit->text(), QStringLiteral("     1200.00"));
}

} // namespace

// The next tax year's first period current in the old year's payroll, every
// period of the year posted: the wizard's run and the update refuse it,
// naming it and both tax years, and write nothing, so its pay, tax and ETI
// land in the next year's payroll that the year end makes (the year's own
// last period is processed as ever: shell/tax_year_end_to_end_test.cpp).
#include "payrun/posting_support.h"
#include "payrun/wizard_support.h"
#include "support/tax_year_periods.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class NextTaxYearPeriodTest : public testing::TestWithParam<FrequencyYear>, public WizardPayroll {
protected:
    // The periods to `current` on the payroll's frequency, those before it
    // posted and it current, on the day after it ends.
    void build(int current)
    {
        const FrequencyYear &year = GetParam();
        PayrollFixture &fixture = payroll.fixture;
        fixture.session->payrollName = PayrollFixture::PayrollName;
        appendYearPeriods(*fixture.openTable(QStringLiteral("PERIODES")), year, current,
                          current - 1);
        const YearPeriod period = yearPeriod(year, current);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(year.frequency));
        company->field("Belastingjaar").setInteger(2027);
        company->field("Periode").setInteger(current);
        company->field("BPerDatum").setDate(period.begin);
        company->field("EPerDatum").setDate(period.end);
        company->post();
        payroll.setNow(QDateTime(period.end.addDays(1), QTime(9, 0)));
    }

    // The wizard's Next to the processing page, or as far as it lets the
    // clerk; true when a processing was recorded.
    bool process()
    {
        open();
        chooseRanges(1, 6, "A", "Z");
        for (int step = 0; step < 5 && page() != P::Verwerk; ++step)
            wizard->nextButton->click();
        closeAndFree();
        return readProcessingRecord(payroll.fixture.payrollFolder).has_value();
    }

    // The update as the pay sheet's button runs it, given the month's figures.
    bool update()
    {
        const EmpMonthHandOver handOver{{rands("58.00"), rands("40.00"), rands("900.00")},
                                        QStringLiteral("2027"),
                                        QStringLiteral("Mar"),
                                        QDate(2027, 3, 31)};
        return updatePeriod(data, {[&] { return std::optional(handOver); },
                                   [](const PeriodWarning &) { return true; }});
    }
};

TEST_P(NextTaxYearPeriodTest, IsRefusedInTheOldYearsPayroll)
{
    const FrequencyYear &year = GetParam();
    build(year.lastOfYear + 1);
    const QString refused = QStringLiteral(
        "Period %1, %2, ends in tax year 2028, but this payroll holds tax year 2027, its first "
        "period's. Run the Year End first and %3 the period in the new tax year's payroll it "
        "makes. Nothing was %4.");
    const QString next = QString::fromLatin1(year.nextDays);

    EXPECT_FALSE(process());
    EXPECT_EQ(prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(prompt.shown().back().text,
              refused.arg(year.lastOfYear + 1).arg(next, "process", "processed"));

    recordPaySheetsProcessed(payroll.fixture);
    const QStringList before = everyTableRow(payroll.fixture);
    EXPECT_FALSE(update());
    EXPECT_EQ(prompt.texts().last(),
              refused.arg(year.lastOfYear + 1).arg(next, "update", "posted"));
    EXPECT_EQ(everyTableRow(payroll.fixture), before);
}

INSTANTIATE_TEST_SUITE_P(Payrolls, NextTaxYearPeriodTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder

// The year end of tax year 2027 on monthly, fortnightly and weekly payrolls:
// refused while the year's last period is current, naming it, with nothing
// made; once it is posted, the next tax year's payroll starts with the
// period after it, the next year's first, and holds tax year 2028, for ETI as
// for the pay run, in its company record and its certificates' tax period.
#include "incentives/eti_month_ranges.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/yearend/year_end.h"
#include "setup/periods/payroll_tax_year.h"
#include "support/payroll_fixture.h"
#include "support/tax_year_periods.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString NewPayrollName = QStringLiteral("LONE2028");

class YearEndClosingPeriodTest : public testing::TestWithParam<FrequencyYear> {
protected:
    // The year's periods to `current`, those before it posted and it current.
    void build(int current)
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        appendYearPeriods(*fixture.openTable(QStringLiteral("PERIODES")), GetParam(), current,
                          current - 1);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(GetParam().frequency));
        company->field("Periode").setInteger(current);
        company->post();
    }

    // The year end with `yeses` questions answered Yes: the new payroll's
    // first period, or nothing where it stopped.
    std::optional<FirstPeriod> runYearEnd(int yeses)
    {
        for (int i = 0; i < yeses; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        const auto period = confirmYearEnd(*fixture.session, *fixture.data, NewPayrollName);
        if (period)
            performYearEnd(*fixture.session, *fixture.data, NewPayrollName, *period);
        return period;
    }

    QString newFolder() const { return QDir(fixture.dataRoot).filePath(NewPayrollName); }

    PayrollFixture fixture;
};

TEST_P(YearEndClosingPeriodTest, IsRefusedWhileTheYearsLastPeriodIsCurrent)
{
    build(GetParam().lastOfYear);

    EXPECT_FALSE(runYearEnd(1));

    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{"Proceed with year end?",
                           QStringLiteral("The current period, %1, ends in tax year 2027, and "
                                          "this payroll holds tax year 2027: the next tax year's "
                                          "payroll cannot start with it. Update the period "
                                          "first, until the next tax year's first period is "
                                          "current, and run the Year End again.")
                               .arg(QLatin1String(GetParam().lastDays))}));
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(payrollFolders(fixture.dataRoot), QStringList{PayrollFixture::PayrollName});
}

TEST_P(YearEndClosingPeriodTest, TheNextYearsPayrollStartsWithThePeriodAfterTheYear)
{
    const FrequencyYear &year = GetParam();
    build(year.lastOfYear + 1);
    const YearPeriod next = yearPeriod(year, year.lastOfYear + 1);

    const auto period = runYearEnd(3);

    ASSERT_TRUE(period);
    EXPECT_TRUE(fixture.prompt.texts().contains("Year End Done - In the future you must work on " +
                                                NewPayrollName))
        << fixture.prompt.texts().join(u'\n').toStdString();
    Table periods(*fixture.databases, QStringLiteral("PERIODES"));
    periods.setDatabaseFolder(newFolder());
    periods.open();
    const QList<EtiPeriod> rows = readEtiPeriods(periods);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().begin, next.begin);
    EXPECT_EQ(rows.first().end, next.end);
    EXPECT_EQ(payrollTaxYear(*fixture.databases, newFolder()), 2028);
    EXPECT_EQ(etiTaxYear(rows, 2027, QDate(2027, 3, 1)), 2028);
    // The company and the certificates work in it without being set.
    const auto company = openTableIn(*fixture.databases, newFolder(), QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("Belastingjaar").asInteger(), 2028);
    const auto creator = openTableIn(*fixture.databases, newFolder(), QStringLiteral("Skepper"));
    EXPECT_EQ(creator->field("FindatumEerste").asDate(), QDate(2027, 3, 1));
    EXPECT_EQ(creator->field("FindatumLaaste").asDate(), QDate(2028, 2, 29));
    const auto oldCompany = fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(oldCompany->field("Belastingjaar").asInteger(), 2027);
}

INSTANTIATE_TEST_SUITE_P(Payrolls, YearEndClosingPeriodTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder

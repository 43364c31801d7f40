// The annual report of the EMP201 history as a table of cases: the month sums
// of every payroll, the ETI carry chain from the March carry-over, and the
// two summaries.
#include "platform/error.h"
#include "returns/declaration_fixture.h"
#include "returns/emp201/annual_report.h"

#include <gtest/gtest.h>
#include <vector>

namespace velder {
namespace {

// A column of the report by the name the screen gives it.
Money column(const AnnualReportRow &row, const QString &name)
{
    const int code = statutoryCodes().indexOf(name.section(u'_', 0, 0));
    if (code >= 0) {
        const CodeSums &sums = row.codes[std::size_t(code)];
        if (name.endsWith(u"_Declared"))
            return sums.declared;
        return name.endsWith(u"_Difference") ? sums.difference() : sums.amount;
    }
    for (const CarryColumn &carried : CarryColumns)
        if (name == QLatin1String(carried.name))
            return (*row.carry).*carried.figure;
    ADD_FAILURE() << "no column " << name.toStdString();
    return {};
}

struct ShownAmount {
    const char *month;
    const char *column;
    const char *amount;
};

struct ReportCase {
    const char *name;
    std::vector<DeclarationRow> rows;
    const char *carryOver;
    std::vector<ShownAmount> shown;
};

const ReportCase ReportCases[] = {
    {"UifOfTwoPayrollsAddsUpUndeclaredAsNothing",
     {{"Toetsplaas", "2024", "Mar", "UIF", "100.00", "100.00"},
      {"Tweede", "2024", "Mar", "UIF", "150.00"}},
     "0",
     {{"Mar", "UIF", "250.00"},
      {"Mar", "UIF_Declared", "100.00"},
      {"Mar", "UIF_Difference", "150.00"},
      {"Apr", "UIF", "0"}}},
    {"EtiSurplusIsCarriedIntoApril",
     {{"Toetsplaas", "2024", "Mar", "PAYE", "1000.00", "1000.00"},
      {"Toetsplaas", "2024", "Mar", "ETI", "1500.00", "1500.00"},
      {"Toetsplaas", "2024", "Mar", "UIF", "80.00", "80.00"},
      {"Tweede", "2024", "Mar", "SDL", "40.00", "40.00"},
      {"Toetsplaas", "2024", "Apr", "PAYE", "1000.00", "1000.00"},
      {"Toetsplaas", "2024", "Apr", "ETI", "200.00", "200.00"},
      {"Toetsplaas", "2024", "Apr", "UIF", "80.00", "80.00"},
      {"Toetsplaas", "2024", "Apr", "SDL", "40.00", "40.00"}},
     "0",
     {{"Mar", "CarryOver", "0"},
      {"Mar", "Balance", "500.00"},
      {"Mar", "CarryForward", "500.00"},
      {"Mar", "TaxPayable", "0"},
      {"Mar", "TotalPayable", "120.00"},
      {"Apr", "CarryOver", "500.00"},
      {"Apr", "Balance", "-300.00"},
      {"Apr", "TaxPayable", "300.00"},
      {"Apr", "CarryForward", "0"},
      {"Apr", "TotalPayable", "420.00"},
      {"May", "CarryOver", "0"}}},
    {"EmptyCarryOverStartsAtNothing",
     {{"Toetsplaas", "2024", "Mar", "PAYE", "100.00", "100.00"}},
     "",
     {{"Mar", "CarryOver", "0"}, {"Mar", "Balance", "-100.00"}, {"Mar", "TaxPayable", "100.00"}}},
    {"ZeroWithDecimalsIsReadAsAnAmount",
     {{"Toetsplaas", "2024", "Mar", "PAYE", "100.00", "100.00"}},
     "0.00",
     {{"Mar", "CarryOver", "0"}, {"Mar", "Balance", "-100.00"}}},
    {"TypedCarryOverReducesMarchTax",
     {{"Toetsplaas", "2024", "Mar", "PAYE", "100.00", "100.00"}},
     "1 000,50",
     {{"Mar", "CarryOver", "1000.50"},
      {"Mar", "Balance", "900.50"},
      {"Mar", "TaxPayable", "0"},
      {"Apr", "CarryOver", "900.50"}}},
    {"BalanceOfExactlyNothingPaysAndCarriesNothing",
     {{"Toetsplaas", "2024", "Mar", "PAYE", "300.00", "300.00"},
      {"Toetsplaas", "2024", "Mar", "ETI", "200.00", "200.00"}},
     "100",
     {{"Mar", "Balance", "0"},
      {"Mar", "TaxPayable", "0"},
      {"Mar", "CarryForward", "0"},
      {"Apr", "CarryOver", "0"}}},
    {"FebruarySurplusGoesNowhere",
     {{"Toetsplaas", "2024", "Feb", "ETI", "500.00", "500.00"}},
     "0",
     {{"Mar", "CarryOver", "0"},
      {"Feb", "Balance", "500.00"},
      {"Feb", "CarryForward", "500.00"},
      {"Feb", "TotalPayable", "0"}}},
    {"RowsOfAnotherYearOrMonthTextCountNowhere",
     {{"Toetsplaas", "2023", "Mar", "UIF", "999.00", "999.00"},
      {"Toetsplaas", "2024", "MAR", "UIF", "999.00", "999.00"},
      {"Toetsplaas", "2024", "Mrt", "UIF", "999.00", "999.00"},
      {"Toetsplaas", "2024", "Mar", "uif", "999.00", "999.00"},
      {"Toetsplaas", "2024", "Mar", "UIF", "1.00"}},
     "0",
     {{"Mar", "UIF", "1.00"}, {"Mar", "UIF_Declared", "0"}, {"Mar", "TotalPayable", "0"}}},
};

void PrintTo(const ReportCase &reportCase, std::ostream *out)
{
    *out << reportCase.name;
}

class AnnualReportTest : public ::testing::TestWithParam<ReportCase> {
protected:
    void declare(const std::vector<DeclarationRow> &rows)
    {
        auto table = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
        for (const DeclarationRow &row : rows)
            DeclarationFixture::appendDeclaration(*table, row);
    }

    QList<AnnualReportRow> sums(const QString &year = QStringLiteral("2024"))
    {
        return annualReportSums(*fixture.databases, fixture.programFolder, year);
    }

    PayrollFixture fixture;
};

TEST_P(AnnualReportTest, ShowsTheMonthsAndTheirCarry)
{
    const ReportCase &reportCase = GetParam();
    declare(reportCase.rows);
    QList<AnnualReportRow> report = sums();
    carryEti(report, marchCarryOver(QString::fromUtf8(reportCase.carryOver)));

    ASSERT_EQ(report.size(), 12);
    EXPECT_EQ(report.first().month, "Mar");
    EXPECT_EQ(report.last().month, "Feb");
    EXPECT_EQ(report.last().no, 11);
    EXPECT_EQ(report.first().finYear, "2024");
    for (const ShownAmount &shown : reportCase.shown) {
        const int month = taxYearMonths().indexOf(QLatin1String(shown.month));
        EXPECT_EQ(column(report[month], QLatin1String(shown.column)), rands(shown.amount))
            << shown.month << " " << shown.column;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnualReportTest, ::testing::ValuesIn(ReportCases),
                         [](const auto &info) { return std::string(info.param.name); });

class AnnualSummariesTest : public AnnualReportTest {};

TEST_F(AnnualSummariesTest, CarryOverThatIsNoAmountRaisesTheConversionError)
{
    try {
        marchCarryOver(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), "'abc' is not a valid floating point value");
    }
}

TEST_F(AnnualSummariesTest, AnnualSummaryTotalsEachCodeOverTheYear)
{
    declare({{"Toetsplaas", "2024", "Mar", "PAYE", "1000.00", "900.00"},
             {"Tweede", "2024", "Feb", "PAYE", "500.00", "500.00"},
             {"Tweede", "2024", "Jul", "SDL", "30.00"},
             {"Tweede", "2025", "Jul", "SDL", "70.00", "70.00"}});
    const QList<AnnualSummaryRow> summary = annualSummary(sums(), QStringLiteral("2024"));
    ASSERT_EQ(summary.size(), 4);
    QStringList codes;
    for (const AnnualSummaryRow &row : summary)
        codes << row.code;
    EXPECT_EQ(codes, statutoryCodes());
    EXPECT_EQ(summary[3].sums.amount, rands("1500.00"));
    EXPECT_EQ(summary[3].sums.declared, rands("1400.00"));
    EXPECT_EQ(summary[3].sums.difference(), rands("100.00"));
    EXPECT_EQ(summary[1].sums.difference(), rands("30.00"));
    EXPECT_EQ(summary[0].sums.amount, Money());
    EXPECT_EQ(summary[3].finYear, "2024");
}

TEST_F(AnnualSummariesTest, ReconSummaryAddsBothReturnsOfEveryPayrollBesideTheDeclaredTotal)
{
    declare({{"Toetsplaas", "2024", "Mar", "UIF", "120.00", "100.00"},
             {"Tweede", "2024", "Sep", "UIF", "200.00", "200.00"}});
    struct Reconciled {
        const char *payroll, *year, *ret, *code, *coded, *certified;
    };
    const Reconciled reconciled[] = {
        {"Toetsplaas", "2024", "AUG", "UIF", "100.00", "95.00"},
        {"Toetsplaas", "2024", "FEB", "UIF", "210.00", "200.00"},
        {"Tweede", "2024", "FEB", "UIF", "50.00", "50.00"},
        {"Tweede", "2024", "FEB", "PAYE", "7.00", "8.00"},
        {"Tweede", "2023", "FEB", "UIF", "900.00", "900.00"},
    };
    auto table = fixture.openTable(QStringLiteral("Recon_Detail"), DatabaseKind::ProgramFolder);
    for (const Reconciled &row : reconciled) {
        table->append();
        table->field("Payroll").setString(QLatin1String(row.payroll));
        table->field("FinYear").setString(QLatin1String(row.year));
        table->field("Return").setString(QLatin1String(row.ret));
        table->field("Code").setString(QLatin1String(row.code));
        table->field("CodedAmount").setMoney(rands(row.coded));
        table->field("CertAmount").setMoney(rands(row.certified));
        table->post();
    }

    const QList<ReconSummaryRow> summary =
        reconSummary(*fixture.databases, fixture.programFolder, sums(), QStringLiteral("2024"));
    ASSERT_EQ(summary.size(), 4);
    EXPECT_EQ(summary[0].code, "UIF");
    EXPECT_EQ(summary[0].codedAmount, rands("360.00"));
    EXPECT_EQ(summary[0].certAmount, rands("345.00"));
    EXPECT_EQ(summary[0].declared, rands("300.00"));
    EXPECT_EQ(summary[3].code, "PAYE");
    EXPECT_EQ(summary[3].codedAmount, rands("7.00"));
    EXPECT_EQ(summary[3].declared, Money());
    EXPECT_EQ(summary[1].codedAmount, Money());
}

} // namespace
} // namespace velder

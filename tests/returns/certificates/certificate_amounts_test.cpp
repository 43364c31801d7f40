// The certificate amounts of one employee, the codes they can carry, the
// periods per year and the reason code, as tables of cases.
#include "returns/certificates/certificate_amounts.h"
#include "returns/sars/certificate_periods.h"
#include "setup/accounts/account_template.h"
#include "setup/reference/sars_codes.h"
#include "support/money_text.h"

#include <QSet>
#include <gtest/gtest.h>

namespace velder {
namespace {

using Lines = std::map<int, Money>;

// Builds a map from code to amount, so the order of the entries does not matter and a code given
// twice keeps its last amount.
Lines linesOf(std::initializer_list<std::pair<int, const char *>> entries)
{
    Lines lines;
    for (const auto &[code, text] : entries)
        lines[code] = rands(text);
    return lines;
}

// Runs small histories through certificateAmounts and compares the whole map of lines, so an
// unexpected line fails as surely as a wrong amount. The cases differ from a plain 2027 employee
// only in the figures set for them.
TEST(CertificateAmounts, RoundAndDeriveAsWorkedByHand)
{
    CertificateFigures modern;
    modern.taxYear = 2027;
    modern.reconPeriod = QStringLiteral("202702");
    // A copy that keeps the 202702 period, so it is the tax year 2011 that brings the SITE split.
    // With 12 of 12 periods worked the full maximum applies: 5000 of tax becomes 3060 on 4101 and
    // the other 1940 on 4102.
    CertificateFigures site = modern;
    site.taxYear = 2011;
    site.periodsWorked = 12;
    site.periodsPerYear = 12;
    site.sibwmaks = 3060;
    CertificateFigures site65 = site;
    // At 65 the second maximum takes over, so the same 5000 is split into 1000 and 4000.
    site65.age = 65;
    site65.sibwmaks65 = 1000;
    // Only the period differs from the modern case. For 201602 the 3699 from the history is kept,
    // 777, where it would otherwise be worked out as 1000.
    CertificateFigures feb2016 = modern;
    feb2016.reconPeriod = QStringLiteral("201602");
    // Cents are cut toward zero, so -5.50 becomes -5. UIF on 4141 is doubled: 177.12 gives 354.24.
    // In the derived case 3696 is 200 + 300, and 3699 is 1000 + 1000 + 500 without those two. 4149
    // is 300 + 20 + 20, 4497 is 100 + 50, and 4582 is 80 % of 1000 + 500, which is 1200.
    const struct {
        const char *name;
        CertificateFigures figures;
        Lines history;
        Lines expected; // the lines other than 3696, 3699, 4149, 4497, 4582 when zero
    } cases[] = {
        {"whole rands", modern, linesOf({{3601, "10000.49"}}),
         linesOf({{3601, "10000"}, {3699, "10000"}, {4141, "0"}, {4142, "0"}})},
        {"toward zero", modern, linesOf({{3605, "-5.50"}}),
         linesOf({{3605, "-5"}, {3699, "-5"}, {4141, "0"}, {4142, "0"}})},
        {"UIF doubled", modern, linesOf({{4141, "177.12"}}),
         linesOf({{4141, "354.24"}, {4142, "0"}, {4149, "354.24"}})},
        {"PAYE on 4102", modern, linesOf({{4102, "5000.00"}}),
         linesOf({{4102, "5000"}, {4141, "0"}, {4142, "0"}, {4149, "5000"}})},
        {"PAYE on 4101", modern, linesOf({{4101, "4000.00"}, {4102, "1000.00"}}),
         linesOf({{4102, "5000"}, {4141, "0"}, {4142, "0"}, {4149, "5000"}})},
        {"SITE split", site, linesOf({{4101, "5000.00"}}),
         linesOf({{4101, "3060"}, {4102, "1940"}, {4141, "0"}, {4142, "0"}, {4149, "5000"}})},
        {"SITE split at 65", site65, linesOf({{4101, "5000.00"}}),
         linesOf({{4101, "1000"}, {4102, "4000"}, {4141, "0"}, {4142, "0"}, {4149, "5000"}})},
        {"derived totals", modern,
         linesOf({{3601, "1000"},
                  {3602, "200"},
                  {3703, "300"},
                  {3701, "1000"},
                  {3702, "500"},
                  {4001, "100"},
                  {4474, "50"},
                  {4141, "10"},
                  {4142, "20"},
                  {4102, "300"}}),
         linesOf({{3601, "1000"},
                  {3602, "200"},
                  {3696, "500"},
                  {3699, "2500"},
                  {3701, "1000"},
                  {3702, "500"},
                  {3703, "300"},
                  {4001, "100"},
                  {4102, "300"},
                  {4141, "20"},
                  {4142, "20"},
                  {4149, "340"},
                  {4474, "50"},
                  {4497, "150"},
                  {4582, "1200"}})},
        // 80 % of 78 516 is 62 812.80: whole rands like the other income codes
        {"4582 whole rands", modern, linesOf({{3701, "78516"}}),
         linesOf({{3699, "78516"}, {3701, "78516"}, {4141, "0"}, {4142, "0"}, {4582, "62812"}})},
        {"201602 keeps 3699", feb2016, linesOf({{3601, "1000"}, {3699, "777"}}),
         linesOf({{3601, "1000"}, {3699, "777"}, {4141, "0"}, {4142, "0"}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(certificateAmounts(c.history, c.figures).lines, c.expected);
    }
}

// From 2015 SARS refuses a certificate with 4005 and no 4116, and one with
// 4116 and no 4005.
TEST(CertificateAmounts, MedicalCreditStandsBesideMedicalContributionsOnly)
{
    // From 2015 a 4005 line brings a zero 4116 if the history has none, and a credit without
    // contributions is left off and handed back apart. Contributions of 0.60 become zero whole
    // rands and lose their line, so the credit of 752 goes with them. In 2014 both codes stay as
    // the history has them.
    const struct {
        const char *name;
        int taxYear;
        Lines history;
        Lines medical;             // the lines 4005 and 4116
        // The amount taken off the certificate, which would otherwise be lost without trace; 0.00
        // when nothing was left off.
        const char *creditLeftOff; // creditWithoutContributions
    } cases[] = {
        {"contributions, no credit", 2027, linesOf({{4005, "1500"}}),
         linesOf({{4005, "1500"}, {4116, "0"}}), "0.00"},
        {"contributions and credit", 2027, linesOf({{4005, "1500"}, {4116, "752"}}),
         linesOf({{4005, "1500"}, {4116, "752"}}), "0.00"},
        {"credit, no contributions", 2027, linesOf({{4116, "752"}}), {}, "752.00"},
        {"under a rand of contributions",
         2027,
         linesOf({{4005, "0.60"}, {4116, "752"}}),
         {},
         "752.00"},
        {"2015 the first year", 2015, linesOf({{4005, "1500"}}),
         linesOf({{4005, "1500"}, {4116, "0"}}), "0.00"},
        {"2014 as it was", 2014, linesOf({{4116, "752"}}), linesOf({{4116, "752"}}), "0.00"},
        {"2014 without a zero credit", 2014, linesOf({{4005, "1500"}}), linesOf({{4005, "1500"}}),
         "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CertificateFigures figures;
        figures.taxYear = c.taxYear;
        figures.reconPeriod = QStringLiteral("%102").arg(c.taxYear);
        const CertificateAmounts amounts = certificateAmounts(c.history, figures);
        // Keeps only the two codes under test, so the totals worked out beside them do not have to
        // be listed in each case.
        Lines medical;
        for (const int code : {4005, 4116})
            if (amounts.lines.contains(code))
                medical[code] = amounts.lines.at(code);
        EXPECT_EQ(medical, c.medical);
        EXPECT_EQ(amounts.creditWithoutContributions.toString(2), c.creditLeftOff);
    }
}

TEST(CertificateAmounts, TaxAndEtiFlagsChooseTheCertificate)
{
    CertificateFigures figures;
    figures.taxYear = 2027;
    // One cent of tax is enough for the flag, but a negative amount is not tax. The ETI flag
    // likewise needs a 4118 above zero.
    EXPECT_TRUE(certificateAmounts(linesOf({{4102, "0.01"}}), figures).employeesTax);
    EXPECT_FALSE(certificateAmounts(linesOf({{4102, "-1"}}), figures).employeesTax);
    EXPECT_TRUE(certificateAmounts(linesOf({{4118, "300"}}), figures).eti);
    EXPECT_FALSE(certificateAmounts(linesOf({{4118, "0"}}), figures).eti);

    const CertificateType none{QStringLiteral("00 - Nie van toepassing"), QStringLiteral("IRP5")};
    const CertificateType other{QStringLiteral("07 - Arbeidsmakelaar"), QStringLiteral("IRP5")};
    const CertificateType enrolled{QString(), QString()}; // before any processing
    const CertificateType registration{QStringLiteral("07 - Arbeidsmakelaar"),
                                       QStringLiteral("ITREG")};
    // Tax deducted resets the reason to 00 and gives IRP5, even over an earlier reason. Without
    // tax, 00 or an empty reason becomes 02, while a reason already chosen, such as 07, is kept.
    // The certificate then becomes IT3(a), except that ITREG stays as it is.
    const struct {
        bool tax;
        CertificateType current;
        const char *reason;
        const char *certificate;
    } cases[] = {
        {true, other, "00 - Nie van toepassing", "IRP5"},
        {true, enrolled, "00 - Nie van toepassing", "IRP5"},
        {false, none, "02 - Vergoeding is minder as belastingdrempel", "IT3(a)"},
        {false, enrolled, "02 - Vergoeding is minder as belastingdrempel", "IT3(a)"},
        {false, other, "07 - Arbeidsmakelaar", "IT3(a)"},
        {false, registration, "07 - Arbeidsmakelaar", "ITREG"},
    };
    for (const auto &c : cases) {
        const CertificateType type = certificateType(c.tax, c.current);
        EXPECT_EQ(type.reasonCode, QString::fromUtf8(c.reason));
        EXPECT_EQ(type.certificate, QString::fromUtf8(c.certificate));
    }
}

// Every code a certificate line can carry is in the shipped "Kodes", or is
// the foreign-service twin of an income code in it: the codes the accounts
// can be given (the shipped ones, their foreign twins, the template
// accounts'), the codes the certificate's own totals name, and the totals.
TEST(CertificateAmounts, EveryCodeALineCanCarryIsInTheShippedList)
{
    QSet<int> shipped;
    for (const SarsCode &code : shippedSarsCodes())
        shipped.insert(code.code.toInt());
    std::map<int, Money> history;
    // Gives the code R100, and its foreign twin too when there is one. The twin lies 50 higher, as
    // 3651 does for 3601; domesticCode returns nothing for a number that is not a twin, so no such
    // line is invented.
    const auto add = [&history](int code) {
        history[code] = Money::fromRands(100);
        if (domesticCode(code + 50))
            history[code + 50] = Money::fromRands(100);
    };
    for (int code : shipped)
        add(code);
    // Template accounts with an empty code are passed over; they would otherwise add code 0 to the
    // history.
    for (const TemplateAccount &account : templateAccounts())
        if (*account.code)
            add(QString::fromLatin1(account.code).toInt());
    // What 3696 and 4582 gather, and the codes of statutory tables' income,
    // deductions and taxes.
    for (int code : {3602, 3703, 3714, 3815, 3821, 3822, 3908, 3922, 3701, 3702, 3802, 3816,
                     3605, 3606, 3607, 3616, 3713, 3810, 3817, 3825, 3828, 4001, 4003, 4005,
                     4006, 4472, 4473, 4474, 4493, 4101, 4102, 4115, 4116, 4118, 4120})
        add(code);
    // Gathered over both years, because neither year alone yields every line: the 2011 figures
    // bring in 4101 by the SITE split.
    QSet<int> produced;
    for (int taxYear : {2011, 2027}) { // with SITE and without
        CertificateFigures figures;
        figures.taxYear = taxYear;
        figures.periodsWorked = 12;
        figures.periodsPerYear = 12;
        // Less than the R100 of tax on 4101, so the split leaves something for both 4101 and 4102.
        figures.sibwmaks = 50;
        for (const auto &[code, amount] : certificateAmounts(history, figures).lines)
            produced.insert(code);
    }
    // Makes sure the check below has something to check: the totals, both tax lines and two
    // foreign twins must have been produced, or it could pass on a nearly empty set.
    for (int code : {3696, 3699, 4101, 4102, 4141, 4142, 4149, 4497, 4582, 3651, 3751})
        EXPECT_TRUE(produced.contains(code)) << code;
    // A twin missing from the list is accepted if its domestic code is there. Any other code has
    // to be listed itself.
    for (int code : produced) {
        const std::optional<int> domestic = domesticCode(code);
        EXPECT_TRUE(shipped.contains(code) || (domestic && shipped.contains(*domestic))) << code;
    }
}

// The August return halves the count, 53 to 26.5 and 12 to 6. Three-weekly pay gives 52 / 3
// rounded to four decimals; the comparison allows only the last bits of a double, so an unrounded
// 17.33333... would fail.
TEST(CertificatePeriods, PerYearByFrequencyHalvedForAugust)
{
    const struct {
        const char *frequency;
        bool august;
        double expected;
    } cases[] = {
        {"Weekliks", false, 53},      {"Weekliks", true, 26.5},
        {"Twee Weekliks", false, 26}, {"Drie Weekliks", false, 17.3333},
        {"Vier Weekliks", false, 13}, {"Maandeliks", false, 12},
        {"Maandeliks", true, 6},      {"Jaarliks", false, 1},
        {"Daagliks", false, 365},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(*certificatePeriodsPerYear(QString::fromLatin1(c.frequency), c.august),
                         c.expected)
            << c.frequency;
    // An unknown frequency gives no value instead of zero, so a caller has to test the result
    // before using it, as the loop above may omit for its known names.
    EXPECT_FALSE(certificatePeriodsPerYear(QStringLiteral("Soms"), false));
    // The period is year and month, and the month 08 makes it an August return.
    EXPECT_TRUE(isAugustReturn(QStringLiteral("202608")));
    EXPECT_FALSE(isAugustReturn(QStringLiteral("202602")));
}

} // namespace
} // namespace velder

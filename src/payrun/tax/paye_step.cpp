// CalcPaye: the taxable amount with the retirement-fund limit and the
// medical-scheme rule, the exchange with the tax tables (the regular tax and
// the tax on annual payments), and the three cases of where the tax goes.
#include "payrun/tax/paye_step.h"

#include "core/account_roles.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "setup/periods/pay_periods.h"

#include <QStringList>
#include <algorithm>

namespace velder {

const QString Geregistreer = QStringLiteral("Geregistreer");
const QString MedicalSchemeCode = QStringLiteral("4005");

namespace {

// The law of March 2012 gave the medical credit at every age.
constexpr int MedicalCreditAtEveryAgeFrom = 2013;
constexpr double MedicalDeductionAge = 65;

const QStringList OwnRetirementCodes = {QStringLiteral("4001"), QStringLiteral("4003"),
                                        QStringLiteral("4006")};
const QStringList EmployerRetirementCodes = {QStringLiteral("3817"), QStringLiteral("3825"),
                                             QStringLiteral("3828")};

struct TaxTableChoice {
    TaxCountry country;
    TaxAnswerer answerer;
};

TaxTableChoice choiceOf(const QString &belastingTabelle)
{
    if (belastingTabelle == u"R.S.A.")
        return {TaxCountry::SouthAfrica, belastRSA};
    if (belastingTabelle == u"Swaziland")
        return {TaxCountry::Eswatini, belastSWAZ};
    return {TaxCountry::Namibia, belastNAM};
}

double taxablePart(const AccountSettings &account, Money amount)
{
    return account.taxablePercent * amount.toDouble() / 100;
}

struct RetirementDeduction {
    double regular = 0;        // off the period's regular pay
    double annualPayments = 0; // a year's amount, off the annual payments once
};

// The retirement-fund contributions that come off: within the limit on the
// annual equivalent of the regular remuneration, and further, for annual
// payments, the limit's share of them within the contributions of the year
// not yet deducted and what is left of the year's cap.  Only the further part
// depends on the annual payments, so they do not widen the regular deduction
// of every period of the year.
RetirementDeduction retirementDeduction(const TaxYearRules &rules, double regular,
                                        double annualPayments, double contributions)
{
    if (!rules.retirement)
        return {contributions, 0};
    const RetirementLimit &limit = *rules.retirement;
    // Without a share of remuneration, no more comes off than the remuneration itself.
    const double share = limit.percentOfRemuneration.value_or(100) / 100;
    const double periods = rules.periodsPerYear;
    double allowed = std::min(contributions, share * regular);
    if (limit.perYear && periods > 0)
        allowed = std::min(allowed, limit.perYear->toDouble() / periods);
    double further = std::min(share * annualPayments, (contributions - allowed) * periods);
    if (limit.perYear)
        further = std::min(further, limit.perYear->toDouble() - allowed * periods);
    return {allowed, std::max(further, 0.0)};
}

} // namespace

TaxCountry taxCountryOf(const QString &belastingTabelle)
{
    return choiceOf(belastingTabelle).country;
}

bool medicalDeducted(const TaxYearRules &rules)
{
    return rules.year < MedicalCreditAtEveryAgeFrom && rules.age >= MedicalDeductionAge;
}

TaxableAmount taxableAmount(const PayeRow &row, const Accounts &accounts, const TaxYearRules &rules)
{
    TaxableAmount taxable;
    double regular = 0;
    double contributions = 0;
    double otherDeductions = 0;
    for (int line = 0; line < 10; ++line) {
        const double part = taxablePart(accounts[line], row.lineAmounts[line]);
        if (isAnnualPayment(row.earningCodes[line]))
            taxable.X += part;
        else
            regular += part;
        if (EmployerRetirementCodes.contains(row.earningCodes[line]))
            contributions += part;
    }
    for (int line = 0; line < 10; ++line) {
        const QString &code = row.Kode[line];
        const double part = taxablePart(accounts[10 + line], row.Bedrag[line]);
        if (code == MedicalSchemeCode) {
            if (medicalDeducted(rules))
                otherDeductions += row.Bedrag[line].toDouble(); // whatever its percentage
            else if (rules.medicalCredit)
                taxable.C = row.Medcapped;
        } else if (OwnRetirementCodes.contains(code)) {
            contributions += part;
        } else {
            otherDeductions += part;
        }
    }
    const RetirementDeduction retirement =
        retirementDeduction(rules, regular, taxable.X, contributions);
    taxable.T = regular - otherDeductions - retirement.regular;
    taxable.E = retirement.annualPayments;
    return taxable;
}

bool givesMedicalCredit(const QString &belastingTabelle)
{
    return choiceOf(belastingTabelle).country == TaxCountry::SouthAfrica;
}

TaxYearRules taxYearRules(const QString &belastingTabelle, double age, int year,
                          double periodsPerYear)
{
    return {age, year, periodsPerYear,
            findTaxTable(choiceOf(belastingTabelle).country, year).retirement,
            givesMedicalCredit(belastingTabelle)};
}

double askTaxTables(const QString &belastingTabelle, const TaxQuestion &question,
                    TaxExchange &exchange)
{
    return exchange.ask(choiceOf(belastingTabelle).answerer, question);
}

YearTax yearTaxOf(const QString &belastingTabelle, double age, int year, TaxExchange &exchange)
{
    return [&belastingTabelle, age, year, &exchange](double income) {
        return askTaxTables(belastingTabelle, {income, age, 1, year}, exchange);
    };
}

PayeResult calcPaye(const PayeRow &row, const Accounts &accounts, const PayeCompany &company,
                    TaxExchange &exchange)
{
    const double periods = periodsPerYear(company.BetaalPeriode);
    const TaxableAmount taxable = taxableAmount(
        row, accounts, taxYearRules(company.BelastingTabelle, company.age, company.year, periods));
    const Money tax = roundCents(askTaxTables(
        company.BelastingTabelle, {taxable.T, company.age, periods, company.year}, exchange));
    const Money annualTax =
        annualPaymentsTax(taxable.T * periods, taxable.X, taxable.E,
                          yearTaxOf(company.BelastingTabelle, company.age, company.year, exchange));
    const Money taxableTotal = roundCents(taxable.T + taxable.X - taxable.E);
    const bool byFormula = row.A_Vas1 == ResetMode::Formula;
    if (row.LBS == Geregistreer && byFormula)
        return {std::max(tax - taxable.C, Money()) + annualTax, taxableTotal};
    if (row.LBS == Geregistreer)
        return {std::nullopt, Money()};
    return {byFormula ? std::optional(Money()) : std::nullopt, taxableTotal};
}

PayeRow payeRowFrom(Table &paySheet)
{
    const PaySheetLineFields &names = paySheetLineFields();
    PayeRow row;
    for (int line = 0; line < EarningAccountCount; ++line) {
        row.lineAmounts[line] = paySheet.field(names.lineAmounts[line]).asMoney();
        row.earningCodes[line] = paySheet.field(names.earningCodes[line]).asString();
        row.Bedrag[line] = paySheet.field(names.Bedrag[line]).asMoney();
        row.Kode[line] = paySheet.field(names.Kode[line]).asString();
    }
    row.Medcapped = paySheet.field(QStringLiteral("Medcapped")).asMoney();
    row.LBS = paySheet.field(QStringLiteral("LBS")).asString();
    row.A_Vas1 = int(paySheet.field(names.deductionResetModes[0]).asInteger());
    return row;
}

void storePayeResult(Table &paySheet, const PayeResult &result)
{
    paySheet.edit();
    paySheet.field(QStringLiteral("BelasbareBedr")).setMoney(result.BelasbareBedr);
    if (result.Bedrag1)
        paySheet.field(QStringLiteral("Bedrag1")).setMoney(*result.Bedrag1);
    paySheet.post();
}

} // namespace velder

// The PAYE step of the per-employee processing: the period's taxable amount of
// one pay sheet, the question to the tax tables, and where the tax goes.
//
// The taxable amount is the remuneration (the taxable part of each earning
// line) less the taxable part of each deduction line, where retirement-fund
// contributions come off only within the tax year's limit: the employee's own
// (codes 4001, 4003, 4006) and the employer's (earning lines coded 3817, 3825,
// 3828), which is a taxable benefit and counts as contributed by the employee.
// The limit is taken on the regular remuneration; an annual payment allows a
// further deduction of the limit's share of it, within the contributions of
// the year not yet deducted and the year's cap, which comes off it once.
// Medical-scheme contributions (4005) give the period's medical credit off the
// tax, which it brings to 0 at most; before the tax year 2013 a person of 65
// or more deducted them from the taxable amount instead.  The credit is South
// Africa's: under Namibia's or Eswatini's tables none comes off.
//
// Annual payments (earning lines coded 3605 or 3655) are kept apart from the
// regular taxable amount and taxed as annual payments (annual_payments.h),
// with two more questions to the tables of 1 period a year; the medical
// credit comes off the regular tax only.
//
// A pure function over the pay-sheet figures it reads, so the wizard and the
// tests alike can run it; the caller stores the result on the row and posts.
// Nothing is stored when the question cannot be answered.
#pragma once

#include "core/session.h"
#include "payrun/tax/annual_payments.h"
#include "platform/money/money.h"
#include "platform/taxtables/tax_exchange.h"
#include "platform/taxtables/tax_table.h"

#include <QString>
#include <array>
#include <optional>

namespace velder {

class Table;

extern const QString Geregistreer;      // "Geregistreer"
extern const QString MedicalSchemeCode; // "4005"

// The country whose tables `BelastingTabelle` chooses ("R.S.A.", "Swaziland",
// any other: Namibia).
TaxCountry taxCountryOf(const QString &belastingTabelle);

struct PayeRow {
    std::array<Money, 10> lineAmounts{};    // earning lines 1..10
    std::array<QString, 10> earningCodes{}; // SARS codes of earning lines (Kode01..Kode10)
    std::array<Money, 10> Bedrag{};         // deduction lines 1..10 (line 1 is PAYE)
    std::array<QString, 10> Kode{};         // SARS codes of deduction lines (Kode11..Kode20)
    Money Medcapped;                        // the period's medical tax credit
    QString LBS;                            // PAYE status
    int A_Vas1 = 0;                         // reset mode of line 1; 2 = by formula
};

struct PayeCompany {
    double age = 0; // Ouderdom1: completed years on the last day of the tax year
    int year = 0;   // Belastingjaar
    QString BetaalPeriode;
    QString BelastingTabelle;
};

struct TaxableAmount {
    double T = 0; // the period's regular taxable amount
    double X = 0; // the taxable part of the period's annual payments
    Money C;      // the medical credit that comes off the regular tax
    // The further retirement-fund deduction the annual payments allow, a
    // year's amount that comes off them once.
    double E = 0;
};

struct PayeResult {
    std::optional<Money> Bedrag1; // empty: line 1 keeps its amount
    Money BelasbareBedr;
};

using Accounts = std::array<AccountSettings, AccountCount>;

// What of the tax year the taxable amount depends on.
struct TaxYearRules {
    double age = 0;
    int year = 0;
    double periodsPerYear = 0;
    std::optional<RetirementLimit> retirement; // none: contributions come off in full
    bool medicalCredit = true;                 // the tables give the medical credit
};

TaxableAmount taxableAmount(const PayeRow &row, const Accounts &accounts,
                            const TaxYearRules &rules);

// Whether medical-scheme contributions come off the taxable amount (65 or
// more before the tax year 2013) instead of giving the medical credit.
bool medicalDeducted(const TaxYearRules &rules);

// Whether the tax tables chosen by `BelastingTabelle` give the medical scheme
// fees tax credit ("Med Tax Credit"): South Africa's alone.
bool givesMedicalCredit(const QString &belastingTabelle);

// The rules of the tax tables chosen by `BelastingTabelle` for the year: their
// retirement-fund limit and whether they give the medical credit; raises
// "No tax tables for <country> <year>".
TaxYearRules taxYearRules(const QString &belastingTabelle, double age, int year,
                          double periodsPerYear);

// Asks the tax tables chosen by `BelastingTabelle` ("R.S.A.", "Swaziland",
// any other: Namibia) through the caller's exchange and returns the answer;
// raises Error when it cannot.
double askTaxTables(const QString &belastingTabelle, const TaxQuestion &question,
                    TaxExchange &exchange);

// The year's tax on an income, asked of the same tables as one period a year.
YearTax yearTaxOf(const QString &belastingTabelle, double age, int year, TaxExchange &exchange);

// Asks through the caller's exchange: one for a whole run, not one per question.
PayeResult calcPaye(const PayeRow &row, const Accounts &accounts, const PayeCompany &company,
                    TaxExchange &exchange);

// The figures of the pay sheet's current row, and the result stored on it and posted.
PayeRow payeRowFrom(Table &paySheet);
void storePayeResult(Table &paySheet, const PayeResult &result);

} // namespace velder

// One country's income-tax table for a range of tax years, read from a data
// file, and the statutory-rates method of taxing one period with it.
//
// The tables live in resources/taxtables/ (one file per country and tax year,
// or per run of years whose brackets did not change), so a new year's table is
// a new file.  The built-in tables are read once; tables of another folder
// are read afresh by every call.
#pragma once

#include "platform/money/money.h"

#include <QString>
#include <optional>
#include <vector>

namespace velder {

enum class TaxCountry { SouthAfrica, Namibia, Eswatini };

struct TaxBracket {
    Money above; // the band's rate applies to income above this
    Money base;  // the tax on `above`
    double ratePercent = 0;
};

struct TaxRebate {
    int fromAge = 0; // earned at this age and older
    Money amount;    // a year
};

// How much of the retirement-fund contributions comes off the taxable amount:
// at most this share of the remuneration and at most this amount a year.  A
// country may limit by one of them alone (Namibia by the amount, Eswatini by
// the share).
struct RetirementLimit {
    std::optional<double> percentOfRemuneration; // none: no share of remuneration
    std::optional<Money> perYear;                // none: no cap
};

struct TaxTable {
    QString country;
    int firstYear = 0;
    int lastYear = 0;
    std::vector<TaxBracket> brackets; // in rising order
    std::vector<TaxRebate> rebates;
    std::optional<RetirementLimit> retirement; // none: contributions come off in full
};

// Raised for a pay frequency without periods per year (0).
extern const QString NoPeriodsPerYear;

// The country's code in the table files ("RSA", "NAM", "SWZ") and its name in messages.
QString countryCode(TaxCountry country);
QString countryName(TaxCountry country);

// The table in a data file's text; raises Error naming `source` when a line is wrong.
TaxTable parseTaxTable(const QString &text, const QString &source);

// The program's own table that answers the country's tax year; raises
// "No tax tables for <country> <year>".
const TaxTable &findTaxTable(TaxCountry country, int year);
// The same from the table files in `folder`.
TaxTable findTaxTable(TaxCountry country, int year, const QString &folder);

// The year's tax on an annual income: brackets, less the rebates the age
// earns, not below 0.
double annualTax(const TaxTable &table, double income, double age);

// The period's tax: the annual tax on amount x periods, divided by the periods.
// Periods per year that are not above 0 raise Error.
double periodTax(const TaxTable &table, double amount, double age, double periodsPerYear);

} // namespace velder

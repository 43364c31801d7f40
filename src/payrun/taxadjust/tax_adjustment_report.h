// The lines of "Aanpassing.txt", the tax adjustment's report: for each
// employee the periods he worked, his accounts, the taxable amount, the tax
// and what PAYE line 1 became, each block under a rule of asterisks.
//
// Numbers stand right-aligned in their widths with the decimals given, as
// the report has always laid them out; a number too wide for its width takes
// the room it needs.
#pragma once

#include "payrun/tax/paye_step.h"
#include "payrun/taxadjust/tax_adjustment_figures.h"

#include <QStringList>

namespace velder {

extern const QString AdjustmentReportName; // "Aanpassing.txt"

class AdjustmentReport {
public:
    // A line of 118 asterisks.
    void rule();
    // A line of its own (which year's table taxes a year without its own).
    void note(const QString &text);
    void employee(int nommer, const QString &naam, const ChosenPeriods &chosen, int days,
                  double periodsWorked);
    // Accounts 1..20: the total, the current amount, the taxable percentage
    // and (but for PAYE and UIF) the taxable part of both.
    void accounts(const TaxAdjustmentRecord &record, const PayeRow &current,
                  const Accounts &settings);
    // Each medical-scheme line (accounts 13..20 coded 4005) when the rules
    // deduct it (65 or more before the tax year 2013): its total, current
    // amount and their sum.
    void medicalDeductions(const TaxAdjustmentRecord &record, const PayeRow &current,
                           const TaxYearRules &rules);
    // The regular taxable amount, which is annualised.
    void taxable(double amount, int year, double age, double periodsPerYear, const QString &tables);
    // The annual payments, taxed apart, and their tax; nothing without them.
    void annualPayments(double amount, Money tax);
    void tax(const QString &lbs, Money tax, Money paid);
    void adjusted(Money creditsGiven, Money credit, Money bedrag1);

    const QStringList &lines() const { return lines_; }

private:
    QStringList lines_;
};

} // namespace velder

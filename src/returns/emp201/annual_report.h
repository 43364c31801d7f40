// The EMP201 history's three lists of a financial year, over every payroll of
// the shared declaration and reconciliation tables:
//  - the annual report: per month of the tax year, March first, the computed
//    and the declared UIF, SDL, ETI and PAYE and their differences, and the
//    chain that lets declared ETI reduce declared PAYE, a surplus carried into
//    the next month and never paid out (a February surplus goes nowhere);
//  - the annual summary: the year's totals per code;
//  - the recon summary: per code the reconciliation returns' totals ("AUG" and
//    "FEB" of every payroll together) beside the year's declared total.
// A row counts only when its `FinYear` and `Month` are exactly the year's and
// one of the twelve month texts.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace velder {

class Databases;

// "Mar" ... "Feb"; a month's place in it is its row number `No`.
const QStringList &taxYearMonths();

// The codes in the order of the summaries: "UIF", "SDL", "ETI", "PAYE".
enum class StatutoryCode { Uif, Sdl, Eti, Paye };
inline constexpr int StatutoryCodeCount = 4;
const QStringList &statutoryCodes();

struct CodeSums {
    Money amount;   // sum of `Amount`
    Money declared; // sum of `Declared`, an empty one counting 0
    Money difference() const { return amount - declared; }
};

// The carry columns of a month.
struct EtiCarry {
    Money carryOver;    // surplus brought in
    Money balance;      // carry-over less declared PAYE plus declared ETI
    Money carryForward; // a positive balance, taken into the next month
    Money taxPayable;   // a negative balance without its sign
    Money totalPayable; // declared UIF plus tax payable plus declared SDL
};

// The carry columns by their names on the screen, in its order: "CarryOver",
// "Balance", "CarryForward", "TaxPayable", "TotalPayable".
struct CarryColumn {
    const char *name;
    Money EtiCarry::*figure;
};
inline constexpr CarryColumn CarryColumns[] = {{"CarryOver", &EtiCarry::carryOver},
                                               {"Balance", &EtiCarry::balance},
                                               {"CarryForward", &EtiCarry::carryForward},
                                               {"TaxPayable", &EtiCarry::taxPayable},
                                               {"TotalPayable", &EtiCarry::totalPayable}};

struct AnnualReportRow {
    QString month;
    int no = 0;
    QString finYear;
    std::array<CodeSums, StatutoryCodeCount> codes;
    // Empty when the March carry-over typed was no amount.
    std::optional<EtiCarry> carry;

    const CodeSums &operator[](StatutoryCode code) const { return codes[std::size_t(code)]; }
};

// Twelve rows, March to February, of the year's sums; no carry columns yet.
QList<AnnualReportRow> annualReportSums(Databases &databases, const QString &programFolder,
                                        const QString &finYear);

// "CarryOver for March" as typed: empty or "0" is 0; anything else is read as
// an amount, and a text that is none raises the conversion error.
Money marchCarryOver(const QString &typed);

// Fills the carry columns of every row, starting from the March carry-over.
void carryEti(QList<AnnualReportRow> &rows, Money marchCarryOver);

struct AnnualSummaryRow {
    QString code;
    CodeSums sums;
    QString finYear;
};

// Four rows, "UIF" to "PAYE", of the report's twelve months.
QList<AnnualSummaryRow> annualSummary(const QList<AnnualReportRow> &report, const QString &finYear);

struct ReconSummaryRow {
    QString code;
    Money codedAmount;
    Money certAmount;
    Money declared; // the report's declared total of the year
    QString finYear;
};

// Four rows, "UIF" to "PAYE": the reconciliations of the year beside the
// report's declared totals.
QList<ReconSummaryRow> reconSummary(Databases &databases, const QString &programFolder,
                                    const QList<AnnualReportRow> &report, const QString &finYear);

} // namespace velder

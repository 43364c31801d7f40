// Which pay periods make up each calendar month of the payroll's tax year.
//
// A period belongs to the calendar month of its end date; March is the odd
// one, since the tax year starts and may end in it: the March at the start
// keeps its own periods, and the last posted period, when it ends in the next
// March, is counted with February.  The open period after a posted February is
// the next tax year's first: it belongs to no month.
#pragma once

#include <QDate>
#include <QList>
#include <array>

namespace velder {

class Table;

// One row of "PERIODES", as the month rule needs it.
struct EtiPeriod {
    int number = 0;      // Periodenr
    QDate end;           // Einddatum
    bool posted = false; // Opdateer is "JA"
};

struct EtiMonthRanges {
    // Index 1..12 is the calendar month (1 = January); 0 where a month has no period.
    std::array<int, 13> StartPer{};
    std::array<int, 13> EndPer{};

    bool contains(int month, int period) const
    {
        return StartPer[month] <= period && period <= EndPer[month];
    }
};

// The ranges over the periods in their key order.
EtiMonthRanges etiMonthRanges(const QList<EtiPeriod> &periods);
// The rows of the periods view, from its first to its last; leaves it on its first row.
QList<EtiPeriod> readEtiPeriods(Table &periods);

// The tax year the periods lie in, by the first one's end (tax year 2027 runs
// from 1 March 2026 to 28 February 2027); without periods the company's
// `companyTaxYear`, or while none is set the one that ends in the February
// after `today`.
int etiTaxYear(const QList<EtiPeriod> &periods, int companyTaxYear, const QDate &today);

} // namespace velder

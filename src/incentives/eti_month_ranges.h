// Which pay periods make up each calendar month of the payroll's tax year.
//
// A period belongs to the calendar month and the tax year of its end date.
// The payroll's tax year is its first period's; a period of another one, such
// as the next year's first posted before the year end, belongs to no month.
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
    QDate begin;         // Begindatum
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
// The periods, in their order, that end in another tax year than the first
// one's.
QList<EtiPeriod> periodsOfAnotherTaxYear(const QList<EtiPeriod> &periods);
// The rows of the periods view, from its first to its last; leaves it on its first row.
QList<EtiPeriod> readEtiPeriods(Table &periods);

// The tax year the periods lie in, by the first one's end (tax year 2027 runs
// from 1 March 2026 to 28 February 2027); without periods the company's
// `companyTaxYear`, or while none is set the one that ends in the February
// after `today`.
int etiTaxYear(const QList<EtiPeriod> &periods, int companyTaxYear, const QDate &today);

} // namespace velder

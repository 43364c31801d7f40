// Tax year 2027 (1 March 2026 to 28 February 2027) paid monthly, fortnightly
// and weekly from 1 March 2026: the year's last period ends in February 2027,
// the one after it, the next year's first, in March 2027 (a fortnight or a
// week from 28 February).
#pragma once

#include "payroll_fixture.h"
#include "period_rows.h"
#include "platform/db/table/table.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/payroll_tax_year.h"

#include <QDate>

namespace velder {

struct FrequencyYear {
    const char *name;
    const char *frequency; // the company's BetaalPeriode
    int days;              // a period's length; 0: a calendar month
    int lastOfYear;        // the number of the year's last period
    const char *lastDays;  // its days as messages name them
    const char *nextDays;  // the next period's
};

inline constexpr FrequencyYear FrequencyYears[] = {
    {"Monthly", "Maandeliks", 0, 12, "2027/02/01 to 2027/02/28", "2027/03/01 to 2027/03/31"},
    {"Fortnightly", "Twee Weekliks", 14, 26, "2027/02/14 to 2027/02/27",
     "2027/02/28 to 2027/03/13"},
    {"Weekly", "Weekliks", 7, 52, "2027/02/21 to 2027/02/27", "2027/02/28 to 2027/03/06"},
};

inline const QDate TaxYear2027First{2026, 3, 1};

struct YearPeriod {
    int number;
    QDate begin;
    QDate end;
};

// Period `number` of the payroll from 1 March 2026.
inline YearPeriod yearPeriod(const FrequencyYear &year, int number)
{
    const QDate &first = TaxYear2027First;
    if (year.days == 0)
        return {number, first.addMonths(number - 1), first.addMonths(number).addDays(-1)};
    return {number, first.addDays(year.days * (number - 1)), first.addDays(year.days * number - 1)};
}

// Periods 1 to `count` appended to `periods`, those to `posted` posted.
inline void appendYearPeriods(Table &periods, const FrequencyYear &year, int count, int posted)
{
    for (int number = 1; number <= count; ++number) {
        const YearPeriod period = yearPeriod(year, number);
        appendPeriod(periods, number, period.begin, period.end,
                     number <= posted ? PostedPeriodMark : OpenPeriodMark);
    }
}

// The certificates' tax period, the creator record's, set to tax year `year`.
inline void setCertificateTaxYear(PayrollFixture &fixture, int year)
{
    auto creator = fixture.openTable(QStringLiteral("Skepper"));
    creator->edit();
    creator->field("FindatumEerste").setDate(taxYearFirstDay(year));
    creator->field("FindatumLaaste").setDate(taxYearLastDay(year));
    creator->post();
}

// The period a year after the first of the payroll in `folder` appended after
// its last and made current, as the update leaves the next tax year's first
// period for the year end.
inline void makeNextYearsFirstCurrent(Databases &databases, const QString &folder)
{
    const auto periods = openTableIn(databases, folder, QStringLiteral("PERIODES"));
    periods->first();
    const QDate begin = periods->field("Begindatum").asDate().addYears(1);
    const QDate end = periods->field("Einddatum").asDate().addYears(1);
    periods->last();
    const int number = int(periods->field("Periodenr").asInteger()) + 1;
    appendPeriod(*periods, number, begin, end);
    const auto company = openTableIn(databases, folder, QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    company->field("Periode").setInteger(number);
    company->field("BPerDatum").setDate(begin);
    company->field("EPerDatum").setDate(end);
    company->post();
}

} // namespace velder

// The ETI rule sets and the computation of one month row ("ETIReport") under
// them.  A rule set is a row of constants: the remuneration bands, the flat
// amount and rates of months 1 to 12 and 13 to 24, and which of the checks
// around the run apply.  A new schedule is a new row.
//
// A month is pro-rated when fewer than 160 hours were worked in it: the
// remuneration is grossed up to 160 hours to find the band, and the amount is
// scaled back by the hours.  A month without pay, or whose own pay reaches
// the ceiling, gives nil whatever `Gross_m` holds.  The age rule is the one of
// employees/eti_age.h, taken at the calendar month's last day.  Amounts are
// rounded to cents where they are computed.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velder {

// The flat amount of one year of ETI months, the rate below the lower
// threshold and the rate at which the flat amount tapers.
struct EtiBand {
    Money flat;
    double lowRate = 0;
    double taperRate = 0;
};

// The constants for months ending on or after `from` (an invalid date: always).
struct EtiSchedule {
    QDate from;
    Money lower;
    Money middle;
    Money ceiling;
    EtiBand firstYear;  // months 1 to 12
    EtiBand secondYear; // months 13 to 24
};

struct EtiRuleSet {
    QString question;
    QList<EtiSchedule> schedules; // by `from`, earliest first
    // "Process ETI <tax year>" and "Process ETI from Mar 2022": the service-record
    // check before, the "1Oct13" test and the minimum-wage step after.
    bool current = false;
};

// "Process ETI <tax year>", "Process ETI from Mar 2022", "Process ETI " and
// "ETI Calc R6000 Limit".
const EtiRuleSet &etiCurrentRuleSet();
const EtiRuleSet &etiRuleSetFromMarch2022();
const EtiRuleSet &etiRuleSet2021();
const EtiRuleSet &etiRuleSetR6000();

// The relief rule sets, over a range of calendar months only (the two "ONLY FOR
// COVID RELIEF" buttons).
struct EtiReliefSet {
    QString question;
    int firstMonth = 0;
    int lastMonth = 0;
};
const EtiReliefSet &etiRelief2020();
const EtiReliefSet &etiRelief2021();

// The law's lower remuneration threshold for the calendar month ending on
// `monthEnd`, also the least monthly wage for 160 hours where no other minimum
// applies: R2 000, R2 500 from April 2025; R2 000 for a month not dated.
Money etiLowerThreshold(const QDate &monthEnd);

// What a month row holds for the computation.
struct EtiMonthInput {
    int month = 0;
    Money gross;
    double hours = 0;
    QDate startDate;
    QDate monthEnd;            // the calendar month's last day
    double monthNumber = 0;    // MNo
    bool disqualified = false; // DisQ
    Money storedGrossM;        // Gross_m as it stands
    Money storedEtiM;          // ETI_m as it stands
};

struct EtiEmployeeInput {
    QDate birthDate;
    bool startedAfterOctober2013 = false; // Bklere9
};

struct EtiMonthResult {
    Money grossM;
    Money etiM;
};

EtiMonthResult computeEtiMonth(const EtiMonthInput &row, const EtiEmployeeInput &employee,
                               const EtiRuleSet &rules);
// Under a relief set; nothing for a month outside its range.
std::optional<EtiMonthResult> computeReliefMonth(const EtiMonthInput &row,
                                                 const EtiEmployeeInput &employee,
                                                 const EtiReliefSet &relief);

} // namespace velder

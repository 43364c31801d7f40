// The pay sheet's Process command: it offers to recalculate the overtime
// rates of every pay sheet with the processing (or says that no overtime
// factor is set), refuses to go on while a paid pay sheet has a negative
// rounded net pay, copies the pay sheets' tax, UIF, union and work group
// statuses to the employee master, and then opens the processing wizard.
#pragma once

#include "platform/money/money.h"
#include "setup/payrules/line_one_pay.h"

#include <QString>
#include <functional>
#include <optional>

namespace velder {

class DataModule;
class Table;
struct Session;

inline const QString OvertimeQuestion = QStringLiteral(
    "Bereken oortyd tariewe - indien u \"Yes\" kies , sal tarief 2 en tarief 3 weer bereken "
    "word volgens die opgestelde oortyd skale ?");
inline const QString OvertimeQuestionEnglish = QStringLiteral(
    "Calculate overtime rates - if you choose \"Yes\", rate 2 and rate 3 will be recalculated "
    "according to the overtime scales set up ?");
inline const QString NegativePaymentsMessage =
    QStringLiteral("There are negative payments - Please correct");

struct OvertimeRates {
    Money rate2; // Tarief2
    Money rate3; // Tarief3
};

// The company's overtime factors (`Oortydtarief1`, `Oortydtarief2`); 0 is
// one never set.
struct OvertimeFactors {
    double normal = 0;
    double sunday = 0;
    bool anySet() const { return normal != 0 || sunday != 0; }
};
OvertimeFactors overtimeFactors(DataModule &data);

// Said instead of the question while no overtime factor is set.
QString noOvertimeFactors(bool eng);

// rateOfHours(rate 1, factor, divisor) for both overtime factors: rate 1
// times the factor over the divisor, rounded up to the cent, never below the
// Act where the factor is the Act's.
// A divisor of 0 or no number raises the message that asks for the hours per
// day.
OvertimeRates overtimeRates(Money rate1, double factor1, double factor2, double divisor, bool eng);

// How rates 2 and 3 follow from rate 1: the company's factors times an hour's
// wage, which is rate 1 itself where the employee's line 1 is paid by the
// hour, else rate 1 over the hours it pays for (LineOneHours::perUnit): his
// ordinary day, his own or the payroll's hours per day (`DEELTAL`), for a
// day's wage; his own week's or the normal hours per period for a period's
// wage, whatever the payroll pays.
struct OvertimeScale {
    OvertimeFactors factors;
    double hoursPerDay = 1; // `DEELTAL` as saved when the scale was read
    LineOnePays lineOnePays;
    double hoursPerPeriod = 0; // read only where an employee needs it
    double weeksPerPeriod = 0; // of the pay frequency, for an employee's own week
    // The hours his rate 1 pays for (core/minimums/hourly_wage.h); none known for one
    // whose normal quantity counts no period in a payroll paid per period.
    std::optional<double> divisorOf(qint64 employee) const;
};
// The scale as the payroll's settings stand now: read by every step that
// prices an hour when it runs, never kept by a window.  Raises what
// readLineOneHoursPerDay() raises, the message that asks for the hours per
// day where they divide and are 0, and one naming both where the period's
// hours that price some employee's hour exceed the 45 hours a week a period
// of the payroll's pay frequency holds.
OvertimeScale overtimeScale(Session &session, DataModule &data);
// The same for the employees `lineOnePays` and the hours per day a run read.
OvertimeScale overtimeScale(Session &session, DataModule &data, LineOnePays lineOnePays,
                            double hoursPerDay);

// Every row's Tarief2 and Tarief3 of `paySheet` from its Tarief1 by `scale`;
// a rate whose factor is not set stays as it is.  One transaction.
void writeOvertimeRates(Session &session, Table &paySheet, const OvertimeScale &scale);

// Walks the pay sheets: a paid one whose rounded net pay is -0.01 or less
// stops the walk with the message and gives false; the statuses of every row
// passed before reach the employee master.
bool copyStatusesUnlessNegativePay(Session &session, DataModule &data);

// The whole command; `openWizard` runs when nothing stopped it, told whether
// the processing works out rates 2 and 3 again (the question answered Yes):
// they are written with the processing, so a processing that stops leaves
// them as they were.
void runProcessCommand(Session &session, DataModule &data,
                       const std::function<void(bool overtimeRates)> &openWizard);

} // namespace velder

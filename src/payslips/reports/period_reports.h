// The period reports of the report options: their rows are worked out here,
// over the company's ranges of periods (`BPeriode`..`EPeriode`), employees
// (`BKlok`..`EKlok`) and accounts (`BRek`..`ERek`), both limits included.
// Every range is a query with bound values, so no table is left restricted
// when a report fails.
#pragma once

#include "platform/money/money.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

class DataModule;

// Kind 1: the history's sums per account over the period range into every
// account's `Debiet`/`Krediet` (one transaction), then "MAIN SALARY AND WAGE SUMMARY".
Report mainSummaryOverPeriods(DataModule &data);

// Kind 4. "Use other" chooses one of these entries: its first two characters
// are the account and the entry is the heading.
const QStringList &otherAccountChoices();

struct AccountSummaryChoice {
    int account = 0;
    QString heading;
};
// With "Use other" the chosen entry; otherwise `BRek` and its name.
AccountSummaryChoice accountSummaryChoice(DataModule &data, const QString &otherEntry = {});

struct AccountSummaryLine {
    int number = 0;
    QString name, idNumber, reference;
    Money amount;
};

struct AccountSummary {
    QList<AccountSummaryLine> lines; // the printed ones: above 0.009
    Money total;                     // over every employee in range
};

// The employees' sums of the account, earnings as credit minus debit, the
// rest as debit minus credit; a deduction account's reference `Verw11`..`Verw20`.
AccountSummary summariseAccount(DataModule &data, const AccountSummaryChoice &choice);
Report accountSummaryReport(DataModule &data, const AccountSummaryChoice &choice,
                            const AccountSummary &summary);

// Kind 5: the posted rows marked "Betaal" per employee in range.
struct HoursWorkedLine {
    int number = 0;
    QString name;
    double hours = 0, overtime15 = 0, overtime2 = 0, worked = 0;
};
QList<HoursWorkedLine> hoursWorked(DataModule &data); // all-zero employees left out
Report hoursWorkedReport(DataModule &data, const QList<HoursWorkedLine> &lines);

// Kind 6: every pay-sheet row in the number range gets `TotHoev1`, the sum of
// his posted `Hoev1` marked "Betaal" (one transaction), and a line with the
// sick leave the data module works out of it.
struct SickLeaveLine {
    int number = 0;
    QString name;
    double days = 0, leave = 0, taken = 0;
    Money balance;
};
QList<SickLeaveLine> determineSickLeave(DataModule &data);
Report sickLeaveReport(DataModule &data, const QList<SickLeaveLine> &lines);

} // namespace velder

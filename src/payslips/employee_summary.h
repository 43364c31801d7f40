// The per-employee account summary: one employee's debits and credits per
// pay account over the company's period range `BPeriode`..`EPeriode`, read
// from the payment history "Trsaksie" and written into the accounts'
// `Debiet`/`Krediet`; and the steps from employee to employee within the
// company's number range `BKlok`..`EKlok`.
#pragma once

#include "payslips/period_summary.h"

#include <QString>

namespace velder {

class DataModule;

// The employee the summary is about: the current row of the master `employees`.
struct SummaryEmployee {
    int number = 0;
    QString name; // "Van & voorletters"
};

SummaryEmployee currentSummaryEmployee(DataModule &data);

// Wknopsom: the current employee's sums into every row of "REKENING" (`accounts`),
// in one transaction; returns the debit and credit totals.
AccountTotals summariseEmployee(DataModule &data);

// Puts the master on the first employee, in its order, numbered at least
// `BKlok`; on the last one when there is none.
void moveToFirstSummaryEmployee(DataModule &data);

// "Next" and "Previous": false when the employee reached lies outside the
// company's range and the summary ends; on the last (first) employee the
// step stays on him.
bool stepToNextSummaryEmployee(DataModule &data);
bool stepToPreviousSummaryEmployee(DataModule &data);

// The period range line: "From <begin> to <end>" / "Vanaf <begin> tot <end>".
QString summaryPeriodText(DataModule &data, bool english);

} // namespace velder

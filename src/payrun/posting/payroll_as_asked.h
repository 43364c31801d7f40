// What the update read before its questions, and its comparison once the
// payroll is held: another computer's processing, update, "Set Current
// Period" or restore meanwhile is named and nothing is posted.
#pragma once

#include <QString>
#include <QVariant>

namespace velder {

class DataModule;

// What the update read before its first question that another computer's
// step moves: the pay sheets' stamp, which a period update, "Set Current
// Period" and a restore write anew (pay_sheet_stamp.h), and the last
// processing, whose figures the EMP201 month dialog showed.
struct PayrollAsAsked {
    QVariant paySheetStamp;
    QString processing; // the record's identity; empty where there is none
};
PayrollAsAsked readPayrollAsAsked(DataModule &data);

// The payroll as `asked` for `period`, read again; false after naming what
// another computer did meanwhile (on SQLite files also a restore that
// replaced the file).
bool payrollStillAsAsked(DataModule &data, int period, const PayrollAsAsked &asked);

// Another computer's update, "Set Current Period" or restore between the
// questions and the hold, where the stamp does not say which (a payroll
// from before the stamp).
QString periodChangedMeanwhile(int period);

} // namespace velder

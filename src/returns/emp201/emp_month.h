// What the two EMP201 month dialogs share, and the month dialog's reading of
// the hand-over file that the processing reports leave for the period update.
#pragma once

#include "core/emp_handover.h"

#include <QStringList>
#include <optional>

namespace velder {

struct Session;

// The months as the declaration table keeps them, "Jan" to "Dec".
const QStringList &empMonths();

inline const QString EmpDialogText =
    QStringLiteral("Complete the financial year and month to update the EMP201 file.");

// The open payroll's hand-over amounts; nothing after telling the person why
// not: "Please click on VERWERK/PROCESS first, then UPDATE the period." when
// there is no file, the reason when it cannot be read.
std::optional<EmpHandOver> empMonthAmounts(Session &session);

// "R" and the amount in cents, without grouping: "R1234.57", "R200.00".
QString randText(Money amount);

} // namespace velder

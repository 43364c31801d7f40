// What a pay-sheet line pays in the Act's sense, read from the line as the
// road that wrote it means it, so that the pay run judges every line of
// overtime, Sunday or public-holiday time and double days, whatever its
// number.
//
// A line's own description says it where a road wrote one: the special post
// writes "TOTAL DAILY RATE", "Basic Daily Rate" and "Ration" (ordinary pay),
// "Saturday" (days of overtime), "Normal Overtime" and "Special Overtime"
// (hours at one and a half and at double time), the register's
// carry "DagX2" (double days), and the shipped accounts are named "Overtime"
// and "Sunday overtime".  A line whose description says nothing known pays
// what its number has always carried: line 2 the clock's and register's
// overtime, line 3 their Sunday and holiday time.
#pragma once

#include "core/minimums/hourly_wage.h"

#include <QString>
#include <optional>

namespace velder {

inline const QString SaturdayLineDescription = QStringLiteral("Saturday");
inline const QString NormalOvertimeLineDescription = QStringLiteral("Normal Overtime");
inline const QString SpecialOvertimeLineDescription = QStringLiteral("Special Overtime");
inline const QString DoubleDaysLineDescription = QStringLiteral("DagX2");

// What earning line `line` (1..10) described `description` pays; none for a
// line of ordinary pay.
std::optional<ActLineKind> actLineKindOf(int line, const QString &description);

// Whether `description` is a road's word for what its line pays, above: the
// special post's and the carry's, not an account's name.  It belongs to the
// quantity the road wrote (data/paysheet/line_descriptions.h).
bool isRoadsLineDescription(const QString &description);

} // namespace velder

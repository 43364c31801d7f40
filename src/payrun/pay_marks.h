// The marks the pay run reads and writes: a pay sheet paid this period, and a
// period still open or posted (`Opdateer`).
#pragma once

#include <QString>

namespace velder {

inline const QString PaidMark = QStringLiteral("Betaal");
inline const QString OpenPeriodMark = QStringLiteral("NEE");
inline const QString PostedPeriodMark = QStringLiteral("JA");

} // namespace velder

// Whether a pay period's dates are a period of the pay frequency its pay is
// taxed and its UIF capped by.  A posted period keeps its dates but not the
// frequency it was paid by, so every step that taxes or caps periods by the
// payroll's frequency judges each of them here, by the one rule of
// periodDays (core/pay_frequencies.h).
#pragma once

#include <QDate>
#include <QSet>
#include <QString>

namespace velder {

class Databases;

// How a period from `first` to `last` misses the pay frequency
// `betaalPeriode`, as messages name it: "2026/03/01 to 2026/03/31, holds 31
// days, but a period of the pay frequency "Weekliks" holds 7 days".  Empty
// when its days are a period of the frequency; a period lacking a date, or a
// frequency none of the seven, is not judged.
QString frequencyMisfit(const QString &betaalPeriode, const QDate &first, const QDate &last);

// Raises Error "Period 3, <its misfit>: <consequence>" for the lowest of
// `numbers` whose row of "PERIODES" in `folder` misses the pay frequency; a
// number without a row is not judged.
void requirePeriodsOfTheFrequency(Databases &databases, const QString &folder,
                                  const QString &betaalPeriode, const QSet<int> &numbers,
                                  const QString &consequence);

// The period numbers `first` to `last`.
QSet<int> periodNumbers(int first, int last);

} // namespace velder

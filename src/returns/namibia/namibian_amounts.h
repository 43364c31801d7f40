// The amounts of one employee's Namibian tax certificate, from his payment
// history summed by code: each code rounded (4101 to 4999 to cents, every
// other code to cents and then to whole dollars toward zero), gross
// remuneration 3699 and total deductions 4497 added; the certificate kind
// that PAYE decides; the period employed within the financial year.  Plain
// arithmetic, apart from any table.
#pragma once

#include "platform/money/money.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>

namespace velder {

inline constexpr int NamibianGross = 3699;
inline constexpr int NamibianDeductions = 4497;
inline constexpr int NamibianPaye = 4101;

// Every code of `history` whose total is not zero, rounded, with 3699 and 4497.
std::map<int, Money> namibianTotals(const std::map<int, Money> &history);

struct NamibianKind {
    QString reasonCode;  // RedeKode
    QString certificate; // Certificate
};

// The kind a certificate takes: an IRP5 with PAYE above zero, an IT3(a)
// without PAYE for an employee whose reason code began "00"; nothing for any
// other employee, whose kind, reason and dates stay as they are.
std::optional<NamibianKind> namibianKind(Money paye, const QString &reasonCode);

struct ServicePeriod {
    QDate start;
    QDate end; // invalid while employed
};

// A service period clamped to the financial year: an open end is the year's
// last day.
ServicePeriod periodInYear(ServicePeriod period, QDate yearFirst, QDate yearLast);

} // namespace velder

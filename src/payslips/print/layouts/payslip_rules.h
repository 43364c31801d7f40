// The rules every payslip layout applies per employee: the nature marker of
// each earning line, the identity line, and which deduction balances print.
#pragma once

#include <QString>
#include <array>

namespace velder {

class PayslipSources;
class Table;

// `CDS_PayrolNature`: the marker of earning accounts 1..10 in the accounts'
// order, " " for an account paid in money (`Natura` 1) and "#" otherwise; rows
// past the tenth never count.
std::array<QString, 10> natureMarkers(Table &accounts);

// The labels a layout gives the identity line.
struct IdentityLabels {
    QString id;
    QString passport;
    QString alternative;
};

inline const IdentityLabels FullPageIdentity{QStringLiteral("ID Number:"),
                                             QStringLiteral("Passport Number:"),
                                             QStringLiteral("Alt Number:")};
inline const IdentityLabels HalfPageIdentity{QStringLiteral("ID No:"), QStringLiteral("Pass No:"),
                                             QStringLiteral("Alt No:")};

struct IdentityLine {
    QString label;
    QString value;
};

// The ID number when there is one, else the passport number, else `AltIDNo`.
IdentityLine identityLine(const PayslipSources &sources, const IdentityLabels &labels);

// `CDS_PayslipBalance`: whether the balance of deduction line k prints.
using PayslipBalances = std::array<bool, 10>;

// The "BALANCE" heading prints when any balance does.
bool printsAnyBalance(const PayslipBalances &balances);

// The balance paired with deduction line 1..10 as printed.
QString deductionBalanceText(const PayslipSources &sources, int line);

} // namespace velder

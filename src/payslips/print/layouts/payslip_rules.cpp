// Markers, identity and balances.
#include "payslips/print/layouts/payslip_rules.h"

#include "data/paysheet/pay_sheet_rules.h"
#include "payslips/print/payslip_sources.h"
#include "platform/db/table/table.h"

#include <algorithm>

namespace velder {

// Turns table fields into the small per-employee decisions that the layout builders print. The
// markers are read once from the accounts by row position, while identity and balance texts come
// through the sources, which must already follow the employee being printed.
std::array<QString, 10> natureMarkers(Table &accounts)
{
    std::array<QString, 10> markers;
    markers.fill(QStringLiteral(" "));
    int account = 1;
    for (accounts.first(); !accounts.eof() && account <= 10; accounts.next(), ++account)
        markers[account - 1] =
            accounts.field("Natura").asInteger() == 1 ? QStringLiteral(" ") : QStringLiteral("#");
    // The cursor ends on the first row, wherever it stood before the call.
    accounts.first();
    return markers;
}

IdentityLine identityLine(const PayslipSources &sources, const IdentityLabels &labels)
{
    const QString id = sources.employee(QStringLiteral("ID nommer"));
    if (!id.isEmpty())
        return {labels.id, id};
    const QString passport = sources.employee(QStringLiteral("Paspoortno"));
    if (!passport.isEmpty())
        return {labels.passport, passport};
    // The last choice is not tested for being empty, so an employee with none of the three numbers
    // gets the alternative label with an empty value.
    return {labels.alternative, sources.employee(QStringLiteral("AltIDNo"))};
}

bool printsAnyBalance(const PayslipBalances &balances)
{
    return std::any_of(balances.begin(), balances.end(), [](bool shown) { return shown; });
}

QString deductionBalanceText(const PayslipSources &sources, int line)
{
    return sources.sheet(deductionBalanceField(line));
}

} // namespace velder

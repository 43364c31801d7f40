// The branch-code fill over the master.
#include "employees/group/branch_code_fill.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/text/digits.h"

#include <QVariant>

namespace velder {

QStringList branchFillBanks(Table &banks)
{
    const ScopedOpen open(banks);
    QStringList names;
    for (banks.first(); !banks.eof(); banks.next())
        names.append(banks.field("Bank").asString());
    return names;
}

QString branchFillFault(const QString &bank, const QString &branchCode)
{
    if (bank.isEmpty())
        return QStringLiteral("Please select a Bank first.");
    if (branchCode.isEmpty())
        return QStringLiteral("Please type the Branch Code first.");
    if (!allAsciiDigits(branchCode))
        return QStringLiteral("The Branch Code \"%1\" may hold digits only.").arg(branchCode);
    return {};
}

int fillBranchCode(Session &session, Table &employees, const QString &bank,
                   const QString &branchCode)
{
    const QVariant current = employees.field("Nommer").storedValue();
    int changed = 0;
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next()) {
        if (employees.field("Bank").asString() != bank)
            continue;
        employees.edit();
        employees.field("Taknommer").setString(branchCode);
        employees.post();
        ++changed;
    }
    transaction.commit();
    employees.locate({QStringLiteral("Nommer")}, {current});
    return changed;
}

} // namespace velder

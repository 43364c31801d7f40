// The duplicate identity and account number checks.
#include "employees/reports/duplicate_checks.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/group/exchange_fields.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QHash>

namespace velder {

namespace {

using LineKey = QString (*)(const QString &line);

QString identityKey(const QString &line)
{
    return line.left(13);
}

QString accountKey(const QString &line)
{
    return line.section(u',', 0, 0);
}

void findDuplicates(Session &session, DataModule &data, const QString &field,
                    const QString &fileName, LineKey keyOf)
{
    QStringList lines;
    QHash<QString, qsizetype> firstLineOf; // a key and the first line giving it
    for (const QVariantList &employee :
         data.employees.valuesOfRows({QStringLiteral("Nommer"), field})) {
        const QString number = employee[1].toString();
        if (number.isEmpty())
            continue;
        const QString mine = number + u',' + employee[0].toString();
        const auto seen = firstLineOf.constFind(number);
        if (seen != firstLineOf.constEnd()) {
            session.prompt.inform(lines.at(*seen) + QStringLiteral(" / ") + mine);
            continue;
        }
        const QString key = keyOf(mine);
        if (!firstLineOf.contains(key))
            firstLineOf.insert(key, lines.size());
        lines.append(mine);
    }
    writeAnsiLines(payrollFilePath(session, fileName), lines);
}

} // namespace

void findDuplicateIdNumbers(Session &session, DataModule &data)
{
    findDuplicates(session, data, QStringLiteral("ID nommer"), QStringLiteral("IDCheck.txt"),
                   identityKey);
}

void findDuplicateBankAccounts(Session &session, DataModule &data)
{
    findDuplicates(session, data, QStringLiteral("Bankrekeningnr"), QStringLiteral("BankCheck.txt"),
                   accountKey);
}

} // namespace velder

// Punches to employees.
#include "attendance/punches/punch_matching.h"

#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

bool punchBelongsTo(const QString &punchClockNumber, const QString &clockNumber,
                    const QString &secondClockNumber)
{
    return !punchClockNumber.isEmpty() &&
           (punchClockNumber == clockNumber || punchClockNumber == secondClockNumber);
}

void fillPunchNames(Databases &databases, Table &punches, Table &paySheet)
{
    const QVector<QVariantList> rows = paySheet.valuesOfRows(
        {QStringLiteral("Magneetnr"), QStringLiteral("Alfanommer"), QStringLiteral("Naam")});
    Transaction transaction(databases);
    const int current = punches.recNo();
    for (punches.first(); !punches.eof(); punches.next()) {
        const QString clockNumber = punches.field(QStringLiteral("Magneetnr")).asString();
        for (const QVariantList &row : rows) {
            if (!punchBelongsTo(clockNumber, row[0].toString(), row[1].toString()))
                continue;
            punches.edit();
            punches.field(QStringLiteral("Naam")).setString(row[2].toString());
            punches.post();
            break;
        }
    }
    transaction.commit();
    if (current >= 0)
        punches.setRecNo(current);
}

} // namespace velder

// Punches to employees.
#include "attendance/punches/punch_matching.h"

#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"

namespace velder {

bool punchBelongsTo(const QString &punchClockNumber, const QString &clockNumber,
                    const QString &secondClockNumber)
{
    return !punchClockNumber.isEmpty() &&
           (punchClockNumber == clockNumber || punchClockNumber == secondClockNumber);
}

QSet<QString> payrollClockNumbers(Databases &databases, const QString &paySheetFolder)
{
    Query sheet(databases);
    sheet.setDatabaseFolder(paySheetFolder);
    sheet.setSql(QStringLiteral("SELECT \"Magneetnr\", \"Alfanommer\" FROM {db}.\"BSTAAT\""));
    sheet.open();
    QSet<QString> numbers;
    for (sheet.first(); !sheet.eof(); sheet.next())
        for (const char *column : {"Magneetnr", "Alfanommer"})
            if (const QString number = sheet.value(QString::fromLatin1(column)).toString();
                !number.isEmpty())
                numbers.insert(number);
    return numbers;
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

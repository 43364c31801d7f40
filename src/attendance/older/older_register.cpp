// The older window's register rows.
#include "attendance/older/older_register.h"

#include "platform/db/table/table.h"

namespace velder {

namespace {

QString inField(int pair)
{
    return QStringLiteral("In%1").arg(pair);
}
QString outField(int pair)
{
    return QStringLiteral("Out%1").arg(pair);
}

OlderDay dayOf(Table &row)
{
    OlderDay day;
    day.rowNumber = row.field(QStringLiteral("Nr")).asInteger();
    day.date = row.field(QStringLiteral("Date")).asDate();
    for (int pair = 0; pair < OlderTimePairs; ++pair) {
        day.in[pair] = row.field(inField(pair)).asDateTime();
        day.out[pair] = row.field(outField(pair)).asDateTime();
    }
    return day;
}

} // namespace

void installOlderRegisterFields(Table &olderRegister)
{
    olderRegister.addCalculatedField(number(QStringLiteral("Hrs")));
    olderRegister.addCalculatedField(number(QStringLiteral("Ure")));
    olderRegister.setOnCalcFields(
        [](Table &row) { row.field(QStringLiteral("Ure")).setFloat(olderRowHours(row)); });
}

double olderRowHours(Table &olderRegister)
{
    const OlderDay day = dayOf(olderRegister);
    return olderDayHours(day.in, day.out);
}

QList<OlderDay> readOlderDays(Table &olderRegister)
{
    QList<OlderDay> days;
    for (olderRegister.first(); !olderRegister.eof(); olderRegister.next())
        days.append(dayOf(olderRegister));
    return days;
}

QList<ShiftDay> readOlderShiftDays(Table &olderRegister)
{
    QList<ShiftDay> days;
    for (olderRegister.first(); !olderRegister.eof(); olderRegister.next()) {
        const OlderDay day = dayOf(olderRegister);
        days.append({day.date, olderRegister.field(QStringLiteral("Holiday")).asBool(),
                     olderRegister.field(QStringLiteral("NHrs")).asFloat(),
                     olderShifts(day.in, day.out)});
    }
    return days;
}

void writeOlderDays(Table &olderRegister, const QList<OlderDay> &days)
{
    for (const OlderDay &day : days) {
        if (!day.changed || !olderRegister.locate({QStringLiteral("Nr")}, {day.rowNumber}))
            continue;
        olderRegister.edit();
        for (int pair = 0; pair < OlderTimePairs; ++pair) {
            olderRegister.field(inField(pair)).setDateTime(day.in[pair]);
            olderRegister.field(outField(pair)).setDateTime(day.out[pair]);
        }
        olderRegister.post();
    }
    olderRegister.first();
}

} // namespace velder

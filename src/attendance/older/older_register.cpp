// The older window's register rows.
#include "attendance/older/older_register.h"

#include "attendance/clock_text.h"
#include "attendance/summaries/clocked_days.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

constexpr qint64 SecondsPerDay = 24 * 60 * 60;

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

QStringList olderOpenPairsOf(Table &paySheet, Table &olderRegister, const SystemFormats &formats)
{
    const auto text = [&](const QDateTime &at) {
        return formats.dateText(at.date()) + u' ' + formats.timeText(at.time());
    };
    QStringList open;
    for (const OlderDay &day : readOlderDays(olderRegister)) {
        const QString head = employeeDayText(paySheet, day.date, formats);
        for (int pair = 0; pair < OlderTimePairs; ++pair) {
            const QDateTime &in = day.in[pair];
            const QDateTime &out = day.out[pair];
            if (in.isValid() != out.isValid())
                open.append(head + unpairedTimeText(in.isValid() ? text(in) : QString(),
                                                    out.isValid() ? text(out) : QString()));
            else if (in.isValid() && out < in)
                open.append(head +
                            QStringLiteral("OUT %1 before its IN %2").arg(text(out), text(in)));
            else if (in.isValid() && in.secsTo(out) > SecondsPerDay)
                open.append(head + QStringLiteral("OUT %1 more than a day after its IN %2")
                                       .arg(text(out), text(in)));
        }
    }
    return open;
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

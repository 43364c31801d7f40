// The checks a pay run and a posting make before they write.
#include "payrun/processing/pay_run_refusals.h"

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "payrun/pay_marks.h"
#include "platform/error.h"
#include "platform/money/rounding.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include <iterator>

namespace velder {

void requireNetPayRounding(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    if (!cashRounding(Money::fromCents(12347), data.company.field("Afronding").asString(),
                      data.company.field("Afronding1").asString()))
        throw Error(QStringLiteral("No rounding of net pay is chosen for this payroll, so nobody "
                                   "would be paid: choose \"Rounding Off \" in Mandatory Setup "
                                   "and process again. Nothing was processed."));
}

QStringList paidSheetsWithoutEmployee(Table &paySheets, Table &master)
{
    // The employees' numbers read at once, not sought one pay sheet at a time.
    QSet<qint64> employees;
    for (const QVariantList &row : master.valuesOfRows({"Nommer"}))
        if (!row[0].isNull())
            employees.insert(row[0].toLongLong());
    QStringList sheets;
    // Three fields of every row, not every row read whole before the walk.
    for (const QVariantList &row : paySheets.valuesOfRows({"Nommer", "Betaal", "Naam"})) {
        const qint64 number = row[0].toLongLong();
        if (row[1].toString() == PaidMark && !employees.contains(number))
            sheets.append(QStringLiteral("%1 %2").arg(number).arg(row[2].toString().trimmed()));
    }
    return sheets;
}

namespace {

// Whether an overtime or Sunday hour's tariff is below one and a half times
// the wage of line 1 (s 10(2), s 16(1)(b)) by more than a cent's rounding;
// never where line 1 is paid in another unit (a day's wage) or not at all.
bool belowTheAct(Money tariff, Money wage, const QString &wageUnit, const QString &unit)
{
    if (wage <= Money() || wageUnit.compare(unit, Qt::CaseInsensitive) != 0)
        return false;
    return tariff * 2 < wage * 3 - Money::fromCents(2);
}

} // namespace

QStringList hoursBelowTheAct(Table &paySheets, DataModule &data)
{
    constexpr int Lines[] = {2, 3};
    QHash<int, QPair<QString, QString>> accounts; // name and unit by number
    {
        const ScopedOpen open(data.accounts);
        for (const QVariantList &account : data.accounts.valuesOfRows({"No", "Beskrywing", "Eenh"}))
            accounts.insert(account[0].toInt(),
                            {account[1].toString().trimmed(), account[2].toString().trimmed()});
    }
    QStringList fields{"Nommer", "Betaal", "Naam", "Tarief1"};
    for (int line : Lines)
        fields << QStringLiteral("Hoev%1").arg(line) << QStringLiteral("Tarief%1").arg(line);
    QStringList found;
    // Money is read as stored: in units.
    for (const QVariantList &row : paySheets.valuesOfRows(fields)) {
        if (row[1].toString() != PaidMark)
            continue;
        const Money wage = Money::fromUnits(row[3].toLongLong());
        for (int position = 0; position < int(std::size(Lines)); ++position) {
            const int line = Lines[position];
            const double hours = row[4 + 2 * position].toDouble();
            const Money tariff = Money::fromUnits(row[5 + 2 * position].toLongLong());
            if (hours != 0 &&
                (tariff.isZero() ||
                 belowTheAct(tariff, wage, accounts.value(1).second, accounts.value(line).second)))
                found.append(QStringLiteral("%1 %2: line %3 %4, %5 hours at %6")
                                 .arg(row[0].toLongLong())
                                 .arg(row[2].toString().trimmed())
                                 .arg(line)
                                 .arg(accounts.value(line).first)
                                 .arg(hours)
                                 .arg(centsText(tariff)));
        }
    }
    return found;
}

QString hoursBelowTheActText(const QStringList &lines)
{
    return QStringLiteral(
               "Overtime or Sunday hours would be paid nothing or less than one and a half "
               "times the wage of line 1: %1. Set the overtime factors and how basic time is "
               "paid in Setup > Overtime Calculation and let the processing work out rates 2 "
               "and 3, or type the tariffs, and process again. Nothing was processed.")
        .arg(lines.join(QStringLiteral("; ")));
}

QString withoutEmployeeText(const QStringList &sheets, const QString &outcome)
{
    return QStringLiteral("Paid pay sheets without an employee record: %1. Add the employee again "
                          "or mark the pay sheet \"Betaal nie\". Nothing was %2.")
        .arg(sheets.join(QStringLiteral(", ")), outcome);
}

} // namespace velder

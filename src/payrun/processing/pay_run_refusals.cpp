// The checks a pay run and a posting make before they write.
#include "payrun/processing/pay_run_refusals.h"

#include "core/minimums/hourly_wage.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/process_command.h"
#include "platform/error.h"
#include "platform/money/rounding.h"

#include <QHash>
#include <QSet>

#include <iterator>
#include <optional>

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

// The lines that carry overtime, Sunday or public-holiday hours and the
// attendance register's double days, with the least an hour of each pays;
// double days are only refused unpriced.
struct JudgedLine {
    int line;
    std::optional<ActLineKind> least;
    const char *units;
};
constexpr JudgedLine JudgedLines[] = {{2, ActLineKind::Overtime, "hours"},
                                      {3, ActLineKind::SundayOrHoliday, "hours"},
                                      {5, std::nullopt, "days"}};

QHash<int, QString> accountNames(DataModule &data)
{
    QHash<int, QString> names;
    const ScopedOpen open(data.accounts);
    for (const QVariantList &account : data.accounts.valuesOfRows({"No", "Beskrywing"}))
        names.insert(account[0].toInt(), account[1].toString().trimmed());
    return names;
}

// Why a priced quantity falls short, or nothing.  A tariff below the least by
// no more than a cent is the least's own rounding.
std::optional<QString> shortfallOf(const JudgedLine &judged, Money tariff, Money wage,
                                   double hoursPerUnit)
{
    if (tariff.isZero())
        return QStringLiteral("at 0.00");
    if (!judged.least || wage <= Money())
        return std::nullopt;
    const Money least = leastTariff(*judged.least, wage, hoursPerUnit);
    if (tariff >= least - Money::fromCents(1))
        return std::nullopt;
    return belowTheActText(tariff, least);
}

} // namespace

QStringList paidSheetsWithoutHourlyWage(Table &paySheets, const OvertimeScale &scale)
{
    QStringList sheets;
    for (const QVariantList &row : paySheets.valuesOfRows({"Nommer", "Betaal", "Naam"})) {
        const qint64 employee = row[0].toLongLong();
        if (row[1].toString() == PaidMark && !scale.divisorOf(employee))
            sheets.append(QStringLiteral("%1 %2 (%3)")
                              .arg(employee)
                              .arg(row[2].toString().trimmed())
                              .arg(scale.lineOnePays.normalQuantityOf(employee)));
    }
    return sheets;
}

QString withoutHourlyWageText(const QStringList &sheets, const QString &step, const QString &done)
{
    return QStringLiteral(
               "Line 1 pays a period's wage (Setup > Overtime Calculation), but the normal "
               "quantity of these employees counts other units than one period, so the wage of "
               "their hour and their hours worked are not known: %1. Give each the normal "
               "quantity 1 and his period's wage on line 1, or pay line 1 per hour or day, and "
               "%2 again. Nothing was %3.")
        .arg(sheets.join(QStringLiteral(", ")), step, done);
}

QStringList hoursBelowTheAct(Table &paySheets, DataModule &data, const OvertimeScale &scale)
{
    const QHash<int, QString> names = accountNames(data);
    QStringList fields{"Nommer", "Betaal", "Naam", "Tarief1"};
    for (const JudgedLine &judged : JudgedLines)
        fields << QStringLiteral("Hoev%1").arg(judged.line)
               << QStringLiteral("Tarief%1").arg(judged.line);
    QStringList found;
    // Money is read as stored: in units.
    for (const QVariantList &row : paySheets.valuesOfRows(fields)) {
        if (row[1].toString() != PaidMark)
            continue;
        const qint64 employee = row[0].toLongLong();
        const Money wage = Money::fromUnits(row[3].toLongLong());
        for (int position = 0; position < int(std::size(JudgedLines)); ++position) {
            const JudgedLine &judged = JudgedLines[position];
            const double quantity = row[4 + 2 * position].toDouble();
            if (quantity == 0)
                continue;
            // Known for every paid employee once paidSheetsWithoutHourlyWage() passed.
            const double hoursPerUnit = scale.divisorOf(employee).value_or(1);
            const auto shortfall = shortfallOf(
                judged, Money::fromUnits(row[5 + 2 * position].toLongLong()), wage, hoursPerUnit);
            if (shortfall)
                found.append(QStringLiteral("%1 %2: line %3 %4, %5 %6 %7")
                                 .arg(employee)
                                 .arg(row[2].toString().trimmed())
                                 .arg(judged.line)
                                 .arg(names.value(judged.line))
                                 .arg(quantity)
                                 .arg(QLatin1String(judged.units), *shortfall));
        }
    }
    return found;
}

QString hoursBelowTheActText(const QStringList &lines)
{
    return QStringLiteral(
               "Overtime, Sunday or public-holiday hours or double days would be paid nothing or "
               "less than the Act asks (overtime one and a half times the hourly wage, Sundays "
               "and public holidays double): %1. Set the overtime factors and how basic time is "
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

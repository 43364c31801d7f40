// The checks a pay run and a posting make before they write.
#include "payrun/processing/pay_run_refusals.h"

#include "core/minimums/act_lines.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/process_command.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "setup/payrules/line_one_pay.h"

#include <QHash>
#include <QSet>

#include <array>
#include <functional>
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
    master.forEachRowValues({"Nommer"}, [&employees](const QVariantList &row) {
        if (!row[0].isNull())
            employees.insert(row[0].toLongLong());
    });
    QStringList sheets;
    // Three fields of every row, not every row read whole before the walk.
    paySheets.forEachRowValues({"Nommer", "Betaal", "Naam"}, [&](const QVariantList &row) {
        const qint64 number = row[0].toLongLong();
        if (row[1].toString() == PaidMark && !employees.contains(number))
            sheets.append(QStringLiteral("%1 %2").arg(number).arg(row[2].toString().trimmed()));
    });
    return sheets;
}

namespace {

constexpr int FirstPricedLine = 2; // line 1 is the wage the others are judged by
// Double days carried onto line 5 are refused unpriced whatever it is named.
constexpr int CarriedDoubleDaysLine = 5;

QHash<int, QString> accountNames(DataModule &data)
{
    QHash<int, QString> names;
    const ScopedOpen open(data.accounts);
    for (const QVariantList &account : data.accounts.valuesOfRows({"No", "Beskrywing"}))
        names.insert(account[0].toInt(), account[1].toString().trimmed());
    return names;
}

// The hours of an employee's ordinary day a day's line is judged by: his own
// where he has one, else the payroll's: `DEELTAL` where line 1 is paid by the
// day, else "Normal Hours Per Day ", read only where a line needs it.
class OrdinaryDays {
public:
    OrdinaryDays(DataModule &data, const OvertimeScale &scale) : data_(data), scale_(scale) {}
    double of(qint64 employee)
    {
        if (!payrollDay_)
            payrollDay_ = scale_.lineOnePays.payroll() == LineOnePay::Day
                              ? scale_.hoursPerDay
                              : readNormalHoursPerDay(data_.paySheet.databaseFolder());
        const LineOneHours rule{scale_.lineOnePays.payroll(), *payrollDay_};
        return rule.dayOf(scale_.lineOnePays.employeeOf(employee));
    }

private:
    DataModule &data_;
    const OvertimeScale &scale_;
    std::optional<double> payrollDay_;
};

// What each line pays, judged once for each description it has: most rows
// repeat their lines' descriptions.
class LineKinds {
public:
    std::optional<ActLineKind> of(int line, const QString &description)
    {
        QHash<QString, std::optional<ActLineKind>> &known = known_[size_t(line)];
        auto found = known.constFind(description);
        if (found == known.cend())
            found = known.insert(description, actLineKindOf(line, description));
        return *found;
    }

private:
    std::array<QHash<QString, std::optional<ActLineKind>>, EarningAccountCount + 1> known_;
};

// Why a priced quantity falls short, or nothing.
std::optional<QString> shortfallOf(std::optional<ActLineKind> kind, Money tariff, Money wage,
                                   double hoursPerUnit, const std::function<double()> &day)
{
    if (tariff.isZero())
        return QStringLiteral("at 0.00");
    if (!kind || wage <= Money())
        return std::nullopt;
    const double hoursPerDay = countsDays(*kind) ? day() : 0;
    if (!isBelowTheAct(tariff, *kind, wage, hoursPerUnit, hoursPerDay))
        return std::nullopt;
    return belowTheActText(tariff, leastTariff(*kind, wage, hoursPerUnit, hoursPerDay));
}

} // namespace

QStringList paidSheetsWithoutHourlyWage(Table &paySheets, const OvertimeScale &scale)
{
    QStringList sheets;
    paySheets.forEachRowValues({"Nommer", "Betaal", "Naam"}, [&](const QVariantList &row) {
        const qint64 employee = row[0].toLongLong();
        if (row[1].toString() == PaidMark && !scale.divisorOf(employee))
            sheets.append(QStringLiteral("%1 %2 (%3)")
                              .arg(employee)
                              .arg(row[2].toString().trimmed())
                              .arg(scale.lineOnePays.normalQuantityOf(employee)));
    });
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
    const PaySheetLineFields &lines = paySheetLineFields();
    QStringList fields{"Nommer", "Betaal", "Naam", "Tarief1"};
    for (int line = FirstPricedLine; line <= EarningAccountCount; ++line)
        fields << lines.descriptions[line - 1] << lines.Hoev[line - 1] << lines.Tarief[line - 1];
    OrdinaryDays days(data, scale);
    LineKinds kinds;
    QStringList found;
    // Money is read as stored: in units.
    paySheets.forEachRowValues(fields, [&](const QVariantList &row) {
        if (row[1].toString() != PaidMark)
            return;
        const qint64 employee = row[0].toLongLong();
        const Money wage = Money::fromUnits(row[3].toLongLong());
        for (int line = FirstPricedLine; line <= EarningAccountCount; ++line) {
            const int at = 4 + 3 * (line - FirstPricedLine);
            const double quantity = row[at + 1].toDouble();
            if (quantity == 0)
                continue;
            // The row's own description, else its account's name.
            QString description = row[at].toString().trimmed();
            if (description.isEmpty())
                description = names.value(line);
            const std::optional<ActLineKind> kind = kinds.of(line, description);
            if (!kind && line != CarriedDoubleDaysLine)
                continue;
            // Known for every paid employee once paidSheetsWithoutHourlyWage() passed.
            const double hoursPerUnit = scale.divisorOf(employee).value_or(1);
            const auto shortfall =
                shortfallOf(kind, Money::fromUnits(row[at + 2].toLongLong()), wage, hoursPerUnit,
                            [&days, employee] { return days.of(employee); });
            const bool inDays = !kind || countsDays(*kind);
            if (shortfall)
                found.append(QStringLiteral("%1 %2: line %3 %4, %5 %6 %7")
                                 .arg(employee)
                                 .arg(row[2].toString().trimmed())
                                 .arg(line)
                                 .arg(description)
                                 .arg(quantity)
                                 .arg(inDays ? QStringLiteral("days") : QStringLiteral("hours"),
                                      *shortfall));
        }
    });
    return found;
}

QString hoursBelowTheActText(const QStringList &lines)
{
    return QStringLiteral(
               "Overtime, Sunday or public-holiday hours or double days would be paid nothing or "
               "less than the Act asks (overtime one and a half times the hourly wage, Sundays "
               "and public holidays double, a double day two days' wages): %1. Set the overtime "
               "factors and how basic time is "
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

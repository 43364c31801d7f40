// The Act's check of a pay sheet's priced lines.
#include "payrun/processing/act_line_check.h"

#include "core/minimums/act_lines.h"
#include "data/data_module.h"
#include "data/paysheet/line_descriptions.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/process_command.h"
#include "platform/money/money.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/register_week.h"

#include <algorithm>
#include <functional>

namespace velder {

namespace {

constexpr int FirstPricedLine = 2; // line 1 is the wage the others are judged by
// Double days carried onto line 5 are refused unpriced whatever it is named.
constexpr int CarriedDoubleDaysLine = 5;
// Where fields() puts Naam, Tarief1 and the first priced line.
constexpr int NameAt = 2, WageAt = 3, FirstLineAt = 4;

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

ActLineCheck::ActLineCheck(DataModule &data, const OvertimeScale &scale)
    : data_(data), scale_(scale), accountNames_(accountNames(data))
{}

const QStringList &ActLineCheck::fields()
{
    static const QStringList read = [] {
        const PaySheetLineFields &lines = paySheetLineFields();
        QStringList fields{"Nommer", "Betaal", "Naam", "Tarief1"};
        for (int line = FirstPricedLine; line <= EarningAccountCount; ++line)
            fields << lines.descriptions[line - 1] << lines.Hoev[line - 1]
                   << lines.Tarief[line - 1];
        return fields;
    }();
    return read;
}

QStringList ActLineCheck::shortfalls(const QVariantList &row)
{
    return shortfalls([&row](int place) { return row[place]; });
}

// Money is read as stored: in units.
QStringList ActLineCheck::shortfalls(const std::function<QVariant(int place)> &valueAt)
{
    QStringList found;
    if (valueAt(PaidAt).toString() != PaidMark)
        return found;
    const qint64 employee = valueAt(NumberAt).toLongLong();
    const Money wage = Money::fromUnits(valueAt(WageAt).toLongLong());
    for (int line = FirstPricedLine; line <= EarningAccountCount; ++line) {
        const int at = FirstLineAt + 3 * (line - FirstPricedLine);
        const double quantity = valueAt(at + 1).toDouble();
        if (quantity == 0)
            continue;
        const QString description = lineDescriptionOf(line, valueAt(at).toString(), accountNames_);
        const std::optional<ActLineKind> kind = kindOf(line, description);
        if (!kind && line != CarriedDoubleDaysLine)
            continue;
        // Known for every paid employee once paidSheetsWithoutHourlyWage() passed.
        const double hoursPerUnit = scale_.divisorOf(employee).value_or(1);
        const auto shortfall =
            shortfallOf(kind, Money::fromUnits(valueAt(at + 2).toLongLong()), wage, hoursPerUnit,
                        [this, employee, &kind] { return ordinaryDayOf(employee, *kind); });
        const bool inDays = !kind || countsDays(*kind);
        // Of a line of no kind known no day was asked, nor would one price it.
        const bool dayAsked = kind && countsDays(*kind);
        if (shortfall)
            found.append(
                QStringLiteral("%1 %2: line %3 %4, %5 %6 %7")
                    .arg(employee)
                    .arg(valueAt(NameAt).toString().trimmed())
                    .arg(line)
                    .arg(description)
                    .arg(quantity)
                    .arg(inDays ? QStringLiteral("days") : QStringLiteral("hours"), *shortfall) +
                (dayAsked ? dayNotHisHint(employee, *kind) : QString()));
    }
    return found;
}

// An hourly worker's day's line is asked in the hours of his day: where that
// is the payroll's, or longer than he works, raising the rate would pay him
// for hours he never works.
QString ActLineCheck::dayNotHisHint(qint64 employee, ActLineKind kind)
{
    const LineOnePays &pays = scale_.lineOnePays;
    if (pays.of(employee) != LineOnePay::Hour || pays.employeeOf(employee).dayHours > 0)
        return {};
    return QStringLiteral(" in a day of %1 hours; where he ordinarily works fewer, type them as "
                          "his %2 in the employee file")
        .arg(ordinaryDayOf(employee, kind))
        .arg(ownDayCaption());
}

std::optional<ActLineKind> ActLineCheck::kindOf(int line, const QString &description)
{
    QHash<QString, std::optional<ActLineKind>> &known = kinds_[size_t(line)];
    auto found = known.constFind(description);
    if (found == known.cend())
        found = known.insert(description, actLineKindOf(line, description));
    return *found;
}

// The hours of an employee's ordinary day a day's line of `kind` is judged
// by, the day the road that writes such lines counts in: his own where he
// has one; else, of the register's carry's double days, the day his register
// rows give, the week template's where they give none; of the register
// weeks' special post's Saturdays, and wherever he has no rows, the payroll's.
double ActLineCheck::ordinaryDayOf(qint64 employee, ActLineKind kind)
{
    if (!weeks_) {
        const QString folder = data_.paySheet.databaseFolder();
        weeks_.emplace(data_, scale_.lineOnePays);
        registerRows_ = readRegisterRowsHours(data_, folder);
        weekTemplate_ = readWeekTemplateHours(data_, folder);
    }
    const auto rows = registerRows_.constFind(employee);
    if (kind != ActLineKind::DoubleDays || rows == registerRows_.cend())
        return weeks_->of(employee).day;
    const auto daysWorked = std::count_if(weekTemplate_.begin(), weekTemplate_.end(),
                                          [](double hours) { return hours > 0; });
    return weeks_->of(employee, *rows, weekTemplate_, int(daysWorked)).day;
}

} // namespace velder

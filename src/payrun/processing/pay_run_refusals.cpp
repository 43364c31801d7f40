// The checks a pay run and a posting make before they write.
#include "payrun/processing/pay_run_refusals.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "core/uif_reference.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/process_command.h"
#include "platform/error.h"
#include "platform/money/rounding.h"
#include "setup/accounts/account_template.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/periods/period_of_the_frequency.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace velder {

// Holds the checks that keep a pay run or posting from writing, and the wording of their refusals.
// The require functions read the setup and raise Error themselves. The list functions walk the pay
// sheets and return the offenders as text, empty when there are none, which the matching text
// function wraps into a message for the caller to show. RefusalsAsWalked answers a plain yes or no
// for the row a caller's own walk stands on, so that the caller needs no second pass over the
// table.
void requireNetPayRounding(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    // The 123.47 is only a probe: the rounded amount is dropped, and what counts is whether
    // cashRounding() gives a result for these two settings.
    if (!cashRounding(Money::fromCents(12347), data.company.field("Afronding").asString(),
                      data.company.field("Afronding1").asString()))
        throw Error(QStringLiteral("No rounding of net pay is chosen for this payroll, so nobody "
                                   "would be paid: choose \"Rounding Off \" in Mandatory Setup "
                                   "and process again. Nothing was processed."));
}

void requireTheContributionsOfTheTables(const QString &belastingTabelle,
                                        const AccountRateList &accounts)
{
    if (isSouthAfricanTables(belastingTabelle))
        return;
    // The ceiling must equal one of these amounts exactly to count as South Africa's; 14 872.01
    // would pass.
    static const Money UifCeilings[] = {Money::fromRands(UifMonthlyCeilingRands),
                                        Money::fromRands(14872)};
    constexpr double UifPercent = 1;
    QStringList held;
    QStringList atTheUifRate;
    bool contributes = false;
    for (int account = 1; account <= EarningAccountCount; ++account) {
        // Accounts are numbered from 1 and the list from 0, hence the minus one. Any percentage
        // above 0 makes `contributes` true for good, while only exactly 1 puts the account on the
        // list.
        contributes = contributes || accounts[account - 1].WVF > 0;
        if (accounts[account - 1].WVF == UifPercent)
            atTheUifRate.append(QString::number(account));
    }
    // Without an account that contributes, the ceiling caps nothing.
    const Money ceiling = accounts[AccountRole::Uif - 1].Plafon;
    // With accounts 1 and 3 at 1 % and a ceiling of 14 872, both parts are held and the message
    // names the ceiling, then "1 % on accounts 1, 3". With the accounts at 0.9 % and the same
    // ceiling, only the ceiling is named.
    if (contributes &&
        std::find(std::begin(UifCeilings), std::end(UifCeilings), ceiling) != std::end(UifCeilings))
        held.append(QStringLiteral("account 12's ceiling %1 a month").arg(ceiling.toString()));
    if (!atTheUifRate.isEmpty())
        held.append(QStringLiteral("1 % on %1 %2")
                        .arg(atTheUifRate.size() == 1 ? QStringLiteral("account")
                                                      : QStringLiteral("accounts"),
                             atTheUifRate.join(QStringLiteral(", "))));
    if (held.isEmpty())
        return;
    throw Error(QStringLiteral("The payroll is taxed by the %1 tables, but its accounts still "
                               "deduct South Africa's UIF: %2. Set its own country's "
                               "contributions, each earning account's % in Accounts Setup "
                               "(\"UIF Setup\") and account 12's floor and ceiling on the pay "
                               "sheet (double-click account 12's line), or leave out \"UIF + "
                               "special functions\", and process again. Nothing was processed.")
                    .arg(belastingTabelle, held.join(QStringLiteral("; "))));
}

void requirePeriodOfTheFrequency(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    const QString frequency = data.company.field("BetaalPeriode").asString();
    // A view of its own: the periods page keeps the data module's on its row.
    const auto periods = openTableIn(data.session().databases, data.periods.databaseFolder(),
                                     data.periods.tableName());
    // The search also puts `periods` on the row whose dates are read below, so it has to come
    // first.
    if (!periods->findKey({data.company.field("Periode").asInteger()}))
        return;
    // An empty text means there is nothing to object to; otherwise it is the description of the
    // period that opens the error message.
    const QString misfit = frequencyMisfit(frequency, periods->field("Begindatum").asDate(),
                                           periods->field("Einddatum").asDate());
    if (misfit.isEmpty())
        return;
    throw Error(QStringLiteral("The current period, %1: its pay would be taxed and its UIF "
                               "capped as such a period's. On the pay sheet's \"Periodes\" page "
                               "give the period the dates of one \"%2\" period, or choose the pay "
                               "frequency its dates are, and process again. Nothing was "
                               "processed.")
                    .arg(misfit, frequency));
}

QStringList paidSheetsWithoutEmployee(Table &paySheets, Table &master)
{
    // The employees' numbers read at once, not sought one pay sheet at a time.
    QSet<qint64> employees;
    master.forEachRowValues({"Nommer"}, [&employees](const QVariantList &row) {
        // A null number would turn into 0 and make a pay sheet numbered 0, or without a number,
        // look as if it had an employee.
        if (!row[0].isNull())
            employees.insert(row[0].toLongLong());
    });
    QStringList sheets;
    // Three fields of every row, not every row read whole before the walk.
    paySheets.forEachRowValues({"Nommer", "Betaal", "Naam"}, [&](const QVariantList &row) {
        const qint64 number = row[0].toLongLong();
        // The places in `row` follow the field names given to the walk, so the two must be changed
        // together.
        if (row[1].toString() == PaidMark && !employees.contains(number))
            sheets.append(QStringLiteral("%1 %2").arg(number).arg(row[2].toString().trimmed()));
    });
    return sheets;
}

QStringList paidSheetsWithoutHourlyWage(Table &paySheets, const OvertimeScale &scale)
{
    QStringList sheets;
    paySheets.forEachRowValues({"Nommer", "Betaal", "Naam"}, [&](const QVariantList &row) {
        const qint64 employee = row[0].toLongLong();
        // This tests whether a divisor is known at all, not whether it is 0. The normal quantity
        // is added in brackets because it is what the user has to correct.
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
    // All three texts go into one arg() call, which fills the places in a single pass; in chained
    // calls a "%2" inside a name would be taken for a place.
    return QStringLiteral(
               "Line 1 pays a period's wage (Setup > Overtime Calculation), but the normal "
               "quantity of these employees counts other units than one period, so the wage of "
               "their hour and their hours worked are not known: %1. Give each the normal "
               "quantity 1 and his period's wage on line 1, or pay line 1 per hour or day, and "
               "%2 again. Nothing was %3.")
        .arg(sheets.join(QStringLiteral(", ")), step, done);
}

// One row can add several lines or none, so the result counts offending lines, not pay sheets. The
// walk must read exactly ActLineCheck::fields(), in that order, as the check finds its values by
// place.
QStringList hoursBelowTheAct(Table &paySheets, DataModule &data, const OvertimeScale &scale)
{
    ActLineCheck check(data, scale);
    QStringList found;
    paySheets.forEachRowValues(ActLineCheck::fields(),
                               [&](const QVariantList &row) { found += check.shortfalls(row); });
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

// Takes the names ready made, so it serves both the list of paidSheetsWithoutEmployee() and the
// one the posting check builds from numbers.
QString withoutEmployeeText(const QStringList &sheets, const QString &outcome)
{
    return QStringLiteral("Paid pay sheets without an employee record: %1. Add the employee again "
                          "or mark the pay sheet \"Betaal nie\". Nothing was %2.")
        .arg(sheets.join(QStringLiteral(", ")), outcome);
}

// Keeps a reference to `scale`, which must therefore outlive this object. The fields are looked up
// by name once, here, and not again for each row.
RefusalsAsWalked::RefusalsAsWalked(Table &paySheets, DataModule &data, const OvertimeScale &scale)
    : scale_(scale), lines_(data, scale), quantities_(data)
{
    // Appended in the order of fields(), because refuses() picks them by the places the checks
    // define, such as PaidAt and NumberAt.
    for (const QString &name : ActLineCheck::fields())
        fields_.append(paySheets.field(name));
    for (const QString &name : QuantityCheck::fields())
        quantityFields_.append(paySheets.field(name));
}

// Reads whatever row the table given to the constructor stands on, so the caller moves the table
// and says whether that row has an employee. An unpaid pay sheet is never refused.
bool RefusalsAsWalked::refuses(bool hasEmployee)
{
    // Only the values a check comes to: most lines of a pay sheet are empty.
    const auto valueAt = [this](int place) { return fields_[place].storedValue(); };
    if (valueAt(ActLineCheck::PaidAt).toString() != PaidMark)
        return false;
    const auto quantityAt = [this](int place) { return quantityFields_[place].storedValue(); };
    // The first check that refuses ends the expression and spares the rest. The answer does not
    // tell which one it was; the list functions above give the names.
    return !hasEmployee || !scale_.divisorOf(valueAt(ActLineCheck::NumberAt).toLongLong()) ||
           !quantities_.belowNothing(quantityAt).isEmpty() || !lines_.shortfalls(valueAt).isEmpty();
}

} // namespace velder

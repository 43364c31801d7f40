// The ETI period figures of one employee.
#include "incentives/etipreparation/eti_period_figures.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/sqlite.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

// Fills the pay period rows of the master's current employee. Two grouped queries load his history
// and his paid sheet rows into hashes keyed by period, and `writePeriodFigures` then walks the
// rows and looks each period up in both. The calculations in `etiPeriodAmounts` and
// `etiPeriodHours` touch no table. A period missing from a hash yields zeros, so figures left by
// an earlier run are overwritten.
const QString Paid = QStringLiteral("Betaal");

// `sql` must name its employee parameter `:employee`. The folder is taken from `etiSplit`, so the
// history and sheets are read from the same place as the rows being filled.
Query employeeQuery(DataModule &data, const QString &sql, qint64 employee)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.etiSplit.databaseFolder());
    query.setSql(sql);
    query.bind(QStringLiteral(":employee"), employee);
    return query;
}

// The employee's history sums, by period and account.
QHash<int, QHash<int, AccountSums>> historySums(DataModule &data, qint64 employee)
{
    // The ETI account has its own condition beside the range, so its rows are found wherever its
    // number lies. COALESCE turns the sum of rows holding only nulls into 0.
    Query query = employeeQuery(
        data,
        QStringLiteral(
            "SELECT Periode, Rekening, COALESCE(SUM(Debiet), 0) AS Debits, "
            "COALESCE(SUM(Krediet), 0) AS Credits FROM {db}.Trsaksie "
            "WHERE Klok = :employee AND (Rekening BETWEEN :first AND :last OR Rekening = :eti) "
            "GROUP BY Periode, Rekening"),
        employee);
    query.bind(QStringLiteral(":first"), AccountRole::FirstEarning);
    query.bind(QStringLiteral(":last"), AccountRole::LastDeduction);
    query.bind(QStringLiteral(":eti"), AccountRole::Eti);
    QHash<int, QHash<int, AccountSums>> sums;
    // Columns are read by position, so this must follow the order of the SELECT list. The sums are
    // taken as whole units and never pass through a double.
    query.forEachRow([&sums](const Statement &row) {
        sums[int(row.column(0).toLongLong())].insert(
            int(row.column(1).toLongLong()), {Money::fromUnits(row.column(2).toLongLong()),
                                              Money::fromUnits(row.column(3).toLongLong())});
    });
    return sums;
}

// The employee's paid quantities in the posted pay sheets, by period.
QHash<int, PaidQuantities> paidQuantities(DataModule &data, qint64 employee)
{
    // Rows whose `Betaal` differs from `Paid` are left out. A period with no paid row gets no
    // entry at all.
    Query query = employeeQuery(
        data,
        QStringLiteral("SELECT Periode, COALESCE(SUM(Hoev1), 0) AS Quantity, "
                       "COALESCE(SUM(UreGewerk), 0) AS Hours FROM {db}.Bstaat1 "
                       "WHERE Nommer = :employee AND Betaal = :paid GROUP BY Periode"),
        employee);
    query.bind(QStringLiteral(":paid"), Paid);
    QHash<int, PaidQuantities> quantities;
    query.forEachRow([&quantities](const Statement &row) {
        quantities.insert(int(row.column(0).toLongLong()),
                          {row.column(1).toDouble(), row.column(2).toDouble()});
    });
    return quantities;
}

} // namespace

EtiPeriodAmounts etiPeriodAmounts(const QHash<int, AccountSums> &byAccount,
                                  const EtiAccountFlags &flags, EtiGrossAccounts accounts)
{
    // With `EarningsOnly` the upper limit equals `LastEarning`, so the deduction branch below can
    // match no account.
    const int lastGrossAccount = accounts == EtiGrossAccounts::EarningsOnly
                                     ? AccountRole::LastEarning
                                     : AccountRole::LastDeduction;
    EtiPeriodAmounts amounts;
    // The ETI account is tested first and so never reaches the gross. With marks of 1, an earning
    // with credit 1000 and debit 100 adds 900, and a deduction with debit 50 lowers that to 850.
    // The hash has no fixed order, which sums do not need.
    for (auto sums = byAccount.cbegin(); sums != byAccount.cend(); ++sums) {
        const int account = sums.key();
        const AccountSums &sum = sums.value();
        if (account == AccountRole::Eti)
            amounts.eti += sum.debit - sum.credit;
        else if (account >= AccountRole::FirstEarning && account <= AccountRole::LastEarning)
            amounts.gross += (sum.credit - sum.debit) * flags[account];
        else if (account > AccountRole::LastEarning && account <= lastGrossAccount)
            amounts.gross -= (sum.debit - sum.credit) * flags[account];
    }
    return amounts;
}

double etiPeriodHours(const PaidQuantities &paid, const LineOneHours &rule,
                      const EmployeeLineOne &employee)
{
    // This comes before the recorded hours: with no hours per day the result is 0 even when the
    // sheets hold hours.
    if (rule.hoursPerDay == 0)
        return 0;
    if (paid.hours != 0)
        return paid.hours;
    // Reached only when no hours were recorded: a quantity of 10 at 8 hours per unit gives 80.
    return paid.quantity * rule.perUnit(employee);
}

void writePeriodFigures(DataModule &data, const EtiAccountFlags &flags, const LineOneHours &hours,
                        EtiGrossAccounts accounts)
{
    const qint64 employee = data.employees.field("Nommer").asInteger();
    const EmployeeLineOne lineOne = employeeLineOneOf(data.employees);
    // Depends on the employee alone, so each of his periods gets the same value: a normal quantity
    // of 22 at 8 hours per unit is 176.
    const double fullHours = lineOne.normalQuantity * hours.perUnit(lineOne);
    const auto history = historySums(data, employee);
    const auto paid = paidQuantities(data, employee);
    Table &periods = data.etiSplit;
    const Field period = periods.field("Periode");
    const Field gross = periods.field("Gross");
    const Field eti = periods.field("ETI");
    const Field worked = periods.field("HrsWorked");
    const Field full = periods.field("FullHours");
    for (periods.first(); !periods.eof(); periods.next()) {
        const int number = int(period.asInteger());
        // `value` gives an empty hash for a period without history, which adds up to zero amounts.
        const EtiPeriodAmounts amounts = etiPeriodAmounts(history.value(number), flags, accounts);
        editRow(periods, [&] {
            gross.setMoney(amounts.gross);
            eti.setMoney(amounts.eti);
            worked.setFloat(etiPeriodHours(paid.value(number), hours, lineOne));
            full.setFloat(fullHours);
        });
    }
}

} // namespace velder

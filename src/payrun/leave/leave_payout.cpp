// The leave payout onto the pay sheet and the leave file.
#include "payrun/leave/leave_payout.h"

#include "core/minimums/hourly_wage.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_totals.h"
#include "payrun/processing/run_selection.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_selection.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/money.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/leave_days.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/ordinary_weeks.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace velder {

namespace {

const QString PaidOutReason = QStringLiteral("Leave has been paid out");
const QString PayoutLine = QStringLiteral("Verlof/Leave");

// What a day of each employee's leave pays: the wage of a day of his
// ordinary week, read once before any pay sheet.
class DayOfLeaveWages {
public:
    explicit DayOfLeaveWages(DataModule &data)
        : pays_(data), rule_(readLineOneHours(data, pays_)), weeks_(data, pays_)
    {}

    // Line 1's rate `rate` over the hours one unit of it pays for, times the
    // hours of a day of his leave as his leave is counted (dayOfLeave()): a
    // day-paid man's day's wage, an hourly worker's rate for his average day,
    // a salary's hourly wage for it.  A balance of days stands for days of
    // his whole week alike, so an uneven week's days are taken at their
    // average.
    Money of(qint64 employee, Money rate) const
    {
        return rateOfHours(rate, dayOfLeave(weeks_.of(employee), pays_.of(employee)),
                           rule_.perUnit(pays_.employeeOf(employee)), RateRounding::ToCurrency);
    }

private:
    LineOnePays pays_;
    LineOneHours rule_;
    OrdinaryWeeks weeks_;
};

Field payoutLineField(Table &paySheet, const char *name, int line)
{
    return paySheet.field(QString::fromLatin1(name) + QString::number(line));
}

// A payout replaced on another line leaves nothing there: a line that holds
// the days of an earlier payout under its description is emptied.
void clearEarlierPayoutLines(Table &paySheet, int line, const QList<double> &earlierDays)
{
    for (int other = FirstPayoutLine; other <= LastPayoutLine; ++other)
        if (other != line && payoutLineField(paySheet, "Beskr", other).asString() == PayoutLine &&
            earlierDays.contains(payoutLineField(paySheet, "Hoev", other).asFloat()))
            for (const char *name : {"Hoev", "Tarief", "Beskr"})
                payoutLineField(paySheet, name, other).clear();
}

// The pay sheet's current row onto earning line `line`, each day at the
// wage of a day of his; its balance, or 0 when there was none to pay.
// `earlierDays`: the days of the employee's payouts of the period that this
// one replaces.
double payOutRow(Table &paySheet, int line, const DayOfLeaveWages &wages,
                 const QList<double> &earlierDays)
{
    paySheet.edit();
    const double balance = paySheet.field(QStringLiteral("Verlofbal")).asFloat();
    try {
        if (balance > 0) {
            clearEarlierPayoutLines(paySheet, line, earlierDays);
            payoutLineField(paySheet, "Hoev", line).setFloat(balance);
            payoutLineField(paySheet, "Tarief", line)
                .setMoney(wages.of(paySheet.field(QStringLiteral("Nommer")).asInteger(),
                                   paySheet.field(QStringLiteral("Tarief1")).asMoney()));
            payoutLineField(paySheet, "Beskr", line).setString(PayoutLine);
        }
        paySheet.post();
    } catch (...) {
        // Removing the selection afterwards must not post the refused row.
        paySheet.cancel();
        throw;
    }
    return balance > 0 ? balance : 0;
}

const QString PayoutsOfThePeriod =
    QStringLiteral("VerlofRede = :reason AND BDatum = :first AND EDatum = :last");

// The query's text over the leave table's payouts of `period`.
void overPayouts(Query &query, DataModule &data, const QString &sql, const LeaveDates &period)
{
    query.setDatabaseFolder(data.leave.databaseFolder());
    query.setSql(sql.arg(data.leave.tableName(), PayoutsOfThePeriod));
    query.bind(QStringLiteral(":reason"), PaidOutReason);
    query.bind(QStringLiteral(":first"), period.first.toString(Qt::ISODate));
    query.bind(QStringLiteral(":last"), period.last.toString(Qt::ISODate));
}

// The days of each payout of these dates in the leave file, by employee.
using Payouts = QHash<int, QList<double>>;
Payouts paidOutBefore(DataModule &data, const LeaveDates &period)
{
    Query rows(data.session().databases);
    overPayouts(rows, data, QStringLiteral("SELECT KlokNr, BV FROM {db}.%1 WHERE %2"), period);
    rows.open();
    Payouts payouts;
    for (rows.first(); !rows.eof(); rows.next())
        payouts[rows.value(QStringLiteral("KlokNr")).toInt()].append(
            rows.value(QStringLiteral("BV")).toDouble());
    return payouts;
}

// The selected employees with a balance to pay who were paid out before in
// the period, as "number - name".
QStringList paidAgain(DataModule &data, const PrintOptions &selection, const Payouts &before)
{
    QStringList employees;
    if (before.isEmpty())
        return employees;
    withPrintSelection(data, selection, [&] {
        Table &paySheet = data.paySheet;
        for (; !paySheet.eof(); paySheet.next()) {
            const int number = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
            if (before.contains(number) &&
                paySheet.field(QStringLiteral("Verlofbal")).asFloat() > 0)
                employees.append(
                    employeeItem(number, paySheet.field(QStringLiteral("Naam")).asString()));
        }
    });
    return employees;
}

// A second payout in a period replaces the first: asks first.
bool replacePayouts(Session &session, const QStringList &employees)
{
    if (employees.isEmpty())
        return true;
    return askDefaultNo(session.prompt,
                        QStringLiteral("Leave has already been paid out in this period "
                                       "to:\n%1\n\nReplace those payouts with this one? "
                                       "The days are not added to the first payout.")
                            .arg(employees.join(u'\n')),
                        QuestionKind::Warning, Buttons::YesNo) == Answer::Yes;
}

void removePayout(DataModule &data, int employee, const LeaveDates &period)
{
    Query earlier(data.session().databases);
    overPayouts(earlier, data,
                QStringLiteral("DELETE FROM {db}.%1 WHERE KlokNr = :employee AND %2"), period);
    earlier.bind(QStringLiteral(":employee"), employee);
    earlier.execute();
}

} // namespace

void payOutLeave(DataModule &data, const LeavePayoutChoice &choice,
                 const std::function<void()> &confirmOptions)
{
    Session &session = data.session();
    if (choice.line < FirstPayoutLine || choice.line > LastPayoutLine) {
        session.prompt.inform(QStringLiteral("No transferring account is selected!"));
        return;
    }
    if (askDefaultNo(session.prompt,
                     pick(session.english,
                          QStringLiteral("Dra verlof dae oor na die BETAALL\u00EAER en na die "
                                         "geselekteerde reknr - is u seker?"),
                          QStringLiteral("Carry leave days over to the PAY FILE and to the "
                                         "selected account no - are you sure?")),
                     QuestionKind::Warning) == Answer::No)
        return;
    confirmOptions();
    PrintOptions selection;
    const PayGroupRange groups = checkedPayGroupRange(session.payrollFolder);
    selection.firstPayGroup = groups.first;
    selection.lastPayGroup = groups.last;
    const DayOfLeaveWages wages(data);

    const LeaveDates period = companyLeaveDates(data);
    const Payouts before = paidOutBefore(data, period);
    if (!replacePayouts(session, paidAgain(data, selection, before)))
        return;
    RowInserter paidOut(session.databases, data.leave.databaseFolder(), data.leave.tableName(),
                        {QStringLiteral("KlokNr"), QStringLiteral("BDatum"),
                         QStringLiteral("EDatum"), QStringLiteral("BV"),
                         QStringLiteral("VerlofRede")});
    Transaction transaction(session.databases);
    withPrintSelection(data, selection, [&] {
        Table &paySheet = data.paySheet;
        for (; !paySheet.eof(); paySheet.next()) {
            const int employee = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
            const QList<double> earlier = before.value(employee);
            const double days = payOutRow(paySheet, choice.line, wages, earlier);
            if (days <= 0)
                continue;
            if (!earlier.isEmpty())
                removePayout(data, employee, period);
            paidOut.insert({employee, period.first, period.last, days, PaidOutReason});
        }
    });
    transaction.commit();
    if (data.leave.isActive())
        data.leave.refresh();
}

} // namespace velder

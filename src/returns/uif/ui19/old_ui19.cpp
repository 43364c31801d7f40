// The older UI-19 figures.
#include "returns/uif/ui19/old_ui19.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/uif_figures.h"

namespace velder {

namespace {

// Works back from the UIF booked in the transactions to average figures for one pay period.
// runOldUi19 walks the employees, keeps those inRange accepts, and turns each one's employment
// records, or the chosen dates, into periods. Every period kept is mapped to pay period numbers,
// its deductions are summed and the sum is scaled to one pay period. The steps share the data
// module's tables, so they depend on the current employee and company rows and move the cursors as
// they go.
const QString RecordDateShown = QStringLiteral("yyyy/MM/dd");

// The dates drive the calculation and the texts go to the columns. They can differ: an employee
// still in service has today as end but an empty endText.
struct EmploymentPeriod {
    QDate start;
    QDate end;
    QString startText;
    QString endText;
    QString reason;
};

QString recordDateText(const QDate &date)
{
    return date.isValid() ? date.toString(RecordDateShown) : QString();
}

// The employment records come from the data module's view of the current
// employee's records.
QList<EmploymentPeriod> periodsToReport(DataModule &data, const OldUi19Choice &choice)
{
    // The chosen dates replace the employment records altogether, giving the same single period
    // for each employee in range.
    if (choice.useDates)
        return {{choice.start, choice.end, recordDateText(choice.start), recordDateText(choice.end),
                 choice.reason}};
    Table &records = data.dismissals;
    QList<EmploymentPeriod> periods;
    for (records.first(); !records.eof(); records.next()) {
        const QDate engaged = records.field("Indiensdatum").asDate();
        const QDate dismissed = records.field("Ontslagdatum").asDate();
        periods.append({engaged, dismissed.isValid() ? dismissed : QDate::currentDate(),
                        recordDateText(engaged), recordDateText(dismissed),
                        records.field("RedeVirOntslag").asString()});
    }
    return periods;
}

// Adds up debit less credit on the UIF account for one employee, with both ends of the period
// range included. The filter stays on the history table afterwards; runOldUi19 switches it off,
// also when an exception passes through.
Money uifDeducted(Session &session, Table &history, int employee, const PeriodsOfRange &range)
{
    session.prompt.inform(QStringLiteral("(Periode <= %1) AND (Periode >= %2) AND (Klok = %3)")
                              .arg(range.last)
                              .arg(range.first)
                              .arg(employee));
    history.setFilter(
        Filter::where(QStringLiteral("Klok"), Filter::Equal, employee)
            .andWhere(QStringLiteral("Periode"), Filter::GreaterOrEqual, range.first)
            .andWhere(QStringLiteral("Periode"), Filter::LessOrEqual, range.last)
            .andWhere(QStringLiteral("Rekening"), Filter::Equal, int(AccountRole::Uif)));
    history.setFiltered(true);
    Money total;
    for (history.first(); !history.eof(); history.next())
        total = roundCents(total + history.field("Debiet").asMoney() -
                           history.field("Krediet").asMoney());
    return total;
}

// All four limits are inclusive. Work teams compare as text, so "10" sorts before "9", while
// employee numbers compare as integers. The company table must already stand on its record.
bool inRange(Table &employee, Table &company)
{
    const QString team = employee.field("Werkspan").asString();
    const qint64 number = employee.field("Nommer").asInteger();
    return team >= company.field("BWspan").asString() &&
           team <= company.field("EWspan").asString() &&
           number >= company.field("BKlok").asInteger() &&
           number <= company.field("EKlok").asInteger();
}

} // namespace

// Example with monthly periods 1 to 3 for January to March: 10 to 20 February gives first 2, last
// 2 and 11 days. Without pay periods only the days are filled in.
PeriodsOfRange periodsOfDateRange(Table &periods, const QDate &start, const QDate &end)
{
    PeriodsOfRange range{0, 0, int(start.daysTo(end)) + 1};
    if (periods.isEmpty())
        return range;
    periods.first();
    range.first = int(periods.field("Periodenr").asInteger());
    // There is no early exit, so a later period that also holds the start date overrides an
    // earlier one. The first period's number set above remains if none does.
    for (; !periods.eof(); periods.next())
        if (periods.field("Begindatum").asDate() <= start &&
            start <= periods.field("Einddatum").asDate())
            range.first = int(periods.field("Periodenr").asInteger());
    periods.last();
    range.last = int(periods.field("Periodenr").asInteger());
    // Walking backwards lets each earlier period that still reaches the end date replace the later
    // one, which leaves the earliest.
    for (; !periods.bof(); periods.prior())
        if (end <= periods.field("Einddatum").asDate())
            range.last = int(periods.field("Periodenr").asInteger());
    return range;
}

double daysPerPayPeriod(const QString &frequency)
{
    const struct {
        const char *frequency;
        double days;
    } Lengths[] = {{"Daagliks", 1},
                   {"Weekliks", 7},
                   {"Twee Weekliks", 14},
                   {"Vier Weekliks", 28},
                   {"Maandeliks", 30.5}};
    for (const auto &length : Lengths)
        if (frequency.trimmed() == QLatin1String(length.frequency))
            return length.days;
    return 0;
}

// For example, 100.00 deducted over 61 days with 30.5 days a period is 50.00 a period:
// remuneration 5000.00 at 1 %, contributions 100.00 for both halves. The days divide, so they must
// not be 0. A period length of 0 makes both amounts 0.
PayPeriodAverages payPeriodAverages(Money uifDeducted, int days, double periodDays)
{
    const double perDay = uifDeducted.toDouble() / days * periodDays;
    return {roundCents(perDay * 100), roundCents(perDay * 2)};
}

QString oldUi19Amount(Money amount)
{
    return amount.toString(2).rightJustified(12);
}

OldUi19Result runOldUi19(Session &session, DataModule &data, const OldUi19Choice &choice)
{
    const ScopedOpen accountsOpen(data.accounts);
    const ScopedOpen companyOpen(data.company);
    const ScopedOpen periodsOpen(data.periods);
    const ScopedOpen employeesOpen(data.employees);
    const ScopedOpen recordsOpen(data.dismissals);
    const ScopedOpen historyOpen(data.transactions);
    OldUi19Result result;
    // Must come before the ceiling, the pay frequency and inRange, which all read the company's
    // current row.
    data.company.first();
    result.ceiling = readUifAccounts(data.accounts, data.company).ceiling;
    const QString frequency = data.company.field("BetaalPeriode").asString().trimmed();
    const double periodDays = daysPerPayPeriod(frequency);
    try {
        for (data.employees.first(); !data.employees.eof(); data.employees.next()) {
            if (!inRange(data.employees, data.company))
                continue;
            const int employee = int(data.employees.field("Nommer").asInteger());
            // Starts empty for each employee and replaces the result's columns below, so lines of
            // different employees never mix.
            OldUi19Columns columns;
            for (const EmploymentPeriod &period : periodsToReport(data, choice)) {
                // Skips a period that does not end after it starts before anything is appended, so
                // the six lists keep the same length.
                if (!(period.end > period.start))
                    continue;
                columns.starts.append(period.startText);
                columns.ends.append(period.endText);
                columns.reasons.append(period.reason);
                const PeriodsOfRange range =
                    periodsOfDateRange(data.periods, period.start, period.end);
                const PayPeriodAverages averages =
                    payPeriodAverages(uifDeducted(session, data.transactions, employee, range),
                                      range.days, periodDays);
                columns.frequency.append(frequency);
                columns.earnings.append(oldUi19Amount(averages.remuneration));
                columns.contributions.append(oldUi19Amount(averages.contributions));
            }
            result.columns = columns;
        }
    } catch (...) {
        // The transactions table belongs to the data module, so the filter must not outlive this
        // run when an exception leaves it.
        data.transactions.setFiltered(false);
        throw;
    }
    data.employees.first();
    data.transactions.setFiltered(false);
    return result;
}

} // namespace velder

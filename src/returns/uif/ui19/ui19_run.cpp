// The UI-19 run: months, employees, lines, write-back.
#include "returns/uif/ui19/ui19_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "returns/uif/uif_codes.h"
#include "returns/uif/uif_processing.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

using enum Ui19MonthChoice;
using enum Ui19Bars;

// One row per member: months, employee range, UIF remuneration, registered
// only, reason lines, bars, dates list.
const struct {
    Ui19Member member;
    // The rows below fill Ui19Settings by position. Several neighbouring fields are bool, so
    // reordering them in the struct would still compile and quietly change what a member does.
    Ui19Settings settings;
} Members[] = {
    {Ui19Member::MonthAllWorkersPortrait, {Selected, true, true, false, true, Employees, false}},
    {Ui19Member::MonthOneWorkerLandscape, {Selected, true, false, false, true, Employees, false}},
    {Ui19Member::MonthAllWorkersLandscape, {Selected, true, true, false, true, Employees, false}},
    {Ui19Member::Schedule, {EveryMonth, true, false, false, true, MonthsAndEmployees, false}},
    {Ui19Member::Schedule2, {EveryMonth, true, true, true, true, MonthsAndEmployees, false}},
    {Ui19Member::AnnualPerWorker, {EveryMonth, true, true, false, true, MonthsAndEmployees, true}},
    {Ui19Member::ProcessUifData, {EveryMonthMapped, false, true, true, false, None, false}},
};

// The threshold for a deduction, used in two ways by runEmployee: the schedule's YES needs more
// than this amount, while the master's UIFRedekode is set from exactly this amount upwards.
const Money Ui19Cent = Money::fromCents(1);
const QString ReasonSeparator = QStringLiteral("#");

// A date on or before 14 December 1900 is no date for the master's UIF dates.
QDate uifDate(const QDate &date)
{
    return date.isValid() && date > QDate(1900, 12, 14) ? date : QDate();
}

int employeeNumber(const QString &typed)
{
    bool ok = false;
    const int number = typed.trimmed().toInt(&ok);
    // EmployeeRange calls this before the transaction starts, so a bad number stops the run after
    // the schedule was emptied but before any line is written.
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(typed));
    return number;
}

// What the employment records say on a month's reference date.
struct Employment {
    QDate engaged;
    QDate ends;
    QString firstReason;
    QString secondReason;
    bool terminated = true;
};

// Walks the employee's records in their order up to the first that covers
// `reference` (an open record covering up to the day after it); without a
// match the last record examined stands.  Once an open record was examined
// the employee is not terminated.  No record at all: no dates, no reason.
std::optional<Employment> employmentOn(Table &records, const QDate &reference)
{
    std::optional<Employment> found;
    bool open = false;
    for (records.first(); !records.eof(); records.next()) {
        const QDate dismissed = records.field("Ontslagdatum").asDate();
        // Once set, this stays set for the later records. With a record from 1 January to 15
        // February and an open one from 1 March, a reference date of 31 March passes over the
        // first and stops at the second, which ends on 1 April for this purpose and gives
        // terminated = false.
        open = open || !dismissed.isValid();
        // Dropping the carriage returns makes both styles of line ending split alike. A reason
        // with fewer than two lines gives empty strings below, because value() returns a default
        // for an index that is out of range.
        const QStringList reason = records.field("RedeVirOntslag")
                                       .asString()
                                       .remove(QLatin1Char('\r'))
                                       .split(QLatin1Char('\n'));
        found = Employment{records.field("Indiensdatum").asDate(),
                           dismissed.isValid() ? dismissed : reference.addDays(1), reason.value(0),
                           reason.value(1), !open};
        if (found->engaged <= reference && reference <= found->ends)
            break;
    }
    return found;
}

// CalcMonthHours: each posted pay sheet's hours worked over the range, or
// else its quantity of earning line 1 as that line is paid (`lineOneHours`
// the hours of one), as ETI counts each period; nothing while the hours per
// day are 0.
double calcMonthHours(Databases &databases, const QString &payrollFolder, int employee,
                      PeriodRange range, double lineOneHours)
{
    Query sheets(databases);
    sheets.setDatabaseFolder(payrollFolder);
    sheets.setSql(QStringLiteral("SELECT UreGewerk, Hoev1 FROM {db}.Bstaat1 WHERE Nommer = "
                                 ":employee AND Periode BETWEEN :first AND :last"));
    sheets.bind(QStringLiteral("employee"), employee);
    sheets.bind(QStringLiteral("first"), range.first);
    sheets.bind(QStringLiteral("last"), range.last);
    sheets.open();
    double worked = 0;
    for (sheets.first(); !sheets.eof(); sheets.next()) {
        const double hours = sheets.value(QStringLiteral("UreGewerk")).toDouble();
        // The fallback is decided for each sheet, not for the whole range: a sheet with 160 hours
        // and another with 0 hours and 2.5 units at 8 hours each add up to 160 + 20 = 180.
        worked +=
            hours != 0 ? hours : sheets.value(QStringLiteral("Hoev1")).toDouble() * lineOneHours;
    }
    return worked;
}

// Writes the schedule lines and master fields for a list of months, one employee at a time. It
// keeps references to the session, data module, settings and progress, so these must outlive it,
// and it opens its own schedule table for appending. The caller provides the transaction and the
// open tables.
class Ui19Run {
public:
    Ui19Run(Session &session, DataModule &data, const Ui19Settings &settings,
            const Ui19Progress &progress, bool moreThanOneMonth, const LineOneHours &lineOne)
        : session_(session), data_(data), settings_(settings), progress_(progress),
          moreThanOneMonth_(moreThanOneMonth), lineOne_(lineOne),
          schedule_(openTableIn(session.databases, session.payrollFolder, ScheduleTable))
    {}

    void runMonths(const QList<Ui19Month> &months, const UifAccounts &accounts)
    {
        // The progress functions may be empty, as they are in the default argument of runUi19, so
        // each is tested before it is called.
        if (settings_.bars == MonthsAndEmployees && progress_.startMonths)
            progress_.startMonths(int(months.size()));
        for (const Ui19Month &month : months) {
            runMonth(month, accounts);
            if (settings_.bars == MonthsAndEmployees && progress_.monthDone)
                progress_.monthDone();
        }
    }

    // Filled month by month and, within a month, in the master's order, so an employee appears
    // once for each month processed. It stays empty unless the settings ask for the list.
    QList<Ui19Dates> dates;

private:
    void runMonth(const Ui19Month &month, const UifAccounts &accounts)
    {
        Table &employees = data_.employees;
        if (settings_.bars != None && progress_.startEmployees)
            progress_.startEmployees(employees.recordCount());
        // Starts afresh for each month, so the company record receives one month's totals and not
        // a running sum.
        UifTotals totals;
        for (employees.first(); !employees.eof(); employees.next()) {
            if (!settings_.registeredOnly || employees.field("WVF").asString() == Registered)
                runEmployee(month, accounts, totals);
            // Employees skipped by the registered-only test are stepped too, because the bar's
            // maximum was the count of all rows in the view.
            if (settings_.bars != None && progress_.employeeDone)
                progress_.employeeDone();
        }
        data_.company.first();
        writeUifTotals(data_.company, totals);
        employees.first();
        // Ends the filtering of the payment history after each month; runUi19 does the same when
        // an exception cuts the month short.
        data_.transactions.setFiltered(false);
    }

    double monthHours(Table &employee, PeriodRange range) const
    {
        if (lineOne_.hoursPerDay == 0)
            return 0;
        return calcMonthHours(session_.databases, session_.payrollFolder,
                              int(employee.field("Nommer").asInteger()), range,
                              lineOne_.perUnit(employeeLineOneOf(employee)));
    }

    // Gathers the figures and the employment first, then adds the schedule line, then updates the
    // master row. In a run of several months the same master row is rewritten each time, so it
    // ends up with the last month's figures and dates, while the schedule keeps a line for each
    // month.
    void runEmployee(const Ui19Month &month, const UifAccounts &accounts, UifTotals &totals)
    {
        Table &employee = data_.employees;
        const int number = int(employee.field("Nommer").asInteger());
        const UifFigures figures =
            uifFigures(data_.transactions, number, month.range, accounts, moreThanOneMonth_);
        // No employee number is passed here, so the dismissals view has to be limited to the
        // master's current employee already.
        const std::optional<Employment> employment =
            employmentOn(data_.dismissals, month.referenceDate);
        const QDate engaged = employment ? uifDate(employment->engaged) : QDate();
        // An employee with an open record gets no dismissal date. The day after the reference date
        // that employmentOn put in its place serves the matching only and must not reach the
        // master.
        const QDate dismissed =
            employment && employment->terminated ? uifDate(employment->ends) : QDate();
        const bool contributor = figures.deduction > Ui19Cent;

        schedule_->append();
        schedule_->field("Pay_Nom").setInteger(number);
        schedule_->field("Year").setInteger(month.year);
        schedule_->field("Month").setString(month.month);
        // The two remuneration bases differ by member: a run with uifRemuneration off shows the
        // gross here, though the master below receives both amounts.
        schedule_->field("Renumeration")
            .setMoney(settings_.uifRemuneration ? figures.subject : figures.gross);
        schedule_->field("Contributor")
            .setString(contributor ? QStringLiteral("YES") : QStringLiteral("NO"));
        schedule_->field("ReasonCode").setString(reasonCode(employment, contributor));
        schedule_->field("Hours").setFloat(monthHours(employee, month.range));
        schedule_->post();

        employee.edit();
        employee.field("BBB").setMoney(figures.gross);
        employee.field("BUIF").setMoney(figures.subject);
        // Twice the deduction is stored: 150.00 becomes 300.00.
        employee.field("UIF2").setMoney(figures.deduction * 2);
        setDate(employee.field("Datum indiens"), engaged);
        setDate(employee.field("Datum ontslag"), dismissed);
        if (figures.deduction >= Ui19Cent)
            employee.field("UIFRedekode").setString(Contributor);
        // Only active employees get a new status; for the others the stored value is left as it
        // is.
        if (employee.field("Aktief").asString() == QStringLiteral("Aktief"))
            employee.field("Diensstatus").setString(ActiveStatus);
        employee.post();

        addToTotals(totals, figures);
        if (settings_.datesList)
            dates.append({number, engaged, dismissed});
    }

    QString reasonCode(const std::optional<Employment> &employment, bool contributor) const
    {
        // The separator is written even when there is no reason, so the code contains it in every
        // line.
        if (!settings_.reasonLines || !employment)
            return ReasonSeparator;
        // With reason lines "A" and "B" a contributor gets "A#" and a non-contributor "A#B".
        return employment->firstReason + ReasonSeparator +
               (contributor ? QString() : employment->secondReason);
    }

    static void setDate(Field field, const QDate &date)
    {
        if (date.isValid())
            field.setDate(date);
        else
            field.clear();
    }

    Session &session_;
    DataModule &data_;
    const Ui19Settings &settings_;
    const Ui19Progress &progress_;
    bool moreThanOneMonth_;
    LineOneHours lineOne_;
    std::unique_ptr<Table> schedule_;
};

// The employee master restricted to the options' range while the run lasts.
class EmployeeRange {
public:
    // The old filter and its state are saved before anything changes. If a number cannot be read,
    // the exception leaves while the new filter is still being built, so the table is untouched,
    // which matters because the destructor does not run for an object whose constructor threw.
    EmployeeRange(Table &employees, const Ui19Settings &settings, const Ui19Options &options)
        : employees_(employees), filter_(employees.filter()), filtered_(employees.filtered())
    {
        if (!settings.employeeRange)
            return;
        const QString number = QStringLiteral("Nommer");
        employees.setFilter(
            Filter::where(number, Filter::GreaterOrEqual, employeeNumber(options.fromEmployee))
                .andWhere(number, Filter::LessOrEqual, employeeNumber(options.toEmployee)));
        employees.setFiltered(true);
    }
    // Runs on every way out of runUi19, exceptions included, so the master does not stay
    // restricted after a failed run.
    ~EmployeeRange()
    {
        employees_.setFilter(filter_);
        employees_.setFiltered(filtered_);
    }
    // A copy would put the saved filter back a second time, possibly over one set in the meantime.
    EmployeeRange(const EmployeeRange &) = delete;
    EmployeeRange &operator=(const EmployeeRange &) = delete;

private:
    Table &employees_;
    Filter filter_;
    bool filtered_;
};

void emptySchedule(Session &session)
{
    // This table object lasts only for the emptying and is gone before Ui19Run opens its own. The
    // call comes before the transaction, so a later rollback does not bring the old lines back.
    auto schedule = openTableIn(session.databases, session.payrollFolder, ScheduleTable);
    schedule->emptyTable();
}

} // namespace

const Ui19Settings &ui19Settings(Ui19Member member)
{
    // Looks the member up by value, so the order of the rows is free except for the first, which
    // is the answer for a member without a row. The reference points into a static table and stays
    // valid.
    for (const auto &row : Members)
        if (row.member == member)
            return row.settings;
    return Members[0].settings;
}

Ui19Result runUi19(Session &session, DataModule &data, Table &monthMap,
                   const Ui19Settings &settings, const Ui19Options &options, bool moreThanOneMonth,
                   const Ui19Progress &progress)
{
    // Read before the schedule is emptied: a setting refused leaves it as it was.
    const LineOneHours lineOne = readLineOneHours(data);
    emptySchedule(session);
    ScopedOpen accountsOpen(data.accounts);
    ScopedOpen companyOpen(data.company);
    Ui19Result result;
    const UifAccounts accounts = readUifAccounts(data.accounts, data.company);
    // Set before the months are checked, so the caller can show the ceiling even when done comes
    // back false.
    result.ceiling = accounts.ceiling;
    const std::optional<QList<Ui19Month>> months =
        ui19Months(session.prompt, session.databases, session.payrollFolder, monthMap,
                   settings.months, options.Month);
    if (!months)
        return result;
    // All months are checked before the first is written, so a bad last month stops the run before
    // the earlier ones are processed.
    for (const Ui19Month &month : *months)
        requirePeriodsOfTheCeiling(session.databases, session.payrollFolder, accounts, month.range,
                                   moreThanOneMonth);

    ScopedOpen employeesOpen(data.employees);
    ScopedOpen recordsOpen(data.dismissals);
    ScopedOpen historyOpen(data.transactions);
    // Declared after employeesOpen, and so destroyed before it: the filter is put back first, and
    // only then does the scope that opened the master end.
    const EmployeeRange range(data.employees, settings, options);
    Ui19Run run(session, data, settings, progress, moreThanOneMonth, lineOne);
    try {
        Transaction transaction(session.databases);
        run.runMonths(*months, accounts);
        transaction.commit();
    } catch (...) {
        // The transaction object has already been destroyed when this handler runs. The filter is
        // a setting of the view and not stored data, so it has to be reset here by hand.
        data.transactions.setFiltered(false);
        throw;
    }
    data.employees.first();
    result.done = true;
    result.dates = run.dates;
    return result;
}

} // namespace velder

// The ETI preparation and the older one.
#include "incentives/etipreparation/eti_preparation.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_posted_months.h"
#include "incentives/eti_question.h"
#include "incentives/etipreparation/eti_employee_steps.h"
#include "incentives/etipreparation/eti_month_figures.h"
#include "incentives/etipreparation/eti_period_figures.h"
#include "incentives/etipreparation/eti_working_tables.h"
#include "platform/db/transactions/transaction.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"

namespace velder {

namespace {

// Runs the two ETI preparations, each as questions first, then one transaction around the walks
// over all employees. Both go through `prepareFigures` and differ in the accounts taken, the way
// months are counted, the months left out and what follows each employee's months. The caller's
// `ranges` change only after the commit, so a step that throws leaves them as they were.
constexpr int PreparedMonths = 12;
const QString TablesQuestion = QStringLiteral("Preparing tables for ETI Calculation?");

// The period and month figures of every employee.
void prepareFigures(Session &session, DataModule &data, const EtiSetup &setup,
                    EtiGrossAccounts accounts, EtiMonthCount count, const QList<int> &leftOut,
                    const std::function<void()> &afterMonths)
{
    Table &employees = data.employees;
    const PeriodCalendar calendar = readPeriodCalendar(data.periods);
    const LineOneHours hours = readLineOneHours(data);
    // This walk must finish an employee's periods before the next one sums them, since the month
    // figures read the `Gross`, `ETI` and `HrsWorked` written here.
    forEveryEmployee(session, employees, QStringLiteral("Lookup Gross and ETI amounts"),
                     [&] { writePeriodFigures(data, setup.flags, hours, accounts); });
    forEveryEmployee(session, employees, QStringLiteral("Summarize data per employee"), [&] {
        writeMonthFigures(data, calendar, count, leftOut);
        // Runs while the master still stands on the same employee, so the callback can edit his
        // record.
        afterMonths();
    });
    employees.first();
}

void setStartedAfterOctober2013(DataModule &data)
{
    // A first start on 1 October 2013 itself gives false, as do a start not filled in and no
    // periods at all. The flag is written either way, so an old true is cleared.
    const bool later = firstStartAfterOctober2013(readServicePeriods(data.dismissals));
    editRow(data.employees, [&] { data.employees.field("Bklere9").setBool(later); });
}

// The current employee's rows completed by the periods they lack; false when
// his rows do not follow the periods.
bool completePeriodRows(DataModule &data, const QList<EtiPayPeriod> &periods)
{
    Table &rows = data.etiSplit;
    const Field period = rows.field("Periode");
    qsizetype next = 0;
    // Rows and periods are compared by position. With periods 1 to 12, rows 1 to 9 leave `next` at
    // 9 and the tail 10, 11, 12 is appended; rows 1, 2, 4 stop at the third with nothing added.
    // The size test comes first so that surplus rows do not read past the list.
    for (rows.first(); !rows.eof(); rows.next(), ++next)
        if (next == periods.size() || period.asInteger() != periods[next].number)
            return false;
    appendPeriodRows(rows, data.employees.field("Nommer").asInteger(),
                     std::span(periods).subspan(std::size_t(next)));
    return true;
}

void numberMonthRows(Table &rows, const EtiMonthRanges &ranges)
{
    int month = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        ++month;
        // The ranges are indexed from 1 to 12. A thirteenth row is still numbered but gets 0 for
        // both ends, without a look into the ranges.
        const bool inYear = month <= PreparedMonths;
        editRow(rows, [&] {
            rows.field("Month").setInteger(month);
            rows.field("StartPer").setInteger(inYear ? ranges.StartPer[month] : 0);
            rows.field("EndPer").setInteger(inYear ? ranges.EndPer[month] : 0);
        });
    }
}

// prepareEtiTables's steps without its question.
EtiMonthRanges bringTablesUpToDate(Session &session, DataModule &data)
{
    const EtiMonthRanges ranges = etiMonthRanges(readEtiPeriods(data.periods));
    const QList<EtiPayPeriod> periods = readPayPeriods(data.periods);
    Table &employees = data.employees;
    // A failing employee is reported and the walk goes on. His month rows are still numbered in
    // the next walk.
    forEveryEmployee(session, employees, QStringLiteral("Creating new working tables"), [&] {
        if (!completePeriodRows(data, periods))
            session.prompt.inform(QStringLiteral("Error in preparing ETI data!"));
    });
    forEveryEmployee(session, employees, QStringLiteral("Creating new reconsiliation tables"),
                     [&] { numberMonthRows(data.etiReportOfEmployees, ranges); });
    // Reading the periods and walking the employees moved both cursors, so they are put back on
    // their first rows.
    data.periods.first();
    employees.first();
    return ranges;
}

} // namespace

std::optional<EtiYearTotals> prepareEtiData(Session &session, DataModule &data,
                                            const EtiSetup &setup, EtiMonthRanges &ranges)
{
    // The posted months are checked before the question, so without them nothing is asked.
    const std::optional<EtiPostedMonths> months = etiStepMonths(data);
    if (!months || !confirmed(session.prompt, PrepareQuestion))
        return std::nullopt;
    // Asked before the transaction opens, so that no transaction waits on an answer.
    const bool rebuild = confirmedDefaultNo(session.prompt, RebuildQuestion);
    Transaction transaction(session.databases);
    // On No the caller's present ranges are carried through unchanged.
    const EtiMonthRanges rebuilt = rebuild ? rebuildWorkingTables(session, data) : ranges;
    prepareFigures(session, data, setup, EtiGrossAccounts::EarningsAndDeductions,
                   EtiMonthCount::QualifyingMonths, months->leftOut,
                   [&data] { setStartedAfterOctober2013(data); });
    // The summary comes after the figures because it works on the months just written, and inside
    // the transaction so that both are kept together.
    const EtiYearTotals totals = summarizeEtiMonths(session, data);
    transaction.commit();
    ranges = rebuilt;
    session.prompt.inform(EtiDone);
    return totals;
}

std::optional<EtiMonthRanges> prepareEtiTables(Session &session, DataModule &data)
{
    // Shares its work with `prepareEtiByMonth`, which asks the same question itself and does the
    // work in its own transaction.
    return writtenAfter(session, TablesQuestion,
                        [&] { return bringTablesUpToDate(session, data); });
}

bool prepareEtiByMonth(Session &session, DataModule &data, const EtiSetup &setup,
                       EtiMonthRanges &ranges)
{
    if (!confirmed(session.prompt,
                   QStringLiteral("Get ETI data for JANUARY form Periode based to Monthly based?")))
        return false;
    // No here does not stop the preparation: it goes on with the tables and ranges as they are.
    const bool upToDate = confirmed(session.prompt, TablesQuestion);
    Transaction transaction(session.databases);
    const EtiMonthRanges built = upToDate ? bringTablesUpToDate(session, data) : ranges;
    // The empty list leaves no month out, and the empty callback leaves `Bklere9` untouched.
    prepareFigures(session, data, setup, EtiGrossAccounts::EarningsOnly,
                   EtiMonthCount::SinceStartPlusEMonth, {}, [] {});
    transaction.commit();
    ranges = built;
    session.prompt.inform(QStringLiteral("Preparation completed"));
    return true;
}

} // namespace velder

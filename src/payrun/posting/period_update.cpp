// The update command's steps.
#include "payrun/posting/period_update.h"

#include "core/scoped_open.h"
#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/debts/debt_table_check.h"
#include "payrun/posting/period_warning.h"
#include "payrun/posting/post_period.h"
#include "payrun/posting/reset_pay_sheets.h"
#include "payrun/processing/emp_handover_run.h"
#include "payrun/processing/paid_sheets_as_processed.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/overtime_settings.h"
#include "setup/periods/payroll_tax_year.h"

namespace velder {

namespace {

// Takes a period from its first checks to its closing. updatePeriod reads the payroll's marks,
// makes the checks and shows the two dialogs, then passes the marks and the month's figures to
// postAndReset, which confirms the posting, takes the hold, checks again and writes. An empty
// optional from postAndReset means nothing was posted, while a list, even an empty one, means the
// period is closed. session.periodPosted is false from the start of a run and becomes true only
// after the commit.
const QString NotYetEnded =
    QStringLiteral("Velder Lone will not allow you to update this period as the end date of the "
                   "period has not been reached yet!");

bool periodHasEnded(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    // The last day itself passes: a period ending on the 28th can be updated from the 28th on,
    // whatever the time of day.
    return data.company.field("EPerDatum").asDate() <= data.session().now().date();
}

// The posting and the reset in one transaction; the pay sheets without an
// employee row, or nothing when the posting stopped or failed.
std::optional<QList<int>> postAndReset(DataModule &data, const PayrollAsAsked &asked,
                                       const EmpMonthHandOver &handOver)
{
    Session &session = data.session();
    const PostingTables tables(data);
    const std::optional<PostingPlan> plan = confirmPosting(data, asked);
    if (!plan)
        return std::nullopt;
    auto hold = holdOpenPayroll(session, HeldFor::Posting);
    if (!hold)
        return std::nullopt;
    const auto progress = session.prompt.progress();
    if (!postingStillStands(data, *plan, *progress))
        return std::nullopt;
    const bool clocking = readTimeCardUsed(session.payrollFolder);
    std::optional<QList<int>> withoutEmployee;
    int current = 0;
    if (!showingErrors(session.prompt, [&] {
            Transaction transaction(session.databases);
            // The posting has to run first, as it returns the new current period that
            // resetPaySheets needs. If either throws, commit is not reached and the function
            // returns nothing.
            current = writePosting(data, *plan, handOver, *progress);
            withoutEmployee = resetPaySheets(data, current, clocking, *progress);
            transaction.commit();
        }))
        return std::nullopt;
    // The other computers may store again while the clerk reads what was done.
    hold.reset();
    refreshWrittenViews(data);
    session.periodPosted = true;
    session.prompt.inform(periodPostedText(plan->period, current, session.english));
    return withoutEmployee;
}

} // namespace

bool updatePeriod(DataModule &data, const PeriodUpdateDialogs &dialogs)
{
    Session &session = data.session();
    // Cleared before the first check, so that a run that stops early does not leave the true of an
    // earlier run behind.
    session.periodPosted = false;
    if (!showingErrors(session.prompt, [&] {
            requireCurrentPeriodOfThePayrollsYear(session.databases, data.periods.databaseFolder(),
                                                  QStringLiteral("update"),
                                                  QStringLiteral("posted"));
        }))
        return false;
    if (!periodHasEnded(data)) {
        session.prompt.inform(NotYetEnded);
        return false;
    }
    // Read before the first check: what another computer's step changes after
    // it is refused once the payroll is held.
    const PayrollAsAsked asked = readPayrollAsAsked(data);
    checkDebtTable(data);
    if (!paidSheetsAsProcessed(data) || !empHandOverFitsUpdate(data))
        return false;
    const std::optional<EmpMonthHandOver> handOver = dialogs.empMonth();
    // The order matters: a cancelled month dialog ends the command before periodWarningOf runs,
    // and that call removes the pay sheets' filter.
    if (!handOver || !dialogs.warning(periodWarningOf(data)))
        return false;
    const std::optional<QList<int>> withoutEmployee = postAndReset(data, asked, *handOver);
    // Tests whether there is a list, not whether it has entries: an empty list is the normal
    // result of a posted period and goes on to the clean-up below.
    if (!withoutEmployee)
        return false;
    // Reached only once the period is posted; an update that stopped earlier keeps its hand-over
    // for the next attempt.
    removePostedEmpHandOver(session);
    if (!withoutEmployee->isEmpty())
        session.prompt.warn(QStringLiteral("Pay sheets without an employee record: %1")
                                .arg(paySheetNumbersText(*withoutEmployee)));
    return true;
}

} // namespace velder

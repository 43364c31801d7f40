// The pay run's walk: the run's settings, each pay sheet and its employee
// read into a ProcessRow, the steps, and what changed stored, in one
// transaction.
#include "payrun/processing/process_pay_sheets.h"

#include "core/emp_handover.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/recordrules/employee_rules.h"
#include "payrun/processing/paid_sheets_as_processed.h"
#include "payrun/processing/pay_run_refusals.h"
#include "payrun/processing/process_command.h"
#include "payrun/processing/processed_rows.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/table/details_held.h"
#include "platform/db/table/rising_key_finder.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "setup/accounts/account_settings_files.h"
#include "setup/accounts/accounts.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/payroll_tax_year.h"

#include <QHash>
#include <optional>

namespace velder {

namespace {

// A run over no pay sheet would leave the pay sheets as they were and say nothing.
QString nothingToProcess(bool eng)
{
    return pick(eng,
                QStringLiteral("Niks is verwerk nie: geen betaalde werknemer val binne die gekose "
                               "werknemers en werkspanne nie. Gaan terug na die eerste bladsy en "
                               "kies ander werknemers of werkspanne."),
                QStringLiteral("Nothing was processed: no paid employee lies within the chosen "
                               "employees and work groups. Go back to the first page and choose "
                               "other employees or work groups."));
}

// `pays` takes every employee's line-1 figures, read once for the run's rule
// and its overtime scale; the rule is read from the payroll's settings as
// they stand now, whatever a window showed.
RunContext readRunContext(DataModule &data, const RunOptions &options,
                          std::optional<LineOnePays> &pays)
{
    RunContext run;
    run.options = options;
    readLeaveInputs(options, run);
    {
        const ScopedOpen accounts(data.accounts);
        // Both walks in one read of the payroll, their rows in blocks.
        Transaction reading(data.session().databases);
        run.accounts = readAccountRates(data.accounts);
        // The pay sheet's figures read the session's copy of the accounts.
        loadAccountSetup(data.session(), data.accounts);
        reading.commit();
    }
    for (int account = 0; account < AccountCount; ++account)
        run.payeAccounts[account].taxablePercent = run.accounts[account].Bel;
    const ScopedOpen company(data.company);
    data.company.first();
    run.company.year = options.taxYear > 0
                           ? options.taxYear
                           : int(data.company.field(QStringLiteral("Belastingjaar")).asInteger());
    run.company.BetaalPeriode = data.company.field(QStringLiteral("BetaalPeriode")).asString();
    run.company.BelastingTabelle =
        data.company.field(QStringLiteral("BelastingTabelle")).asString();
    run.paySheet = paySheetContextFrom(data);
    run.pieceworkHours = data.session().pieceWorkHourAccounts[10];
    run.lineOne = readLineOneHours(data, pays.emplace(data));
    setLeaveDays(run, *pays);
    run.sdlPercent = sdlPercentOf(readSdlSetup(data.accounts.databaseFolder()).percent);
    return run;
}

// Rates 2 and 3 of every pay sheet, not only the run's, written within the
// run's transaction, so that a run that stops leaves them as they were; the
// run's checks and steps then read them.
void writeOvertimeRatesWithTheRun(DataModule &data, const OvertimeScale &scale)
{
    Session &session = data.session();
    const auto paySheets =
        openTableIn(session.databases, data.paySheet.databaseFolder(), data.paySheet.tableName());
    writeOvertimeRates(session, *paySheets, scale);
    data.paySheet.refresh();
}

void setChanged(Field field, double before, double after)
{
    if (before != after)
        field.setFloat(after);
}

void setChanged(Field field, Money before, Money after)
{
    if (before != after)
        field.setMoney(after);
}

void setChanged(Field field, const QString &before, const QString &after)
{
    if (before != after)
        field.setString(after);
}

// Writes the fields the steps changed; the pay sheet's own rules run on the post.
void storePaySheet(Table &paySheet, const PaySheetFields &fields, const ProcessRow &before,
                   const ProcessRow &row)
{
    paySheet.edit();
    setChanged(fields.TotUreGewerk, before.TotUreGewerk, row.TotUreGewerk);
    setChanged(fields.UreGewerk, before.sheet.UreGewerk, row.sheet.UreGewerk);
    setChanged(fields.Hoev4, before.sheet.Hoev[3], row.sheet.Hoev[3]);
    setChanged(fields.Tarief4, before.sheet.Tarief[3], row.sheet.Tarief[3]);
    setChanged(fields.ABeskr9, before.ABeskr9, row.ABeskr9);
    for (int line = 0; line < 10; ++line)
        setChanged(fields.Bedrag[line], before.sheet.Bedrag[line], row.sheet.Bedrag[line]);
    setChanged(fields.Verlofink, before.Verlofink, row.Verlofink);
    setChanged(fields.Verlofbal, before.Verlofbal, row.Verlofbal);
    setChanged(fields.BelasbareBedr, before.BelasbareBedr, row.BelasbareBedr);
    setChanged(fields.SDLCalcTot, before.SDLCalcTot, row.SDLCalcTot);
    setChanged(fields.SDLAmount, before.SDLAmount, row.SDLAmount);
    paySheet.post();
}

// What a walk over the pay sheets works with.
struct Walk {
    DataModule &data;
    Table &master; // a cursor of its own, so the employee view the screens show keeps its place
    const RunContext &run;
    const OvertimeScale &scale;
    const QHash<int, LeaveTotals> &leave;
    ProcessingProgress &progress;
};

// How a walk makes the checks before a run (pay_run_refusals.h): over every
// pay sheet before it writes, or on each pay sheet as it comes to it.
enum class Checks { Before, AsWalked };

void refuseWhatTheChecksName(const Walk &walk)
{
    Table &paySheet = walk.data.paySheet;
    if (const QStringList gone = paidSheetsWithoutEmployee(paySheet, walk.master); !gone.isEmpty())
        throw Error(withoutEmployeeText(gone, QStringLiteral("processed")));
    if (const QStringList unknown = paidSheetsWithoutHourlyWage(paySheet, walk.scale);
        !unknown.isEmpty())
        throw Error(withoutHourlyWageText(unknown));
    if (const QStringList below = linesBelowNothing(paySheet, walk.data); !below.isEmpty())
        throw Error(belowNothingText(below));
    if (const QStringList underpaid = hoursBelowTheAct(paySheet, walk.data, walk.scale);
        !underpaid.isEmpty())
        throw Error(hoursBelowTheActText(underpaid));
}

// False, with nothing written, for a pay sheet `refusals` refuses.
bool processPaySheet(const Walk &walk, const PaySheetFields &paySheet, RisingKeyFinder &employees,
                     const MasterFields &masterFields, RefusalsAsWalked *refusals,
                     ProcessedPaySheets &processed)
{
    ProcessRow row = processRowFrom(paySheet);
    // A failed look-up leaves the master on another employee's row.
    const bool hasMaster = takeEmployee(row, employees, masterFields);
    if (refusals && refusals->refuses(hasMaster))
        return false;
    row.age = ageForTax(row.born, walk.run.company.year);
    row.leaveRows = walk.leave.value(row.Nommer);
    const ProcessRow before = row;
    processRow(row, walk.run, walk.progress);
    storePaySheet(walk.data.paySheet, paySheet, before, row);
    if (hasMaster && row.masterLeave != before.masterLeave)
        storeLeaveTotals(walk.master, masterFields.leave, row.masterLeave);
    addProcessedRow(processed, row);
    return true;
}

// Every pay sheet processed in one transaction, committed; false, with the
// transaction undone, where the walk came to a pay sheet the checks refuse.
bool walkPaySheets(const Walk &walk, Checks checks, ProcessedPaySheets &processed)
{
    DataModule &data = walk.data;
    Table &paySheet = data.paySheet;
    for (int bar = 0; bar < ProcessingBarCount; ++bar)
        walk.progress.reset(ProcessingBar(bar), paySheet.recordCount());
    Transaction transaction(data.session().databases);
    if (walk.run.options.overtimeRates)
        writeOvertimeRatesWithTheRun(data, walk.scale);
    // The steps work out the figures themselves, and read the employees
    // through a cursor of their own.
    PaySheetFiguresPaused figures(data);
    DetailsHeld details(paySheet);
    std::optional<RefusalsAsWalked> refusals;
    if (checks == Checks::Before)
        refuseWhatTheChecksName(walk);
    else
        refusals.emplace(paySheet, data, walk.scale);
    const PaySheetFields paySheetFields(paySheet);
    const MasterFields masterFields(walk.master);
    // The pay sheet lists its rows by number as the master does: each
    // employee is walked to, not sought with a statement of its own.
    RisingKeyFinder employees(walk.master, QStringLiteral("Nommer"));
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 number = paySheetFields.Nommer.asInteger();
        try {
            if (!processPaySheet(walk, paySheetFields, employees, masterFields,
                                 refusals ? &*refusals : nullptr, processed))
                return false;
        } catch (const Error &error) {
            for (Table *table : {&paySheet, &walk.master})
                if (table->state() != DatasetState::Browse)
                    table->cancel();
            raiseForRow(QStringLiteral("Employee %1").arg(number), error);
        }
    }
    figures.resume();
    details.release();
    transaction.commit();
    return true;
}

// The walk with the checks riding along; false where it failed, with the
// pay sheet back on the row it showed, where checks made first leave it.
bool walkedWithTheChecksAlong(const Walk &walk, std::optional<ProcessedPaySheets> &processed)
{
    Table &paySheet = walk.data.paySheet;
    const int shown = paySheet.recNo();
    try {
        if (walkPaySheets(walk, Checks::AsWalked, processed.emplace()))
            return true;
    } catch (const Error &) {
        // raised again by the walk made again, unless a check refuses first
    }
    paySheet.setRecNo(shown);
    return false;
}

} // namespace

void processPaySheets(DataModule &data, const RunOptions &options, ProcessingProgress &progress)
{
    Session &session = data.session();
    Table &paySheet = data.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    if (paySheet.recordCount() == 0)
        throw Error(nothingToProcess(session.english));
    const QString recordFolder = empHandOverFolder(session);
    forgetProcessing(recordFolder);
    const ProcessedPeriod period = currentPeriodAsRecorded(data.company);
    requireCurrentPeriodOfThePayrollsYear(session.databases, data.periods.databaseFolder(),
                                          QStringLiteral("process"), QStringLiteral("processed"));
    requireNetPayRounding(data);
    requirePeriodOfTheFrequency(data);
    std::optional<LineOnePays> lineOnePays;
    RunContext run = readRunContext(data, options, lineOnePays);
    if (options.uifAndFormulas)
        requireTheContributionsOfTheTables(run.company.BelastingTabelle, run.accounts);
    const OvertimeScale scale =
        overtimeScale(session, data, std::move(*lineOnePays), run.lineOne.hoursPerDay);
    // One folder for the run's tax questions, not one per employee.
    std::optional<TaxExchange> taxExchange;
    if (options.paye)
        run.taxExchange = &taxExchange.emplace();
    const QHash<int, LeaveTotals> leave =
        options.leaveBalances ? leaveRowSums(data) : QHash<int, LeaveTotals>();
    Table master(session.databases, data.employees.definition());
    master.setDatabaseFolder(data.employees.databaseFolder());
    master.setIndexName(QStringLiteral("SNumeries"));
    master.open();
    const Walk walk{data, master, run, scale, leave, progress};
    // The checks ride along with the walk, which reads every pay sheet
    // anyway.  A walk that fails, by a refusal or an error, is undone and
    // made again with the checks first: as they always have, they name every
    // pay sheet they refuse before any error of a pay sheet's steps.
    std::optional<ProcessedPaySheets> processed;
    if (!walkedWithTheChecksAlong(walk, processed))
        walkPaySheets(walk, Checks::Before, processed.emplace());
    recordProcessing(recordFolder, *processed, session.now(), period);
    // On SQLite files the run's transaction kept every other computer's store
    // out; on a server they land meanwhile.
    if (session.databases.connection().server())
        processedSheetsStillStand(data, *processed);
    if (data.employees.isActive() && data.employees.state() == DatasetState::Browse)
        data.employees.refresh();
}

} // namespace velder

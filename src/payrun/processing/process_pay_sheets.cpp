// The pay run's walk: the run's settings, each pay sheet and its employee
// read into a ProcessRow, the steps, and what changed stored, in one
// transaction.
#include "payrun/processing/process_pay_sheets.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/employee_rules.h"
#include "data/formdata.h"
#include "data/pay_sheet_fields.h"
#include "data/pay_sheet_rules.h"
#include "payrun/processing/pay_run_refusals.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "setup/accounts/account_settings_files.h"
#include "setup/accounts/accounts.h"

#include <QHash>
#include <optional>

namespace velder {

namespace {

// The numbered pay-sheet fields, named where the pay sheet is declared.
using NumberedFields = PaySheetLineFields;

const NumberedFields &numbered()
{
    return paySheetLineFields();
}

RunContext readRunContext(TFormdata &data, const RunOptions &options)
{
    RunContext run;
    run.options = options;
    readLeaveInputs(options, run);
    {
        const ScopedOpen accounts(data.Table1);
        run.accounts = readAccountRates(data.Table1);
        // The pay sheet's figures read the session's copy of the accounts.
        loadAccountSetup(data.session(), data.Table1);
    }
    for (int account = 0; account < AccountCount; ++account)
        run.payeAccounts[account].taxablePercent = run.accounts[account].Bel;
    const ScopedOpen company(data.Tablemagt);
    data.Tablemagt.first();
    run.company.year =
        options.taxYear > 0 ? options.taxYear
                            : int(data.Tablemagt.field(QStringLiteral("Belastingjaar")).asInteger());
    run.company.BetaalPeriode = data.Tablemagt.field(QStringLiteral("BetaalPeriode")).asString();
    run.company.BelastingTabelle =
        data.Tablemagt.field(QStringLiteral("BelastingTabelle")).asString();
    run.paySheet = paySheetContextFrom(data);
    run.pieceworkHours = data.session().PieceWorkHourAccounts[10];
    run.sdlRate = sdlRateOf(readSdlSetup(data.Table1.databaseFolder()).percent);
    return run;
}

ProcessRow processRowFrom(Table &paySheet)
{
    const NumberedFields &names = numbered();
    ProcessRow row;
    row.Nommer = int(paySheet.field(QStringLiteral("Nommer")).asInteger());
    row.sheet = paySheetRowFrom(paySheet);
    for (int line = 0; line < 10; ++line) {
        row.A_Vas[line] = int(paySheet.field(names.A_Vas[line]).asInteger());
        row.EarningKode[line] = paySheet.field(names.EarningKode[line]).asString();
        row.Kode[line] = paySheet.field(names.Kode[line]).asString();
    }
    row.ABeskr9 = paySheet.field(QStringLiteral("ABeskr9")).asString();
    row.WVF = paySheet.field(QStringLiteral("WVF")).asString();
    row.Vakbond = paySheet.field(QStringLiteral("Vakbond")).asString();
    row.LBS = paySheet.field(QStringLiteral("LBS")).asString();
    row.Betaal = paySheet.field(QStringLiteral("Betaal")).asString();
    row.TotUreGewerk = paySheet.field(QStringLiteral("TotUreGewerk")).asFloat();
    row.Verlofink = paySheet.field(QStringLiteral("Verlofink")).asFloat();
    row.Verlofbal = paySheet.field(QStringLiteral("Verlofbal")).asFloat();
    row.BelasbareBedr = paySheet.field(QStringLiteral("BelasbareBedr")).asMoney();
    row.Medcapped = paySheet.field(QStringLiteral("Medcapped")).asMoney();
    row.SDLCalcTot = paySheet.field(QStringLiteral("SDLCalcTot")).asMoney();
    row.SDLAmount = paySheet.field(QStringLiteral("SDLAmount")).asMoney();
    return row;
}

// The employee's figures, and whether the master is on his row; an employee
// without a master row reads as empty.
bool takeEmployee(ProcessRow &row, Table &master, int taxYear)
{
    if (!master.findKey({row.Nommer})) {
        row.age = ageForTax(QDate(), taxYear);
        return false;
    }
    row.Verlofbegin = master.field(QStringLiteral("Verlofbegin")).asFloat();
    row.Verlofinkrement = master.field(QStringLiteral("Verlofinkrement")).asFloat();
    row.SkillsDev = master.field(QStringLiteral("SkillsDev")).asString();
    row.age = ageForTax(master.field(QStringLiteral("Geboortedatum")).asDate(), taxYear);
    row.masterLeave = masterLeaveFrom(master);
    return true;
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
void storePaySheet(Table &paySheet, const ProcessRow &before, const ProcessRow &row)
{
    const NumberedFields &names = numbered();
    paySheet.edit();
    setChanged(paySheet.field(QStringLiteral("TotUreGewerk")), before.TotUreGewerk,
               row.TotUreGewerk);
    setChanged(paySheet.field(QStringLiteral("UreGewerk")), before.sheet.UreGewerk,
               row.sheet.UreGewerk);
    setChanged(paySheet.field(QStringLiteral("Hoev4")), before.sheet.Hoev[3], row.sheet.Hoev[3]);
    setChanged(paySheet.field(QStringLiteral("Tarief4")), before.sheet.Tarief[3],
               row.sheet.Tarief[3]);
    setChanged(paySheet.field(QStringLiteral("ABeskr9")), before.ABeskr9, row.ABeskr9);
    for (int line = 0; line < 10; ++line)
        setChanged(paySheet.field(names.Bedrag[line]), before.sheet.Bedrag[line],
                   row.sheet.Bedrag[line]);
    setChanged(paySheet.field(QStringLiteral("Verlofink")), before.Verlofink, row.Verlofink);
    setChanged(paySheet.field(QStringLiteral("Verlofbal")), before.Verlofbal, row.Verlofbal);
    setChanged(paySheet.field(QStringLiteral("BelasbareBedr")), before.BelasbareBedr,
               row.BelasbareBedr);
    setChanged(paySheet.field(QStringLiteral("SDLCalcTot")), before.SDLCalcTot, row.SDLCalcTot);
    setChanged(paySheet.field(QStringLiteral("SDLAmount")), before.SDLAmount, row.SDLAmount);
    paySheet.post();
}

void processPaySheet(TFormdata &data, Table &master, const RunContext &run,
                     const QHash<int, LeaveTotals> &leave, ProcessingProgress &progress)
{
    ProcessRow row = processRowFrom(data.Table16);
    // A failed look-up leaves the master on another employee's row.
    const bool hasMaster = takeEmployee(row, master, run.company.year);
    row.leaveRows = leave.value(row.Nommer);
    const ProcessRow before = row;
    processRow(row, run, progress);
    storePaySheet(data.Table16, before, row);
    if (hasMaster && row.masterLeave != before.masterLeave)
        storeLeaveTotals(master, row.masterLeave);
}

} // namespace

void ProcessPaySheets(TFormdata &data, const RunOptions &options, ProcessingProgress &progress)
{
    requireNetPayRounding(data);
    RunContext run = readRunContext(data, options);
    // One folder for the run's tax questions, not one per employee.
    std::optional<TaxExchange> taxExchange;
    if (options.paye)
        run.taxExchange = &taxExchange.emplace();
    const QHash<int, LeaveTotals> leave =
        options.leaveBalances ? leaveRowSums(data) : QHash<int, LeaveTotals>();
    Session &session = data.session();
    Table &paySheet = data.Table16;
    const ScopedOpen paySheetOpen(paySheet);
    const int count = paySheet.recordCount();
    for (int bar = 0; bar < ProcessingBarCount; ++bar)
        progress.reset(ProcessingBar(bar), count);

    // A cursor of its own, so the employee view the screens show keeps its place.
    Table master(session.databases, data.Table12.definition());
    master.setDatabaseFolder(data.Table12.databaseFolder());
    master.setIndexName(QStringLiteral("SNumeries"));
    master.open();
    Transaction transaction(session.databases);
    // The steps work out the figures themselves.
    PaySheetFiguresPaused figures(data);
    if (const QStringList gone = paidSheetsWithoutEmployee(paySheet, master); !gone.isEmpty())
        throw Error(withoutEmployeeText(gone, QStringLiteral("processed")));
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 number = paySheet.field(QStringLiteral("Nommer")).asInteger();
        try {
            processPaySheet(data, master, run, leave, progress);
        } catch (const Error &error) {
            for (Table *table : {&paySheet, &master})
                if (table->state() != DatasetState::Browse)
                    table->cancel();
            throw Error(QStringLiteral("Employee %1: %2").arg(number).arg(error.message()));
        }
    }
    figures.resume();
    transaction.commit();
    if (data.Table12.isActive() && data.Table12.state() == DatasetState::Browse)
        data.Table12.refresh();
}

} // namespace velder

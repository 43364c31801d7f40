// A payroll that never chose "TimeWork (Account 1) is paid per", as one saved
// by an earlier build: every step that counts or prices pay line 1 says so
// with one message and writes nothing, whatever word account 1's unit shows.
#include "attendance/clock/clock_form_life.h"
#include "attendance/clock_settings.h"
#include "attendance/clock_text.h"
#include "attendance/hours/week_hours.h"
#include "attendance/register/register_steps.h"
#include "attendance/summaries/hours_summary.h"
#include "capture/bulkcommands/speed_entry_hours.h"
#include "capture/bulkcommands/speed_entry_leave_tools.h"
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/register_totals.h"
#include "incentives/eti_fixture.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payrun/processing/process_command.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/silent_processing_progress.h"
#include "platform/error.h"
#include "returns/uif/ui19_payroll.h"
#include "setup/reference/eti_month_template.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// What a step raised, and whether every row of the payroll stayed as it was.
struct Outcome {
    // Stays empty when the step ends without an Error, so a step that runs through fails the
    // comparison with the expected message.
    QString refusal;
    // Holds false until the rows have been compared; an exception of another type than Error
    // leaves afterNoChoice before that point.
    bool unchanged = false;
};

// The setting taken away (account 1's unit still says "Hours"), then `step`.
Outcome afterNoChoice(PayrollFixture &fixture, const std::function<void()> &step)
{
    // The key is deleted rather than emptied, so the step meets a payroll whose settings file has
    // no entry for it at all.
    inFolder(fixture.payrollFolder, ResetFile)
        .deleteKey(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"));
    // The unit's word tempts a step to guess hourly pay. One that fell back on it would carry on,
    // and the missing refusal would show that.
    setAccountUnit(fixture, 1, QStringLiteral("Hours"));
    // The snapshot comes after the preparation above, so a difference found later can only come
    // from the step itself.
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    Outcome outcome;
    try {
        step();
    } catch (const Error &error) {
        outcome.refusal = error.message();
    }
    // The rows are read again after the catch, so a step that writes some rows and only then
    // refuses is found out too.
    outcome.unchanged = everyRowOf(fixture, DatabaseKind::Payroll) == before;
    return outcome;
}

// The pay sheet's payroll with employee 1 paid 20 units of line 1 at R250.00,
// 2 hours of overtime, a Sunday's 8 hours in the register's first week, and
// his views open as the pay sheet holds them.
struct PaidPayroll {
    // The quantities give the steps something to count and price: a step that wrongly went on
    // would have figures to work with, where an empty pay sheet might leave the rows alike by
    // chance. The rows are posted through tables of their own before the data module's views open.
    PaidPayroll()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        // edit and the field calls work on the current row, so employee 1 must be found first.
        paySheet->locate({QStringLiteral("Nommer")}, {1});
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(20);
        paySheet->field("Tarief1").setMoney(Money::fromRands(250));
        paySheet->field("Hoev2").setFloat(2);
        paySheet->field("1Su").setFloat(8);
        paySheet->post();
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        // Opened last, so the views start from the figures posted above.
        for (Table *table :
             {&data.company, &data.periods, &data.paySheet, &data.employees, &data.paySheetHours})
            table->open();
    }

    // The setting goes away only here, when the views are already open, and the step receives this
    // object with all it needs to run.
    Outcome run(const std::function<void(PaidPayroll &)> &step)
    {
        // The captures are references, which holds because afterNoChoice calls the step before it
        // returns.
        return afterNoChoice(fixture, [&] { step(*this); });
    }

    // Must stay the first member: the three references below point into it, and members are
    // initialised in the order of declaration. For the same reason a copy of this struct would
    // still refer to the original's payroll.
    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    DataModule &data = *fixture.data;
    Session &session = *fixture.session;
    ClockSettings clockSettings;
    SystemFormats formats;
    ClockFormValues clockValues;
    // Must follow data, clockSettings and formats, since it is built from all three.
    SummaryRun summary{data, clockSettings, formats};
};

// Each call builds a payroll of its own and drops it on return, so no case sees rows or settings
// left by another. The Outcome holds values only and outlives it.
Outcome onThePaySheet(const std::function<void(PaidPayroll &)> &step)
{
    PaidPayroll paid;
    return paid.run(step);
}

TEST(LineOneNeverChosen, EveryStepThatCountsOrPricesLineOneRefusesAndWritesNothing)
{
    // The functions only describe the work. No payroll is built until the loop calls run, so a
    // failure during preparation also falls under that case's trace.
    const struct {
        const char *step;
        std::function<Outcome()> run;
    } cases[] = {
        {"Bereken Oortyd Tariewe",
         [] {
             return onThePaySheet([](PaidPayroll &p) { updateOvertimeRates(p.session, p.data); });
         }},
        {"Ure na Dae omskakeling",
         [] {
             return onThePaySheet([](PaidPayroll &p) { convertHoursToDays(p.session, p.data); });
         }},
        {"Process",
         [] {
             return onThePaySheet(
                 [](PaidPayroll &p) { runProcessCommand(p.session, p.data, [](bool) {}); });
         }},
        {"the processing's run",
         [] {
             // Calls the run directly instead of through runProcessCommand, so the refusal has to
             // come from the run as well and cannot rest on a check in the command alone.
             return onThePaySheet([](PaidPayroll &p) {
                 SilentProcessingProgress progress;
                 processPaySheets(p.data, RunOptions{}, progress);
             });
         }},
        {"Summarize",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 summarize(
                     p.summary, p.clockValues, [] {}, [] {});
             });
         }},
        {"Day Totals",
         [] { return onThePaySheet([](PaidPayroll &p) { dayTotals(p.summary, [] {}); }); }},
        {"the older summary",
         [] { return onThePaySheet([](PaidPayroll &p) { calculateWorkingHours(p.summary); }); }},
        {"the hours window's week",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 // The tables are temporaries that live until the end of this whole call, so both
                 // stay open while the week is calculated.
                 calculateWeekHours(p.data, *p.fixture.openTable(QStringLiteral("Ure")),
                                    *p.fixture.openTable(QStringLiteral("UreOpstel")), 1);
             });
         }},
        {"the hours window's posting",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 postWeekHours(p.data, *p.fixture.openTable(QStringLiteral("Ure")),
                               *p.fixture.openTable(QStringLiteral("UreOpstel")), {});
             });
         }},
        {"the register's carry",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 carryQuantities(p.data, *p.fixture.openTable(QStringLiteral("RegInlees")),
                                 QStringLiteral("8"), {});
             });
         }},
        {"the register weeks' totals",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 totalRegister(p.data, RegisterTotalling::DailyBasis, nullptr);
             });
         }},
        {"the register weeks' post",
         [] {
             return onThePaySheet([](PaidPayroll &p) {
                 postRegister(p.data, p.fixture.prompt, RegisterPosting::ConvertToDays, nullptr);
             });
         }},
        {"the register weeks' special post",
         [] {
             return onThePaySheet(
                 [](PaidPayroll &p) { specialPost(p.data, p.fixture.prompt, nullptr); });
         }},
        {"the speed entries' hours worked",
         [] {
             return onThePaySheet(
                 [](PaidPayroll &p) { fillHoursWorkedFromLines(p.data, nullptr); });
         }},
        {"the speed entries' normal hours",
         [] { return onThePaySheet([](PaidPayroll &p) { fillNormalWorkingHours(p.data); }); }},
        {"the speed entries' absence",
         [] { return onThePaySheet([](PaidPayroll &p) { determineAbsence(p.data, nullptr); }); }},
        {"the speed entries' leave increment",
         [] {
             return onThePaySheet([](PaidPayroll &p) { determineLeaveIncrement(p.data, nullptr); });
         }},
        {"UI-19",
         [] {
             // Builds the payroll here instead of using onThePaySheet, because Ui19Payroll has to
             // be set up on the fixture before the setting is removed and the snapshot taken.
             PaidPayroll paid;
             Ui19Payroll ui19(paid.fixture);
             return afterNoChoice(paid.fixture, [&] {
                 ui19.run(Ui19Member::MonthAllWorkersPortrait, QStringLiteral("Mar / Mrt"));
             });
         }},
        {"Prepare ETI data",
         [] {
             // This step works on the ETI fixture's payroll. The months are seeded and the periods
             // set before afterNoChoice, so those rows belong to the snapshot and do not count as
             // changes.
             EtiFixture eti;
             seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder,
                           DatabaseKind::Payroll);
             eti.setMonthlyPeriods(3);
             eti.open();
             EtiMonthRanges ranges;
             return afterNoChoice(eti.fixture, [&] {
                 // The answers wait before the step starts, so up to two questions on the way get
                 // a Yes and the step is not stopped by a missing answer.
                 for (int answer = 0; answer < 2; ++answer)
                     eti.fixture.prompt.queueAnswer(Answer::Yes);
                 prepareEtiData(*eti.fixture.session, eti.data, {{}}, ranges);
             });
         }},
    };
    for (const auto &c : cases) {
        // All cases share the two checks below, so only this trace tells which step failed.
        SCOPED_TRACE(c.step);
        const Outcome outcome = c.run();
        // EXPECT rather than ASSERT: the rows are still compared when the text is wrong, and the
        // remaining steps still run.
        EXPECT_EQ(outcome.refusal, lineOnePayNotChosenText());
        EXPECT_TRUE(outcome.unchanged);
    }
}

} // namespace
} // namespace velder

// The pay-run entries: the first period from the company's dates, the
// period's reminders, the empty pay sheet, the deduction report's flag and
// the IRP5 entry that closes the payroll when the journal asks, and no
// entry opening while another computer updates.
#include "platform/db/db_errors.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "shell/mainwindow/journal_entries.h"
#include "shell/payrun/pay_run.h"
#include "shell/payrun/pay_run_entries_gui.h"
#include "support/another_computer.h"
#include "support/payroll_fixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks what the pay-run entries do before and after a pay sheet is shown. The wage run is tested
// in two halves, prepareWageRun and then endWageRun, which closes the tables that preparing left
// open. The whole entries are run with a callback in place of the pay sheet, which records whether
// and with what state it was called. Messages are compared as complete lists, so an extra or
// missing reminder fails a test.
const QString YearEndReminder =
    QStringLiteral("Please make sure that a YEAR END has been done for the period ending FEB. ");
const QString TaxTablesReminder =
    QStringLiteral("New taxtables should be used, when PROCESS, make sure the latest is selected");
const QString FebruaryReminder =
    QStringLiteral("After updating FEBRUARY, a YEAR END procedure is required.");

QString periodMessage(const QDate &start, const QDate &end)
{
    // Uses the default locale's short format, so the expected text follows the machine's settings.
    const QLocale locale;
    return "The current period is: " + locale.toString(start, QLocale::ShortFormat) + " to " +
           locale.toString(end, QLocale::ShortFormat) +
           ".  If this period has been completed, please update it first. Start and End dates "
           "can be changed on the Setup page.";
}

class PayRunTest : public ::testing::Test {
protected:
    // Also sets the company's current period number, which decides the PERIODES row that preparing
    // looks for.
    void setCompanyDates(const QDate &start, const QDate &end, int period = 1)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BPerDatum").setDate(start);
        company->field("EPerDatum").setDate(end);
        company->field("Periode").setInteger(period);
        company->post();
    }

    void addPeriod(int number, const QDate &start, const QDate &end)
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        periods->append();
        periods->field("Periodenr").setInteger(number);
        periods->field("Begindatum").setDate(start);
        periods->field("Einddatum").setDate(end);
        periods->post();
    }

    // One row is enough for the wage run and the clock data not to stop for want of pay sheets.
    void addPaySheet()
    {
        auto paySheets = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheets->append();
        paySheets->field("Nommer").setInteger(1);
        paySheets->post();
    }

    PayrollFixture fixture;
};

TEST_F(PayRunTest, AnEmptyPeriodTableGetsPeriodOneFromTheCompanysDates)
{
    addPaySheet();
    // Period number 0 with no rows in PERIODES: preparing must add row 1 with these dates and set
    // the company's number to 1.
    setCompanyDates({2026, 3, 1}, {2026, 3, 31}, 0);
    EXPECT_TRUE(prepareWageRun(*fixture.session, *fixture.data, PayRunEntry::WageRun));
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    ASSERT_EQ(periods->recordCount(), 1);
    EXPECT_EQ(periods->field("Periodenr").asInteger(), 1);
    EXPECT_EQ(periods->field("Opdateer").asString(), "NEE");
    EXPECT_EQ(periods->field("Begindatum").asDate(), QDate(2026, 3, 1));
    EXPECT_EQ(periods->field("Einddatum").asDate(), QDate(2026, 3, 31));
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("Periode").asInteger(), 1);
    // A wage run in March brings both reminders after the period message, the year end first.
    EXPECT_EQ(fixture.prompt.texts(), QStringList({periodMessage({2026, 3, 1}, {2026, 3, 31}),
                                                   YearEndReminder, TaxTablesReminder}));
    EXPECT_TRUE(fixture.data->jobTitles.isActive()); // the pay sheet's tables stay open
    endWageRun(*fixture.data);
    EXPECT_FALSE(fixture.data->company.isActive());
    EXPECT_FALSE(fixture.data->cashPayments.isActive());
}

TEST_F(PayRunTest, RemindersByEntryAndMonth)
{
    addPaySheet();
    // The month of the end date decides: 25 January to 24 February already gets the February
    // reminder. The deduction report gets none for March, where the wage run gets two.
    const struct {
        PayRunEntry entry;
        QDate start, end;
        QStringList reminders;
    } cases[] = {
        {PayRunEntry::WageRun, {2026, 1, 25}, {2026, 2, 24}, {FebruaryReminder}},
        {PayRunEntry::WageRun, {2026, 2, 1}, {2026, 2, 28}, {FebruaryReminder}},
        {PayRunEntry::WageRun, {2026, 4, 1}, {2026, 4, 30}, {}},
        {PayRunEntry::DeductionReport, {2026, 3, 1}, {2026, 3, 31}, {}},
    };
    for (const auto &c : cases) {
        fixture.openTable(QStringLiteral("PERIODES"))->emptyTable();
        addPeriod(1, c.start, c.end);
        // A new prompt and session for each case, so that the texts hold only this case's
        // messages.
        ScriptedPrompt prompt;
        Session session(prompt, *fixture.databases);
        session.payrollFolder = fixture.payrollFolder;
        session.programFolder = fixture.programFolder;
        EXPECT_TRUE(prepareWageRun(session, *fixture.data, c.entry));
        EXPECT_EQ(prompt.texts(), QStringList({periodMessage(c.start, c.end)}) + c.reminders);
        endWageRun(*fixture.data);
        // The company row has taken over the end date of its period.
        EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("EPerDatum").asDate(), c.end);
    }
}

TEST_F(PayRunTest, ClockDataShowsNoPeriodAndAMissingPeriodNothing)
{
    addPaySheet();
    addPeriod(1, {2026, 3, 1}, {2026, 3, 31});
    EXPECT_TRUE(prepareWageRun(*fixture.session, *fixture.data, PayRunEntry::ClockData));
    endWageRun(*fixture.data);
    // Period 7 has no row, and the table is not empty, so no row is made from the company's dates.
    // The run is still prepared, without a message, and the June dates stay.
    setCompanyDates({2026, 6, 1}, {2026, 6, 30}, 7);
    EXPECT_TRUE(prepareWageRun(*fixture.session, *fixture.data, PayRunEntry::WageRun));
    endWageRun(*fixture.data);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BPerDatum").asDate(),
              QDate(2026, 6, 1));
}

// The two entries stop with different texts and before the period message, which is missing from
// the list. The deduction report opens even without a pay sheet, so the count goes from 0 to 1
// only there.
TEST_F(PayRunTest, AnEmptyPaySheetStopsTheWageRunAndTheClockData)
{
    addPeriod(1, {2026, 4, 1}, {2026, 4, 30});
    int opened = 0;
    const OpenPaySheet open = [&](const QString &) { ++opened; };
    runWageRun(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    runProcessClockData(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"No paysheets available - please enrol employees",
                           "No available employees - please enrol employees"}));
    runDeductionTransactions(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    EXPECT_EQ(opened, 1);
}

TEST_F(PayRunTest, TheDeductionReportFlagHoldsWhileThePaySheetShows)
{
    addPaySheet();
    addPeriod(1, {2026, 4, 1}, {2026, 4, 30});
    QString shownFor;
    // Read inside the callback, because the flag is cleared again by the time the entry returns.
    bool flagWhileShown = false;
    runDeductionTransactions(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"),
                             [&](const QString &payroll) {
                                 shownFor = payroll;
                                 flagWhileShown = fixture.session->deductionReport;
                             });
    EXPECT_EQ(shownFor, "Toetsplaas");
    EXPECT_TRUE(flagWhileShown);
    EXPECT_FALSE(fixture.session->deductionReport);
    // Without a callback the entry ends in the message that the function is not available.
    runWageRun(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"));
    EXPECT_EQ(fixture.prompt.texts().back(),
              "Wage Run + Dismissals: this function is not available yet.");
}

// Another computer's update under way, in a process of its own: no entry
// opens, and the refusal speaks of no typing.
TEST_F(PayRunTest, NoEntryOpensWhileAnotherComputerUpdates)
{
    addPaySheet();
    addPeriod(1, {2026, 4, 1}, {2026, 4, 30});
    // An empty string means that the hold file was made.
    ASSERT_EQ(PayrollFileLocks::makeHoldFile(fixture.payrollFolder), QString());
    const AnotherComputersUpdate update(fixture);
    // Without this the test could pass or fail for reasons that have nothing to do with the other
    // computer's lock.
    ASSERT_TRUE(update.holds());
    int opened = 0;
    const OpenPaySheet open = [&](const QString &) { ++opened; };
    runWageRun(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    runDeductionTransactions(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    runProcessClockData(*fixture.session, *fixture.data, QStringLiteral("Toetsplaas"), open);
    EXPECT_EQ(opened, 0);
    // One and the same refusal for each of the three entries, with no period message or reminder
    // beside it.
    EXPECT_EQ(fixture.prompt.texts(), QStringList(3, postingRunningAtOpening().message()));
}

TEST_F(PayRunTest, Irp5PagesCloseThePayrollWhenTheJournalSaysSo)
{
    for (bool exitPayroll : {false, true}) {
        int closed = 0;
        // Starts out true in both rounds, and the journal's callback then sets the round's value.
        // An entry that read the flag before the journal ran would close the payroll in the false
        // round too.
        fixture.session->exitPayroll = true; // left from an earlier dialog
        runIrp5Submissions(
            *fixture.session, [&] { ++closed; },
            [&](JournalPages pages) {
                EXPECT_EQ(pages, JournalPages::Irp5Submissions);
                fixture.session->exitPayroll = exitPayroll;
            });
        EXPECT_EQ(closed, exitPayroll ? 1 : 0);
    }
    runUifDeclaration(*fixture.session);
    EXPECT_EQ(fixture.prompt.texts().back(),
              "UIF Declaration: this function is not available yet.");
}

} // namespace
} // namespace velder

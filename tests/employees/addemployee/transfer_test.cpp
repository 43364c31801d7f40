// Bringing an employee over from payroll B into the open payroll A: the
// number check, the copy without a payslip, the move with pay file, leave and
// debts, and the refusals and failures that leave both payrolls as they were.
#include "data/data_module.h"
#include "employees/addemployee/transfer.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "support/refused_inserts.h"
#include "support/statement_counts.h"
#include "transfer_payrolls.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Service periods as "number|engaged|dismissed|equity reason".
QStringList servicePeriodRows(std::unique_ptr<Table> periods)
{
    // A null date prints as empty text, so an open period without a reason reads "5|2019-01-07||".
    // Rows come in the table's own order, which the callers that take last() rely on.
    QStringList rows;
    for (periods->first(); !periods->eof(); periods->next())
        rows.append(QStringList{periods->field("Nommer").asString(),
                                periods->field("Indiensdatum").asDate().toString(Qt::ISODate),
                                periods->field("Ontslagdatum").asDate().toString(Qt::ISODate),
                                periods->field("EquityReason").asString()}
                        .join(u'|'));
    return rows;
}

// Calls the transfer directly, without the form, on one pair of payrolls with B already opened as
// the source. Tests that need several runs from a clean start use plain TEST and build their own
// pair for each run.
class TransferTest : public ::testing::Test {
protected:
    // Opening the source can throw, as the last test shows. By now the payrolls member has created
    // and filled B.
    TransferTest() : source(std::make_unique<SourcePayroll>(*payrolls.fixture.session, SourceName))
    {}

    void import(const TransferChoices &chosen)
    {
        importEmployee(*payrolls.fixture.data, *source, chosen);
    }

    // Leave and accounts count only together with the payslip, so the three are set as one.
    TransferChoices withEverything(const QString &number = QStringLiteral("8"))
    {
        TransferChoices chosen = payrolls.choices(number);
        chosen.createPayslip = chosen.importLeave = chosen.importAccounts = true;
        return chosen;
    }

    // The rows of a table of the open payroll (or of B) that carry `number`.
    int rowsOf(std::unique_ptr<Table> table, const char *keyField, int number)
    {
        // Walks the whole table instead of using locate, so that a row written twice gives 2 and
        // does not pass as found.
        int rows = 0;
        for (table->first(); !table->eof(); table->next())
            rows += table->field(QString::fromLatin1(keyField)).asInteger() == number ? 1 : 0;
        return rows;
    }
    int openRowsOf(const char *table, const char *keyField, int number)
    {
        return rowsOf(payrolls.fixture.openTable(QString::fromLatin1(table)), keyField, number);
    }

    std::unique_ptr<Table> openEmployee(int number)
    {
        auto employees = payrolls.fixture.openTable(QStringLiteral("AANSTEL"));
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // After a miss the table is still returned, and the checks that follow read whatever
        // record is current.
        EXPECT_TRUE(employees->locate({QStringLiteral("Nommer")}, {number})) << number;
        return employees;
    }
    std::unique_ptr<Table> sourceEmployee()
    {
        // Comes back with employee 5 as the current record, so a caller may edit it straight away.
        auto employees = payrolls.openSource(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(employees->locate({QStringLiteral("Nommer")}, {5}));
        return employees;
    }

    // Declared before the source so that it outlives it; the source is opened on this fixture's
    // session.
    TransferPayrolls payrolls;
    std::unique_ptr<SourcePayroll> source;
};

TEST(TransferNumberCheck, CountsUpPastTakenNumbersAndChangesNothing)
{
    // Number 5 is asked for each time. With 5, 6 and 7 taken the count goes up to 8. With employee
    // 5 and only a service period left under 6, it passes 6 as well and stops at 7: old records
    // block a number just as an employee does.
    const struct {
        QList<int> employees;
        QList<int> heldByRecords; // service periods of a removed employee
        const char *shown;
        ShownKind kind;
    } cases[] = {
        {{}, {}, "Number is available", ShownKind::Inform},
        {{5}, {}, "Number already in use, next available number is 6.", ShownKind::Warn},
        {{5, 6, 7}, {}, "Number already in use, next available number is 8.", ShownKind::Warn},
        {{5}, {6}, "Number already in use, next available number is 7.", ShownKind::Warn},
    };
    for (const auto &tried : cases) {
        SCOPED_TRACE(tried.shown);
        // A new pair for each case, or the employees of one case would still hold their numbers in
        // the next.
        TransferPayrolls fresh;
        for (int number : tried.employees)
            fresh.addOpenEmployee(number);
        // A period without a matching employee record stands for someone who was removed while his
        // history stayed behind.
        auto periods = fresh.fixture.openTable(QStringLiteral("Ontslag"));
        for (int number : tried.heldByRecords) {
            periods->append();
            periods->field("Nommer").setInteger(number);
            periods->post();
        }
        // Recorded after the setup, so a difference can only come from the check itself.
        const QStringList openBefore = fresh.openRows();
        const QStringList sourceBefore = fresh.sourceRows();

        showNumberAvailability(*fresh.fixture.data, QStringLiteral("5"));

        EXPECT_EQ(fresh.fixture.prompt.texts(), QStringList{QString::fromLatin1(tried.shown)});
        EXPECT_EQ(fresh.fixture.prompt.shown().back().kind, tried.kind);
        EXPECT_EQ(fresh.openRows(), openBefore);
        EXPECT_EQ(fresh.sourceRows(), sourceBefore);
    }
}

TEST_F(TransferTest, WithoutPayslipTheEmployeeIsCopiedAndTheSourceLeftAlone)
{
    const QStringList sourceBefore = payrolls.sourceRows();
    TransferChoices chosen = payrolls.choices();
    // Both ticks must be ignored while the payslip is off, which the four zero counts at the end
    // confirm.
    chosen.importLeave = chosen.importAccounts = true; // ticked, then the payslip unticked

    import(chosen);

    EXPECT_EQ(payrolls.sourceRows(), sourceBefore);
    auto copied = openEmployee(8);
    EXPECT_EQ(copied->field("Van & voorletters").asString(), "Smith J");
    EXPECT_EQ(copied->field("ID nommer").asString(), "8501015800083");
    EXPECT_EQ(copied->field("Bank").asString(), "ABSA");
    EXPECT_EQ(copied->field("Bankrekeningnr").asString(), "4051234567");
    EXPECT_EQ(copied->field("Geboortedatum").asDate(), QDate(1985, 1, 1));
    // The engagement date is carried over as it was, although the new service period below starts
    // on the transfer date.
    EXPECT_EQ(copied->field("Datum indiens").asDate(), QDate(2019, 1, 7));
    EXPECT_EQ(copied->field("FotoKlein").asBytes(), SmithsPhoto);
    // From here on the values come from the choices or are reset for an active employee; the
    // source had Clerk, "06 = Resigned" and "02 = Geen inkomste".
    EXPECT_EQ(copied->field("Werkspan").asString(), "Pakhuis");
    EXPECT_EQ(copied->field("Posbenaming").asString(), "Foreman");
    EXPECT_EQ(copied->field("Aktief").asString(), "Aktief");
    EXPECT_EQ(copied->field("Diensstatus").asString(), "01 = Aktief");
    EXPECT_EQ(copied->field("UIFRedekode").asString(), "00 = Bydraer");
    // The source's two periods are not brought along. The new number starts with a single open one
    // that names the payroll he came from.
    EXPECT_EQ(servicePeriodRows(payrolls.fixture.openTable(QStringLiteral("Ontslag"))),
              QStringList{"8|2024-03-01||Transferred from: B"});
    EXPECT_EQ(openRowsOf("BSTAAT", "Nommer", 8), 0);
    EXPECT_EQ(openRowsOf("LEAVE", "KlokNr", 8), 0);
    EXPECT_EQ(openRowsOf("SKULD1", "Klok", 8), 0);
    EXPECT_EQ(openRowsOf("SKULD2", "Klok", 8), 0);
}

TEST_F(TransferTest, WithPayslipHeIsMovedWithPayFileLeaveDebtsAndBalances)
{
    import(withEverything());

    // His pay-sheet row leaves the source, while that of employee 1 in the same table stays.
    EXPECT_EQ(rowsOf(payrolls.openSource(QStringLiteral("BSTAAT")), "Nommer", 5), 0);
    EXPECT_EQ(rowsOf(payrolls.openSource(QStringLiteral("BSTAAT")), "Nommer", 1), 1);
    EXPECT_EQ(sourceEmployee()->field("Aktief").asString(), "Onaktief");
    // Only the open period is closed, on the day before the transfer: 1 March 2024 gives 29
    // February. The period that ended in 2017 keeps its date and its empty reason.
    EXPECT_EQ(servicePeriodRows(payrolls.openSource(QStringLiteral("Ontslag"))),
              QStringList({"5|2015-02-01|2017-06-30|",
                           "5|2019-01-07|2024-02-29|Transferred to payroll Toetsplaas"}));

    auto paySheet = payrolls.fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {8}));
    EXPECT_EQ(paySheet->field("Naam").asString(), "Smith J");
    EXPECT_EQ(paySheet->field("Werkspan").asString(), "Pakhuis");
    EXPECT_EQ(paySheet->field("Posnaam").asString(), "Foreman");
    EXPECT_EQ(paySheet->field("Betaal").asString(), "Betaal");
    EXPECT_EQ(paySheet->field("Beskr1").asString(), "Normal time");
    EXPECT_EQ(paySheet->field("ABeskr3").asString(), "Loan");
    EXPECT_EQ(paySheet->field("Bal1").asMoney(), rands("1200.00"));
    // The source had one balance row for him, on the loan account, yet here he has AccountCount of
    // them: the new employee gets his full set of balances and the loan is entered in its place.
    EXPECT_EQ(openRowsOf("SKULD1", "Klok", 8), AccountCount);
    auto balances = payrolls.fixture.openTable(QStringLiteral("SKULD1"));
    ASSERT_TRUE(
        balances->locate({QStringLiteral("Klok"), QStringLiteral("Rekening")}, {8, LoanAccount}));
    EXPECT_EQ(balances->field("Balans").asMoney(), rands("1200.00"));

    // The whole table is compared, not just his rows, so leave of employee 1 brought over by
    // mistake would fail this too.
    auto leave = payrolls.fixture.openTable(QStringLiteral("LEAVE"));
    QStringList leaveRows;
    for (leave->first(); !leave->eof(); leave->next())
        leaveRows.append(leave->field("KlokNr").asString() + u'|' +
                         leave->field("EDatum").asDate().toString(Qt::ISODate) + u'|' +
                         leave->field("Inkrement").asString());
    EXPECT_EQ(leaveRows, QStringList({"8|2024-01-31|1.25", "8|2024-02-29|1.5"}));
    auto transactions = payrolls.fixture.openTable(QStringLiteral("SKULD2"));
    QStringList transactionRows;
    for (transactions->first(); !transactions->eof(); transactions->next())
        transactionRows.append(transactions->field("Klok").asString() + u'|' +
                               transactions->field("Rekening").asString() + u'|' +
                               transactions->field("Verw").asString());
    // The entries arrive in their source order under the new number.
    EXPECT_EQ(transactionRows, QStringList({"8|13|LOAN", "8|13|JAN", "8|13|FEB"}));
}

// A long leave and debt history moves with one statement per table, not one
// per row (four times the rows took twelve times as long when each row was
// posted into a view that follows the new employee).
TEST(TransferHistory, MovesEveryRowWithoutAStatementPerRow)
{
    // Each run builds its own payrolls, so the larger run does not start with the rows of the
    // smaller one.
    const auto transferWithRows = [](int rows) {
        TransferPayrolls payrolls;
        {
            RowInserter leave(*payrolls.fixture.databases, payrolls.sourceFolder,
                              QStringLiteral("LEAVE"),
                              {QStringLiteral("KlokNr"), QStringLiteral("Inkrement")});
            RowInserter debts(
                *payrolls.fixture.databases, payrolls.sourceFolder, QStringLiteral("SKULD2"),
                {QStringLiteral("Klok"), QStringLiteral("Rekening"), QStringLiteral("Verw")});
            // One transaction around all the inserts of both tables. The commit and the end of the
            // block come before the source is opened, so the transfer finds the history complete.
            Transaction transaction(*payrolls.fixture.databases);
            for (int row = 0; row < rows; ++row) {
                // Values go in the order of the columns named when the inserter was made.
                leave.insert({5, 1.25});
                debts.insert({5, LoanAccount, QStringLiteral("R%1").arg(row)});
            }
            transaction.commit();
        }
        SourcePayroll source(*payrolls.fixture.session, SourceName);
        TransferChoices chosen = payrolls.choices(QStringLiteral("8"));
        chosen.createPayslip = chosen.importLeave = chosen.importAccounts = true;
        // Created after the setup, so only the statements of the import are counted.
        BackendCalls calls(*payrolls.fixture.databases);
        importEmployee(*payrolls.fixture.data, source, chosen);
        // Read before the row checks below, which send queries of their own.
        const int statements = calls.count();
        const auto count = [&](const char *table, const char *key) {
            auto view = payrolls.fixture.openTable(QString::fromLatin1(table));
            // Fetches just the key column, and the count is of rows that carry the new number 8.
            const auto keys = view->valuesOfRows({QString::fromLatin1(key)});
            return std::count_if(keys.begin(), keys.end(),
                                 [](const QVariantList &row) { return row.value(0).toInt() == 8; });
        };
        // the fixture's own two leave rows and three transactions come along
        EXPECT_EQ(count("LEAVE", "KlokNr"), rows + 2);
        EXPECT_EQ(count("SKULD2", "Klok"), rows + 3);
        return statements;
    };
    const int few = transferWithRows(30);
    const int many = transferWithRows(120);
    // The larger run has 90 more rows in each of two tables, so one statement per row would add at
    // least 180. The margin of 10 leaves room for a little variation without hiding that.
    EXPECT_LT(many - few, 10) << few << " statements for 30 rows, " << many << " for 120";
}

TEST(TransferClosing, TheSourcePeriodEndsTheDayBeforeTheTransfer)
{
    // The same day in a leap year and in an ordinary one, so an end date worked out with a fixed
    // month length fails one of the two.
    for (const auto &[transfer, closed] :
         {std::pair{QDate(2024, 3, 1), "2024-02-29"}, std::pair{QDate(2023, 3, 1), "2023-02-28"}}) {
        TransferPayrolls fresh;
        SourcePayroll other(*fresh.fixture.session, SourceName);
        TransferChoices chosen = fresh.choices();
        // Needed here because without a payslip the source is left alone and no period is closed.
        chosen.createPayslip = true;
        chosen.transferDate = transfer;

        importEmployee(*fresh.fixture.data, other, chosen);

        // The last row is the period that was still open; the other had already ended in 2017.
        EXPECT_EQ(servicePeriodRows(fresh.openSource(QStringLiteral("Ontslag"))).last(),
                  QStringLiteral("5|2019-01-07|%1|Transferred to payroll Toetsplaas").arg(closed));
    }
}

TEST_F(TransferTest, AnInactiveSourceIsLeftAloneAndCopiedWithEverything)
{
    {
        // In a block of its own so that the table is closed again before the rows are recorded and
        // the import runs.
        auto employee = sourceEmployee();
        employee->edit();
        employee->field("Aktief").setString(QStringLiteral("Onaktief"));
        employee->post();
    }
    const QStringList sourceBefore = payrolls.sourceRows();

    import(withEverything());

    // Even with the payslip ticked, an inactive employee is copied and not moved: his pay-sheet
    // row stays and his open period is not closed. The counts below show that the open payroll
    // still gets everything.
    EXPECT_EQ(payrolls.sourceRows(), sourceBefore);
    EXPECT_EQ(openEmployee(8)->field("Aktief").asString(), "Aktief");
    EXPECT_EQ(openRowsOf("BSTAAT", "Nommer", 8), 1);
    EXPECT_EQ(openRowsOf("LEAVE", "KlokNr", 8), 2);
    EXPECT_EQ(openRowsOf("SKULD2", "Klok", 8), 3);
    EXPECT_EQ(openRowsOf("SKULD1", "Klok", 8), AccountCount);
}

TEST_F(TransferTest, RefusalsComeBeforeAnythingIsWritten)
{
    const QDate march(2024, 3, 1);
    // Number 2 is an employee of the open payroll, and 9 is prepared below as a number with
    // leftover records. The next two lie outside 1 to 32767 on either side, and "eight" is no
    // number at all. The last two have a good number and fail on the date and on the open pay
    // sheet.
    const struct {
        const char *number;
        QDate transferDate;
        bool paySheetOpen;
        const char *message;
    } cases[] = {
        {"2", march, false, "Number already in use, please enter a different number."},
        {"70000", march, false, "Number 70000 is not between 1 and 32767"},
        {"0", march, false, "Number 0 is not between 1 and 32767"},
        {"eight", march, false, "'eight' is not a valid integer value"},
        {"9", march, false, "Number 9 still holds the records of a removed employee"},
        {"8", QDate(), false, "Enter the transfer date."},
        {"8", march, true,
         "Close the pay sheet first: no payslip can be created while it is open."},
    };
    // A service period without an employee makes 9 a number that is not in use but still not free.
    // It must be there before the rows are recorded.
    auto periods = payrolls.fixture.openTable(QStringLiteral("Ontslag"));
    periods->append();
    periods->field("Nommer").setInteger(9);
    periods->post();
    const QStringList openBefore = payrolls.openRows();
    const QStringList sourceBefore = payrolls.sourceRows();
    for (const auto &tried : cases) {
        SCOPED_TRACE(tried.message);
        // Set in every round, so the flag of one case does not carry over to the next.
        payrolls.fixture.session->paySheetOpen = tried.paySheetOpen;
        try {
            TransferChoices chosen = withEverything(QString::fromLatin1(tried.number));
            chosen.transferDate = tried.transferDate;
            import(chosen);
            // Reached only if the import did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "imported";
        } catch (const Error &refused) {
            EXPECT_EQ(refused.message(), tried.message);
        }
        // Compared with the one record from before the loop, so anything a refused import left
        // behind is noticed at once.
        EXPECT_EQ(payrolls.openRows(), openBefore);
        EXPECT_EQ(payrolls.sourceRows(), sourceBefore);
    }
}

TEST_F(TransferTest, AFailureLeavesBothPayrollsAsTheyWere)
{
    // Blocks inserts into the leave table of the open payroll, so a request that passes every
    // check still fails while it is being written.
    refuseInserts(*payrolls.fixture.databases, payrolls.fixture.payrollFolder,
                  QStringLiteral("LEAVE"));
    const QStringList openBefore = payrolls.openRows();
    const QStringList sourceBefore = payrolls.sourceRows();

    EXPECT_THROW(import(withEverything()), Error);

    // These checks name the steps that must have been undone in the source: the inactive mark, the
    // removed pay-sheet row and the closed period. The comparisons of all rows at the end cover
    // whatever is not named.
    EXPECT_EQ(sourceEmployee()->field("Aktief").asString(), "Aktief");
    EXPECT_EQ(rowsOf(payrolls.openSource(QStringLiteral("BSTAAT")), "Nommer", 5), 1);
    EXPECT_EQ(servicePeriodRows(payrolls.openSource(QStringLiteral("Ontslag"))).last(),
              "5|2019-01-07||");
    EXPECT_FALSE(payrolls.fixture.openTable(QStringLiteral("AANSTEL"))
                     ->locate({QStringLiteral("Nommer")}, {8}));
    EXPECT_EQ(payrolls.sourceRows(), sourceBefore);
    EXPECT_EQ(payrolls.openRows(), openBefore);
}

TEST_F(TransferTest, ASourceWithoutServicePeriodsGetsNoPeriodRow)
{
    {
        // Empties the table for the whole source payroll, and the block closes it before the
        // import.
        auto periods = payrolls.openSource(QStringLiteral("Ontslag"));
        periods->emptyTable();
    }

    import(withEverything());

    // With no open period to close, none is made up for the source. The rest of the move goes on
    // as usual, and the open payroll still gets its new period.
    EXPECT_TRUE(servicePeriodRows(payrolls.openSource(QStringLiteral("Ontslag"))).isEmpty());
    EXPECT_EQ(sourceEmployee()->field("Aktief").asString(), "Onaktief");
    EXPECT_EQ(rowsOf(payrolls.openSource(QStringLiteral("BSTAAT")), "Nommer", 5), 0);
    EXPECT_EQ(servicePeriodRows(payrolls.fixture.openTable(QStringLiteral("Ontslag"))),
              QStringList{"8|2024-03-01||Transferred from: B"});
}

TEST(TransferSource, APayrollWithoutOneOfTheTablesIsRefusedBeforeItIsOpened)
{
    TransferPayrolls payrolls;
    Query drop(*payrolls.fixture.databases);
    // Points the {db} in the statement at B; the open payroll keeps its SKULD2.
    drop.setDatabaseFolder(payrolls.sourceFolder);
    drop.setSql(QStringLiteral("DROP TABLE {db}.SKULD2"));
    drop.execute();
    const QString refused = QStringLiteral("The payroll B has no table \"SKULD2\".");

    // The same refusal is reached in two ways: this check returns it as a value, and the
    // constructor below throws it as an Error. The text must be identical in both.
    const std::optional<Refusal> refusal =
        checkSourcePayroll(*payrolls.fixture.session, SourceName);

    // ASSERT, because the next line reads through the optional.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, refused);
    try {
        // Opened without regard to the check above, so the constructor has to find the lacking
        // table by itself.
        SourcePayroll opened(*payrolls.fixture.session, SourceName);
        ADD_FAILURE() << "opened";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), refused);
    }
}

} // namespace
} // namespace velder

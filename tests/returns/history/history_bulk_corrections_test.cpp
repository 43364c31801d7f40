// The bulk corrections of the payment history ("Remove all SDL entries",
// "Remove values of Account 11", the renumbering and the two deletions of a
// period) over a small history: two periods, three employees.
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "returns/history/failing_progress.h"
#include "returns/history/history_bulk_corrections.h"
#include "returns/history/history_commands.h"
#include "returns/history/history_filter.h"
#include "returns/history/history_ticks.h"
#include "support/payroll_fixture.h"
#include "support/table_lock.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

using HistoryCommand = bool (*)(Prompt &, Databases &, Table &);

// Code and description default to empty text so that an entry can stop early: {period, 1, 21} is
// an account-21 row with neither. Quantity, rate, debit and credit have no place here because
// fill() gives them the same values in each row.
struct SmallHistoryRow {
    int period;
    int employee;
    int account;
    const char *code = "";
    const char *description = "";
};

// In each period: the three employees' earnings, PAYE of 1 and 2, UIF of 3,
// an account-21 row without a code, the ETI row, code "4142" on account 22
// and a row described "SDL contribution" on account 13.
QList<SmallHistoryRow> smallHistory()
{
    // Ten rows for each of the two periods, twenty in all; the record counts of 10 and 20 in the
    // tests rest on this. The three SDL rows of a period are each recognisable by something else:
    // account 21, code 4142, or the description.
    QList<SmallHistoryRow> rows;
    for (const int period : {1, 2})
        rows += QList<SmallHistoryRow>{
            {period, 1, 1, "3601"},  {period, 2, 1, "3601"},
            {period, 3, 1, "3601"},  {period, 1, 11, "4102"},
            {period, 2, 11, "4102"}, {period, 3, 12, "4141"},
            {period, 1, 21},         {period, 2, 24, "4118"},
            {period, 3, 22, "4142"}, {period, 2, 13, "", "SDL contribution"}};
    return rows;
}

// Both deletion commands must ask exactly these, in this order; the texts are compared one by one
// with what the prompt showed.
const QStringList DeletionQuestions{
    "Delete a period - are you sure?",
    "You must filter this period first - did you filter the period?",
    "LAST WARNING - Delete the filtered period - are you sure?"};
// The two spaces before the dash in the second question are part of the compared text.
const QStringList RenumberQuestions{"Renumber a period - are you sure?",
                                    "You must filter this period  - did you filter the period?",
                                    "LAST WARNING - Renumber the filtered period - are you sure?"};

// Each test starts with the twenty rows stored and the table open. A command runs through run(),
// with its answers queued beforehand, and is judged by rows() for what the view lists or by
// stored() for what the database holds.
class HistoryBulkCorrectionsTest : public ::testing::Test {
protected:
    HistoryBulkCorrectionsTest() : history(fixture.data->transactions)
    {
        history.open();
        fill();
    }

    // Replaces whatever the history holds, so a test can call it again before each case and undo
    // what the case before it deleted or renumbered.
    void fill()
    {
        // The filter of the previous command may still be on, so it is switched off before the
        // table is emptied and refilled.
        history.setFiltered(false);
        history.emptyTable();
        for (const SmallHistoryRow &row : smallHistory()) {
            history.append();
            history.field("Periode").setInteger(row.period);
            history.field("Klok").setInteger(row.employee);
            history.field("Rekening").setInteger(row.account);
            history.field("Kode").setString(QLatin1String(row.code));
            history.field("Beskrywing").setString(QLatin1String(row.description));
            // The amounts are the same in each row and none is zero, so a blanked value stands out
            // from one that was left alone.
            history.field("Hoev").setFloat(2);
            history.field("Tarief").setMoney(Money::fromRands(25));
            history.field("Debiet").setMoney(Money::fromRands(100));
            history.field("Krediet").setMoney(Money::fromRands(50));
            history.post();
        }
    }

    // Every row as "period/employee/account" in the view's order, unfiltered.
    QStringList rows()
    {
        // This replaces the filter a command ran under, so whatever depends on that filter, such
        // as recordCount(), has to be checked before rows() is called.
        applyHistoryFilter(history, {});
        QStringList found;
        for (history.first(); !history.eof(); history.next())
            found << QStringLiteral("%1/%2/%3")
                         .arg(history.field("Periode").asInteger())
                         .arg(history.field("Klok").asInteger())
                         .arg(history.field("Rekening").asInteger());
        return found;
    }

    // Each row to remove must be present, so a mistyped expectation fails by name and does not
    // pass unnoticed. The order of the remaining rows is kept, as the result is compared with the
    // view's order.
    static QStringList without(QStringList all, const QStringList &removed)
    {
        for (const QString &row : removed)
            EXPECT_TRUE(all.removeOne(row)) << row.toStdString();
        return all;
    }

    // Every stored value of the history.
    QStringList stored()
    {
        // A query of its own reads the table past the filter and order of the open view. Sorting
        // by Nr lets two snapshots be compared row by row, and since Nr is itself selected, equal
        // snapshots also mean unchanged row numbers.
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("SELECT * FROM {db}.Trsaksie ORDER BY Nr"));
        query.open();
        return joinedRows(query);
    }

    // The filter comes first because the commands work on the rows the view shows. Answers and
    // typed input must already be queued, since the command asks for them while it runs.
    bool run(HistoryCommand command, const HistoryFilterTicks &ticks)
    {
        applyHistoryFilter(history, ticks);
        return command(fixture.prompt, *fixture.databases, history);
    }

    // Queues Yes for the next questions. A test that wants to refuse a later one queues its No
    // after this call, as answers are used in order.
    void agree(int questions)
    {
        for (int asked = 0; asked < questions; ++asked)
            fixture.prompt.queueAnswer(Answer::Yes);
    }

    // Must stay declared before history, which is bound to a table inside it during construction.
    PayrollFixture fixture;
    Table &history;
};

TEST_F(HistoryBulkCorrectionsTest, CommandsChangeOnlyTheRowsShown)
{
    // Taken from the fresh rows, so the expected lists keep the view's order. Employee 2 has four
    // rows in period 1, so deleting them leaves 16 of 20; keeping ETI spares the account-24 row of
    // the chosen period.
    const QStringList all = rows();
    const struct {
        const char *what;
        HistoryCommand command;
        int questions;
        HistoryFilterTicks ticks;
        QStringList left;
    } cases[] = {
        {"whole period, no filter", deleteWholePeriodCommand, 3, ticks(), {}},
        {"keep ETI, no filter", deletePeriodKeepEtiCommand, 3, ticks(), {"1/2/24", "2/2/24"}},
        {"whole period 1 of employee 2", deleteWholePeriodCommand, 3, ticks("1", "2"),
         without(all, {"1/2/1", "1/2/11", "1/2/13", "1/2/24"})},
        {"keep ETI, period 2 of employee 2", deletePeriodKeepEtiCommand, 3, ticks("2", "2"),
         without(all, {"2/2/1", "2/2/11", "2/2/13"})},
        {"SDL, no filter", removeSdlEntriesCommand, 1, ticks(),
         without(all, {"1/1/21", "2/1/21", "1/2/13", "2/2/13", "1/3/22", "2/3/22"})},
        {"SDL, period 2", removeSdlEntriesCommand, 1, ticks("2"),
         without(all, {"2/1/21", "2/2/13", "2/3/22"})},
        {"SDL, employee 3", removeSdlEntriesCommand, 1, ticks({}, "3"),
         without(all, {"1/3/22", "2/3/22"})},
    };
    for (const auto &test : cases) {
        // The case before has removed rows, so each case starts again from all twenty.
        fill();
        agree(test.questions);
        EXPECT_TRUE(run(test.command, test.ticks)) << test.what;
        EXPECT_EQ(rows(), test.left) << test.what;
    }
    // Three is the number of SDL cases in the table; the four deletions add no message of their
    // own.
    EXPECT_EQ(fixture.prompt.count(ShownKind::Inform), 3);

    // The last case is SDL with employee 3, who has three rows in each period. The progress
    // therefore counts the six rows shown, not the two removed.
    const auto &progress = *fixture.prompt.progresses().back();
    EXPECT_EQ(progress.maximum, 6);
    EXPECT_EQ(progress.steps, 6);
    EXPECT_TRUE(progress.closed);
}

TEST_F(HistoryBulkCorrectionsTest, PayeRowsKeepNoAmountsAndASecondRunChangesNothing)
{
    const QStringList before = stored();
    agree(1);
    ASSERT_TRUE(run(removePayeValuesCommand, ticks("1")));
    // The view is still filtered on period 1, which has ten rows: the command blanks values and
    // deletes nothing.
    EXPECT_EQ(history.recordCount(), 10);
    EXPECT_EQ(fixture.prompt.count(ShownKind::Inform), 0);

    // The filter is lifted so that the PAYE rows of period 2 are listed too and can be seen to
    // keep their values.
    applyHistoryFilter(history, {});
    QStringList paye;
    for (history.first(); !history.eof(); history.next())
        if (history.field("Rekening").asInteger() == 11)
            paye << QStringLiteral("%1/%2:%3 %4 %5 %6 %7")
                        .arg(history.field("Periode").asInteger())
                        .arg(history.field("Klok").asInteger())
                        .arg(history.field("Debiet").asMoney().toString(),
                             history.field("Krediet").asMoney().toString(),
                             QString::number(history.field("Hoev").asFloat()),
                             history.field("Tarief").asMoney().toString(),
                             history.field("Beskrywing").asString());
    // Debit, credit, quantity, rate and description, in that order. The untouched rows end in a
    // space because their description is empty.
    const QString blank = QStringLiteral("0.00 0.00 0 0.00 Value removed - not a tax amount");
    EXPECT_EQ(paye, QStringList({"1/1:" + blank, "2/1:100.00 50.00 2 25.00 ", "1/2:" + blank,
                                 "2/2:100.00 50.00 2 25.00 "}));
    // Only the two PAYE rows of period 1 differ from what was stored.
    const QStringList after = stored();
    // No row was added or removed, so equal positions hold the same row, and each difference adds
    // one.
    int changed = 0;
    for (qsizetype row = 0; row < before.size(); ++row)
        changed += before[row] != after[row];
    EXPECT_EQ(changed, 2);

    // The second run asks its question again, and it meets rows that are already blank.
    agree(1);
    ASSERT_TRUE(run(removePayeValuesCommand, ticks("1")));
    EXPECT_EQ(stored(), after);
}

TEST_F(HistoryBulkCorrectionsTest, AnEmptyViewChangesNothingButStillSaysDone)
{
    const QStringList before = stored();
    const struct {
        HistoryCommand command;
        int questions;
    } cases[] = {{removeSdlEntriesCommand, 1},
                 {removePayeValuesCommand, 1},
                 {deleteWholePeriodCommand, 3},
                 {deletePeriodKeepEtiCommand, 3},
                 {renumberPeriodCommand, 3}};
    // The employees are numbered 1 to 3, so employee 99 leaves no row in the view. The questions
    // are still put and the command still returns true.
    for (const auto &test : cases) {
        agree(test.questions);
        // The new number is asked for even when there is no row to renumber.
        if (test.command == renumberPeriodCommand)
            fixture.prompt.queueInput(QStringLiteral("4"));
        EXPECT_TRUE(run(test.command, ticks({}, "99")));
    }
    EXPECT_EQ(stored(), before);
    // Five commands ran but one message is expected, and its whole text must be "Done".
    EXPECT_EQ(fixture.prompt.texts().filter(QStringLiteral("Done")), QStringList({"Done"}));
}

TEST_F(HistoryBulkCorrectionsTest, NoToAnyQuestionChangesNothing)
{
    const QStringList before = stored();
    const struct {
        HistoryCommand command;
        QStringList questions;
        QuestionKind kind;
    } cases[] = {
        {removeSdlEntriesCommand,
         {"Remove all SDL entries - Are you sure?"},
         QuestionKind::Confirmation},
        {removePayeValuesCommand,
         {"Remove all values of account 11 - all employees?"},
         QuestionKind::Warning},
        {renumberPeriodCommand, RenumberQuestions, QuestionKind::Confirmation},
        {deleteWholePeriodCommand, DeletionQuestions, QuestionKind::Warning},
        {deletePeriodKeepEtiCommand, DeletionQuestions, QuestionKind::Warning},
    };
    // Refuses at each question in turn, with Yes to those before it: with no = 1 the first
    // question gets Yes and the second No. That makes eleven runs for the five commands.
    for (const auto &test : cases)
        for (int no = 0; no < test.questions.size(); ++no) {
            // The prompt keeps what it showed in earlier runs, so this marks where the current run
            // begins.
            const std::size_t first = fixture.prompt.shown().size();
            agree(no);
            fixture.prompt.queueAnswer(Answer::No);
            EXPECT_FALSE(run(test.command, {}));
            const auto &shown = fixture.prompt.shown();
            // Exactly no + 1 questions means that the command stopped at the refusal. This has to
            // be an ASSERT, because the loop below would otherwise index past the end when fewer
            // were shown.
            ASSERT_EQ(shown.size() - first, std::size_t(no + 1));
            for (int asked = 0; asked <= no; ++asked) {
                const Shown &question = shown[first + asked];
                EXPECT_EQ(question.text, test.questions[asked]);
                EXPECT_EQ(question.question, test.kind);
                EXPECT_EQ(question.buttons, Buttons::YesNo);
                EXPECT_EQ(question.defaultAnswer, Answer::No);
            }
        }
    EXPECT_EQ(stored(), before);
    // A progress may be opened only after the last question has been agreed to.
    EXPECT_TRUE(fixture.prompt.progresses().empty());

    // Only No stops the account-11 command.
    fixture.prompt.queueAnswer(Answer::Cancel);
    // Cancel goes on like Yes here. The filter leaves employee 1's rows of period 2, among them an
    // account-11 row, so the stored values must change.
    EXPECT_TRUE(run(removePayeValuesCommand, ticks("2", "1")));
    EXPECT_NE(stored(), before);
}

TEST_F(HistoryBulkCorrectionsTest, TheNewPeriodNumberMustBeOneAPeriodCanHave)
{
    const QStringList before = stored();
    // An empty text is an invalid number and is warned about, while nullopt, no text at all, ends
    // the command silently. "0" and "40000" are whole numbers but out of range.
    const struct {
        std::optional<QString> typed;
        bool invalid;
    } cases[] = {{QStringLiteral("1x"), true},
                 {std::nullopt, false},
                 {QStringLiteral("0"), true},
                 {QStringLiteral("40000"), true},
                 {QString(), true}};
    for (const auto &test : cases) {
        // Warnings add up over the cases, so only the increase is compared.
        const int warned = fixture.prompt.count(ShownKind::Warn);
        agree(3);
        fixture.prompt.queueInput(test.typed);
        EXPECT_FALSE(run(renumberPeriodCommand, ticks("2")));
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn) - warned, test.invalid ? 1 : 0);
    }
    EXPECT_EQ(stored(), before);
    // In the first case the three questions take places 0 to 2, the input box 3 and the warning 4.
    // An invalid entry must therefore stay first in the list.
    const Shown &box = fixture.prompt.shown()[3];
    EXPECT_EQ(box.kind, ShownKind::Input);
    EXPECT_EQ(box.caption, "New Period number");
    EXPECT_EQ(box.text, "Enter the new period number!");
    EXPECT_EQ(fixture.prompt.texts()[4], "Invalid Number.");
}

TEST_F(HistoryBulkCorrectionsTest, RenumberingChangesEachShownRowOnceAndEnds)
{
    const QStringList all = rows();
    // Builds the expected rows; a 0 for the period or the employee matches all of them. With (0,
    // 5, 1), "2/1/11" becomes "5/1/11" while "2/2/11" stays as it is.
    const auto renumbered = [&all](int from, int to, int employee) {
        QStringList expected;
        for (const QString &row : all) {
            const QStringList parts = row.split(u'/');
            const bool shown = (from == 0 || parts[0].toInt() == from) &&
                               (employee == 0 || parts[1].toInt() == employee);
            expected << (shown ? QStringLiteral("%1/%2/%3").arg(to).arg(parts[1], parts[2]) : row);
        }
        expected.sort();
        return expected;
    };
    // In the first two cases a changed row still matches the filter, so a loop that waited for the
    // view to run empty would not end. In the third each row leaves the view as it is changed,
    // which could make a plain walk skip rows.
    const struct {
        const char *what;
        HistoryFilterTicks ticks;
        int to;
        QStringList left;
    } cases[] = {
        {"period 2 to 5 with no filter on the period", ticks({}, "1"), 5, renumbered(0, 5, 1)},
        {"period 2 to the same number", ticks("2"), 2, all},
        {"period 2 joins period 1", ticks("2"), 1, renumbered(2, 1, 0)},
    };
    for (const auto &test : cases) {
        fill();
        agree(3);
        fixture.prompt.queueInput(QString::number(test.to));
        EXPECT_TRUE(run(renumberPeriodCommand, test.ticks)) << test.what;
        // Renumbered rows move to another place in the view, so both lists are sorted and only
        // their contents are compared.
        QStringList left = rows();
        left.sort();
        QStringList expected = test.left;
        expected.sort();
        EXPECT_EQ(left, expected) << test.what;
    }
}

TEST_F(HistoryBulkCorrectionsTest, ARowLockedHalfWayLeavesTheHistoryAsItWas)
{
    const QStringList before = stored();
    // Nine steps pass and the tenth throws, with all twenty rows shown. The function is called
    // directly because the command has no parameter for a progress.
    FailingProgress failing(10);
    EXPECT_THROW(deleteShownRows(*fixture.databases, history, EtiRows::Deleted, &failing), Error);
    EXPECT_EQ(stored(), before);

    // Employee 1's rows come first in the view; a row of employee 2 is locked.
    const struct {
        HistoryCommand command;
        int questions;
        const char *event;
    } cases[] = {{removeSdlEntriesCommand, 1, "DELETE"},
                 {removePayeValuesCommand, 1, "UPDATE"},
                 {renumberPeriodCommand, 3, "UPDATE"},
                 {deleteWholePeriodCommand, 3, "DELETE"},
                 {deletePeriodKeepEtiCommand, 3, "DELETE"}};
    for (const auto &test : cases) {
        // The trigger refuses the rows of employee 2, so employee 1's rows are already changed
        // when the error comes. The event must match what the command does to a row: removing SDL
        // rows deletes them, renumbering updates them.
        lockTable(fixture, QLatin1String(test.event), QStringLiteral("Trsaksie"),
                  QStringLiteral("OLD.Klok = 2"));
        agree(test.questions);
        if (test.command == renumberPeriodCommand)
            fixture.prompt.queueInput(QStringLiteral("7"));
        try {
            run(test.command, {});
            ADD_FAILURE() << test.event;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains("Trsaksie is locked"))
                << error.message().toStdString();
        }
        EXPECT_EQ(stored(), before);
        // The open view has to show all twenty rows again as well, not just the stored table.
        EXPECT_EQ(history.recordCount(), 20);
        // The trigger has a fixed name, so it is dropped before the next case sets its own.
        Query unlock(*fixture.databases);
        unlock.setDatabaseFolder(fixture.payrollFolder);
        unlock.setSql(QStringLiteral("DROP TRIGGER {db}.locked"));
        unlock.execute();
    }
    // A command that failed must not report that it is done.
    EXPECT_EQ(fixture.prompt.count(ShownKind::Inform), 0);
}

} // namespace
} // namespace velder

// The payment history's filter, corrections, merge and exports over a small
// history in a fixture payroll.
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "returns/history/failing_progress.h"
#include "returns/history/history_commands.h"
#include "returns/history/history_corrections.h"
#include "returns/history/history_exports.h"
#include "returns/history/history_filter.h"
#include "returns/history/history_merge.h"
#include "returns/history/history_ticks.h"
#include "support/debian_python.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The trailing members have defaults, so {2, 1, 1} is a complete row with no code, no description
// and a credit of 0. The credit is text, which keeps four decimals exact.
struct HistoryFixtureRow {
    int period;
    int employee;
    int account;
    QString code = {};
    QString credit = QStringLiteral("0");
    QString description = {};
};

// Works on the history of whichever payroll is passed in, so a second payroll can be filled the
// same way. Date, quantity and rate are the same in each row; the export test expects them as
// 2026/03/31, 7.5 and 12.5.
void appendRow(Table &history, const HistoryFixtureRow &row)
{
    history.append();
    history.field("Periode").setInteger(row.period);
    history.field("Klok").setInteger(row.employee);
    history.field("Rekening").setInteger(row.account);
    history.field("Kode").setString(row.code);
    // The text must be a valid amount, as the parsed result is dereferenced without a check.
    history.field("Krediet").setMoney(*Money::parse(row.credit));
    history.field("Beskrywing").setString(row.description);
    history.field("Datum").setDate(QDate(2026, 3, 31));
    history.field("Hoev").setFloat(7.5);
    history.field("Tarief").setMoney(Money::fromCents(1250));
    history.post();
}

// Each test begins with an open history and adds its own rows. The second payrolls some tests need
// lie beside the fixture's and are reached through the same databases object.
class HistoryMaintenanceTest : public ::testing::Test {
protected:
    HistoryMaintenanceTest() : history(fixture.data->transactions) { history.open(); }

    void add(const QList<HistoryFixtureRow> &rows)
    {
        for (const HistoryFixtureRow &row : rows)
            appendRow(history, row);
    }

    // Rows of one account as "period/employee:debit code description".
    QStringList rowsOfAccount(int account)
    {
        // Follows the view's current filter and order and leaves the cursor at the end. An empty
        // code or description still leaves its space in the text.
        QStringList found;
        for (history.first(); !history.eof(); history.next())
            if (history.field("Rekening").asInteger() == account)
                found << QStringLiteral("%1/%2:%3 %4 %5")
                             .arg(history.field("Periode").asInteger())
                             .arg(history.field("Klok").asInteger())
                             .arg(history.field("Debiet").asMoney().toString(),
                                  history.field("Kode").asString(),
                                  history.field("Beskrywing").asString());
        return found;
    }

    // Another payroll beside this one, with its own history.
    QString otherPayroll(const QString &name, const QList<HistoryFixtureRow> &rows)
    {
        // The name is joined to the data root as it is, so "../x" creates a payroll outside that
        // root.
        const QString folder = QDir(fixture.dataRoot).filePath(name);
        QDir().mkpath(folder);
        // The tables have to exist in the new folder before its history can be opened.
        fixture.databases->createRegisteredTables(folder, DatabaseKind::Payroll);
        const auto other = openTableIn(*fixture.databases, folder, QStringLiteral("Trsaksie"));
        for (const HistoryFixtureRow &row : rows)
            appendRow(*other, row);
        return folder;
    }

    PayrollFixture fixture;
    Table &history;
};

TEST_F(HistoryMaintenanceTest, FilterShowsOnlyTheTickedValues)
{
    add({{5, 12, 11, QStringLiteral("4102")},
         {5, 12, 1, QStringLiteral("3601")},
         {5, 3, 11, QStringLiteral("4102")},
         {4, 12, 11, QStringLiteral("4101")},
         {6, 7, 2, QStringLiteral("4101")}});
    // The ticked values must all match, so period 5, employee 12 and account 11 leave one row of
    // five. The space in " 11" is accepted.
    const struct {
        HistoryFilterTicks ticks;
        int rows;
    } cases[] = {
        {ticks("5", "12", " 11"), 1},
        {ticks({}, {}, {}, "4101"), 2},
        {ticks("5"), 3},
        {ticks(), 5},
    };
    for (const auto &test : cases) {
        applyHistoryFilter(history, test.ticks);
        EXPECT_EQ(history.recordCount(), test.rows);
    }

    // A valid filter showing three rows is set first, so that the refusal can be seen to remove
    // it: afterwards all five rows are shown.
    applyHistoryFilter(history, ticks("5"));
    // Pasted into the condition as typed, the first text would make it true for each row. It has
    // to be refused as a number, just like "x".
    for (const QString &typed : {QStringLiteral("5) OR (1=1"), QStringLiteral("x")}) {
        try {
            applyHistoryFilter(history, ticks({}, {}, typed));
            ADD_FAILURE() << "accepted " << typed.toStdString();
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a whole number").arg(typed));
        }
        EXPECT_FALSE(history.filtered());
        EXPECT_EQ(history.recordCount(), 5);
    }
}

TEST_F(HistoryMaintenanceTest, RecodeGivesTheFilteredRowsTheirAccountsCodes)
{
    Table &accounts = fixture.data->accounts;
    accounts.open();
    // locate() puts the cursor on the account that edit() then changes, so a failed search has to
    // stop the test here. Only accounts 1 and 11 are given new codes.
    for (const auto &[account, code] : {std::pair{1, "3601"}, std::pair{11, "4102"}}) {
        ASSERT_TRUE(accounts.locate({QStringLiteral("No")}, {account}));
        accounts.edit();
        accounts.field("Kode").setString(QString::fromLatin1(code));
        accounts.field("Klaringno").setString(QStringLiteral("C%1").arg(account));
        accounts.field("Indikator").setString(QStringLiteral("Y"));
        accounts.post();
    }
    add({{3, 1, 1, QStringLiteral("old")},
         {3, 1, 11, QStringLiteral("old")},
         {3, 1, 21, QStringLiteral("4142")},
         {4, 1, 1, QStringLiteral("old")}});
    applyHistoryFilter(history, ticks("3"));
    fixture.prompt.queueAnswer(Answer::Yes);
    // The login succeeds on its first call only, so a command that asked for it twice would be
    // refused.
    int logins = 0;
    ASSERT_TRUE(recodeCommand(
        fixture.prompt, [&logins] { return ++logins == 1; }, *fixture.databases, history, accounts,
        nullptr));

    // The row of period 4 was hidden during the command; without the filter it can be seen to keep
    // its old code.
    applyHistoryFilter(history, ticks());
    QStringList codes;
    for (history.first(); !history.eof(); history.next())
        codes << QStringLiteral("%1/%2:%3 %4 %5")
                     .arg(history.field("Periode").asInteger())
                     .arg(history.field("Rekening").asInteger())
                     .arg(history.field("Kode").asString(), history.field("Klaringno").asString(),
                          history.field("Ind").asString());
    EXPECT_EQ(codes, QStringList({"3/1:3601 C1 Y", "4/1:old  ", "3/11:4102 C11 Y", "3/21:4142  "}));

    // Yes is queued here too, but a refused login makes the command return false.
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(recodeCommand(
        fixture.prompt, [] { return false; }, *fixture.databases, history, accounts, nullptr));
}

TEST_F(HistoryMaintenanceTest, SdlRowsAreOnePercentOfTheEarningsToTheCent)
{
    // Accounts 1 and 3 count as earnings and account 11 does not: 1000.00 + 234.50 = 1234.50, of
    // which 1% is 12.345, rounded to 12.35. The negative amount rounds away from zero to -12.35.
    // Employee 2 has a row in period 3, so gets an SDL row there even though it is 0.00.
    add({{2, 1, 1, {}, QStringLiteral("1000.00")},
         {2, 1, 3, {}, QStringLiteral("234.50")},
         {2, 1, 11, {}, QStringLiteral("500.00")},
         {2, 2, 1, {}, QStringLiteral("-1234.50")},
         {3, 2, 1, {}, QStringLiteral("0")}});
    const QList<int> employees{1, 2, 3};
    addSdlPayments(*fixture.databases, history, {2, 3}, employees, nullptr);
    const QString sdl = QStringLiteral(" 4142 SDL contribution");
    EXPECT_EQ(rowsOfAccount(21),
              QStringList({"2/1:12.35" + sdl, "2/2:-12.35" + sdl, "3/2:0.00" + sdl}));

    // Running again adds the rows again; zero rows only where a history row is.
    addZeroSdlRows(*fixture.databases, history, {3, 4}, employees, nullptr);
    EXPECT_EQ(rowsOfAccount(21), QStringList({"2/1:12.35" + sdl, "2/2:-12.35" + sdl,
                                              "3/2:0.00" + sdl, "3/2:0.00" + sdl}));
    // Both pairs are ranges from and to: period 3 and employee 2 get rows although neither number
    // is written here.
    addZeroUifRows(*fixture.databases, history, {2, 4}, {1, 3});
    const QString uif = QStringLiteral(" 4141 UIF contribution");
    EXPECT_EQ(rowsOfAccount(12),
              QStringList({"2/1:0.00" + uif, "2/2:0.00" + uif, "3/2:0.00" + uif}));
}

// Earnings held to the ten-thousandth: the exact hundredth, not a double's.
TEST_F(HistoryMaintenanceTest, SdlRowsRoundTheExactHundredth)
{
    // 1% of 6494.50 is 64.945, giving 64.95. 1% of 1234.4995 is 12.344995, which would be 12.34 if
    // rounded straight to the cent; the expected 12.35 comes from rounding to four decimals,
    // 12.3450, on the way.
    add({{2, 1, 1, {}, QStringLiteral("6494.50")},
         {2, 2, 1, {}, QStringLiteral("1234.4995")},
         {2, 3, 1, {}, QStringLiteral("-1234.4995")}});
    addSdlPayments(*fixture.databases, history, {2, 2}, {1, 2, 3}, nullptr);
    const QString sdl = QStringLiteral(" 4142 SDL contribution");
    EXPECT_EQ(rowsOfAccount(21),
              QStringList({"2/1:64.95" + sdl, "2/2:12.35" + sdl, "2/3:-12.35" + sdl}));
}

TEST_F(HistoryMaintenanceTest, RowOperationsWriteAllRowsOrNone)
{
    add({{2, 1, 1}, {2, 2, 1}, {2, 3, 1}});
    // Throws at the third step, late in the work for three employees, yet the three rows added
    // above must be the only ones left.
    FailingProgress failing(3);
    EXPECT_THROW(addSdlPayments(*fixture.databases, history, {2, 2}, {1, 2, 3}, &failing), Error);
    EXPECT_EQ(history.recordCount(), 3);

    Table &accounts = fixture.data->accounts;
    accounts.open();
    // The second step fails, so what was already recoded has to be undone as well and each code is
    // still empty.
    FailingProgress failingRecode(2);
    EXPECT_THROW(recodeHistory(*fixture.databases, history, accounts, &failingRecode), Error);
    for (history.first(); !history.eof(); history.next())
        EXPECT_EQ(history.field("Kode").asString(), "");

    // A typed range that is no number stops before the question.
    EXPECT_THROW(zeroUifCommand(fixture.prompt, *fixture.databases, history,
                                {QStringLiteral("1"), QStringLiteral("3")},
                                {QStringLiteral("2"), QStringLiteral("2 OR 1")}),
                 Error);
    // The refused employee range must leave no row behind, although the period range before it was
    // valid.
    EXPECT_EQ(history.recordCount(), 3);
}

TEST_F(HistoryMaintenanceTest, MergeCopiesTheOtherPayrollsHistory)
{
    // With "Lone2017 / " in front, 11 characters, this makes 59, more than the 50 that the copied
    // description keeps.
    const QString longText(48, u'd');
    otherPayroll(
        QStringLiteral("Lone2017"),
        {{5, 1, 1, QStringLiteral("3601"), QStringLiteral("100.00"), QStringLiteral("Salary")},
         {5, 2, 11, QStringLiteral("4102"), QStringLiteral("0"), longText},
         {6, 1, 1, QStringLiteral("3601"), QStringLiteral("50.00"), QStringLiteral("Bonus")}});
    auto &prompt = fixture.prompt;
    // Without a period the whole history is copied; with one, only that period is, under a new
    // number.
    const auto merge = [&](std::optional<SelectedPeriod> period, Progress *progress = nullptr) {
        return mergeHistoryCommand(prompt, *fixture.databases, history, fixture.dataRoot,
                                   QStringLiteral("Lone2017"), period, progress);
    };

    // The first pass agrees to the first question and refuses the second; the second pass refuses
    // the first question at once, so only one answer is queued.
    for (const Answer second : {Answer::No, Answer::Yes}) {
        prompt.queueAnswer(second == Answer::No ? Answer::Yes : Answer::No);
        if (second == Answer::No)
            prompt.queueAnswer(Answer::No);
        EXPECT_FALSE(merge(std::nullopt));
    }
    EXPECT_EQ(history.recordCount(), 0);

    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    // Fails at the second of three rows, and the copy must then leave nothing behind.
    FailingProgress failing(2);
    EXPECT_THROW(merge(std::nullopt, &failing), Error);
    EXPECT_EQ(history.recordCount(), 0);

    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(merge(std::nullopt));
    const auto source =
        openTableIn(*fixture.databases, QDir(fixture.dataRoot).filePath("Lone2017"), "Trsaksie");
    // Both tables need the same index, or the walk below would compare rows that do not belong
    // together.
    source->setIndexName(history.indexName());
    ASSERT_EQ(history.recordCount(), 3);
    // The walk stops at the end of the source, and the count checked above keeps the history from
    // ending sooner. Nr is left out, as each history numbers its own rows.
    for (source->first(), history.first(); !source->eof(); source->next(), history.next())
        for (const FieldDef &field : history.definition().fields) {
            if (field.name != "Nr") {
                EXPECT_EQ(history.field(field.name).storedValue(),
                          source->field(field.name).storedValue())
                    << field.name.toStdString();
            }
        }

    // Clears the first merge so that the list below holds only what the second one copies.
    history.emptyTable();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    // Copies period 5 as period 13, so the bonus of period 6 stays out. Each description is given
    // the other payroll's name in front and is cut at 50 characters.
    ASSERT_TRUE(merge(SelectedPeriod{5, 13}));
    QStringList copied;
    for (history.first(); !history.eof(); history.next())
        copied << QStringLiteral("%1:%2")
                      .arg(history.field("Periode").asInteger())
                      .arg(history.field("Beskrywing").asString());
    EXPECT_EQ(copied,
              QStringList({"13:Lone2017 / Salary", "13:" + ("Lone2017 / " + longText).left(50)}));
    EXPECT_EQ(prompt.texts().last(),
              "FINAL WARNING - Combine the selected period to the current company?");
    // Covers the questions of all the merges above, refused, failed and completed.
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(HistoryMaintenanceTest, MergeRefusesAFolderThatIsNoOtherPayroll)
{
    // This folder exists but has no history, unlike "Missing", which is not there at all; both
    // must give the same kind of message.
    QDir(fixture.dataRoot).mkdir(QStringLiteral("Empty"));
    const QString outside = QDir(fixture.root.path()).filePath(QStringLiteral("x"));
    // A real payroll with a history is set up outside the data root, so that "../x" can only be
    // refused for its name.
    otherPayroll(QStringLiteral("../x"), {{1, 1, 1}});
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {QStringLiteral("Empty"),
         QDir::toNativeSeparators(QDir(fixture.dataRoot).filePath("Empty/trsaksie.db")) +
             " : File not found"},
        {QStringLiteral("Missing"),
         QDir::toNativeSeparators(QDir(fixture.dataRoot).filePath("Missing/trsaksie.db")) +
             " : File not found"},
        {QStringLiteral("../x"), QStringLiteral("'../x' is not the name of a payroll folder in ") +
                                     QDir::toNativeSeparators(fixture.dataRoot)},
        {QDir(fixture.payrollFolder).dirName(),
         QStringLiteral("The history of %1 cannot be merged into itself")
             .arg(QDir(fixture.payrollFolder).dirName())},
    };
    // No answers are queued, because each refusal has to come before the first question.
    for (const auto &test : cases) {
        try {
            mergeHistoryCommand(fixture.prompt, *fixture.databases, history, fixture.dataRoot,
                                test.name, std::nullopt, nullptr);
            ADD_FAILURE() << "accepted " << test.name.toStdString();
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), test.message);
        }
    }
    // Confirms that the outside payroll really was there to be merged, so its refusal was not for
    // want of a file.
    EXPECT_TRUE(QFile::exists(Databases::databasePath(outside)));
    EXPECT_EQ(fixture.prompt.shown().size(), 0u);
    EXPECT_EQ(history.recordCount(), 0);
}

TEST_F(HistoryMaintenanceTest, ExportsAreWrittenWholeAndOpenedOnce)
{
    // The comma and the quotation marks in the descriptions are there to test the quoting of the
    // export.
    add({{3, 7, 1, QStringLiteral("3601"), QStringLiteral("1234.5"),
          QStringLiteral("Loan, advance")},
         {3, 7, 11, QStringLiteral("4102"), QStringLiteral("0"), QStringLiteral("Tax \"PAYE\"")}});
    RecordingDocumentOpener opener;
    fixture.prompt.queueAnswer(Answer::Yes);
    const QString path =
        exportHistoryCommand(fixture.prompt, opener, history, fixture.payrollFolder, nullptr);
    fixture.prompt.queueAnswer(Answer::Yes);
    const QString pastel =
        exportPastelCommand(fixture.prompt, opener, history, fixture.payrollFolder, nullptr);
    // One document for each export, in the order they were run.
    EXPECT_EQ(opener.opened, QStringList({path, pastel}));

    // A title, a heading and one line for each of the two rows.
    const QStringList lines = historyExportLines(history, nullptr);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(
        lines.mid(0, 2),
        QStringList({"MAIN EXPORT DATA", "Period,EmployeeNr,Account,Date,Reference,Quantity,"
                                         "Rate,Debit,Credit,Description,Admin,Code,Ind,Klaring"}));
    // Quantity, debit and credit are padded to a fixed width but the rate is not. The description
    // is quoted for its comma, while the empty reference, admin and last two columns stay as bare
    // commas.
    EXPECT_EQ(lines[2], "3,7,1,2026/03/31"
                        ",,     7.5,12.5,      0.00,   1234.50,\"Loan, advance\",,3601,,");
    // Only the earnings row gets a line, with its credit as the amount; the account-11 row, whose
    // credit is 0, does not appear.
    EXPECT_EQ(pastelExportLines(history, nullptr),
              QStringList({"PASTEL EXPORT DATA",
                           "Employee nr,Transaction Code,Job Code,Cost Centre,Quantity,Rate,Amount,"
                           "Override",
                           "7,1,001,002,     7.5,   12.50, 1234.50,N"}));

    QProcess python;
    // Python's csv module reads the file back as an independent check. Past the title and heading,
    // both rows must have the heading's 14 columns, and column 9, the description, must return its
    // comma and quotation marks unharmed.
    python.start(
        DebianPython,
        {"-c",
         "import csv,sys\n"
         "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252')))\n"
         "print('|'.join(str(len(r)) for r in rows[2:]) + '|' + rows[2][9] + '|' + rows[3][9])",
         path});
    // Also false when Python cannot be started, so the output is compared only after a finished
    // run.
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "14|14|Loan, advance|Tax \"PAYE\"");
}

} // namespace
} // namespace velder

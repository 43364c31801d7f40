// Posting the period: the refusals, the period rows, what a paid and an
// unpaid pay sheet leave behind, the history rows and the EMP201 rows.
#include "data/table_catalogue.h"
#include "payrun/posting/post_period.h"
#include "payrun/posting/posted_copies.h"
#include "payrun/posting_support.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/silent_processing_progress.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/db/transactions/payroll_file_locks.h"
#include "setup/periods/pay_periods.h"
#include "support/statement_counts.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// An amount column of a query as "12.34".
QString cents(const char *column)
{
    // Money columns hold ten-thousandths: 123400 gives "12.34". Dividing by 10000.0 rather than
    // 10000 keeps the cents, since SQLite divides two integers to an integer.
    return QStringLiteral("printf('%.2f', %1 / 10000.0)").arg(QLatin1String(column));
}

// Works on the first FIRMA row. The value goes in as stored, so one helper serves numbers such as
// Periode and texts such as BetaalPeriode.
void setCompany(PayrollFixture &fixture, const char *field, const QVariant &value)
{
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    company->field(QString::fromLatin1(field)).setStoredValue(value);
    company->post();
}

void editPeriod(PayrollFixture &fixture, int number, const std::function<void(Table &)> &change)
{
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    // A failed ASSERT leaves this helper only, and the calling test runs on with the period
    // unchanged.
    ASSERT_TRUE(periods->findKey({number}));
    periods->edit();
    change(*periods);
    periods->post();
}

TEST(PostPeriodTest, RefusalsChangeNoTableAndLeaveThePeriodUnposted)
{
    const QString alreadyPosted = QStringLiteral(
        "This period has already been updated. Are you sure this is not an incorrect double "
        "update and that it is required to add another update to this period to complete it?");
    const struct {
        const char *name;
        std::function<void(PostingPayroll &)> arrange;
        // Answers in the order the questions come. An empty list means the refusal comes before
        // the first question, as with the access level.
        std::initializer_list<Answer> answers;
        QString lastText;
    } cases[] = {
        {"level 1",
         [](PostingPayroll &p) { p.fixture.session->accessLevel = 1; },
         {},
         QStringLiteral("Wagwoord vlak te laag")},
        {"level 2",
         [](PostingPayroll &p) { p.fixture.session->accessLevel = 2; },
         {},
         QStringLiteral("Wagwoord vlak te laag")},
        {"level 4 in English",
         [](PostingPayroll &p) {
             p.fixture.session->accessLevel = 4;
             p.fixture.session->english = true;
         },
         {},
         QStringLiteral("Password level too low")},
        {"No to the last warning",
         [](PostingPayroll &) {},
         {Answer::No},
         QStringLiteral("LAST WARNING - Are you want to update this period ?")},
        {"an unpaid sheet at -0.01",
         [](PostingPayroll &p) {
             // A deduction of 0.01 with nothing earned makes a net pay of -0.01. The sheet is not
             // paid, and it still stops the posting.
             p.editSheet(5, [](Table &sheet) {
                 sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
                 sheet.field("Bedrag3").setMoney(rands("0.01"));
             });
         },
         {Answer::Yes},
         QStringLiteral("There are negative payments - Please correct")},
        {"No to the second posting",
         [](PostingPayroll &p) {
             // With the period marked JA a second question follows the last warning, so the Yes
             // passes the warning and the No answers that question.
             editPeriod(p.fixture, 1,
                        [](Table &row) { row.field("Opdateer").setString(QStringLiteral("JA")); });
         },
         {Answer::Yes, Answer::No},
         alreadyPosted},
        {"a period without its row",
         [](PostingPayroll &p) { setCompany(p.fixture, "Periode", 7); },
         {Answer::Yes},
         QStringLiteral("Period 7 is not in the pay periods - nothing was posted")},
        {"no pay frequency for the next period",
         [](PostingPayroll &p) {
             setCompany(p.fixture, "BetaalPeriode", QStringLiteral("Elke dag"));
         },
         {Answer::Yes},
         QStringLiteral("Kies eers die betaal periode, bv. weekliks")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        PostingPayroll payroll;
        test.arrange(payroll);
        const QStringList before = everyTableRow(payroll.fixture);
        // Set beforehand, so that false afterwards shows the posting cleared it and not that it
        // was never set.
        payroll.fixture.session->periodPosted = true;

        EXPECT_FALSE(payroll.post(test.answers));
        EXPECT_FALSE(payroll.fixture.session->periodPosted);
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), test.lastText);
        // The list would hold a question whose default is another answer than No, which a stray
        // Enter could confirm.
        EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
        EXPECT_EQ(everyTableRow(payroll.fixture), before);
    }
}

// The posting asks again what the update asked before its month dialog, once
// it holds the payroll after its questions: a pay sheet changed meanwhile
// stops it.
TEST(PostPeriodTest, APaySheetChangedWhileTheMonthDialogShowsIsNotPosted)
{
    PostingPayroll payroll;
    recordPaySheetsProcessed(payroll.fixture);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    const QStringList before = everyTableRow(payroll.fixture);
    QStringList changed;
    EXPECT_FALSE(updatePeriod(*payroll.fixture.data, {[&] {
                                                          // The edit runs inside the month dialog, after the
                                                          // update's first check and before the posting's own.
                                                          payroll.editSheet(1, [](Table &sheet) {
                                                              sheet.field("Hoev1").setFloat(12);
                                                          });
                                                          // Taken inside the dialog, so the comparison at the
                                                          // end allows for the edit but for nothing the
                                                          // posting might write.
                                                          changed = everyTableRow(payroll.fixture);
                                                          return std::optional(payroll.handOver);
                                                      },
                                                      [](const PeriodWarning &) { return true; }}));
    // The warning stands first in the list: the second check comes after the question was answered
    // with Yes.
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              (QStringList{"LAST WARNING - Are you want to update this period ?",
                           "These pay sheets changed after the last processing: 1 Adams J. Please "
                           "click on VERWERK/PROCESS, process every employee and run the reports "
                           "again, then UPDATE the period."}));
    // Makes sure the edit reached the tables; otherwise the last comparison would prove little.
    EXPECT_NE(changed, before);
    EXPECT_EQ(everyTableRow(payroll.fixture), changed);
}

// Where the payroll's folder cannot be held (a folder has the hold file's
// name), another computer's step is the likelier cause of a changed pay
// sheet, said first.
TEST(PostPeriodTest, AChangedPaySheetOnAPayrollThatCannotBeHeldNamesThatCauseFirst)
{
    PostingPayroll payroll;
    const QString holdFile = PayrollFileLocks::holdFilePath(payroll.fixture.payrollFolder);
    QFile::remove(holdFile);
    // A folder under the hold file's name cannot be opened as a file, so the hold fails. The file
    // has to go first, or mkpath could not create the folder.
    ASSERT_TRUE(QDir().mkpath(holdFile));
    recordPaySheetsProcessed(payroll.fixture);
    payroll.editSheet(1, [](Table &sheet) { sheet.field("Hoev1").setFloat(12); });
    // No answer is queued: the change was made before the update, so its first check stops it,
    // ahead of the month dialog and the last warning.
    EXPECT_FALSE(
        updatePeriod(*payroll.fixture.data, {[&] { return std::optional(payroll.handOver); },
                                             [](const PeriodWarning &) { return true; }}));
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{"The payroll folder cannot be held for one computer at a time (Is a "
                          "directory), so another computer may be working on this payroll now. "
                          "These pay sheets changed after the last processing: 1 Adams J. Please "
                          "click on VERWERK/PROCESS, process every employee and run the reports "
                          "again, then UPDATE the period."});
}

// Employees 1 and 2 paid with PAYE, UIF and SDL; 5 not paid.
void payTwo(PostingPayroll &payroll)
{
    // Each earns 10 x 250.00 = 2500.00. PAYE is 100.00 for employee 1 and 200.00 for employee 2,
    // 300.00 together, and UIF and SDL are 25.00 a sheet; the period's figures are checked against
    // these sums.
    for (const int number : {1, 2})
        payroll.editSheet(number, [number](Table &sheet) {
            sheet.field("WVF").setString(QStringLiteral("Geregistreer"));
            sheet.field("Hoev1").setFloat(10);
            sheet.field("Tarief1").setMoney(rands("250.00"));
            sheet.field("Bedrag1").setMoney(Money::fromRands(100 * number));
            sheet.field("Bedrag2").setMoney(rands("25.00"));
            sheet.field("SDLAmount").setMoney(rands("25.00"));
            sheet.field("SDLCalcTot").setMoney(rands("2500.00"));
        });
    // The unpaid sheet has the same earnings and a PAYE of 999.00, so counting it by mistake would
    // show at once, 1299.00 in place of 300.00.
    payroll.editSheet(5, [](Table &sheet) {
        sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
        sheet.field("WVF").setString(QStringLiteral("Geregistreer"));
        sheet.field("Hoev1").setFloat(10);
        sheet.field("Tarief1").setMoney(rands("250.00"));
        sheet.field("Bedrag1").setMoney(rands("999.00"));
    });
}

// The checks before a posting read the pay sheets together, not a statement
// (on a server a round trip) a row: 83 pay sheets take fewer than 80.
TEST(PostPeriodTest, TheChecksBeforeAPostingReadThePaySheetsTogether)
{
    PostingPayroll payroll;
    addBareEmployees(payroll.fixture, 80);
    recordPaySheetsProcessed(payroll.fixture);
    // Built before the counter, so the calls its construction makes are not counted.
    const PostingTables tables(*payroll.fixture.data);
    BackendCalls calls(*payroll.fixture.databases);
    payroll.fixture.prompt.queueAnswer(Answer::Yes);
    const auto progress = payroll.fixture.prompt.progress();
    // confirmPosting asks the last warning and gives a plan, and postingStillStands then checks
    // that plan against the payroll again. Both steps are inside the count.
    const std::optional<PostingPlan> plan =
        confirmPosting(*payroll.fixture.data, readPayrollAsAsked(*payroll.fixture.data));
    ASSERT_TRUE(plan);
    ASSERT_TRUE(postingStillStands(*payroll.fixture.data, *plan, *progress));
    EXPECT_LT(calls.count(), 80);
}

TEST(PostPeriodTest, AFirstPostingSetsThePeriodsFiguresASecondAddsToThem)
{
    PostingPayroll payroll;
    payTwo(payroll);
    const QString figures = QStringLiteral("Periodenr, Opdateer, NrWkn, NrUif, NrSdl, %1, %2, %3, "
                                           "%4, %5, NrETI, %6")
                                .arg(cents("PayableUIF"), cents("PayableSDL"), cents("LeviableUIF"),
                                     cents("LeviableSDL"), cents("PAYE"), cents("ETI"));

    ASSERT_TRUE(payroll.post()) << payroll.fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(payroll.fixture.session->periodPosted);
    // NrWkn is 3, with the unpaid pay sheet, and NrUif 2, without it. UIF payable is 100.00, twice
    // the 2 x 25.00 deducted; SDL is 2 x 25.00 = 50.00, PAYE 100.00 + 200.00 = 300.00, and the
    // leviable amounts are 2 x 2500.00 = 5000.00.
    EXPECT_EQ(payroll.rowsOf("PERIODES", figures, "WHERE Periodenr = 1"),
              QStringList{"1|JA|3|2|0|100.00|50.00|5000.00|5000.00|300.00|0|0.00"});

    // the clerk sets the current period back to 1 for a second run and pays
    // the same again on the pay sheets the update reset
    setCompany(payroll.fixture, "Periode", 1);
    setCompanyPeriodDates(payroll.fixture, QDate(2025, 3, 1), QDate(2025, 3, 31));
    payTwo(payroll);
    // These two are not added up: the second posting puts 0 and 0.00 in place of the 4 and 10.00
    // set here.
    editPeriod(payroll.fixture, 1, [](Table &row) {
        row.field("NrETI").setInteger(4);
        row.field("ETI").setMoney(rands("10.00"));
    });
    // The first Yes is for the last warning, the second for the question whether to update the
    // period once more.
    ASSERT_TRUE(payroll.post({Answer::Yes, Answer::Yes}));
    // Double the first posting's figures: 3 + 3 = 6 for NrWkn, 100.00 + 100.00 = 200.00 for UIF,
    // 300.00 + 300.00 = 600.00 for PAYE.
    EXPECT_EQ(payroll.rowsOf("PERIODES", figures, "WHERE Periodenr = 1"),
              QStringList{"1|JA|6|4|0|200.00|100.00|10000.00|10000.00|600.00|0|0.00"});
    // Period 2 was appended by the first posting, so the second finds it and adds no other row.
    EXPECT_EQ(payroll.rowsOf("PERIODES", "Periodenr, Opdateer"), (QStringList{"1|JA", "2|NEE"}));
    EXPECT_EQ(payroll.rowsOf("FIRMA", "Periode"), QStringList{"2"});
}

TEST(PostPeriodTest, TheNextPeriodIsAppendedOnlyWhenMissing)
{
    // The next period starts the day after the last one ends. Weekly it takes seven days, 8 to 14
    // March; after a calendar month it takes the next calendar month; after 15 December to 13
    // January, 30 days, it takes 30 days again, 14 January to 12 February.
    const struct {
        const char *name;
        const char *frequency;
        QDate start, end; // of period 1
        // A successor that is already there keeps its dates, 20 to 31 March, even though they do
        // not join on to 7 March.
        bool successor;
        QStringList periods;
    } cases[] = {
        {"weekly, last period",
         "Weekliks",
         {2024, 3, 1},
         {2024, 3, 7},
         false,
         {"1|2024-03-01|2024-03-07|JA", "2|2024-03-08|2024-03-14|NEE"}},
        {"weekly, with a successor",
         "Weekliks",
         {2024, 3, 1},
         {2024, 3, 7},
         true,
         {"1|2024-03-01|2024-03-07|JA", "2|2024-03-20|2024-03-31|NEE"}},
        {"monthly, a calendar month",
         "Maandeliks",
         {2024, 12, 1},
         {2024, 12, 31},
         false,
         {"1|2024-12-01|2024-12-31|JA", "2|2025-01-01|2025-01-31|NEE"}},
        {"monthly, mid-month",
         "Maandeliks",
         {2024, 12, 15},
         {2025, 1, 13},
         false,
         {"1|2024-12-15|2025-01-13|JA", "2|2025-01-14|2025-02-12|NEE"}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        PostingPayroll payroll;
        setCompany(payroll.fixture, "BetaalPeriode", QString::fromLatin1(test.frequency));
        // Only the row of period 1 gets the new dates; the company's are left as they were, and
        // the posting works out the next period from the row.
        editPeriod(payroll.fixture, 1, [&test](Table &row) {
            row.field("Begindatum").setDate(test.start);
            row.field("Einddatum").setDate(test.end);
        });
        if (test.successor) {
            auto periods = payroll.fixture.openTable(QStringLiteral("PERIODES"));
            appendPeriod(*periods, 2, QDate(2024, 3, 20), QDate(2024, 3, 31),
                         QStringLiteral("NEE"));
        }
        ASSERT_TRUE(payroll.post());
        EXPECT_EQ(payroll.rowsOf("PERIODES", "Periodenr, Begindatum, Einddatum, Opdateer"),
                  test.periods);
        // The company takes the new period with its dates.
        EXPECT_EQ(payroll.rowsOf("FIRMA", "Periode, BPerDatum, EPerDatum"),
                  QStringList{test.periods[1].section(u'|', 0, 2)});
    }
}

TEST(PostPeriodTest, APaidSheetCarriesItsBalancesAfterItsCopyAndEarnsLeaveAnUnpaidOneIsOnlyCopied)
{
    PostingPayroll payroll;
    // Sheets 1 and 5 are filled alike and differ in Betaal alone, so whatever differs after the
    // posting comes from being paid.
    for (const int number : {1, 5})
        payroll.editSheet(number, [number](Table &sheet) {
            if (number == 5)
                sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
            sheet.field("A_Vas4").setInteger(1); // the reset keeps the instalment
            sheet.field("Hoev1").setFloat(10);
            sheet.field("Tarief1").setMoney(rands("250.00"));
            sheet.field("Bedrag4").setMoney(rands("100.00"));
            // Bal2 is the balance that Bedrag4 pays off: 350.00 less 100.00 leaves 250.00 on the
            // paid sheet, and 350.00 stays on the unpaid one.
            sheet.field("Bal2").setMoney(rands("350.00"));
            sheet.field("Verlofink").setFloat(1.25);
            // Alfanommer, TotHoev1, TotUreGewerk and the fields of weeks 6 and 8 get values
            // although a copy leaves them empty; without a value here the check for null at the
            // end would prove nothing.
            sheet.field("Alfanommer").setString(QStringLiteral("A-1"));
            sheet.field("TotHoev1").setFloat(5);
            sheet.field("TotUreGewerk").setFloat(40);
            sheet.field("1M").setFloat(8);
            sheet.field("5Su").setFloat(4);
            sheet.field("6M").setFloat(8);
            sheet.field("8Su").setFloat(3);
            sheet.field("W1tot").setFloat(40);
            sheet.field("W6tot").setFloat(40);
        });

    QStringList balanceFields;
    for (int line = 1; line <= 10; ++line)
        balanceFields.append(QStringLiteral("Bal%1").arg(line));
    const QString balances = QStringLiteral("Nommer, ") + balanceFields.join(u',');
    const QStringList processedBalances = payroll.rowsOf("BSTAAT", balances);
    // Every posted copy holds the pay sheet's other stored fields as processed.
    const std::optional<TableDef> paySheet = tableCatalogue().find(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet.has_value());
    QStringList otherFields = postedCopyFields();
    // Balances are compared on their own, Bedrag may be given afresh by the posting, and a field
    // that BSTAAT lacks has nothing to be compared with.
    otherFields.removeIf([&](const QString &field) {
        return balanceFields.contains(field) || field == u"Bedrag" || !paySheet->fieldIndex(field);
    });
    QStringList quotedFields;
    // Names such as 1M begin with a digit and are no valid SQL names without quotes.
    for (const QString &field : std::as_const(otherFields))
        quotedFields.append(quoteIdentifier(field));
    const QString others = quotedFields.join(u',');
    const QStringList processedSheets = payroll.rowsOf("BSTAAT", others);

    ASSERT_TRUE(payroll.post());
    EXPECT_EQ(payroll.rowsOf("BSTAAT", QStringLiteral("Nommer, %1").arg(cents("Bal2")),
                             "WHERE Nommer IN (1, 5)"),
              (QStringList{"1|250.00", "5|350.00"}));
    // The copy keeps the balances from before the deduction, so the copy of sheet 1 says 350.00
    // where the sheet itself now says 250.00.
    EXPECT_EQ(payroll.rowsOf("Bstaat1", balances), processedBalances);
    EXPECT_EQ(payroll.rowsOf("Bstaat1", others), processedSheets);
    EXPECT_EQ(payroll.rowsOf("Bstaat1", "Periode"), (QStringList{"1", "1", "1"}));
    // Employee 1 gets the leave row with the increment 1.25; employee 5 has the same Verlofink and
    // gets none.
    EXPECT_EQ(payroll.rowsOf("LEAVE",
                             "KlokNr, BDatum, EDatum, Inkrement, BV, OV, SV, MV, ASV, "
                             "VerlofRede",
                             "WHERE KlokNr IN (1, 5)"),
              QStringList{"1|2025-03-01|2025-03-31|1.25|0|0|0|0|0|Normale verlof inkrement"});
    for (const char *table : {"Trsaksie", "SKULD2"})
        EXPECT_EQ(payroll.rowsOf(QString::fromLatin1(table), "Klok", "WHERE Klok = 5"),
                  QStringList())
            << table;
    auto copies = payroll.fixture.openTable(QStringLiteral("Bstaat1"));
    for (copies->first(); !copies->eof(); copies->next())
        for (const char *left : {"Alfanommer", "TotHoev1", "TotUreGewerk", "6M", "8Su", "W6tot"})
            EXPECT_TRUE(copies->field(QString::fromLatin1(left)).isNull()) << left;
    // The unpaid sheet's copy is looked at by itself: the balance is undiminished, and the line
    // amount of 10 x 250.00 = 2500.00 is there although nothing is paid.
    ASSERT_TRUE(copies->locate({QStringLiteral("Nommer")}, {5}));
    EXPECT_EQ(copies->field("Bal2").asMoney(), rands("350.00"));
    EXPECT_EQ(copies->field("Bedr1").asMoney(), rands("2500.00"));
}

// The copy follows the pay sheet's declaration: it takes every stored field
// but those it leaves empty, and a field the pay sheet gains goes with it.
TEST(PostPeriodTest, APostedCopyTakesThePaySheetsFieldsButThoseItLeavesEmpty)
{
    const std::optional<TableDef> declared = tableCatalogue().find(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(declared.has_value());
    // and the edit stamp and the mark of line 1 in days, which a posted copy has no field for
    QStringList leftEmpty = {"Alfanommer",   "Posnaam", "Geslag",   "BetaalGrp", "Periode",
                             "UreOpgehoop",  "Afwesig", "TotHoev1", "TotHoev2",  "TotHoev3",
                             "TotUreGewerk", "Stempel", "Hoev1Dae"};
    // Each of the three weeks has seven days and four figures, so 33 names join the list.
    for (int week = 6; week <= 8; ++week) {
        for (const char *day : {"M", "T", "W", "Th", "F", "S", "Su"})
            leftEmpty.append(QString::number(week) + QLatin1String(day));
        for (const char *figure : {"tot", "N", "O1", "O2"})
            leftEmpty.append(QStringLiteral("W%1%2").arg(week).arg(QLatin1String(figure)));
    }
    QStringList expected;
    for (const FieldDef &field : declared->fields)
        if (!leftEmpty.contains(field.name) && field.name != u"Bedrag")
            expected.append(field.name);
    expected.append(QStringLiteral("Bedrag")); // the net pay, which the posting may give afresh
    const QStringList copied = postedCopyFields(*declared);
    // Compares only the head of the list, so further fields may follow those of the pay sheet.
    EXPECT_EQ(copied.mid(0, expected.size()), expected);
    EXPECT_TRUE(copied.contains(QStringLiteral("1Su")) && copied.contains(QStringLiteral("W5O2")));

    // The extra field goes on a copy of the declaration, so the one the list above was checked
    // against stays as it is.
    TableDef grown = *declared;
    grown.fields.append(number(QStringLiteral("Nuwe")));
    EXPECT_TRUE(postedCopyFields(grown).contains(QStringLiteral("Nuwe")));
}

TEST(PostPeriodTest, APaidSheetsHistoryRowsCarryThePeriodEmployeeAndUser)
{
    PostingPayroll payroll;
    auto master = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
    master->edit();
    // Makes the employee 66 on 31 March 2025, which gives the medical row the code 4493 instead of
    // 4474.
    master->field("Geboortedatum").setDate(QDate(1958, 6, 1));
    master->post();
    payroll.editSheet(1, [](Table &sheet) {
        sheet.field("Hoev1").setFloat(10);
        sheet.field("Tarief1").setMoney(rands("25.00"));
        sheet.field("Kode01").setString(QStringLiteral("3601"));
        sheet.field("Hoev3").setFloat(1);
        sheet.field("Tarief3").setMoney(rands("800.00"));
        sheet.field("Kode03").setString(QStringLiteral("3810"));
        sheet.field("Bedrag1").setMoney(rands("12.00"));
        // Kode11 belongs to the first deduction. Deduction 4 is left without a code, so its
        // history row has an empty one.
        sheet.field("Kode11").setString(QStringLiteral("4102"));
        // A negative deduction ends up on the credit side of the history with 50.00 and on the
        // debit side of SKULD2.
        sheet.field("Bedrag4").setMoney(rands("-50.00"));
        // This text does not reach SKULD2, whose rows read "Betaling/Aftrekking", but Klaring4
        // does reach the history, as the Klaringno of account 14.
        sheet.field("ABeskr4").setString(QStringLiteral("Refund"));
        sheet.field("Klaring4").setString(QStringLiteral("K-4"));
        sheet.field("SDLAmount").setMoney(rands("58.00"));
        sheet.field("Medcapped").setMoney(rands("752.00"));
    });

    ASSERT_TRUE(payroll.post());
    const QString common = QStringLiteral("Periode, Klok, Datum, Verwysing, Bygewerk");
    // Ind IS NULL prints 0 for the earnings on accounts 1 and 3, which have a value there, and 1
    // for the accounts from 11 on.
    EXPECT_EQ(payroll.rowsOf("Trsaksie",
                             common + QStringLiteral(", Rekening, Kode, Hoev, %1, %2, %3, Ind IS "
                                                     "NULL, Klaringno")
                                          .arg(cents("Tarief"), cents("Debiet"), cents("Krediet")),
                             "WHERE Klok = 1"),
              (QStringList{
                  "1|1|2025-03-31|GEGENEREER|TOETS|1|3601|10|25.00|0.00|250.00|0|",
                  "1|1|2025-03-31|GEGENEREER|TOETS|3|3810|1|800.00|0.00|800.00|0|",
                  "1|1|2025-03-31|GEGENEREER|TOETS|11|4102|1|12.00|12.00|0.00|1|",
                  "1|1|2025-03-31|GEGENEREER|TOETS|14||1|-50.00|0.00|50.00|1|K-4",
                  "1|1|2025-03-31|GEGENEREER|TOETS|21|4142|1|58.00|58.00|0.00|1|",
                  "1|1|2025-03-31|GEGENEREER|TOETS|22|4493|1|800.00|800.00|0.00|1|",
                  "1|1|2025-03-31|GEGENEREER|TOETS|23|4116|1|0.00|752.00|0.00|1|",
              }));
    // Only the two deductions have debt transactions; accounts 21 to 23 have none. Balans stays
    // null.
    EXPECT_EQ(payroll.rowsOf("SKULD2",
                             QStringLiteral("Klok, Rekening, Datum, Verw, Besonderhede, Bygewerk, "
                                            "%1, %2, Balans IS NULL")
                                 .arg(cents("Debiet"), cents("Krediet")),
                             "WHERE Klok = 1"),
              (QStringList{"1|11|2025-03-31|GEGENEREER|Betaling/Aftrekking|TOETS|0.00|12.00|1",
                           "1|14|2025-03-31|GEGENEREER|Betaling/Aftrekking|TOETS|50.00|0.00|1"}));
}

TEST(PostPeriodTest, TheMonthsEmpRowsFollowInTheOrderSdlUifPaye)
{
    PostingPayroll payroll;
    ASSERT_TRUE(payroll.post());
    // March 2025 falls in the financial year 2026, which is named after the year it ends in. The
    // two 1s after the payroll's name are the period numbers; the two after the dates say that
    // Declared and Reason are null.
    EXPECT_EQ(payroll.rowsOf("EMP_Detail",
                             QStringLiteral("Code, %1, FinYear, Month, Payroll, BPer, EPer, BDate, "
                                            "EDate, Declared IS NULL, Reason IS NULL, DateStamp")
                                 .arg(cents("Amount"))),
              (QStringList{
                  "SDL|58.00|2026|Mar|" + PayrollFixture::PayrollName +
                      "|1|1|2025-03-01|2025-03-31|1|1|2025-03-31T10:00:00.000",
                  "UIF|40.00|2026|Mar|" + PayrollFixture::PayrollName +
                      "|1|1|2025-03-01|2025-03-31|1|1|2025-03-31T10:00:00.000",
                  "PAYE|900.00|2026|Mar|" + PayrollFixture::PayrollName +
                      "|1|1|2025-03-01|2025-03-31|1|1|2025-03-31T10:00:00.000",
              }));
}

// UIF has a floor of 5.00; employee 2 is registered for UIF but earned
// nothing this period, so he pays no UIF, his net pay is not negative and
// the period posts.
TEST(PostPeriodTest, AnEmployeeWithoutPayPaysNoUifAndThePeriodPosts)
{
    PostingPayroll payroll;
    setCompany(payroll.fixture, "Afronding", QStringLiteral("01c"));
    auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
    // Account 12 is the one UIF is posted on, so its floor and ceiling apply to the UIF deduction.
    ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {12}));
    accounts->edit();
    accounts->field("Vloer").setMoney(rands("5.00"));
    accounts->field("Plafon").setMoney(rands("17712.00"));
    accounts->post();
    for (const int number : {1, 2})
        payroll.editSheet(number, [number](Table &sheet) {
            sheet.field("WVF").setString(QStringLiteral("Geregistreer"));
            sheet.field("A_Vas2").setInteger(2);
            // Employee 1 earns 2500.00 and pays 25.00, above the floor. Employee 2 earns 0.00; the
            // floor of 5.00 would leave him a net pay of -5.00, which a posting refuses as a
            // negative payment.
            sheet.field("Hoev1").setFloat(number == 1 ? 10 : 0);
            sheet.field("Tarief1").setMoney(rands("250.00"));
        });
    RunOptions options;
    options.uifAndFormulas = true;
    SilentProcessingProgress bars;
    // The UIF amounts come from this run, so it has to come before the posting.
    processPaySheets(*payroll.fixture.data, options, bars);
    EXPECT_EQ(payroll.rowsOf("BSTAAT", cents("Bedrag2"), "WHERE Nommer IN (1, 2)"),
              (QStringList{"25.00", "0.00"}));

    EXPECT_TRUE(payroll.post()) << payroll.fixture.prompt.texts().join(u'\n').toStdString();
}

} // namespace
} // namespace velder

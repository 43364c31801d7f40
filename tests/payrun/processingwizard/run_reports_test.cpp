// The run's reports on the wizard's "Verslae" page: their order, the EMP
// hand-over file, the payroll summary over the run's selection, the bank lists
// per row of "BANK", the coin letter, and the pay sheet left unfiltered with
// the employee master linked to it whatever happens.
#include "core/emp_handover.h"
#include "payrun/wizard_support.h"
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

// `text` must be an amount that Money::parse accepts, since the result is dereferenced unchecked.
// Digits past the cent count: "1000.5678" is compared in full further down.
Money money(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// Tests fill the tables first and call runReports() afterwards; the reports shown then gather in
// `reports` and the messages in `prompt`, which the helpers below read. A report's cells are
// compared as the text it shows, not as amounts.
class RunReportsTest : public testing::Test, public WizardPayroll {
protected:
    // Earnings paid in money and net pay rounded to the cent.
    RunReportsTest()
    {
        for (AccountSettings &account : session.accountSettings)
            account.paidInMoney = true;
        // The rounding goes into the company's row here, in the constructor, so it is in place
        // before a test opens the wizard.
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
    }

    // Pay-sheet fields by employee number.
    void setPaySheet(int number, const char *field, const QVariant &value)
    {
        // Goes through the whole table and changes the rows with this number; a number that isn't
        // there changes nothing, without a failure.
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            if (paySheet->field("Nommer").asInteger() == number) {
                paySheet->edit();
                // The type held by the variant picks the setter. Whatever is neither text nor a
                // double is read as Money, so a plain int would store a default Money: write 1.0,
                // not 1, for a float field.
                if (value.typeId() == QMetaType::QString)
                    paySheet->field(QString::fromLatin1(field)).setString(value.toString());
                else if (value.typeId() == QMetaType::Double)
                    paySheet->field(QString::fromLatin1(field)).setFloat(value.toDouble());
                else
                    paySheet->field(QString::fromLatin1(field)).setMoney(value.value<Money>());
                paySheet->post();
            }
    }

    // One hour at `rate` on the first earnings line: the net pay.
    void setNetPay(int number, const char *rate)
    {
        // The rate doubles as the expected net pay: 1.0 hour at "388.88" pays 388.88.
        setPaySheet(number, "Hoev1", 1.0);
        setPaySheet(number, "Tarief1", QVariant::fromValue(money(rate)));
    }

    // Chooses the ranges on "Opsies", then runs the reports of "Verslae".
    void runReports(int first, int last, const QString &firstTeam, const QString &lastTeam)
    {
        open();
        // `choose` needs the wizard's check boxes, so it can't run before open(). A test that
        // leaves it empty gets the wizard's own ticks.
        if (choose)
            choose(*wizard);
        chooseRanges(first, last, firstTeam, lastTeam);
        // This click leaves the options page with the ranges filled in. Setting the page directly
        // then passes over the ones in between, "Verwerk" among them, so the pay sheet keeps the
        // amounts a test wrote. The second click, made on "Verslae", runs the reports.
        wizard->nextButton->click();
        wizard->notebook->setCurrentWidget(wizard->pages[int(P::Verslae)]);
        wizard->nextButton->click();
    }

    // The hand-over's run of the company's current period.
    EmpHandOverRun companyRun(bool everyPaySheet)
    {
        // `everyPaySheet` is true where the ranges take in the whole pay sheet (1 to 6, "A" to
        // "Z") and false for a narrower selection.
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        return {int(company->field("Periode").asInteger()), company->field("BPerDatum").asDate(),
                company->field("EPerDatum").asDate(), everyPaySheet, QString()};
    }

    // Ticks the lists on the wizard before the run.
    std::function<void(ProcessingWizardForm &)> choose;

    // In the order shown, with a title repeated as often as its report came.
    QStringList titles() const
    {
        QStringList texts;
        for (const Report &report : reports)
            texts.append(report.definition.title);
        return texts;
    }

    // For titles that come more than once, where report() would give the first alone. Empty when
    // none was shown.
    QList<Report> shownAs(const QString &title) const
    {
        QList<Report> shown;
        for (const Report &report : reports)
            if (report.definition.title == title)
                shown.append(report);
        return shown;
    }

    // value(0) gives an empty text for a row without cells, where an index would assert.
    static QStringList firstCells(const Report &report)
    {
        QStringList cells;
        for (const QStringList &row : report.rows)
            cells.append(row.value(0));
        return cells;
    }

    // The reference points into `reports`, so it must not be used after the list is cleared or
    // added to. A missing title throws, which ends the test with that title in the message.
    const Report &report(const QString &title) const
    {
        for (const Report &shown : reports)
            if (shown.definition.title == title)
                return shown;
        throw Error(title + QStringLiteral(" not shown"));
    }

    static QString rowValue(const Report &report, const QString &caption)
    {
        for (const QStringList &row : report.rows)
            if (row.value(0) == caption)
                return row.value(1);
        return QStringLiteral("<none>");
    }

    // The folder and the PDF in it go when `folder` leaves scope, so the text is taken out before
    // returning.
    static QString pdfOf(const Report &report)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        writeReportPdf(report, path);
        return pdfText(path);
    }

    // The pay sheet as the reports leave it: unfiltered, and the employee
    // master on the pay sheet's current employee.
    void expectPaySheetRestored()
    {
        // Six is the fixture's full pay sheet, the unpaid number 3 included; a leftover selection
        // would show fewer.
        EXPECT_FALSE(data.paySheet.filtered());
        EXPECT_TRUE(data.paySheet.filter().isEmpty());
        EXPECT_EQ(paySheetNumbers().size(), 6);
        ScopedOpen employees(data.employees);
        data.paySheet.first();
        // The end-of-table test keeps a missing number 2 from looping forever.
        while (!data.paySheet.eof() && data.paySheet.field("Nommer").asInteger() != 2)
            data.paySheet.next();
        // With the link in force, a refresh finds the one employee the pay sheet stands on.
        // Without it the count or the number would differ.
        data.employees.refresh();
        EXPECT_EQ(data.employees.recordCount(), 1);
        EXPECT_EQ(data.employees.field("Nommer").asInteger(), 2);
    }
};

TEST_F(RunReportsTest, ReportsComeInTheirOrderAndLeaveTheHandOverFile)
{
    // PAYE is 1000.5678 + 234 = 1234.5678, without the 999 of number 3. UIF is (12.345 + 10.00) x
    // 2 = 44.69, twice the sum of the two rows. SDL is number 4's 45.60 as it stands.
    setPaySheet(1, "Bedrag1", QVariant::fromValue(money("1000.5678")));
    setPaySheet(2, "Bedrag1", QVariant::fromValue(money("234")));
    setPaySheet(3, "Bedrag1", QVariant::fromValue(money("999"))); // not paid
    setPaySheet(1, "Bedrag2", QVariant::fromValue(money("12.345")));
    setPaySheet(2, "Bedrag2", QVariant::fromValue(money("10.00")));
    setPaySheet(4, "SDLAmount", QVariant::fromValue(money("45.60")));
    runReports(1, 6, "A", "Z");
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
    EXPECT_EQ(titles(), (QStringList{"WAGES COIN ANALYSIS", "PAY PERIOD SUMMARY", "Payroll Summary",
                                     "CASH PAYMENT LIST"}));
    const auto handOver = readEmpHandOver(session.payrollFolder);
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->sdl, money("45.60"));
    EXPECT_EQ(handOver->uif, money("44.69"));
    // The file keeps all four decimals, while the period summary below shows the same amount as
    // 1234.57.
    EXPECT_EQ(handOver->paye, money("1234.5678"));
    EXPECT_EQ(readEmpHandOverRun(session.payrollFolder), companyRun(true));

    const Report &summary = report(QStringLiteral("PAY PERIOD SUMMARY"));
    EXPECT_EQ(rowValue(summary, QStringLiteral("Nr of uif contributors")), QStringLiteral("2"));
    // The amount is padded on the left to twelve characters, and the blanks are part of the
    // comparison.
    EXPECT_EQ(rowValue(summary, QStringLiteral("Uif payable amount")),
              QStringLiteral("       44.69"));
    EXPECT_EQ(rowValue(summary, QStringLiteral("SDL payable amount")),
              QStringLiteral("       45.60"));
    // The PAYE account's line: its name, no credit, the debit in cents.
    const auto payeLine =
        std::find_if(summary.rows.begin(), summary.rows.end(),
                     [](const QStringList &row) { return row.value(2) == "1234.57"; });
    // The line is found by its debit, so the account's name needs no fixed text here. The check
    // must stop the test, since the iterator is dereferenced next.
    ASSERT_NE(payeLine, summary.rows.end());
    EXPECT_FALSE(payeLine->value(0).isEmpty());
    EXPECT_EQ(payeLine->value(1), QStringLiteral("0.00"));
    EXPECT_EQ(wizard->nextButton->text(), QStringLiteral("VOLTOOI"));
    expectPaySheetRestored();
}

// The coin letter and the payroll summary come only when ticked; the period
// summary, and with it the hand-over, always.
TEST_F(RunReportsTest, UntickedReportsAreNotShown)
{
    // Both reports ticked is what the wizard starts with, and the test above covers it.
    const struct {
        bool coins;
        bool payrollSummary;
        QStringList titles;
    } cases[] = {
        {false, true, {"PAY PERIOD SUMMARY", "Payroll Summary", "CASH PAYMENT LIST"}},
        {true, false, {"WAGES COIN ANALYSIS", "PAY PERIOD SUMMARY", "CASH PAYMENT LIST"}},
        {false, false, {"PAY PERIOD SUMMARY", "CASH PAYMENT LIST"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.titles.join(", ").toStdString());
        // The list and the file outlive a run. Left in place, the earlier titles would pile up and
        // an old file would satisfy the hand-over check below.
        reports.clear();
        QFile::remove(QDir(session.payrollFolder).filePath(EmpHandOverFileName));
        // Holds `c` by reference, which is enough because runReports() calls it within the same
        // pass of the loop.
        choose = [&c](ProcessingWizardForm &shown) {
            shown.coinAnalysisCheck->setChecked(c.coins);
            shown.payrollSummaryCheck->setChecked(c.payrollSummary);
        };
        runReports(1, 6, "A", "Z");
        EXPECT_EQ(prompt.count(ShownKind::Error), 0);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_TRUE(readEmpHandOver(session.payrollFolder));
        // The next pass opens a wizard of its own, so this one has to be gone first.
        closeAndFree();
    }
}

TEST_F(RunReportsTest, AnEmptySelectionWritesThreeZeros)
{
    // An empty selection must still replace the hand-over with zeros, so that the amounts of an
    // earlier run can't be taken for this one's.
    runReports(3, 3, "B", "B"); // number 3 is not paid
    const auto handOver = readEmpHandOver(session.payrollFolder);
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->sdl, Money());
    EXPECT_EQ(handOver->uif, Money());
    EXPECT_EQ(handOver->paye, Money());
    EXPECT_EQ(readEmpHandOverRun(session.payrollFolder), companyRun(false));
    // The summary is shown even without rows; report() would throw if it were left out.
    EXPECT_TRUE(report(QStringLiteral("Payroll Summary")).rows.isEmpty());
}

TEST_F(RunReportsTest, AFolderInTheWayOfTheHandOverFileEndsTheReports)
{
    const QDir folder(session.payrollFolder);
    // A folder of that name can't be written as a file, which makes the hand-over fail without any
    // change to the code under test.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("EMP_Detail.dat")));
    runReports(1, 6, "A", "Z");
    ASSERT_EQ(prompt.count(ShownKind::Error), 1);
    EXPECT_TRUE(prompt.shown().back().text.contains(QStringLiteral("EMP_Detail.dat")))
        << prompt.shown().back().text.toStdString();
    // The coin letter comes before the hand-over is written, so it is out already; nothing after
    // it may follow.
    EXPECT_EQ(titles(), QStringList{"WAGES COIN ANALYSIS"});
    // The wildcards on both sides and the Hidden flag would also find a half-written file under a
    // similar name. Just the folder made above may remain.
    EXPECT_EQ(folder.entryList({QStringLiteral("*EMP_Detail*")},
                               QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"EMP_Detail.dat"});
    // The run counts as unfinished: the page stays, and the button doesn't turn to "VOLTOOI" as it
    // does after a full run.
    EXPECT_EQ(page(), P::Verslae);
    EXPECT_NE(wizard->nextButton->text(), QStringLiteral("VOLTOOI"));
    expectPaySheetRestored();
}

TEST_F(RunReportsTest, AReportThatFailsLeavesThePaySheetUnfilteredAndLinked)
{
    // Throws in the middle of the sequence, at a report that works on the narrowed pay sheet,
    // where a filter would be left behind if the error skipped the clean-up.
    onReport = [](const Report &shown) {
        if (shown.definition.title == QStringLiteral("Payroll Summary"))
            throw Error(QStringLiteral("The printer is gone"));
    };
    runReports(2, 5, "A", "O'Brien");
    EXPECT_EQ(prompt.count(ShownKind::Error), 1);
    // The failing report is in the list because it is recorded before the hook throws; being last
    // shows that the run stopped there.
    EXPECT_EQ(titles().last(), QStringLiteral("Payroll Summary"));
    expectPaySheetRestored();
}

TEST_F(RunReportsTest, PayrollSummaryHoldsThePaidRowsOfTheRangesAndTheirTotal)
{
    // Numbers 1 and 6 lie outside 2 to 5 and number 3 isn't paid, which leaves 100.10 + 200.20 +
    // 300.30 = 600.60. Their own payouts aren't zero, so a row let in by mistake would change the
    // total.
    const struct {
        int number;
        const char *payout;
    } payouts[] = {{1, "999.00"}, {2, "100.10"}, {3, "50.00"},
                   {4, "200.20"}, {5, "300.30"}, {6, "7.00"}};
    for (const auto &payout : payouts)
        setNetPay(payout.number, payout.payout);
    // Number 4 is in team "O'Brien", so the last team counts as inside the range, and the
    // apostrophe in its name must not upset the selection.
    runReports(2, 5, "A", "O'Brien");
    const Report &summary = report(QStringLiteral("Payroll Summary"));
    QStringList numbers;
    for (const QStringList &row : summary.rows)
        numbers.append(row.value(0) + QLatin1Char('=') + row.value(3));
    EXPECT_EQ(numbers, (QStringList{"2=100.10", "4=200.20", "5=300.30"}));
    ASSERT_TRUE(summary.totals);
    EXPECT_EQ(summary.totals->value(3), QStringLiteral("600.60"));
    const QString text = pdfOf(summary);
    EXPECT_TRUE(text.contains(QStringLiteral("Payroll Summary"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("600.60"))) << text.toStdString();
}

TEST_F(RunReportsTest, CoinLetterAsksForTheNotesAndCoinsOfTheCashPay)
{
    // 388.88 takes one of each of the fourteen notes and coins: 200+100+50+20+10+5+2+1 rand and
    // 50+20+10+5+2+1 cents.
    setPaySheet(2, "Betaalmetode", QStringLiteral("Kontantuitbetaling"));
    setNetPay(2, "388.88");
    runReports(1, 6, "A", "Z");
    const Report &letter = report(QStringLiteral("WAGES COIN ANALYSIS"));
    ASSERT_EQ(letter.rows.size(), 14);
    EXPECT_EQ(letter.rows.first(), (QStringList{"R200", "200.00"}));
    EXPECT_EQ(letter.rows.last(), (QStringList{"1c", "0.01"}));
    const QString text = pdfOf(letter);
    for (const char *expected : {"WAGES COIN ANALYSIS", "Attention for : The cashiers", "R200",
                                 "200.00", "50c", "0.50", "388.88"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(RunReportsTest, OneTransferListPerBankRowWithItsOwnEmployees)
{
    // "Nedbank" gets no employee and must still give a list, empty with a total of 0.00. "O'Kiep
    // Bank" brings an apostrophe into the choice by bank.
    const QStringList banks = {"ABSA", "FNB", "Nedbank", "O'Kiep Bank"};
    {
        // The inner block lets go of both tables before the wizard opens.
        auto bankTable = payroll.fixture.openTable(QStringLiteral("BANK"));
        for (const QString &bank : banks) {
            bankTable->append();
            bankTable->field("Bank").setString(bank);
            bankTable->post();
        }
        auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        // Numbers 3 and 6 aren't in the hash, so value() gives them an empty bank name.
        const QHash<int, QString> bankOf = {
            {1, "ABSA"}, {2, "ABSA"}, {4, "FNB"}, {5, "O'Kiep Bank"}};
        for (employees->first(); !employees->eof(); employees->next()) {
            employees->edit();
            employees->field("Bank").setString(
                bankOf.value(int(employees->field("Nommer").asInteger())));
            employees->post();
        }
    }
    for (int number : {1, 2, 4, 5})
        setPaySheet(number, "Betaalmetode", QStringLiteral("Bankoorplasing"));
    // Numbers 4 and 5 get no net pay here, yet stay on their banks' lists with 0.00.
    setNetPay(1, "10.00");
    setNetPay(2, "20.00");
    choose = [](ProcessingWizardForm &form) { form.transmissionListCheck->setChecked(true); };
    runReports(1, 6, "A", "Z");
    QStringList lists;
    for (const Report &shown : reports)
        if (shown.definition.title == QStringLiteral("LIST OF BANK TRANSFERS")) {
            QStringList numbers;
            for (const QStringList &row : shown.rows)
                numbers.append(row.value(0));
            // Packs a list into one text, bank:numbers=total, such as "ABSA:1,2=30.00". The bank's
            // name is taken from the last title line.
            lists.append(shown.definition.titleLines.last().left + QLatin1Char(':') +
                         numbers.join(QLatin1Char(',')) + QLatin1Char('=') +
                         (shown.totals ? shown.totals->last() : QString()));
        }
    EXPECT_EQ(lists,
              (QStringList{"ABSA:1,2=30.00", "FNB:4=0.00", "Nedbank:=0.00", "O'Kiep Bank:5=0.00"}));
    expectPaySheetRestored();
}

TEST_F(RunReportsTest, AnEmptyBankTablePrintsNoTransferListAndSaysWhy)
{
    choose = [](ProcessingWizardForm &form) { form.transmissionListCheck->setChecked(true); };
    runReports(1, 6, "A", "Z");
    EXPECT_FALSE(titles().contains(QStringLiteral("LIST OF BANK TRANSFERS")));
    EXPECT_EQ(prompt.count(ShownKind::Error), 0);
    // The filter keeps just the messages about the transfer list, so other messages of the run
    // don't matter here.
    EXPECT_EQ(prompt.texts().filter(QStringLiteral("oorplasingslys")),
              QStringList{"Geen oorplasingslys nie: geen bank is opgestel nie (Banke)."});
}

TEST_F(RunReportsTest, PaymentListsHoldTheirMethodsRowsWithTheRoundedNetPay)
{
    // Number 3 is left out as unpaid. Number 6 is paid by bank transfer and so must turn up in
    // none of the lists below.
    const struct {
        int number;
        const char *method;
        const char *net;
    } rows[] = {{1, "eWallet", "10.00"},
                {2, "Tjekbetaling", "20.00"},
                {4, "Kontantuitbetaling", "40.00"},
                {5, "Kontantuitbetaling", "50.00"},
                {6, "Bankoorplasing", "60.00"}};
    for (const auto &row : rows) {
        setPaySheet(row.number, "Betaalmetode", QString::fromLatin1(row.method));
        setNetPay(row.number, row.net);
    }
    choose = [](ProcessingWizardForm &form) {
        form.eWalletCheck->setChecked(true);
        form.chequeListCheck->setChecked(true);
        form.cashWithoutNetCheck->setChecked(true);
    };
    runReports(1, 6, "A", "Z");
    // The first three are the coin letter, the period summary and the payroll summary. The cash
    // list comes twice under one title: with the net pay, then without it for signing.
    EXPECT_EQ(titles().mid(3), (QStringList{"eWALLET PAYMENTS", "CHEQUE PAYMENT LIST",
                                            "CASH PAYMENT LIST", "CASH PAYMENT LIST"}));
    const Report wallet = report(QStringLiteral("eWALLET PAYMENTS"));
    EXPECT_EQ(wallet.rows, (QList<QStringList>{{"1", "Werker 1", "A", "10.00"}}));
    const Report cheques = report(QStringLiteral("CHEQUE PAYMENT LIST"));
    EXPECT_EQ(firstCells(cheques), QStringList{"2"});
    ASSERT_TRUE(cheques.totals);
    EXPECT_EQ(cheques.totals->value(1), QStringLiteral("Total Payouts :"));
    EXPECT_EQ(cheques.totals->value(3), QStringLiteral("20.00"));
    const QList<Report> cash = shownAs(QStringLiteral("CASH PAYMENT LIST"));
    ASSERT_EQ(cash.size(), 2);
    EXPECT_EQ(cash[0].rows, (QList<QStringList>{{"4", "Werker 4", "O'Brien", "40.00"},
                                                {"5", "Werker 5", "B", "50.00"}}));
    // 40.00 + 50.00, the two cash rows.
    EXPECT_EQ(cash[0].totals->value(3), QStringLiteral("90.00"));
    EXPECT_EQ(cash[1].rows,
              (QList<QStringList>{{"4", "Werker 4", "O'Brien"}, {"5", "Werker 5", "B"}}));
    EXPECT_TRUE(cash[1].definition.textBelow.contains(QStringLiteral(
        "Employees must sign against their name in recognition of payment in cash.")));
    for (const Report &list : reports.mid(3)) {
        SCOPED_TRACE(list.definition.title.toStdString());
        // The date is formatted with the same locale call as expected text, so the test holds
        // whatever the machine's regional settings are.
        EXPECT_EQ(list.definition.titleLines.value(1).left,
                  QStringLiteral("Date: From: ") +
                      QLocale().toString(QDate(2025, 3, 1), QLocale::ShortFormat));
    }
    expectPaySheetRestored();
}

// The reports end with the pay sheet unfiltered; running them again, or
// processing again, works on the run's selection all the same.
TEST_F(RunReportsTest, BackAndNextKeepTheRunsSelection)
{
    // Number 1 lies outside the ranges chosen below, so this amount must survive the second
    // processing; the last check looks for it.
    setPaySheet(1, "Bedrag1", QVariant::fromValue(money("123.45")));
    setPaySheet(1, "LBS", QStringLiteral("Geregistreer"));
    for (int number : {1, 2, 4, 5, 6})
        setNetPay(number, "100.00");
    open();
    chooseRanges(2, 5, "A", "O'Brien");
    // A failed ASSERT in a lambda leaves the lambda alone, so the steps after it still run.
    const auto go = [this](QPushButton *button, P expected) {
        button->click();
        ASSERT_EQ(page(), expected);
    };
    QPushButton *next = wizard->nextButton;
    QPushButton *back = wizard->backButton;
    // Unlike runReports(), this goes page by page, so the run really passes through "Verwerk"
    // before the reports.
    for (P expected : {P::ETIHours, P::LeaveHrs, P::Keuse, P::Verwerk, P::Verslae})
        go(next, expected);
    go(next, P::Verslae); // the reports
    // The first Back after the reports stays on "Verslae" and makes the page ready to run them
    // again.
    go(back, P::Verslae);
    go(next, P::Verslae); // the reports again
    const QList<Report> summaries = shownAs(QStringLiteral("Payroll Summary"));
    ASSERT_EQ(summaries.size(), 2);
    // The second summary matters most: the first run ended by taking the filter off, so the
    // selection has to be set anew. Number 3 is missing as unpaid.
    for (const Report &summary : summaries)
        EXPECT_EQ(firstCells(summary), (QStringList{"2", "4", "5"}));
    go(back, P::Verslae);
    // The second Back passes over "Verwerk" to "Keuse", so the Next that follows processes again.
    go(back, P::Keuse);
    go(next, P::Verwerk);
    // Opened after the last click, so that it reads what the second processing left in the table.
    auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(paySheet->field("Bedrag1").asMoney(), money("123.45"));
}

} // namespace
} // namespace velder

// The UIF processing's controls of the journal dialog driven offscreen: the
// report-month box and what it unlocks, the processing buttons, the period
// look-ups and the name lists printed to PDF.
#include "platform/report/report_gui.h"
#include "returns/uif/declaration/uif_declaration_pages_gui.h"
#include "support/money_text.h"
#include "support/pdf_reader.h"
#include "support/period_rows.h"
#include "support/uif_dialog_harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the declaration controls against a small payroll whose pay history is a single pair of
// entries in period 1, so the processed amounts can be worked out by hand. The constructor fills
// the tables first, because the dialog builds its month box from the periods. Tests then choose
// items, click buttons and read the results back through newly opened tables. Choices have to go
// through the combo's activated signal as well as its index. Questions the dialog asks are
// answered from a queue that must be filled before the click.
class UifDeclarationPagesTest : public ::testing::Test, protected UifDialogHarness {
protected:
    UifDeclarationPagesTest()
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        accounts->locate({QStringLiteral("No")}, {12});
        accounts->edit();
        accounts->field("Plafon").setMoney(rands("17712.00"));
        accounts->post();
        // Two fortnights in March 2027, then one period a month up to
        // February 2028.
        Table &periods = fixture.data->periods;
        periods.open();
        appendPeriod(periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 14));
        appendPeriod(periods, 2, QDate(2027, 3, 15), QDate(2027, 3, 28));
        // Month 1 gives period 3, from 1 to 30 April 2027; month 11 gives period 13, from 1 to 29
        // February 2028. Adding a month and taking off a day finds the right end for each length
        // of month.
        for (int month = 1; month <= 11; ++month) {
            const QDate start = QDate(2027, 3, 1).addMonths(month);
            appendPeriod(periods, 2 + month, start, start.addMonths(1).addDays(-1));
        }
        periods.close();
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        // The range starts as period 1 alone, which is where the history below lies. Tests that do
        // not touch the period boxes process just this period.
        company->field("BPeriode").setInteger(1);
        company->field("EPeriode").setInteger(1);
        company->field("BetaalPeriode").setString(QStringLiteral("Twee Weekliks"));
        company->post();
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        // A credit of 5000.00 on account 1 and a debit of 50.00, one hundredth of it, on account
        // 12. The totals expected by the tests follow from these two rows.
        for (const auto &[account, debit, credit] :
             {std::tuple{1, "0", "5000.00"}, std::tuple{12, "50.00", "0"}}) {
            history->append();
            history->field("Klok").setInteger(1);
            history->field("Periode").setInteger(1);
            history->field("Rekening").setInteger(account);
            history->field("Debiet").setMoney(rands(debit));
            history->field("Krediet").setMoney(rands(credit));
            history->post();
        }
    }

    UifDeclarationPages *openPages() { return open().uifDeclaration; }

    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to run what the dialog does on a choice.
    void chooseMonth(UifDeclarationPages *pages, int index)
    {
        pages->reportMonthCombo->setCurrentIndex(index);
        emit pages->reportMonthCombo->activated(index);
    }

    // Returns the table standing on the employee's record and hands its ownership to the caller. A
    // number that is not found fails the test but still returns the table.
    std::unique_ptr<Table> employee(int number)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master;
    }

    // Opens the table again on each call, so the amount is read after the processing. The
    // temporary table lives until asMoney() has returned.
    Money companyTotal(const char *field)
    {
        return fixture.openTable(QStringLiteral("FIRMA"))
            ->field(QString::fromLatin1(field))
            .asMoney();
    }
};

TEST_F(UifDeclarationPagesTest, ReportMonthsComeFromThePayPeriods)
{
    UifDeclarationPages *pages = openPages();
    QStringList expected = {"Meer as een maand", "More than one month"};
    // Thirteen periods give twelve months, because the two March fortnights share one item. The
    // months therefore take indexes 2 to 13, after the two fixed items.
    for (QDate month(2027, 3, 1); month <= QDate(2028, 2, 1); month = month.addMonths(1))
        expected.append(month.toString(QStringLiteral("yyyyMM")));
    QStringList items;
    for (int item = 0; item < pages->reportMonthCombo->count(); ++item)
        items.append(pages->reportMonthCombo->itemText(item));
    EXPECT_EQ(items, expected);
    EXPECT_EQ(pages->ceilingEdit->text(), "17712");

    const struct {
        int index;
        bool moreThanOneMonth;
    } choices[] = {{1, true}, {2, false}, {0, true}, {13, false}};
    for (const auto &choice : choices) {
        SCOPED_TRACE(choice.index);
        chooseMonth(pages, choice.index);
        EXPECT_EQ(dialog->life().uifMoreThanOneMonth, choice.moreThanOneMonth);
        EXPECT_EQ(pages->processOneMonthButton->isEnabled(), !choice.moreThanOneMonth);
        EXPECT_EQ(pages->processMonthsButton->isEnabled(), choice.moreThanOneMonth);
    }
}

TEST_F(UifDeclarationPagesTest, ProcessingRunsOnlyAfterYesAndUnlocksTheFile)
{
    UifDeclarationPages *pages = openPages();
    // The boxes count from 0 and the periods from 1: index 1 is stored as EPeriode 2 and index 0
    // as BPeriode 1.
    pages->lastPeriodCombo->setCurrentIndex(1);
    emit pages->lastPeriodCombo->activated(1);
    pages->firstPeriodCombo->setCurrentIndex(0);
    emit pages->firstPeriodCombo->activated(0);
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(company->field("BPeriode").asInteger(), 1);
    EXPECT_EQ(company->field("EPeriode").asInteger(), 2);
    chooseMonth(pages, 2);

    // Queued before the click, because the question is asked while click() is still running.
    fixture.prompt.queueAnswer(Answer::No);
    pages->processOneMonthButton->click();
    EXPECT_EQ(fixture.prompt.texts().last(), "Verkwerk betaalgeskiedenis vir WVF deklarasie ?");
    // After No, the file button stays locked and the totals stay at zero, which shows that nothing
    // was processed before the answer.
    EXPECT_FALSE(pages->buildFileButton->isEnabled());
    EXPECT_TRUE(companyTotal("TBBB").isZero());

    fixture.prompt.queueAnswer(Answer::Yes);
    pages->processOneMonthButton->click();
    EXPECT_TRUE(pages->buildFileButton->isEnabled());
    EXPECT_EQ(companyTotal("TBBB"), rands("5000.00"));
    // Twice the 50.00 debited on account 12.
    EXPECT_EQ(companyTotal("TUIF2"), rands("100.00"));
    EXPECT_EQ(employee(1)->field("BUIF").asMoney(), rands("5000.00"));
}

TEST_F(UifDeclarationPagesTest, MoreThanOneMonthProcessesWithoutAskingAndShowsTheReport)
{
    UifDeclarationPages *pages = openPages();
    chooseMonth(pages, 1);
    pages->processMonthsButton->click();
    // No answer was queued, and the empty list shows that no question or message appeared.
    EXPECT_TRUE(fixture.prompt.shown().empty());
    EXPECT_EQ(employee(1)->field("BUIF").asMoney(), rands("5000.00")); // 100 x 50.00
    // Equal to the employee's own amount, because only clock number 1 has history.
    EXPECT_EQ(companyTotal("TBUIF"), rands("5000.00"));
    // the file follows, rejected for its report month
    EXPECT_TRUE(dialog->warningsMemo->toPlainText().contains(
        QStringLiteral("Verwerp agv alfakarakters - Verwerp agv Betaalmaand")));
    EXPECT_TRUE(
        QFile::exists(QDir(fixture.payrollFolder).filePath(QStringLiteral("wvfverslag.csv"))));
    // A click on a disabled button would do nothing, so the test stops here instead of failing
    // later on the opener.
    ASSERT_TRUE(pages->showReportButton->isEnabled());
    pages->showReportButton->click();
    EXPECT_EQ(opener.opened,
              QStringList{QDir(fixture.payrollFolder).filePath(QStringLiteral("wvfverslag.csv"))});
}

TEST_F(UifDeclarationPagesTest, InactiveListPrintsOnlyThoseNotActive)
{
    // One employee for each outcome: number 1 starts as dismissed but has pay history, number 2
    // has an empty status, and number 5 has a leaving status and no history. Only the last may be
    // printed.
    for (const auto &[number, surname, status] :
         {std::tuple{1, "Adams", "04 = Dismissed"}, std::tuple{2, "Botha", ""},
          std::tuple{5, "Cloete", "06 = Resigned"}}) {
        auto master = employee(number);
        master->edit();
        master->field("Handelsnaam").setString(QString::fromLatin1(surname));
        master->field("Diensstatus").setString(QString::fromLatin1(status));
        master->post();
    }
    UifDeclarationPages *pages = openPages();
    const QString pdf = QDir(fixture.payrollFolder).filePath(QStringLiteral("wvfverslag.pdf"));
    bool setWhilePrinting = false;
    // Stands in for the on-screen preview and runs during the click, so it can see the flag as it
    // is while printing. It captures locals by reference, so it must not be called once this test
    // has returned. The fixed time keeps the printed date the same on each run.
    pages->preview = [&](const Report &report) {
        setWhilePrinting = dialog->life().uifMoreThanOneMonth;
        writeReportPdf(report, pdf, QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
    };

    const struct {
        int month; // the report-month box's item
        // Printing needs the flag on and must then put the earlier value back: with item 2 it goes
        // false, true, false; with item 1 it stays true.
        bool flagAfter;
    } runs[] = {{2, false}, {1, true}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.month);
        chooseMonth(pages, run.month);
        pages->inactiveNamesButton->click();
        EXPECT_TRUE(setWhilePrinting);
        EXPECT_EQ(dialog->life().uifMoreThanOneMonth, run.flagAfter);
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("UIF Report")));
        EXPECT_TRUE(text.contains(QStringLiteral("Cloete")));
        EXPECT_TRUE(text.contains(QStringLiteral("06 = Resigned")));
        EXPECT_FALSE(text.contains(QStringLiteral("Adams"))); // active: "01 = Aktief" now
        EXPECT_FALSE(text.contains(QStringLiteral("Botha")));
        EXPECT_TRUE(text.contains(QStringLiteral("Page : 1")));
        EXPECT_TRUE(text.contains(QStringLiteral("Printed : ")));
        const QImage page = pdfPageImage(pdf, 1);
        // Wider than high: the list is printed in landscape.
        EXPECT_GT(page.width(), page.height());
        // A filter left on the shared employee table would hide records from whatever uses it
        // next.
        EXPECT_FALSE(fixture.data->employees.filtered());
    }
}

} // namespace
} // namespace velder

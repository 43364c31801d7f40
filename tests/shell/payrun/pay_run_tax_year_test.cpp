// The pay run of a period of March 2026 (tax year 2027) after the journal's
// "Tax Period" page set the company's tax year back to 2026 to prepare last
// year's certificates: before processing the run names both years and asks
// which to use, and with the period's year its PAYE is that of a payroll
// never set back.  And the run of a tax year the program has no table of yet.
#include "payrun/posting_support.h"
#include "payrun/wizard_support.h"
#include "platform/mail/mail_settings.h"
#include "platform/taxtables/tax_table.h"
#include "returns/journal/journal_dialog.h"
#include "support/absent_secret_store.h"
#include "support/money_text.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Employee 4, registered for PAYE by formula, earns 40 000.00 in March 2026.
class TaxYearRun : public WizardPayroll {
public:
    TaxYearRun()
    {
        appendPeriod(*payroll.fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2026, 3, 1),
                     QDate(2026, 3, 31));
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {4}));
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(1);
        paySheet->field("Tarief1").setMoney(rands("40000.00"));
        paySheet->field("A_Vas1").setInteger(2); // PAYE by formula
        paySheet->post();
    }

    // 2026 chosen on the journal's "Tax Period" page, as a clerk does for
    // last year's certificates.
    void setTaxYearBack()
    {
        AbsentSecretStore secrets;
        const MailSettings mail(payroll.fixture.programFolder, secrets);
        RecordingDocumentOpener opener;
        JournalDialog journal(session, data, opener, mail);
        journal.showIrp5Pages();
        journal.show();
        journal.taxYearBox->setCurrentText(QStringLiteral("2026"));
        emit journal.taxYearBox->activated(journal.taxYearBox->currentIndex());
        journal.close();
        auto company = payroll.fixture.openTable(QStringLiteral("FIRMA"));
        EXPECT_EQ(company->field("Belastingjaar").asInteger(), 2026);
    }

    // Opsies over every employee .. Keuse, then Next: whether "Verwerk" was
    // reached (and the pay sheets processed).
    bool process()
    {
        open();
        chooseRanges(1, 6, QStringLiteral("A"), QStringLiteral("Z"));
        for (int step = 0; step < 3; ++step)
            wizard->nextButton->click();
        EXPECT_EQ(page(), P::Keuse);
        EXPECT_TRUE(wizard->payeCheck->isChecked());
        wizard->nextButton->click();
        return page() == P::Verwerk;
    }

    Money paye()
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {4}));
        return paySheet->field("Bedrag1").asMoney();
    }

    QStringList paySheets()
    {
        return tableRows(payroll.fixture, QStringLiteral("BSTAAT"), QStringLiteral("*"));
    }

    QStringList questions() const
    {
        QStringList asked;
        for (const auto &shown : prompt.shown())
            if (shown.kind == ShownKind::Ask)
                asked.append(shown.text);
        return asked;
    }
};

const QString Question =
    QStringLiteral("The period 2026/03/01 to 2026/03/31 lies in tax year 2027, but the company's "
                   "tax year is 2026.\n\nYes: tax year 2027, the period's.\nNo: tax year 2026, "
                   "the company's.\nCancel: process nothing.");

TEST(PayRunTaxYear, TheRunAsksAndWithThePeriodsYearTaxesAsIfNeverSetBack)
{
    TaxYearRun neverSetBack;
    ASSERT_TRUE(neverSetBack.process());
    EXPECT_TRUE(neverSetBack.questions().isEmpty());
    const Money paye2027 = neverSetBack.paye();
    EXPECT_EQ(paye2027, rands("7684.75"));

    const struct {
        Answer answer;
        bool processed;
        const char *paye;
    } cases[] = {
        {Answer::Yes, true, "7684.75"},
        {Answer::No, true, "7839.33"},
        {Answer::Cancel, false, "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.answer));
        TaxYearRun setBack;
        setBack.setTaxYearBack();
        const QStringList before = setBack.paySheets();
        setBack.prompt.queueAnswer(c.answer);
        EXPECT_EQ(setBack.process(), c.processed);
        EXPECT_EQ(setBack.questions(), QStringList{Question});
        EXPECT_EQ(setBack.paye(), rands(c.paye));
        if (!c.processed) {
            EXPECT_EQ(setBack.page(), P::Keuse);
            EXPECT_EQ(setBack.paySheets(), before);
        }
    }
}

// March 2027, tax year 2028, in a payroll of that year, whose tables the
// program does not have: the clerk is told before anything is written, the
// run taxes with 2027's table and says so on its page and in the pay period
// summary; a table of 2028 the clerk put into the program folder's
// "taxtables" taxes it instead, and a wrong one stops the run, named, with
// nothing written.
TEST(PayRunTaxYear, AYearWithoutItsTableIsTaxedWithTheLastOrTheClerksTable)
{
    const QString notice = QStringLiteral(
        "There is no tax table of South Africa for tax year 2028 yet: this processing taxes tax "
        "year 2028 with the table of 2027. To tax with tax year 2028's own table, add its file "
        "RSA_2028.txt to the folder %1 and process again.");
    const struct {
        const char *name;
        const char *table; // RSA_2028.txt in the program folder's "taxtables"; none: no file
        bool processed;
        const char *paye;
        bool told;
        const char *error;
    } cases[] = {
        {"NoTable", nullptr, true, "7684.75", true, ""},
        {"TheClerksTable", "country RSA\nyears 2028 2028\nbracket 0 0 10\n", true, "4000.00", false,
         ""},
        {"AWrongTable", "country RSA\nyears 2028 2028\nbracket 0 0 ten\n", false, "0.00", false,
         "line 3: not a number: ten"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TaxYearRun run;
        const QString folder = installedTaxTablesFolder(run.payroll.fixture.programFolder);
        const QString file = QDir(folder).filePath(QStringLiteral("RSA_2028.txt"));
        if (c.table) {
            QDir().mkpath(folder);
            QFile written(file);
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
            written.write(c.table);
        }
        {
            auto periods = run.payroll.fixture.openTable(QStringLiteral("PERIODES"));
            periods->first();
            periods->edit();
            periods->field("Begindatum").setDate(QDate(2027, 3, 1));
            periods->field("Einddatum").setDate(QDate(2027, 3, 31));
            periods->post();
            auto company = run.payroll.fixture.openTable(QStringLiteral("FIRMA"));
            company->edit();
            company->field("Belastingjaar").setInteger(2028);
            company->post();
        }
        const QStringList before = run.paySheets();
        const qsizetype shownBefore = run.prompt.shown().size();

        EXPECT_EQ(run.process(), c.processed);

        const QString told = notice.arg(QDir::toNativeSeparators(folder));
        QStringList shown;
        const auto &messages = run.prompt.shown();
        for (auto message = messages.begin() + shownBefore; message != messages.end(); ++message)
            shown.append(message->text);
        if (c.processed) {
            EXPECT_EQ(shown, c.told ? QStringList{told} : QStringList());
            EXPECT_EQ(run.wizard->taxTableNoticeLabel->isVisible(), c.told);
            EXPECT_EQ(run.wizard->taxTableNoticeLabel->text(), c.told ? told : QString());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.first(), file + " " + c.error);
            EXPECT_EQ(run.page(), P::Keuse);
            EXPECT_EQ(run.paySheets(), before);
        }
        EXPECT_EQ(run.paye(), rands(c.paye));
        if (c.processed) {
            run.wizard->nextButton->click(); // to "Verslae"
            run.wizard->nextButton->click(); // its reports
            const auto summary =
                std::find_if(run.reports.begin(), run.reports.end(), [](const Report &report) {
                    return report.definition.title == u"PAY PERIOD SUMMARY";
                });
            ASSERT_NE(summary, run.reports.end());
            if (c.told)
                EXPECT_EQ(summary->rows.last(), QStringList{told});
            else
                EXPECT_FALSE(summary->rows.contains(QStringList{told}));
        }
        QFile::remove(file);
        readInstalledTaxTables(run.payroll.fixture.programFolder);
    }
}

} // namespace
} // namespace velder

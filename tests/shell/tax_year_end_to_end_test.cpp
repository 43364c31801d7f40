// The turn of tax year 2027 on a payroll of three employees paid monthly,
// fortnightly or weekly from 1 March 2026, as a clerk takes it: the year end
// is refused while the year's last period is current; the wizard processes
// that period and the update posts it; the next year's first period, now
// current, is refused by the processing and the update of the old payroll;
// the year end makes the next year's payroll from it; there it is processed
// and posted, in tax year 2028 without a question, the clerk told that the
// program has no table of 2028 yet, so 2027's taxes it.  Each year's
// certificates then hold the pay of its own periods: the old payroll's the
// first period's R1 000.00 and the last period's R400.00, the new payroll's
// only its first period's R40 000.00; ETI takes February of the old payroll
// and March of the new, and each payroll's EMP201 declares its own period in
// its own tax year, as the update's month dialog offers it, so each year's
// annual report holds its own.
#include "core/account_roles.h"
#include "incentives/eti_month_ranges.h"
#include "payrolls/yearend/year_end.h"
#include "payrun/posting_support.h"
#include "payrun/processingwizard/processing_wizard_form.h"
#include "payrun/tax/paye_step.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/mail/mail_settings.h"
#include "returns/certificates/certificate_processing.h"
#include "returns/emp201/annual_report.h"
#include "returns/emp201/emp_month_dialog.h"
#include "returns/journal/journal_dialog.h"
#include "returns/journal/tax_period.h"
#include "setup/periods/payroll_tax_year.h"
#include "setup/reference/sars_codes.h"
#include "support/absent_secret_store.h"
#include "support/recording_document_opener.h"
#include "support/tax_year_periods.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString NewYearName = QStringLiteral("LONE2028");

class TaxYearEndToEndTest : public testing::TestWithParam<FrequencyYear>, public PostingPayroll {
protected:
    // Periods 1 to the year's last, those before it posted, period 1 with
    // employee 2's R1 000.00 in the history; the last one current; employee
    // 2 works 4 hours at R100.00.
    TaxYearEndToEndTest()
    {
        const FrequencyYear &year = GetParam();
        seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        periods->emptyTable();
        appendYearPeriods(*periods, year, year.lastOfYear, year.lastOfYear - 1);
        const YearPeriod last = yearPeriod(year, year.lastOfYear);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QString::fromLatin1(year.frequency));
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->field("Periode").setInteger(year.lastOfYear);
        company->field("BPerDatum").setDate(last.begin);
        company->field("EPerDatum").setDate(last.end);
        company->post();
        auto teams = fixture.openTable(QStringLiteral("WSPAN"));
        teams->append();
        teams->field("Werkspan").setString(QStringLiteral("A"));
        teams->post();
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            editSheet(employee.number,
                      [](Table &sheet) { sheet.field("Werkspan").setString(QStringLiteral("A")); });
            auto service = fixture.openTable(QStringLiteral("Ontslag"));
            service->append();
            service->field("Nommer").setInteger(employee.number);
            service->field("Indiensdatum").setDate(QDate(2020, 1, 1));
            service->post();
        }
        payForFourHours();
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Periode").setInteger(1);
        history->field("Klok").setInteger(2);
        history->field("Rekening").setInteger(1);
        history->field("Kode").setString(QStringLiteral("3601"));
        history->field("Krediet").setMoney(rands("1000.00"));
        history->post();
        setNow(QDateTime(last.end, QTime(16, 0)));
    }

    // Employee 2's line 1: 4 hours at R100.00, code 3601; he is registered
    // for PAYE and UIF.
    void payForFourHours()
    {
        editSheet(2, [](Table &sheet) {
            sheet.field("LBS").setString(Geregistreer);
            sheet.field("WVF").setString(Geregistreer);
            sheet.field("Hoev1").setFloat(4);
            sheet.field("Tarief1").setMoney(rands("100.00"));
            sheet.field("Kode01").setString(QStringLiteral("3601"));
        });
    }

    // The wizard over every employee to its reports and FINISH, or to the
    // first error; true when the current period's processing was recorded.
    bool process()
    {
        QFile::remove(QDir(fixture.payrollFolder).filePath(QStringLiteral("EMP_Detail.dat")));
        ProcessingWizardForm wizard(*fixture.session, *fixture.data, "Toetsplaas", nullptr,
                                    [](const Report &) {});
        wizard.show();
        for (QComboBox *last : {wizard.eKlok, wizard.eWspan})
            last->setCurrentIndex(last->count() - 1);
        const int errors = fixture.prompt.count(ShownKind::Error);
        for (int step = 0;
             step < 8 && wizard.isVisible() && fixture.prompt.count(ShownKind::Error) == errors;
             ++step)
            wizard.nextButton->click();
        if (wizard.isVisible()) {
            fixture.prompt.queueAnswer(Answer::Yes); // leave the wizard
            wizard.cancelButton->click();
        }
        const auto record = readProcessingRecord(fixture.payrollFolder);
        return record && record->period == currentPeriodAsRecorded(fixture.data->company);
    }

    // The update through its EMP201 month dialog with the reports' figures:
    // `month` chosen, the financial year it offers (kept in `offeredYear`)
    // left as it is.
    bool update(const char *month)
    {
        const auto handOver = readEmpHandOver(fixture.payrollFolder);
        if (handOver)
            fixture.prompt.queueAnswer(Answer::Yes);
        offeredYear.reset();
        const auto monthDialog = [&]() -> std::optional<EmpMonthHandOver> {
            EmpMonthDialog dialog(*fixture.session, *fixture.data,
                                  handOver.value_or(EmpHandOver{}));
            offeredYear = dialog.yearPicker->year();
            dialog.monthCombo->setCurrentText(QString::fromLatin1(month));
            dialog.okayButton->click();
            return dialog.handOver();
        };
        return updatePeriod(*fixture.data,
                            {monthDialog, [](const PeriodWarning &) { return true; }});
    }

    // The EMP201 annual report's March PAYE of tax year `year`, over every payroll.
    Money marchPaye(int year)
    {
        return annualReportSums(*fixture.databases, fixture.programFolder, QString::number(year))
            .first()[StatutoryCode::Paye]
            .amount;
    }

    // What the clerk was asked, told or warned of since `from`.
    QStringList shownSince(qsizetype from) const
    {
        QStringList texts;
        const auto &shown = fixture.prompt.shown();
        for (auto message = shown.begin() + from; message != shown.end(); ++message)
            texts.append(message->text);
        return texts;
    }

    std::optional<int> offeredYear;

    // The year end with `yeses` questions answered Yes; whether it made the payroll.
    bool yearEnd(int yeses)
    {
        for (int i = 0; i < yeses; ++i)
            fixture.prompt.queueAnswer(Answer::Yes);
        const auto period = confirmYearEnd(*fixture.session, *fixture.data, NewYearName);
        if (period)
            performYearEnd(*fixture.session, *fixture.data, NewYearName, *period);
        return QDir(fixture.dataRoot).exists(NewYearName);
    }

    // The certificates of tax year `year`: each certificate's income (3601).
    QStringList certificates(int year)
    {
        setCertificateTaxYear(fixture, year);
        for (int answer = 0; answer < 3; ++answer)
            fixture.prompt.queueAnswer(Answer::Yes);
        ReturnState state;
        CertificateProcessing(*fixture.session, *fixture.data, state)
            .run(QStringLiteral("%1").arg(year * 100 + 2));
        QStringList lines;
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        for (tax->first(); !tax->eof(); tax->next())
            if (tax->field("Kode").asString() == u"3601")
                lines.append(QStringLiteral("%1|%2")
                                 .arg(tax->field("Nommer").asInteger())
                                 .arg(tax->field("Bedrag").asMoney().toString(2)));
        return lines;
    }

    // The session and the data module in the next year's payroll, as after
    // closing the old one and opening it.
    void openNewYear()
    {
        fixture.data->company.close();
        const QString folder = QDir(fixture.dataRoot).filePath(NewYearName);
        fixture.session->payrollFolder = folder;
        fixture.session->payrollName = NewYearName;
        fixture.payrollFolder = folder;
        fixture.data->pointAtFolder(folder);
    }

    // The ETI months' periods of the open payroll, as "month:first-last" for
    // February and March, and its tax year.
    QStringList etiMonths()
    {
        Table periods(*fixture.databases, QStringLiteral("PERIODES"));
        periods.setDatabaseFolder(fixture.payrollFolder);
        periods.open();
        const QList<EtiPeriod> rows = readEtiPeriods(periods);
        const EtiMonthRanges ranges = etiMonthRanges(rows);
        QStringList months;
        for (const int month : {2, 3})
            months.append(QStringLiteral("%1:%2-%3")
                              .arg(month)
                              .arg(ranges.StartPer[month])
                              .arg(ranges.EndPer[month]));
        months.append(QString::number(etiTaxYear(rows, 0, {})));
        return months;
    }

    // The certificates' "Tax Period" page as the journal dialog opens on it:
    // the tax year and the first and last day of the tax period.
    QStringList taxPeriodShown()
    {
        AbsentSecretStore secrets;
        MailSettings mail(fixture.programFolder, secrets);
        RecordingDocumentOpener opener;
        JournalDialog dialog(*fixture.session, *fixture.data, opener, mail);
        dialog.showIrp5Pages();
        dialog.show();
        const QStringList shown{dialog.taxYearBox->currentText(), dialog.firstDayDisplay->text(),
                                dialog.lastDayDisplay->text()};
        dialog.close();
        return shown;
    }

    // The last error shown.
    QString errorShown() const
    {
        const auto &shown = fixture.prompt.shown();
        const auto error = std::find_if(shown.rbegin(), shown.rend(), [](const Shown &message) {
            return message.kind == ShownKind::Error;
        });
        return error == shown.rend() ? QString() : error->text;
    }
};

TEST_P(TaxYearEndToEndTest, EachTaxYearHoldsItsOwnPeriods)
{
    const FrequencyYear &year = GetParam();
    const YearPeriod next = yearPeriod(year, year.lastOfYear + 1);
    const QString last = QString::fromLatin1(year.lastDays);
    const QString nextDays = QString::fromLatin1(year.nextDays);

    EXPECT_FALSE(yearEnd(1));
    EXPECT_TRUE(errorShown().startsWith("The current period, " + last + ", ends in tax year 2027"))
        << errorShown().toStdString();

    ASSERT_TRUE(process()) << fixture.prompt.texts().join(u'\n').toStdString();
    ASSERT_TRUE(update("Feb")) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(offeredYear, 2027);
    EXPECT_EQ(
        rowsOf("PERIODES", "Periodenr, Opdateer, Begindatum, Einddatum",
               QStringLiteral("WHERE Periodenr >= %1").arg(year.lastOfYear)),
        (QStringList{QStringLiteral("%1|JA|%2|%3")
                         .arg(year.lastOfYear)
                         .arg(yearPeriod(year, year.lastOfYear).begin.toString(Qt::ISODate),
                              yearPeriod(year, year.lastOfYear).end.toString(Qt::ISODate)),
                     QStringLiteral("%1|NEE|%2|%3")
                         .arg(next.number)
                         .arg(next.begin.toString(Qt::ISODate), next.end.toString(Qt::ISODate))}));

    setNow(QDateTime(next.end, QTime(16, 0)));
    const QString refused = QStringLiteral("Period %1, %2, ends in tax year 2028, but this payroll "
                                           "holds tax year 2027, its first period's.")
                                .arg(next.number)
                                .arg(nextDays);
    EXPECT_FALSE(process());
    EXPECT_TRUE(errorShown().startsWith(refused)) << errorShown().toStdString();
    EXPECT_FALSE(update("Mar"));
    EXPECT_TRUE(fixture.prompt.texts().last().startsWith(refused));

    // February 2027 holds the year's last 1, 2 or 4 periods, March 2026 its first.
    const int perMonth = year.days == 0 ? 1 : 28 / year.days;
    EXPECT_EQ(
        etiMonths(),
        (QStringList{
            QStringLiteral("2:%1-%2").arg(year.lastOfYear - perMonth + 1).arg(year.lastOfYear),
            QStringLiteral("3:1-%1").arg(perMonth), "2027"}));
    ASSERT_TRUE(yearEnd(3));
    EXPECT_EQ(certificates(2027), (QStringList{"2|1400.00"}));

    openNewYear();
    payForFourHours();
    // R40 000.00 taxed by formula
    editSheet(2, [](Table &sheet) {
        sheet.field("Tarief1").setMoney(rands("10000.00"));
        sheet.field("A_Vas1").setInteger(ResetMode::Formula);
    });
    EXPECT_EQ(payrollTaxYear(*fixture.databases, fixture.payrollFolder), 2028);
    // No question of the tax year: the new payroll is in 2028; the program
    // has no table of 2028, which the processing says before it writes.
    const qsizetype before = fixture.prompt.shown().size();
    ASSERT_TRUE(process()) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(shownSince(before),
              QStringList{"There is no tax table of South Africa for tax year 2028 yet: this "
                          "processing taxes tax year 2028 with the table of 2027. To tax with "
                          "tax year 2028's own table, add its file RSA_2028.txt to the folder " +
                          QDir::toNativeSeparators(
                              QDir(fixture.programFolder).filePath(QStringLiteral("taxtables"))) +
                          " and process again."});
    ASSERT_TRUE(update("Mar")) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(offeredYear, 2028);
    // The certificates' Tax Period page opens on the new payroll's year.
    EXPECT_EQ(taxPeriodShown(), (QStringList{"2028", "2027-03-01", "2028-02-29"}));
    EXPECT_EQ(
        rowsOf("PERIODES", "Periodenr, Opdateer, Begindatum, Einddatum", "WHERE Periodenr = 1"),
        (QStringList{QStringLiteral("1|JA|%1|%2")
                         .arg(next.begin.toString(Qt::ISODate), next.end.toString(Qt::ISODate))}));
    // March 2027 holds period 1 and, but on a monthly payroll, period 2 now current.
    EXPECT_EQ(etiMonths(),
              (QStringList{"2:0-0", QStringLiteral("3:1-%1").arg(year.days == 0 ? 1 : 2), "2028"}));
    EXPECT_EQ(certificates(2028), (QStringList{"2|40000.00"}));
    EXPECT_EQ(rowsOf("EMP_Detail", "Payroll, Month, FinYear, BPer, EPer", "WHERE Code = 'PAYE'"),
              (QStringList{QStringLiteral("Toetsplaas|Feb|2027|%1|%1").arg(year.lastOfYear),
                           "LONE2028|Mar|2028|1|1"}));
    // The tax of March 2027, R40 000.00 a period by 2027's table, counts in
    // 2028's annual report, not in 2027's.
    const char *const paye = year.days == 0 ? "7684.75" : year.days == 14 ? "11718.96" : "14214.40";
    EXPECT_EQ(marchPaye(2027), Money());
    EXPECT_EQ(marchPaye(2028), rands(paye));
    // Each month's UIF, SDL and PAYE rows are in its own year, once.
    EXPECT_EQ(rowsOf("EMP_Detail", "FinYear, Payroll, Month, Code"),
              (QStringList{"2027|Toetsplaas|Feb|SDL", "2027|Toetsplaas|Feb|UIF",
                           "2027|Toetsplaas|Feb|PAYE", "2028|LONE2028|Mar|SDL",
                           "2028|LONE2028|Mar|UIF", "2028|LONE2028|Mar|PAYE"}));
}

INSTANTIATE_TEST_SUITE_P(Payrolls, TaxYearEndToEndTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder

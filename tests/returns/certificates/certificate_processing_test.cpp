// The certificate run over a small payroll: its refusals, the service check,
// the pass's lines, master fields, log and pay-sheet deletions, and the
// pay-sheet rebuild.
#include "employees/addemployee/add_employee.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "returns/certificates/certificate_processing.h"
#include "returns/certificates/pay_sheet_rebuild.h"
#include "returns/journal/tax_period.h"
#include "setup/reference/sars_codes.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/tax_year_periods.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Fills a small payroll's tables, runs the certificate processing or the pay-sheet rebuild on
// them, and compares tables, prompts and fault log with exact expected values. The constructor
// sets up a monthly company, the tax year March 2026 to February 2027, four codes and the
// pay-sheet rows; the tests add service periods and history. Answers have to be queued before the
// call that asks the questions, in the order they are asked. The helpers open their own table
// objects, so they see stored rows. The return state belongs to the fixture and outlives the
// processing object that run() builds.
class CertificateRunTest : public ::testing::Test {
protected:
    CertificateRunTest()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("BetaalPeriode").setString(QStringLiteral("Maandeliks"));
        company->field("Belastingjaar").setFloat(2027);
        company->post();
        setTaxPeriod(QDate(2026, 3, 1), QDate(2027, 2, 28));
        auto codes = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        codes->emptyTable();
        for (const char *code : {"3601", "4102", "4141", "4142"}) {
            codes->append();
            codes->field("Kode").setString(QString::fromLatin1(code));
            // Codes starting with 3 go into group 1 and the others into group 4, so "3601" gets 1
            // and "4102" gets 4.
            codes->field("Grp").setInteger(QString::fromLatin1(code).startsWith(u'3') ? 1 : 4);
            codes->field("Beskrywing").setString(QStringLiteral("Kode ") + code);
            codes->post();
        }
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            addPaySheetRow(employee.number, employee.name);
    }

    void setTaxPeriod(QDate first, QDate last)
    {
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        // Edits the existing row instead of appending one, so a test can call this again to
        // replace the period the constructor set.
        creator->edit();
        creator->field("FindatumEerste").setDate(first);
        creator->field("FindatumLaaste").setDate(last);
        creator->post();
    }

    void addPaySheetRow(int number, const QString &name)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(number);
        paySheet->field("Naam").setString(name);
        paySheet->post();
    }

    // The codes of the gross and the deductions' totals.
    void addTotalCodes()
    {
        auto codes = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
        for (const char *total : {"3699", "4149"}) {
            codes->append();
            codes->field("Kode").setString(QString::fromLatin1(total));
            codes->post();
        }
    }

    void addService(int number, QDate start, QDate end = {})
    {
        auto service = fixture.openTable(QStringLiteral("Ontslag"));
        service->append();
        service->field("Nommer").setInteger(number);
        service->field("Indiensdatum").setDate(start);
        // The default end is a null date, which stands for someone still in service. Calling this
        // twice for one number gives that employee two service periods.
        service->field("Ontslagdatum").setDate(end);
        service->post();
    }

    void addHistory(int number, int account, const QString &code, const char *credit,
                    int period = 1)
    {
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Periode").setInteger(period);
        history->field("Klok").setInteger(number);
        history->field("Rekening").setInteger(account);
        history->field("Kode").setString(code);
        // The amount goes in as a credit, so a deduction is passed with a minus sign: "-500.00" in
        // the history becomes a 4102 line of 500.00.
        history->field("Krediet").setMoney(*Money::parse(QString::fromLatin1(credit)));
        history->post();
    }

    // "Nommer Kode Bedrag" per line of "Tax", in table order.
    QStringList taxLines()
    {
        QStringList lines;
        auto tax = fixture.openTable(QStringLiteral("Tax"));
        for (tax->first(); !tax->eof(); tax->next())
            lines << QStringLiteral("%1 %2 %3")
                         .arg(tax->field("Nommer").asInteger())
                         .arg(tax->field("Kode").asString(),
                              tax->field("Bedrag").asMoney().toString(2));
        return lines;
    }

    QList<int> paySheetNumbers()
    {
        QList<int> numbers;
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            numbers << int(paySheet->field("Nommer").asInteger());
        return numbers;
    }

    QString masterField(int number, const char *field)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master->field(QString::fromLatin1(field)).asString();
    }

    QString log() const
    {
        QFile file(fixture.payrollFolder + QStringLiteral("/FOUTE.TXT"));
        // A log that does not exist reads as an empty string, so an empty result means that no
        // fault was written, with or without a file. Tests that care about the file itself check
        // for it separately.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    RunOutcome run(const QString &period)
    {
        // Each call builds a new processing object, so between two runs only the tables, the
        // fixture's data and returnState carry anything over.
        CertificateProcessing processing(*fixture.session, *fixture.data, returnState);
        return processing.run(period);
    }

    PayrollFixture fixture;
    ReturnState returnState;
};

TEST_F(CertificateRunTest, RefusalsChangeNothing)
{
    // Employees 1 and 2 have service dates but 5 has none yet. The missing period must therefore
    // be reported ahead of any service fault.
    addService(1, QDate(2020, 1, 1));
    addService(2, QDate(2020, 1, 1));
    addHistory(1, 1, QStringLiteral("3601"), "1000.00");
    EXPECT_EQ(run(QString()), RunOutcome::Stopped);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "No reconciliation period has been selected - see combobox on Tax Period Tab");

    // Each row describes employee 5's service. A valid laterStart adds a second period: in the
    // third case it begins on 2020-06-01, before the dismissal of 2021-01-01, and in the fourth
    // the first period was never closed before the next began in 2022.
    const struct {
        QDate start;
        QDate end;
        QDate laterStart;
        const char *message;
    } cases[] = {
        {{}, {}, {}, "Service period without dates for employee 5"},
        {QDate(1949, 12, 31), {}, {}, "Employment start date before 1950 for employee 5"},
        {QDate(2020, 1, 1), QDate(2021, 1, 1), QDate(2020, 6, 1),
         "Employment start date is before previous dismissal date for employee 5"},
        {QDate(2020, 1, 1), {}, QDate(2022, 1, 1), "Missing dismissal date for employee 5"},
        {{}, QDate(2021, 1, 1), QDate(2022, 1, 1), "Missing employment start date for employee 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        fixture.openTable(QStringLiteral("Ontslag"))->emptyTable();
        addService(1, QDate(2020, 1, 1));
        addService(2, QDate(2020, 1, 1));
        addService(5, c.start, c.end);
        if (c.laterStart.isValid())
            addService(5, c.laterStart);
        fixture.data->employees.open();
        // The master table stands on employee 1 while the message has to name employee 5, so the
        // check cannot take the number from the current master row.
        fixture.data->employees.first(); // employee 1 current
        EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Stopped);
        EXPECT_EQ(fixture.prompt.texts().last(), QString::fromLatin1(c.message));
        // One row each for employees 1, 2 and 5, plus one where a later start was added. An
        // unchanged count shows that the refusal neither removed nor added service rows.
        EXPECT_EQ(fixture.openTable(QStringLiteral("Ontslag"))->recordCount(),
                  c.laterStart.isValid() ? 4 : 3);
        fixture.data->employees.close();
    }

    // a tax period not after 2000 stops before anything is deleted
    addService(5, QDate(2020, 1, 1));
    // Clears the faulty service rows of the last case, so that the service check passes and the
    // run gets as far as the tax period's dates.
    fixture.openTable(QStringLiteral("Ontslag"))->emptyTable();
    for (int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    auto tax = fixture.openTable(QStringLiteral("Tax"));
    // This line is the witness for the refusal: a run that went ahead would have replaced it, so
    // finding it unchanged below proves that nothing was deleted.
    tax->append();
    tax->field("Nommer").setInteger(1);
    tax->field("Kode").setString(QStringLiteral("3601"));
    tax->post();
    setTaxPeriod(QDate(1999, 3, 1), QDate(2000, 2, 29));
    fixture.prompt.queueAnswer(Answer::Yes); // not a duplicate: go on
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Stopped);
    EXPECT_EQ(fixture.prompt.texts().last(),
              QStringLiteral("Finansiële jaar se datum nie reg op bladsy SKEPPER INFO nie. Stel "
                             "eers reg."));
    EXPECT_EQ(taxLines(), QStringList{QStringLiteral("1 3601 0.00")});
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 5}));
    // An empty list means that no question in this test was put with a default other than No, so a
    // hasty Enter cannot start the deletions.
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(CertificateRunTest, PassWritesLinesLogsFaultsAndDropsEmployeesWithoutLines)
{
    addService(1, QDate(2020, 1, 1));
    addService(2, QDate(2020, 1, 1));
    // employee 5: no service row; logged, lines still written
    addHistory(1, 1, QStringLiteral("3601"), "10000.49");
    addHistory(1, 11, QStringLiteral("4101"), "-5000.00"); // a deduction: debit shown as credit
    addHistory(1, 1, QStringLiteral("12345"), "1.00");
    addHistory(2, 1, QStringLiteral("3605"), "300.00"); // not in "Kodes": logged, kept
    addHistory(2, 1, QStringLiteral("4118"), "250.00"); // ETI
    addHistory(5, 12, QStringLiteral("4141"), "-88.56");
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);
    // Faults do not stop the pass: the lines below are written in full and the outcome only
    // reports that the log needs attention.
    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Faulted);

    // Income of 10000.49 ends as 10000.00, losing its cents, whereas UIF keeps them and is
    // doubled: 88.56 becomes 177.12. The 4101 deduction is written under 4102. Codes 4141 and 4142
    // appear for each employee, at 0.00 where there is no history. The codes 12345, 3605 and 4118
    // give no line.
    EXPECT_EQ(taxLines(),
              (QStringList{"1 3601 10000.00", "1 4102 5000.00", "1 4141 0.00", "1 4142 0.00",
                           "2 4141 0.00", "2 4142 0.00", "5 4141 177.12", "5 4142 0.00"}));
    // Nobody is dropped here, since the 4141 and 4142 lines give all three employees something to
    // keep them on the pay sheet.
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(masterField(1, "Certificate"), "IRP5");
    EXPECT_EQ(masterField(1, "ETI"), "N");
    // The 4118 history row turns employee 2's flag to "Y" although it produces no tax line of its
    // own.
    EXPECT_EQ(masterField(2, "ETI"), "Y");
    // In service since 2020, employee 1 gets all 12 monthly periods of the tax year.
    EXPECT_DOUBLE_EQ(masterField(1, "Betaalpergewerk").toDouble(), 12);
    const QString faults = log();
    EXPECT_TRUE(faults.contains(u"Kode buite 1 tot 9999 / 1 / 1 / 12345")) << faults.toStdString();
    EXPECT_TRUE(faults.contains(u"Kode nie in Kodes nie / 2 / 3605 / 300.00"));
    EXPECT_TRUE(faults.contains(u"Indiens- en ontslagdatums buite finansiele jaar  /Cloete M / 5"));
}

// A small year on the shipped code list: an employee enrolled through the
// wizard below the threshold, one whose reason code was chosen by hand, and
// one with a travel allowance and foreign-service income.
TEST_F(CertificateRunTest, EveryCertificateIsTypedAndKeepsEveryLine)
{
    // Removes the constructor's four codes first, so that the seeded list stands alone.
    fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder)->emptyTable();
    seedSarsCodes(*fixture.databases, fixture.programFolder, DatabaseKind::ProgramFolder);
    NewEmployeeChoices choices;
    choices.engaged = QDate(2026, 3, 2);
    fixture.data->employees.setIndexName(ByNumberIndex);
    fixture.data->employees.open();
    // The test itself adds no service or pay-sheet row for employee 7, unlike the others. It
    // relies on this call for what the run needs, and the empty log at the end confirms that
    // nothing was missing.
    skryfRekord(*fixture.data, choices, 7, QStringLiteral("Nuwe N"));
    fixture.data->employees.close();
    for (int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {2}));
    master->edit();
    // A reason picked by hand has to survive the run, even though employee 2 earns little and pays
    // no tax, just like employee 7.
    master->field("RedeKode").setString(QStringLiteral("07 - Arbeidsmakelaar"));
    master->post();
    addHistory(1, 1, QStringLiteral("3601"), "10000.00");
    addHistory(1, 6, QStringLiteral("3701"), "2000.00");
    addHistory(1, 1, QStringLiteral("3651"), "300.00"); // foreign service
    addHistory(1, 11, QStringLiteral("4102"), "-500.00");
    addHistory(2, 1, QStringLiteral("3601"), "1000.00");
    addHistory(7, 1, QStringLiteral("3601"), "2000.00");
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Done) << log().toStdString();

    // Employee 1 had tax deducted and gets an IRP5 with reason 00. Employees 2 and 7 had none and
    // get an IT3(a), one keeping the chosen reason 07, the other receiving 02 for pay below the
    // threshold.
    const struct {
        int number;
        const char *reason;
        const char *certificate;
    } types[] = {
        {1, "00 - Nie van toepassing", "IRP5"},
        {2, "07 - Arbeidsmakelaar", "IT3(a)"},
        {7, "02 - Vergoeding is minder as belastingdrempel", "IT3(a)"},
    };
    for (const auto &type : types) {
        EXPECT_EQ(masterField(type.number, "RedeKode"), type.reason) << type.number;
        EXPECT_EQ(masterField(type.number, "Certificate"), type.certificate) << type.number;
    }
    const QStringList lines = taxLines();
    // No history row carries 4582: its 1600.00 is derived as 80% of the 2000.00 under 3701. The
    // 300.00 of foreign service stays on its own line and adds nothing to it. The check looks for
    // single lines, because the full code list may bring others.
    for (const char *line :
         {"1 3651 300.00", "1 3701 2000.00", "1 4582 1600.00", "1 4102 500.00", "7 3601 2000.00"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(CertificateRunTest, NoToTheDuplicateWarningChangesNothing)
{
    for (int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    addHistory(1, 1, QStringLiteral("3601"), "100.00");
    auto tax = fixture.openTable(QStringLiteral("Tax"));
    tax->append();
    tax->field("Nommer").setInteger(2);
    tax->field("Kode").setString(QStringLiteral("3601"));
    tax->post();
    const QString warning = QStringLiteral(
        "Hierdie betaalstaat is nie 'n IRP5-duplikaat nie: om die sertifikate hier te verwerk "
        "skrap betaalstate en die bedrae wat vir die huidige periode ingelees is. Gaan voort?");
    // Both values are read before the run, because a pass rewrites these master fields and the
    // comparison below needs what they held earlier.
    const QString certificate = masterField(1, "Certificate");
    const QString periodsWorked = masterField(1, "Betaalpergewerk");

    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Stopped);
    EXPECT_EQ(fixture.prompt.texts().last(), warning);
    // The rebuild asks the same question on its own account, so it needs its own No. Declining
    // there returns false, where the run returns Stopped.
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(rebuildCertificatePaySheet(*fixture.data));
    EXPECT_EQ(fixture.prompt.texts().last(), warning);

    EXPECT_EQ(taxLines(), QStringList{QStringLiteral("2 3601 0.00")});
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(masterField(1, "Certificate"), certificate);
    EXPECT_EQ(masterField(1, "Betaalpergewerk"), periodsWorked);
    EXPECT_FALSE(QFile::exists(fixture.payrollFolder + QStringLiteral("/FOUTE.TXT")));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

TEST_F(CertificateRunTest, KeepsOnlyMissingCodesAndFailsWhole)
{
    for (int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    auto codes = fixture.openTable(QStringLiteral("Kodes"), DatabaseKind::ProgramFolder);
    // With 4141 and 4142 gone from the list, employees no longer receive those lines
    // automatically, which makes it possible to end up with none at all.
    ASSERT_TRUE(codes->locate({QStringLiteral("Kode")}, {QStringLiteral("4141")}));
    codes->deleteRecord();
    ASSERT_TRUE(codes->locate({QStringLiteral("Kode")}, {QStringLiteral("4142")}));
    codes->deleteRecord();
    addHistory(1, 1, QStringLiteral("3601"), "100.00");
    addHistory(2, 1, QStringLiteral("3605"), "300.00"); // only a code "Kodes" lacks
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(run(QStringLiteral("202602")), RunOutcome::Faulted);
    EXPECT_EQ(taxLines(), QStringList{QStringLiteral("1 3601 100.00")});
    // Employee 5 has neither lines nor history and is dropped. Employee 2 has no line either, but
    // stays because the 300.00 under the unlisted code 3605 still has to be dealt with.
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2}));
    EXPECT_TRUE(log().contains(u"Kode nie in Kodes nie / 2 / 3605 / 300.00"));

    // a failure while employee 2's master row is written undoes the pass
    addHistory(1, 1, QStringLiteral("3601"), "50.00");
    fixture.data->employees.setBeforePost([](Table &master) {
        if (master.field("Nommer").asInteger() == 2)
            throw Error(QStringLiteral("ingespuit"));
    });
    // pass() is called directly here and gets a single answer, against the three queued for a
    // complete run().
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_THROW(CertificateProcessing(*fixture.session, *fixture.data, returnState)
                     .pass(QStringLiteral("202602")),
                 Error);
    EXPECT_EQ(taxLines(), QStringList{QStringLiteral("1 3601 100.00")});
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2}));
}

TEST_F(CertificateRunTest, AugustReturnCountsHalfAYear)
{
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("BetaalPeriode").setString(QStringLiteral("Weekliks"));
    company->post();
    // the tax period becomes 1 March to 31 August: 184 days, 26.5 periods
    appendYearPeriods(*fixture.openTable(QStringLiteral("PERIODES")), FrequencyYears[2], 27, 27);
    // Employee 2's service matches the half year exactly, so both end days count. Employee 5
    // serves from 1 June to 31 August, 30 + 31 + 31 = 92 of the 184 days, which gives 13.25
    // periods.
    const struct {
        int number;
        QDate start;
        QDate end;
        double periodsWorked;
    } cases[] = {
        {1, QDate(2020, 1, 1), {}, 26.5},
        {2, QDate(2026, 3, 1), QDate(2026, 8, 31), 26.5},
        {5, QDate(2026, 6, 1), {}, 26.5 * 92 / 184},
    };
    for (const auto &c : cases)
        addService(c.number, c.start, c.end);
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);
    // The outcome is left unchecked, because this test looks only at the periods worked and the
    // August flag.
    run(QStringLiteral("202608"));
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(masterField(c.number, "Betaalpergewerk").toDouble(), c.periodsWorked)
            << c.number;
    EXPECT_TRUE(returnState.augustReturn);
}

TEST_F(CertificateRunTest, RebuildKeepsThoseInServiceDuringTheTaxPeriod)
{
    // The tax period begins on 1 March 2026. Employee 1 leaves on that very day and is removed,
    // while employee 2 leaves a day later and stays. Employee 5 left in 2021 but came back in June
    // 2026, so one matching service period is enough.
    addService(1, QDate(2020, 1, 1), QDate(2026, 3, 1));
    addService(2, QDate(2020, 1, 1), QDate(2026, 3, 2));
    addService(5, QDate(2020, 1, 1), QDate(2021, 1, 1));
    addService(5, QDate(2026, 6, 1));
    // Number 77 has no service rows to judge by, and the rebuild leaves such a row in place.
    addPaySheetRow(77, QStringLiteral("Nie in meester"));
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(rebuildCertificatePaySheet(*fixture.data));
    EXPECT_EQ(paySheetNumbers(), (QList<int>{2, 5, 77}));
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {2}));
    // A row that is kept is also marked as not to be paid, since this pay sheet serves the
    // certificates.
    EXPECT_EQ(paySheet->field("Betaal").asString(), "Betaal nie");
}

// The next tax year's first period posted in the payroll before its year end
// stays out of the year's certificates; a history row of no known period counts.
class CertificateTaxYearTest : public CertificateRunTest,
                               public testing::WithParamInterface<FrequencyYear> {};

// Runs once per pay frequency. The period table reaches one period beyond the tax year, so the
// boundary is tested right where the next year begins.
TEST_P(CertificateTaxYearTest, CertifiesOnlyThePeriodsEndingInTheTaxYear)
{
    const FrequencyYear &year = GetParam();
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("BetaalPeriode").setString(QString::fromLatin1(year.frequency));
    company->post();
    appendYearPeriods(*fixture.openTable(QStringLiteral("PERIODES")), year, year.lastOfYear + 1,
                      year.lastOfYear + 1);
    for (const int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    addTotalCodes();
    // The amounts differ so that a wrongly counted row can be recognised from the sum. Pay should
    // come to 1000 + 2000 + 8 = 3008 and PAYE to 100 + 200 = 300; counting the next year's period
    // as well would give 7008 and 700.
    const struct {
        int period;
        const char *pay;
        const char *paye;
    } rows[] = {{1, "1000.00", "-100.00"},
                {year.lastOfYear, "2000.00", "-200.00"},
                {year.lastOfYear + 1, "4000.00", "-400.00"}, // tax year 2028's
                {0, "8.00", "0"}};                           // no period's
    for (const auto &row : rows) {
        addHistory(1, 1, QStringLiteral("3601"), row.pay, row.period);
        addHistory(1, 11, QStringLiteral("4102"), row.paye, row.period);
    }
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Done) << log().toStdString();

    // Employees 2 and 5 have no history, so they get the two UIF lines at 0.00 and no totals.
    EXPECT_EQ(taxLines(), (QStringList{"1 3601 3008.00", "1 3699 3008.00", "1 4102 300.00",
                                       "1 4141 0.00", "1 4142 0.00", "1 4149 300.00", "2 4141 0.00",
                                       "2 4142 0.00", "5 4141 0.00", "5 4142 0.00"}));
}

// A run for a tax year the payroll holds no posted period of (the company's
// tax year 2026 kept after the year end, the payroll's periods tax year
// 2027's) is refused before anything changes; a year of which some periods
// are not posted names their days and is certified as far as it is posted.
TEST_P(CertificateTaxYearTest, ARunNamesTheTaxYearsPeriodsItLacks)
{
    const FrequencyYear &year = GetParam();
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("BetaalPeriode").setString(QString::fromLatin1(year.frequency));
    company->post();
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    // Just the first four periods of the year exist, and the second is then marked as not posted.
    // That leaves two gaps: one inside the listed periods and one from the fifth to the year end.
    appendYearPeriods(*periods, year, 4, 4);
    ASSERT_TRUE(periods->findKey({2}));
    periods->edit();
    periods->field("Opdateer").setString(QStringLiteral("NEE"));
    periods->post();
    for (const int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    addTotalCodes();
    addHistory(1, 1, QStringLiteral("3601"), "1000.00", 1);
    addHistory(1, 1, QStringLiteral("3601"), "2000.00", 3);
    auto tax = fixture.openTable(QStringLiteral("Tax"));
    tax->append();
    tax->field("Nommer").setInteger(2);
    tax->field("Kode").setString(QStringLiteral("3601"));
    tax->post();

    // Moves the tax period back a year, where this payroll has no periods at all. The line added
    // above for employee 2 must outlast the refusal.
    setTaxPeriod(QDate(2025, 3, 1), QDate(2026, 2, 28));
    fixture.prompt.queueAnswer(Answer::Yes); // not a duplicate: go on
    EXPECT_EQ(run(QStringLiteral("202602")), RunOutcome::Stopped);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "This payroll holds no posted period of tax year 2026 (2025/03/01 to 2026/02/28): "
              "its posted periods are in tax year 2027. Choose the tax year of its periods on the "
              "Tax Period page, or make tax year 2026's certificates in the payroll that holds "
              "its periods. No certificates were made.");
    EXPECT_EQ(taxLines(), QStringList{QStringLiteral("2 3601 0.00")});
    EXPECT_EQ(paySheetNumbers(), (QList<int>{1, 2, 5}));
    EXPECT_FALSE(QFile::exists(fixture.payrollFolder + QStringLiteral("/FOUTE.TXT")));

    setTaxPeriod(QDate(2026, 3, 1), QDate(2027, 2, 28));
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);
    // Missing periods lead to a notice, not a fault, so the outcome is Done.
    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Done) << log().toStdString();
    // Formats a period's first and last day the way the notice prints them, with the dates
    // computed for the pay frequency under test.
    const auto days = [&year](int number) {
        return QStringLiteral("%1 to %2")
            .arg(yearPeriod(year, number).begin.toString(QStringLiteral("yyyy/MM/dd")),
                 yearPeriod(year, number).end.toString(QStringLiteral("yyyy/MM/dd")));
    };
    // The unposted second period is named by its own days, while the run of absent periods from
    // the fifth on is joined into one span ending on 2027/02/28.
    EXPECT_TRUE(fixture.prompt.texts().contains(
        QStringLiteral("This payroll holds no posted period of tax year 2027 for %1, %2 to "
                       "2027/02/28: the certificates hold only the periods it posted.")
            .arg(days(2), yearPeriod(year, 5).begin.toString(QStringLiteral("yyyy/MM/dd")))))
        << fixture.prompt.texts().join(u'\n').toStdString();
    // Periods 1 and 3 are posted, so their pay adds up: 1000 + 2000 = 3000.
    EXPECT_TRUE(taxLines().contains(QStringLiteral("1 3601 3000.00")));
}

// A payroll that lost the key on its periods may list a period twice: its
// history is still certified once.
TEST_F(CertificateRunTest, APeriodListedTwiceIsCertifiedOnce)
{
    // The key would reject a second row for the same period, so it has to be dropped before the
    // duplicates can be appended.
    Query dropKey(*fixture.databases);
    dropKey.setDatabaseFolder(fixture.payrollFolder);
    dropKey.setSql(QStringLiteral("DROP INDEX {db}.\"PERIODES$primary\""));
    dropKey.execute();
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    for (int time = 0; time < 2; ++time)
        appendPeriod(*periods, 1, QDate(2026, 3, 1), QDate(2026, 3, 31), PostedPeriodMark);
    for (const int number : {1, 2, 5})
        addService(number, QDate(2020, 1, 1));
    addTotalCodes();
    addHistory(1, 1, QStringLiteral("3601"), "1000.00");
    for (int time = 0; time < 3; ++time)
        fixture.prompt.queueAnswer(Answer::Yes);

    EXPECT_EQ(run(QStringLiteral("202702")), RunOutcome::Done) << log().toStdString();

    // Matching history against both period rows would double the pay to 2000.00 or give two lines.
    // The trailing space in the filter keeps the match to code 3601 of employee 1.
    EXPECT_EQ(taxLines().filter(QStringLiteral("1 3601 ")),
              QStringList{QStringLiteral("1 3601 1000.00")});
}

// The generator takes each test's suffix from the entry's name, which GoogleTest requires to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Payrolls, CertificateTaxYearTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace velder

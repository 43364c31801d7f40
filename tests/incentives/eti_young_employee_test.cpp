// A qualifying young employee on a monthly payroll of tax year 2027 through
// the ETI form: born 10 June 2004, in service from 1 September 2026, paid
// 180 hours x R31.00 = R5 580.00 a month.  "Prepare ETI data" and "Process ETI
// 2027" give R1 500 - 0.75 x (5 580 - 5 500) = R1 440.00 a month, which the
// posting books per period; a missing minimum wage, birth date or service
// record, or periods not yet posted, are named and nothing is computed.
#include "eti_fixture.h"
#include "eti_selection_typing.h"
#include "incentives/eti_posted_months.h"
#include "incentives/etiform/eti_form.h"
#include "incentives/etiposting/eti_setup_check.h"
#include "payrun/posting_support.h"
#include "setup/accounts/accounts.h"
#include "setup/reference/eti_month_template.h"
#include "support/recording_document_opener.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// The tests write payroll rows straight into the tables, drive an EtiForm by its buttons, and
// compare the prompts shown and the rows left in the database. EtiYoungEmployee::build does the
// seeding and shows the form; one derived fixture calls it in SetUp, the other leaves it to the
// test, which sets the current period first. Answers are queued before the clicks that ask for
// them. Amounts read back by SQL are whole numbers, ten thousand to the rand, so R1 440.00 reads
// 14400000.
struct SetupCase {
    const char *name;
    const char *minimumWage;
    const char *birthDate;    // nullptr: none typed
    const char *serviceStart; // nullptr: no service record
    const char *refusal;      // nullptr: processed
};

// The full exchange of one undisturbed preparing: two questions, each taking a queued answer, and
// the closing notice, which takes none.
const char *const Prepared[] = {"Prepare ETI data from Period based to Monthly based?",
                                "Create new working tables?", "Done"};

// A test calls build once before it touches `form`, which is null until then.
class EtiYoungEmployee : public testing::Test {
protected:
    // The payroll with the first `postedPeriods` of its twelve periods posted.
    void build(const SetupCase &setup, int postedPeriods = 12)
    {
        eti.fixture.session->payrollName = PayrollFixture::PayrollName;
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        Table &periods = eti.data.periods;
        // The table is emptied first, so that it holds just the twelve monthly periods written
        // below.
        periods.open();
        periods.emptyTable();
        for (int number = 1; number <= 12; ++number) {
            // Period n is the nth month from March: 1 begins on 1 March 2026, 7 on 1 September
            // 2026 and 12 on 1 February 2027. The end is the day before the next month begins,
            // which suits months of any length.
            const QDate begin = QDate(2026, 3, 1).addMonths(number - 1);
            appendPeriod(periods, number, begin, begin.addMonths(1).addDays(-1),
                         number <= postedPeriods ? QStringLiteral("JA") : QStringLiteral("NEE"));
        }
        periods.close();
        // A null leaves the employee's row as the fixture made it.
        if (setup.birthDate)
            eti.setEmployee(1, QStringLiteral("Geboortedatum"),
                            QString::fromLatin1(setup.birthDate));
        if (setup.serviceStart)
            eti.addRow(
                QStringLiteral("Ontslag"),
                {{"Nommer", "1"}, {"Indiensdatum", QString::fromLatin1(setup.serviceStart)}});
        // September 2026 (period 7) to February 2027 (period 12).
        for (int period = 7; period <= 12; ++period) {
            // Pay is written for all six months whatever `postedPeriods` is, so a month that a
            // test finds left out is left out with its pay present in the tables.
            const QString number = QString::number(period);
            eti.addRow(
                QStringLiteral("Trsaksie"),
                {{"Klok", "1"}, {"Periode", number}, {"Rekening", "1"}, {"Krediet", "5580"}});
            // The history row above carries the money and this pay sheet row the hours of the same
            // employee and period. The two have to agree: 180 x R31.00 = 5580.
            eti.addRow(QStringLiteral("Bstaat1"), {{"Nommer", "1"},
                                                   {"Periode", number},
                                                   {"Betaal", "Betaal"},
                                                   {"Hoev1", "180"},
                                                   {"UreGewerk", "180"}});
        }
        // The form comes after the seeding, because showing it already reads the service records.
        eti.open();
        form = std::make_unique<EtiForm>(*eti.fixture.session, eti.data, opener);
        form->show();
        // Key clicks add to what the box holds, so it is emptied first.
        form->minimumWageEdit->clear();
        QTest::keyClicks(form->minimumWageEdit, QString::fromLatin1(setup.minimumWage));
    }

    // Queues one answer for each question to come, notices such as "Done" not counted. The prompt
    // is answered while the click is still running, so this has to be called before the click.
    void answerYes(int times)
    {
        for (int answer = 0; answer < times; ++answer)
            eti.fixture.prompt.queueAnswer(Answer::Yes);
    }

    // Preparing asks two questions and processing one, hence three answers. The order matters:
    // preparing fills the months' Gross, and processing then works out ETI_m.
    void prepareAndProcess()
    {
        answerYes(3);
        form->prepareButton->click();
        form->processTaxYearButton->click();
    }

    // Employee 1's new (`ETI_m`) or posted (`ETI`) ETI of his paid months,
    // September to February.
    QStringList monthEti(const char *field = "ETI_m")
    {
        // The sort puts the months in tax year order: March gives (3 + 9) % 12 = 0, September 6,
        // December 9, January 10 and February 11. An ETI never set reads "-", which keeps it apart
        // from a computed 0.
        return eti.lines(QStringLiteral("SELECT ifnull(%1, '-') AS v FROM {db}.ETIReport "
                                        "WHERE No = 1 AND Gross > 0 ORDER BY (Month + 9) % 12")
                             .arg(QString::fromLatin1(field)));
    }

    // The figures per period from the working table, where monthEti reads those per month. Periods
    // 1 to 6 have no pay and so drop out.
    QStringList periodFigures()
    {
        return eti.lines(
            QStringLiteral("SELECT Periode || ':' || Gross || ':' || ETI AS v FROM {db}.ETI_split "
                           "WHERE Klok = 1 AND Gross > 0 ORDER BY Periode"));
    }

    // The form is declared last and so destroyed first, while the session, tables and opener it
    // was given still exist.
    EtiFixture eti;
    RecordingDocumentOpener opener;
    std::unique_ptr<EtiForm> form;
};

class EtiYoungEmployeeTest : public EtiYoungEmployee,
                             public testing::WithParamInterface<SetupCase> {
protected:
    // All twelve periods are posted here, so a refusal can only come from the setup and not from
    // an open period.
    void SetUp() override { build(GetParam()); }
};

const QStringList SixMonths(6, QStringLiteral("14400000"));

// The minimum wage is a monthly figure, 160 hours x R30.23 = R4 836.80, so the R31.00 an hour paid
// lies above it. The tests without setup cases use this row too.
const SetupCase AllFilledIn = {"AllFilledIn", "4836.80", "2004-06-10", "2026-09-01", nullptr};

TEST_P(EtiYoungEmployeeTest, PaysOrNamesTheMissingSetup)
{
    const SetupCase &setup = GetParam();
    EXPECT_EQ(form->processTaxYearButton->text(), QStringLiteral("Process ETI 2027"));

    QStringList expected(std::begin(Prepared), std::end(Prepared));
    // The refused cases end inside this branch. Their two answers are for the preparing alone,
    // which still runs to its "Done".
    if (setup.refusal) {
        // Said before the question is asked.
        answerYes(2);
        form->prepareButton->click();
        form->processTaxYearButton->click();
        expected.append(QStringLiteral("ETI not processed. Fill in first:\n") +
                        QString::fromLatin1(setup.refusal));
        EXPECT_EQ(eti.fixture.prompt.texts(), expected);
        EXPECT_EQ(eti.fixture.prompt.shown().back().kind, ShownKind::Error);
        // Six rows show that the preparing filled Gross; the dashes show that the refused
        // processing left ETI_m unset and did not write zeros.
        EXPECT_EQ(monthEti(), QStringList(6, QStringLiteral("-")));
        return;
    }
    prepareAndProcess();
    expected.append(QStringLiteral("Determine ETI values ?"));
    expected.append(QStringLiteral("Done"));
    // The whole list is compared, so an extra notice or question fails the test as well as a
    // missing one.
    EXPECT_EQ(eti.fixture.prompt.texts(), expected);
    EXPECT_EQ(monthEti(), SixMonths);
    EXPECT_EQ(form->pageTabs->currentWidget(), form->personalSummaryTab);
    EXPECT_TRUE(form->notesMemo->toPlainText().isEmpty());

    // Posted and prepared again: each period holds its month's ETI.
    typeEtiSelection(*form, "1", "12", "1", "1");
    // Posting asks two questions of its own, and the second preparing asks its two again.
    answerYes(2);
    form->postOrAdjustButton->click();
    answerYes(2);
    form->prepareButton->click();

    EXPECT_EQ(eti.fixture.prompt.texts().last(), QStringLiteral("Done"));
    EXPECT_EQ(periodFigures(), (QStringList{"7:55800000:14400000", "8:55800000:14400000",
                                            "9:55800000:14400000", "10:55800000:14400000",
                                            "11:55800000:14400000", "12:55800000:14400000"}));
    // Before the posting this amount stood in ETI_m alone; now the posted column holds it too.
    EXPECT_EQ(monthEti("ETI"), SixMonths);
    // Six months x R1 440.00 = R8 640.00. The text is padded on the left to twelve characters, so
    // the blanks belong to the expected value.
    EXPECT_EQ(form->periodBasedTotalEdit->text(), QStringLiteral("     8640.00"));
}

// Each refusal leaves one thing out of the complete setup. A minimum wage of 0 counts as not
// filled in. In the last case nothing is empty, but service starts on 1 October and period 7 was
// already paid, so September 2026 is named.
const SetupCase SetupCases[] = {
    AllFilledIn,
    {"NoMinimumWage", "0", "2004-06-10", "2026-09-01",
     "The minimum wage (\"Minimum Wage pm\"): the minimum wage per hour x 160."},
    {"NoBirthDate", "4836.80", nullptr, "2026-09-01", "Employee 1, Adams J: the date of birth."},
    {"NoServiceRecord", "4836.80", "2004-06-10", nullptr,
     "Employee 1, Adams J: the start date of his service record."},
    {"ServiceRecordStartsAfterThePay", "4836.80", "2004-06-10", "2026-10-01",
     "Employee 1, Adams J: a service record that starts by September 2026, when he was paid."},
};

// Before the periods are posted both steps refuse and name the month, and
// write nothing; once posted the same buttons pay.
TEST_F(EtiYoungEmployee, RefusesUntilThePeriodsArePosted)
{
    build(AllFilledIn, 0);
    const QString monthRows = QStringLiteral(
        "SELECT No || ':' || Month || ':' || ifnull(Gross, '-') || ':' || ifnull(ETI_m, '-') "
        "AS v FROM {db}.ETIReport ORDER BY No, Month");
    // Nulls are read as "-", so that a null turned into 0 would show as a change.
    const QStringList before = eti.lines(monthRows);

    // No answer is queued, since both steps refuse before they ask anything.
    form->prepareButton->click();
    form->processTaxYearButton->click();

    // None of the twelve periods is posted, yet only the first month is named.
    const QString refusal =
        QStringLiteral("ETI not processed. Post first the periods of:\nMarch 2026");
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList({refusal, refusal}));
    EXPECT_EQ(eti.fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(eti.lines(monthRows), before);

    Table &periods = eti.data.periods;
    // The flags change under the form already shown; it is not built again before the same buttons
    // are clicked.
    for (periods.first(); !periods.eof(); periods.next())
        editRow(periods, [&] { periods.field("Opdateer").setString(QStringLiteral("JA")); });
    prepareAndProcess();

    EXPECT_EQ(eti.fixture.prompt.texts().last(), QStringLiteral("Done"));
    EXPECT_EQ(monthEti(), SixMonths);
}

// August 2026 (period 6) posted, September (period 7) the current period.
// Processed and not posted, September's pay is in no posted pay sheet yet:
// each of the three steps names it as left out and goes on without it, so
// September gets neither remuneration, ETI nor a declaration.  Posted (the
// record of its processing left as the update leaves it, October current),
// or not yet processed, September is paid.
struct CurrentPeriodCase {
    const char *name;
    bool processed;
    bool posted;
};

class EtiCurrentPeriodTest : public EtiYoungEmployee,
                             public testing::WithParamInterface<CurrentPeriodCase> {
protected:
    // Writes the number and both dates together, counting months from March as build does: 7 gives
    // 1 to 30 September 2026, 8 gives 1 to 31 October.
    void setCurrentPeriod(int number)
    {
        const QDate first = QDate(2026, 3, 1).addMonths(number - 1);
        auto company = eti.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Periode").setInteger(number);
        company->field("BPerDatum").setDate(first);
        company->field("EPerDatum").setDate(first.addMonths(1).addDays(-1));
        company->post();
    }
};

TEST_P(EtiCurrentPeriodTest, LeavesOutTheMonthOfTheCurrentPeriodProcessedAndNotPosted)
{
    const CurrentPeriodCase &test = GetParam();
    setCurrentPeriod(7);
    // The processing is recorded while period 7 is current. Only then does the company move on to
    // period 8, so the record is an old one by the time the form is shown.
    if (test.processed)
        recordPaySheetsProcessed(eti.fixture);
    if (test.posted)
        setCurrentPeriod(8);
    build(AllFilledIn, test.posted ? 7 : 6);

    // Two answers for preparing, one for processing and two for posting.
    answerYes(5);
    form->prepareButton->click();
    form->processTaxYearButton->click();
    typeEtiSelection(*form, "1", "12", "1", "1");
    form->postOrAdjustButton->click();

    const bool leftOut = test.processed && !test.posted;
    const QStringList texts = eti.fixture.prompt.texts();
    // Each of the three steps must reach its end even when September is left out; on failure all
    // the prompts are printed.
    EXPECT_EQ(texts.count(QStringLiteral("Done")), 3) << texts.join(u'\n').toStdString();
    EXPECT_EQ(texts.count(EtiLeftOutNote + QStringLiteral("September 2026")), leftOut ? 3 : 0);
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Gross || ':' || ETI_m || ':' || ETI AS v FROM "
                                       "{db}.ETIReport WHERE No = 1 AND Month = 9")),
              QStringList{leftOut ? "0:0:0" : "55800000:14400000:14400000"});
    // The declarations are kept in the program folder's database, not in the payroll's, so the
    // query has to name it.
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT count(*) AS v FROM {db}.EMP_Detail WHERE "
                                       "Code = 'ETI' AND Month = 'Sep'"),
                        DatabaseKind::ProgramFolder),
              QStringList{leftOut ? "0" : "1"});
}

// GoogleTest wants unique names of letters, digits and underscores, so `name` has to keep to that.
INSTANTIATE_TEST_SUITE_P(CurrentPeriod, EtiCurrentPeriodTest,
                         testing::Values(CurrentPeriodCase{"ProcessedNotPosted", true, false},
                                         CurrentPeriodCase{"ProcessedAndPosted", true, true},
                                         CurrentPeriodCase{"NotProcessed", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EtiSetupRefusal, NamesTheFirstTenAndCountsTheRest)
{
    QStringList missing;
    for (int line = 1; line <= 12; ++line)
        missing.append(QString::number(line));
    EXPECT_EQ(etiSetupRefusal(missing),
              QStringLiteral("ETI not processed. Fill in first:\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"
                             "... and 2 more."));
}

INSTANTIATE_TEST_SUITE_P(Setups, EtiYoungEmployeeTest, testing::ValuesIn(SetupCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

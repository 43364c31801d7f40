// Each month's ETI as soon as its own periods are posted, on weekly,
// fortnightly and monthly payrolls from Tuesday 1 September 2026, through
// the ETI window's "Prepare ETI data", "Process ETI 2027" and "Post or
// Adjust ETI" for months 9 to 10.  The trainee (born 10 June 2004, in
// service from 1 September 2026) works 45 hours x R31.00 = R1 395.00 a week;
// a month of four weeks, two fortnights or one month pays R5 580.00 for 180
// hours: R1 500 - 0.75 x (5 580 - 5 500) = R1 440.00.  A period belongs to
// the month of its end date, so the week 29 September to 5 October is
// October's.  A month not yet whole (some periods posted, or the current
// period processed and not posted) is named and left out: none of its weeks
// counted, nothing posted or declared for it.
#include "eti_fixture.h"
#include "eti_selection_typing.h"
#include "incentives/eti_posted_months.h"
#include "incentives/etiform/eti_form.h"
#include "incentives/etiposting/eti_posting.h"
#include "incentives/etipreparation/eti_preparation.h"
#include "incentives/etipreparation/eti_working_tables.h"
#include "payrun/posting_support.h"
#include "setup/reference/eti_month_template.h"
#include "support/recording_document_opener.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace velder;

namespace {

struct WholeMonthCase {
    const char *name;
    int days;                 // a period's length; 0: a calendar month
    int posted;               // periods 1 to this one posted
    int processed;            // the current period, processed and not posted; 0: none
    QStringList months;       // "Month:Gross:ETI_m:ETI" of September and October
    QStringList history;      // "Periode:Debiet" of the ETI rows
    QStringList declarations; // "Month:Amount:BPer-EPer" of the "ETI" rows
    const char *leftOut;      // the months named as left out; nullptr: none
};

const QString WholeMonth = QStringLiteral("55800000:14400000:14400000");
const QString LeftOut = QStringLiteral("0:0:0");

const WholeMonthCase WholeMonthCases[] = {
    {"WeeklyStraddlingWeekProcessed",
     7,
     4,
     5,
     {"9:" + WholeMonth, "10:" + LeftOut},
     {"4:14400000"},
     {"Sep:14400000:1-4"},
     "October 2026"},
    {"WeeklyStraddlingWeekPosted",
     7,
     5,
     0,
     {"9:" + WholeMonth, "10:" + LeftOut},
     {"4:14400000"},
     {"Sep:14400000:1-4"},
     "October 2026"},
    {"WeeklyOctoberPostedNovembersFirstWeekProcessed",
     7,
     8,
     9,
     {"9:" + WholeMonth, "10:" + WholeMonth},
     {"4:14400000", "8:14400000"},
     {"Sep:14400000:1-4", "Oct:14400000:5-8"},
     "November 2026"},
    {"FortnightlyStraddlingFortnightPostedTheNextProcessed",
     14,
     3,
     4,
     {"9:" + WholeMonth, "10:" + LeftOut},
     {"2:14400000"},
     {"Sep:14400000:1-2"},
     "October 2026"},
    {"MonthlyOctoberProcessed",
     0,
     1,
     2,
     {"9:" + WholeMonth, "10:" + LeftOut},
     {"1:14400000"},
     {"Sep:14400000:1-1"},
     "October 2026"},
    {"MonthlyOctoberPosted",
     0,
     2,
     0,
     {"9:" + WholeMonth, "10:" + WholeMonth},
     {"1:14400000", "2:14400000"},
     {"Sep:14400000:1-1", "Oct:14400000:2-2"},
     nullptr},
};

class EtiWholeMonths : public testing::Test {
protected:
    struct Dates {
        QDate begin;
        QDate end;
    };

    static Dates periodDates(int days, int number, const QDate &first = ServiceStart)
    {
        if (days == 0)
            return {first.addMonths(number - 1), first.addMonths(number).addDays(-1)};
        return {first.addDays(days * (number - 1)), first.addDays(days * number - 1)};
    }

    void setCurrentPeriod(const Dates &dates, int number)
    {
        auto company = eti.fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Periode").setInteger(number);
        company->field("BPerDatum").setDate(dates.begin);
        company->field("EPerDatum").setDate(dates.end);
        company->post();
    }

    // The periods to February 2027, those up to `posted` posted with the
    // trainee's pay in the history and the posted pay sheets.
    void build(const WholeMonthCase &test)
    {
        const int current = test.processed != 0 ? test.processed : test.posted + 1;
        int count = 0;
        while (periodDates(test.days, count + 1).end < NextTaxYear)
            ++count;
        buildPayroll({test.days, ServiceStart, count, test.posted, current, test.processed != 0});
    }

    struct Payroll {
        int days;       // a period's length; 0: a calendar month
        QDate first;    // the first period's first day
        int count;      // periods 1 to this one
        int posted;     // periods 1 to this one posted
        int current;    // the company's current period
        bool processed; // the current period processed and not posted
    };

    // The trainee is paid in the posted periods from his start on.
    void buildPayroll(const Payroll &payroll)
    {
        eti.fixture.session->payrollName = PayrollFixture::PayrollName;
        seedEtiMonths(*eti.fixture.databases, eti.fixture.payrollFolder, DatabaseKind::Payroll);
        setCurrentPeriod(periodDates(payroll.days, payroll.current, payroll.first),
                         payroll.current);
        if (payroll.processed)
            recordPaySheetsProcessed(eti.fixture);
        Table &periods = eti.data.periods;
        periods.open();
        periods.emptyTable();
        for (int number = 1; number <= payroll.count; ++number) {
            const Dates dates = periodDates(payroll.days, number, payroll.first);
            const bool posted = number <= payroll.posted;
            appendPeriod(periods, number, dates.begin, dates.end,
                         posted ? QStringLiteral("JA") : QStringLiteral("NEE"));
            if (posted && dates.begin >= ServiceStart)
                payTrainee(payroll.days, number);
        }
        periods.close();
        eti.setEmployee(1, QStringLiteral("Geboortedatum"), QStringLiteral("2004-06-10"));
        eti.addRow(QStringLiteral("Ontslag"), {{"Nommer", "1"}, {"Indiensdatum", "2026-09-01"}});
        eti.open();
        form = std::make_unique<EtiForm>(*eti.fixture.session, eti.data, opener);
        form->show();
        form->minimumWageEdit->clear();
        QTest::keyClicks(form->minimumWageEdit, QStringLiteral("4836.80"));
    }

    // The trainee's pay of period `number` in the history and the posted pay sheets.
    void payTrainee(int days, int number)
    {
        const int perMonth = days == 0 ? 1 : 28 / days;
        const QString pay = QString::number(5580 / perMonth);
        const QString hours = QString::number(180 / perMonth);
        const QString period = QString::number(number);
        eti.addRow(QStringLiteral("Trsaksie"),
                   {{"Klok", "1"}, {"Periode", period}, {"Rekening", "1"}, {"Krediet", pay}});
        eti.addRow(QStringLiteral("Bstaat1"), {{"Nommer", "1"},
                                               {"Periode", period},
                                               {"Betaal", "Betaal"},
                                               {"Hoev1", hours},
                                               {"UreGewerk", hours}});
    }

    // A whole tax year from 1 March 2026, every period to February 2027
    // posted and the next year's first, which ends in March 2027, current
    // (processed or not); returns its number.
    int buildYearEnd(int days, bool processed)
    {
        int count = 1;
        while (periodDates(days, count, TaxYearStart).end < NextTaxYear)
            ++count;
        buildPayroll({days, TaxYearStart, count, count - 1, count, processed});
        return count;
    }

    // The next year's first period, `number`, posted with the trainee's pay,
    // and the period after it added and made current, as the update leaves them.
    void postNextYearsFirst(int days, int number)
    {
        Table &periods = eti.data.periods;
        ASSERT_TRUE(periods.findKey({number}));
        periods.edit();
        periods.field("Opdateer").setString(QStringLiteral("JA"));
        periods.post();
        payTrainee(days, number);
        const Dates next = periodDates(days, number + 1, TaxYearStart);
        appendPeriod(periods, number + 1, next.begin, next.end, QStringLiteral("NEE"));
        setCurrentPeriod(next, number + 1);
    }

    void prepareAndProcess()
    {
        for (int answer = 0; answer < 3; ++answer)
            eti.fixture.prompt.queueAnswer(Answer::Yes);
        form->prepareButton->click();
        form->processTaxYearButton->click();
    }

    void postMonths(const char *first, const char *last)
    {
        for (int answer = 0; answer < 2; ++answer)
            eti.fixture.prompt.queueAnswer(Answer::Yes);
        typeEtiSelection(*form, first, last, "1", "1");
        form->postOrAdjustButton->click();
    }

    QStringList etiRows()
    {
        return eti.lines(QStringLiteral("SELECT Periode || ':' || Debiet AS v FROM {db}.Trsaksie "
                                        "WHERE Rekening = 24 ORDER BY Periode"));
    }

    QStringList declarations()
    {
        return eti.lines(QStringLiteral("SELECT Month || ':' || Amount || ':' || BPer || '-' || "
                                        "EPer AS v FROM {db}.EMP_Detail WHERE Code = 'ETI' "
                                        "ORDER BY BPer"),
                         DatabaseKind::ProgramFolder);
    }

    static inline const QDate ServiceStart{2026, 9, 1};
    static inline const QDate TaxYearStart{2026, 3, 1};
    static inline const QDate NextTaxYear{2027, 3, 1};

    EtiFixture eti;
    RecordingDocumentOpener opener;
    std::unique_ptr<EtiForm> form;
};

class EtiWholeMonthsTest : public EtiWholeMonths,
                           public testing::WithParamInterface<WholeMonthCase> {};

TEST_P(EtiWholeMonthsTest, PaysEachWholeMonthAndLeavesOutTheOneNotYetWhole)
{
    const WholeMonthCase &test = GetParam();
    build(test);

    prepareAndProcess();
    postMonths("9", "10");

    const QStringList steps[] = {
        {PrepareQuestion, RebuildQuestion, EtiDone},
        {"Determine ETI values ?", EtiDone},
        {AdjustEtiQuestion, FinalEtiWarning, EtiDone},
    };
    QStringList expected;
    for (const QStringList &step : steps) {
        if (test.leftOut)
            expected.append(EtiLeftOutNote + QString::fromLatin1(test.leftOut));
        expected.append(step);
    }
    EXPECT_EQ(eti.fixture.prompt.texts(), expected);
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month || ':' || Gross || ':' || ETI_m || ':' || "
                                       "ETI AS v FROM {db}.ETIReport WHERE No = 1 AND Month "
                                       "IN (9, 10) ORDER BY Month")),
              test.months);
    EXPECT_EQ(etiRows(), test.history);
    EXPECT_EQ(declarations(), test.declarations);
}

// An ETI typed into the grid for October, its straddling week alone posted,
// is neither booked, accepted as posted nor declared.
constexpr int EtiColumn = 13; // "ETI_m" of the employee's months
TEST_F(EtiWholeMonths, AnEtiTypedForAMonthNotYetWholeStaysUnposted)
{
    build(WholeMonthCases[1]);
    prepareAndProcess();
    QAbstractItemModel &months = *form->employeeMonthsGrid->model();
    ASSERT_EQ(months.headerData(EtiColumn, Qt::Horizontal).toString(), QStringLiteral("ETI_m"));
    ASSERT_TRUE(months.setData(months.index(9, EtiColumn), QStringLiteral("500"), Qt::EditRole));

    postMonths("9", "10");

    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month || ':' || ETI_m || ':' || ETI AS v FROM "
                                       "{db}.ETIReport WHERE No = 1 AND Month IN (9, 10) "
                                       "ORDER BY Month")),
              (QStringList{"9:14400000:14400000", "10:5000000:0"}));
    EXPECT_EQ(etiRows(), QStringList{"4:14400000"});
    EXPECT_EQ(declarations(), QStringList{"Sep:14400000:1-4"});
}

INSTANTIATE_TEST_SUITE_P(Payrolls, EtiWholeMonthsTest, testing::ValuesIn(WholeMonthCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A whole tax year from 1 March 2026, every period to February 2027 posted
// and the next year's first period, which ends in March 2027, current and
// open as the update leaves it (or processed): February is whole as any month
// is, its ETI booked on its last period and declared for its own periods.
struct YearEndCase {
    const char *name;
    int days;
    bool processed;          // the next year's first period processed
    const char *history;     // "Periode:Debiet" of February's ETI row
    const char *declaration; // "Month:Amount:BPer-EPer" of February's "ETI" row
};

const YearEndCase YearEndCases[] = {
    {"Monthly", 0, false, "12:14400000", "Feb:14400000:12-12"},
    {"Fortnightly", 14, false, "26:14400000", "Feb:14400000:25-26"},
    {"Weekly", 7, false, "52:14400000", "Feb:14400000:49-52"},
    {"WeeklyNextYearsFirstWeekProcessed", 7, true, "52:14400000", "Feb:14400000:49-52"},
};

class EtiYearEndTest : public EtiWholeMonths, public testing::WithParamInterface<YearEndCase> {};

TEST_P(EtiYearEndTest, FebruaryIsClaimedOnceItsOwnPeriodsArePosted)
{
    const YearEndCase &test = GetParam();
    buildYearEnd(test.days, test.processed);

    prepareAndProcess();
    postMonths("2", "2");

    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{PrepareQuestion, RebuildQuestion, EtiDone, "Determine ETI values ?",
                           EtiDone, AdjustEtiQuestion, FinalEtiWarning, EtiDone}));
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month || ':' || Gross || ':' || ETI_m || ':' || "
                                       "ETI AS v FROM {db}.ETIReport WHERE No = 1 AND Month = 2")),
              QStringList{"2:" + WholeMonth});
    EXPECT_EQ(etiRows(), QStringList{test.history});
    EXPECT_EQ(declarations(), QStringList{test.declaration});
}

INSTANTIATE_TEST_SUITE_P(Payrolls, EtiYearEndTest, testing::ValuesIn(YearEndCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The next year's first period posted in the old payroll before its year end
// and ETI taken again: that period ends in another tax year, so it is named
// at each step and left out, and February keeps its own periods and the ETI
// claimed for them; no month reaches into the next year's periods.
struct NextYearCase {
    const char *name;
    int days;
    const char *nextYearsFirst; // as the note names it
    const char *february;       // "BPer-EPer" of February's declaration
};

const NextYearCase NextYearCases[] = {
    {"Monthly", 0, "Period 13: 2027/03/01 to 2027/03/31 (tax year 2028)", "12-12"},
    {"Fortnightly", 14, "Period 27: 2027/02/28 to 2027/03/13 (tax year 2028)", "25-26"},
    {"Weekly", 7, "Period 53: 2027/02/28 to 2027/03/06 (tax year 2028)", "49-52"},
};

class EtiNextYearTest : public EtiWholeMonths, public testing::WithParamInterface<NextYearCase> {};

TEST_P(EtiNextYearTest, TheNextYearsFirstPeriodPostedReversesNoMonth)
{
    const NextYearCase &test = GetParam();
    const int count = buildYearEnd(test.days, false);
    prepareAndProcess();
    postMonths("2", "2");
    postNextYearsFirst(test.days, count);
    const qsizetype shown = eti.fixture.prompt.texts().size();

    prepareAndProcess();
    postMonths("2", "2");

    const QString note = EtiOtherYearNote + QString::fromLatin1(test.nextYearsFirst);
    EXPECT_EQ(eti.fixture.prompt.texts().mid(shown),
              (QStringList{note, PrepareQuestion, RebuildQuestion, EtiDone, note,
                           "Determine ETI values ?", EtiDone, note, AdjustEtiQuestion,
                           FinalEtiWarning, EtiDone}));
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month || ':' || Gross || ':' || ETI_m || ':' || "
                                       "ETI AS v FROM {db}.ETIReport WHERE No = 1 AND Month = 2")),
              QStringList{"2:" + WholeMonth});
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Periode || ':' || SUM(COALESCE(Debiet, 0) - "
                                       "COALESCE(Krediet, 0)) AS v FROM {db}.Trsaksie WHERE "
                                       "Rekening = 24 GROUP BY Periode ORDER BY Periode")),
              QStringList{QStringLiteral("%1:14400000").arg(count - 1)});
    EXPECT_EQ(declarations(), QStringList{"Feb:14400000:" + QString::fromLatin1(test.february)});
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT MAX(EPer) AS v FROM {db}.ETIMaand")),
              QStringList{QString::number(count - 1)});
}

INSTANTIATE_TEST_SUITE_P(Payrolls, EtiNextYearTest, testing::ValuesIn(NextYearCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

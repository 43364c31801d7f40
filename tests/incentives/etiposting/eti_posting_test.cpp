// The ETI posting: the history rows of the differences, the posted ETI, the
// summary and the month's EMP201 row, the difference file and its number, and
// a posting that stops or fails leaving everything as it was.
#include "incentives/eti_fixture.h"
#include "incentives/etiform/eti_hidden_commands.h"
#include "incentives/etiposting/eti_posting.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "setup/reference/eti_month_template.h"
#include "support/refused_inserts.h"
#include "support/tax_year_periods.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// Tax year 2026: twelve monthly periods, all posted.
// April (period 2): employee 5 posted 0 of 1500, employee 2 posted 200 of 700.
class EtiPostingTest : public testing::Test {
protected:
    // The clock is fixed because its date and time turn up in the history rows, in the DateStamp
    // of the declaration and on the last line of the difference file. The fixture's rows are in
    // place before a test opens the tables.
    void SetUp() override
    {
        PayrollFixture &fixture = eti.fixture;
        fixture.session->payrollName = PayrollFixture::PayrollName;
        fixture.session->clock = [] { return QDateTime(QDate(2026, 4, 20), QTime(10, 30)); };
        seedEtiMonths(*fixture.databases, fixture.payrollFolder, DatabaseKind::Payroll);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Belastingjaar").setInteger(2026);
        company->post();
        eti.setMonthlyPeriods(12);
        // In these rows ETI is what has been posted so far and ETI_m what has been calculated. A
        // posting books the difference between the two.
        addMonth(5, 4, "0", "1500");
        addMonth(2, 4, "200", "700");
    }

    void addMonth(int employee, int month, const char *posted, const char *computed)
    {
        // Turns a calendar month into its period in a tax year that starts in March: March gives
        // (3 + 9) % 12 + 1 = 1, April 2, January 11 and February 12.
        const int period = (month + 9) % 12 + 1;
        eti.addRow(QStringLiteral("ETIReport"), {{"No", QString::number(employee)},
                                                 {"Month", QString::number(month)},
                                                 {"StartPer", QString::number(period)},
                                                 {"EndPer", QString::number(period)},
                                                 {"ETI", posted},
                                                 {"ETI_m", computed}});
    }

    // Opens the tables on the first call and can be called again on the same data. Rows changed
    // through another table object in between need a refresh first.
    std::optional<EtiYearTotals> post(const EtiSelection &selection,
                                      const EtiWording &wording = NewMonthEtiWording)
    {
        if (!eti.tables)
            eti.open();
        // A posting asks two questions, so two answers are queued for each call.
        eti.fixture.prompt.queueAnswer(Answer::Yes);
        eti.fixture.prompt.queueAnswer(Answer::Yes);
        return postOrAdjustEti(*eti.fixture.session, eti.data, selection, wording);
    }

    QStringList history()
    {
        // Debit and credit show "-" when empty, which keeps an empty column apart from an amount
        // of 0. The last four columns are joined without a separator, so "----" means that all
        // four are empty. Ordering by Nr makes last() the newest row.
        return eti.lines(QStringLiteral(
            "SELECT Periode || '|' || Klok || '|' || Rekening || '|' || Datum || '|' || Verwysing "
            "|| '|' || Beskrywing || '|' || ifnull(Debiet, '-') || '|' || ifnull(Krediet, '-') || "
            "'|' || Bygewerk || '|' || Kode || '|' || ifnull(Hoev, '-') || ifnull(Tarief, '-') || "
            "ifnull(Ind, '-') || ifnull(Klaringno, '-') AS v FROM {db}.Trsaksie ORDER BY Nr"));
    }
    QStringList posted()
    {
        return eti.lines(QStringLiteral(
            "SELECT No || ':' || Month || '=' || ETI AS v FROM {db}.ETIReport ORDER BY No, Month"));
    }
    QStringList summary()
    {
        // One line per month, with its periods and its ETI. Months are in order, so index 3 is
        // April.
        return eti.lines(QStringLiteral("SELECT Nommer || ':' || ifnull(BPer, '') || '-' || "
                                        "ifnull(EPer, '') || ':' || ifnull(ETI_per, '') AS v "
                                        "FROM {db}.ETIMaand ORDER BY Nommer"));
    }
    QStringList declarations()
    {
        // EMP_Detail is in the program folder and holds rows of several payrolls, so the payroll
        // name is part of the line.
        return eti.lines(
            QStringLiteral("SELECT Payroll || '|' || Code || '|' || Month || '|' || FinYear || '|' "
                           "|| Amount || '|' || BPer || '-' || EPer || '|' || ifnull(BDate, '-') "
                           "|| '|' || ifnull(EDate, '-') || '|' || ifnull(Declared, '-') || '|' "
                           "|| ifnull(Reason, '-') || '|' || DateStamp AS v FROM {db}.EMP_Detail "
                           "ORDER BY Inc"),
            DatabaseKind::ProgramFolder);
    }
    QString fileNumber()
    {
        // The default "-" shows that no number has been written yet, which tells an untouched file
        // from one that was counted up.
        return IniFile(QDir(eti.fixture.payrollFolder).filePath("ETIini.ini"))
            .readString("ETI", "FileNr", "-");
    }
    QStringList differenceFiles()
    {
        return QDir(eti.fixture.payrollFolder)
            .entryList({QStringLiteral("ETI_Verskille*")}, QDir::Files, QDir::Name);
    }

    EtiFixture eti;
};

TEST_F(EtiPostingTest, PostingsBookTheDifferenceAndKeepOneDeclarationPerMonth)
{
    // The declaration is for the whole month, not just for the chosen employee: R200 already
    // posted for employee 2 and R1500 new for employee 5 make R1700, or 17000000 units.
    const QString payroll = PayrollFixture::PayrollName;
    const QString april = payroll + "|ETI|Apr|2026|17000000|2-2|2025-04-01|2025-04-30|-|-|"
                                    "2026-04-20T10:30:00.000";

    const auto totals = post({"4", "4", "5", "5"});

    ASSERT_TRUE(totals);
    // The totals cover employee 2 too, although only employee 5 was chosen. Posted is 200 + 1500 =
    // 1700; calculated is 700 + 1500 = 2200, because the 700 of employee 2 has not been posted.
    EXPECT_EQ(totals->posted, rands("1700"));
    EXPECT_EQ(totals->computed, rands("2200"));
    // The increase of 1500 - 0 is a debit. Employee 2 lies outside the selection and gets no
    // history row.
    EXPECT_EQ(history(), QStringList{"2|5|24|2026-04-20|ETI|ETI calculated|15000000|-|" +
                                     PayrollFixture::UserName + "|4118|----"});
    EXPECT_EQ(posted(), (QStringList{"2:4=2000000", "5:4=15000000"}));
    EXPECT_EQ(summary()[3], QStringLiteral("4:2-2:17000000"));
    EXPECT_EQ(declarations(), QStringList{april});
    // The order matters: the question, then the final warning, and "Done" after the work.
    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{AdjustEtiQuestion, FinalEtiWarning, "Done"}));

    // Posting again finds a difference of 1500 - 1500 = 0. It still adds a history row, with a
    // debit of 0, but the declaration is not repeated or added to.
    post({"4", "4", "5", "5"});
    EXPECT_EQ(history().last(), "2|5|24|2026-04-20|ETI|ETI calculated|0|-|" +
                                    PayrollFixture::UserName + "|4118|----");
    EXPECT_EQ(declarations(), QStringList{april});

    auto months = eti.fixture.openTable(QStringLiteral("ETIReport"));
    ASSERT_TRUE(months->locate({"No", "Month"}, {5, 4}));
    months->edit();
    months->field("ETI_m").setMoney(rands("1200"));
    months->post();
    // The new ETI_m was saved through a separate table object, so the table that the posting reads
    // has to be refreshed to pick it up.
    eti.data.etiReportOfEmployees.refresh();
    post({"4", "4", "5", "5"}, CorrectionEtiWording);
    // A decrease goes to the credit side as a positive amount: 1200 - 1500 = -300 is booked as a
    // credit of R300.
    EXPECT_EQ(history().last(), "2|5|24|2026-04-20|Correction|ETI correction|-|3000000|" +
                                    PayrollFixture::UserName + "|4118|----");
    EXPECT_EQ(posted(), (QStringList{"2:4=2000000", "5:4=12000000"}));
    // The existing declaration is rewritten with the new month total, 200 + 1200 = 1400, and stays
    // the only one.
    EXPECT_EQ(declarations(), QStringList{QString(april).replace("17000000", "14000000")});
}

// An ETI_m typed with more decimals, or left by an older run, is booked and
// declared in cents.
TEST_F(EtiPostingTest, TheHistoryRowAndTheDeclarationAreInCents)
{
    addMonth(5, 5, "0", "1490.625");

    // 1490.625 is rounded to 1490.63, which is 14906300 units. The history row and the declaration
    // must hold the same rounded amount, or the books and the declaration would differ.
    ASSERT_TRUE(post({"5", "5", "5", "5"}));

    EXPECT_EQ(history(), QStringList{"3|5|24|2026-04-20|ETI|ETI calculated|14906300|-|" +
                                     PayrollFixture::UserName + "|4118|----"});
    // Sections 2 to 4 are the month, the tax year and the amount. value(0) gives an empty string
    // if there is no declaration, so the test then fails here without reading past the end of the
    // list.
    EXPECT_EQ(declarations().value(0).section('|', 2, 4), QStringLiteral("May|2026|14906300"));
}

TEST_F(EtiPostingTest, TheDifferenceFileListsEveryMonthOfTheChosenEmployees)
{
    // Cuts the accounts down to two rows, which keeps the first part of the expected file short.
    // The rows of employee 5 from SetUp are deleted because all twelve months are added anew
    // below, and April would otherwise be there twice.
    Query trim(*eti.fixture.databases);
    trim.setDatabaseFolder(eti.fixture.payrollFolder);
    for (const char *sql :
         {"DELETE FROM {db}.REKENING WHERE No > 2",
          "UPDATE {db}.REKENING SET Beskrywing = 'Salary', ETI = 1 WHERE No = 1",
          "UPDATE {db}.REKENING SET Beskrywing = 'Overtime', ETI = 0 WHERE No = 2",
          "DELETE FROM {db}.ETIReport WHERE No = 5"}) {
        trim.setSql(QString::fromLatin1(sql));
        trim.execute();
    }
    // The name has a letter outside ASCII on purpose: the file must hold it as the single Latin-1
    // byte EB, not as the two bytes of UTF-8.
    eti.setEmployee(5, "Van & voorletters", QStringLiteral("Lo\u00eb, J"));
    eti.setEmployee(5, "Geboortedatum", "2001-06-15"); // 24 in tax year 2026
    eti.setEmployee(5, "Datum indiens", "2019-05-01");
    eti.setEmployee(5, "Bklere9", "True");
    eti.setEmployee(5, "Oorpakgrootte", "3");
    for (int month = 1; month <= 12; ++month) {
        const int period = (month + 9) % 12 + 1;
        // The last day of the period, found as the day before the next one starts: period 2 gives
        // 1 May 2025 less a day, 30 April, and period 12 gives 28 February 2026.
        const QDate end = QDate(2025, 3, 1).addMonths(period).addDays(-1);
        // June alone has DisQ set and April alone has an ETI_m of 1500, so a month written on the
        // wrong line of the file would show.
        eti.addRow(QStringLiteral("ETIReport"), {{"No", "5"},
                                                 {"Month", QString::number(month)},
                                                 {"Minimum", "4067.5"},
                                                 {"StartPer", QString::number(period)},
                                                 {"EndPer", QString::number(period)},
                                                 {"PerEndDate", end.toString(Qt::ISODate)},
                                                 {"DisQ", month == 6 ? "True" : "False"},
                                                 {"MNo", QString::number(month)},
                                                 {"Hrs", "160.5"},
                                                 {"FullHrs", "173.33"},
                                                 {"Gross", "5000"},
                                                 {"Gross_m", "5000.25"},
                                                 {"ETI", "0"},
                                                 {"ETI_m", month == 4 ? "1500" : "1000"}});
    }

    // Only April is posted, yet the file must list all twelve months of employee 5.
    post({"4", "4", "5", "5"});

    // The part that is the same on each line. The empty field after the start date is the date of
    // discharge, which this employee does not have; the 3 is its Oorpakgrootte.
    const QByteArray row = "5, Lo\xeb, J, 24, 2019/05/01, , True, 3, ";
    const QByteArray tail = ", 4067.5, ";
    const QByteArray hours = ", 160.5, 173.33, 5000, 5000.25, ";
    QByteArray expected = "No, Beskrywing, ETI\r\n1, Salary, 1\r\n2, Overtime, 0\r\n \r\n"
                          "Nommer, Van & Voorletters, Ouderdom, Datum Indiens, Datum Ontslag, "
                          "1Ock13, EMonth, Month, Minimum, StartPer, EndPer, PerEndDate, DisQ, "
                          "MNo, Hrs, Dismissed, Gross, Gross_M, ETI_m\r\n";
    // The lines follow the month number, not the order of the tax year, so January with period 11
    // comes first and March with period 1 third.
    const QByteArray months[] = {
        "1" + tail + "11, 11, 2026/01/31, False, 1" + hours + "1000",
        "2" + tail + "12, 12, 2026/02/28, False, 2" + hours + "1000",
        "3" + tail + "1, 1, 2025/03/31, False, 3" + hours + "1000",
        "4" + tail + "2, 2, 2025/04/30, False, 4" + hours + "1500",
        "5" + tail + "3, 3, 2025/05/31, False, 5" + hours + "1000",
        "6" + tail + "4, 4, 2025/06/30, True, 6" + hours + "1000",
        "7" + tail + "5, 5, 2025/07/31, False, 7" + hours + "1000",
        "8" + tail + "6, 6, 2025/08/31, False, 8" + hours + "1000",
        "9" + tail + "7, 7, 2025/09/30, False, 9" + hours + "1000",
        "10" + tail + "8, 8, 2025/10/31, False, 10" + hours + "1000",
        "11" + tail + "9, 9, 2025/11/30, False, 11" + hours + "1000",
        "12" + tail + "10, 10, 2025/12/31, False, 12" + hours + "1000",
    };
    for (const QByteArray &month : months)
        expected += row + month + "\r\n";
    // The file closes with the posting date taken from the fixed clock.
    expected += "2026/04/20\r\n";
    QFile file(QDir(eti.fixture.payrollFolder).filePath("ETI_Verskille.1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    EXPECT_EQ(differenceFiles(), QStringList{"ETI_Verskille.1"});
    // With no number stored, the first file is number 1. After the posting the stored number is
    // that of the next file, 2.
    EXPECT_EQ(fileNumber(), QStringLiteral("2"));
    // One history row, for period 2: the other eleven months are listed in the file but not
    // booked, although they differ as well.
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(history()[0].startsWith("2|5|24|"));
}

TEST_F(EtiPostingTest, AnEmptyMonthRangePostsNothingButSummarizesAfresh)
{
    auto months = eti.fixture.openTable(QStringLiteral("ETIMaand"));
    ASSERT_TRUE(months->locate({"Nommer"}, {4}));
    months->edit();
    // A wrong amount that no posting put there. It shows below whether the summary is worked out
    // anew or merely adjusted.
    months->field("ETI_per").setMoney(rands("999"));
    months->post();

    // From month 11 to month 2 is an empty range: it does not wrap round the end of the year. The
    // call still returns totals, because it ran to its end.
    ASSERT_TRUE(post({"11", "2", "0", "9"}));

    EXPECT_EQ(history(), QStringList{});
    EXPECT_EQ(declarations(), QStringList{});
    // The R999 is replaced by the sum of the posted ETI of April, 200 + 0 = R200. The difference
    // file is written and its number counted up even though nothing was booked.
    EXPECT_EQ(summary()[3], QStringLiteral("4:2-2:2000000"));
    EXPECT_EQ(differenceFiles(), QStringList{"ETI_Verskille.1"});
    EXPECT_EQ(fileNumber(), QStringLiteral("2"));
}

TEST_F(EtiPostingTest, NothingIsWrittenWhenABoxIsNoNumberOrTheAnswerIsNo)
{
    // A stored number of 7 makes a change visible: neither of the two attempts may use it up.
    IniFile(QDir(eti.fixture.payrollFolder).filePath("ETIini.ini"))
        .writeString("ETI", "FileNr", "7");
    eti.open();
    const QStringList rows = posted();

    // Yes to the question and No to the final warning. The refusal gives an empty result and not
    // an error.
    eti.fixture.prompt.queueAnswer(Answer::Yes);
    eti.fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(
        postOrAdjustEti(*eti.fixture.session, eti.data, {"4", "4", "5", "5"}, NewMonthEtiWording));
    // Caught by hand because the message is checked too: it has to name the box and repeat what
    // was typed. ADD_FAILURE covers the case in which nothing is thrown.
    try {
        post({"4", "x", "5", "5"});
        ADD_FAILURE() << "a bound that is no number was taken";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("To Month (1-12): 'x' is not a whole number."));
    }

    EXPECT_EQ(history(), QStringList{});
    EXPECT_EQ(posted(), rows);
    EXPECT_EQ(differenceFiles(), QStringList{});
    EXPECT_EQ(fileNumber(), QStringLiteral("7"));
    // The final warning must offer No as its default, so that confirming it without reading posts
    // nothing.
    EXPECT_EQ(eti.fixture.prompt.defaultAnswerOf(FinalEtiWarning), Answer::No);
}

TEST_F(EtiPostingTest, ADifferenceFileThatCannotBeMadePostsNothing)
{
    // A folder that already has the name of the first difference file keeps the file from being
    // opened for writing.
    ASSERT_TRUE(QDir(eti.fixture.payrollFolder).mkdir(QStringLiteral("ETI_Verskille.1")));
    eti.open();
    const QStringList rows = posted();

    EXPECT_THROW(post({"4", "4", "5", "5"}), Error);

    // The file has to be made before any posting is kept: its failure leaves the history, the
    // posted ETI and the declarations as they were, and no file number is stored.
    EXPECT_EQ(history(), QStringList{});
    EXPECT_EQ(posted(), rows);
    EXPECT_EQ(declarations(), QStringList{});
    EXPECT_EQ(fileNumber(), QStringLiteral("-"));
}

TEST_F(EtiPostingTest, AFailedDeclarationLeavesEverythingAsItWas)
{
    // EMP_Detail refuses new rows, so the posting fails at its declaration. That table is in
    // another folder than the payroll's own tables, so the work on both sides has to be undone
    // together.
    refuseInserts(*eti.fixture.databases, eti.fixture.programFolder, QStringLiteral("EMP_Detail"));
    eti.open();
    // Taken after the tables are opened, so that the comparison covers the posting and nothing
    // else.
    const QStringList before[] = {history(), posted(), summary(), declarations()};

    EXPECT_THROW(post({"4", "4", "5", "5"}), Error);

    const QStringList after[] = {history(), posted(), summary(), declarations()};
    for (int table = 0; table < 4; ++table)
        EXPECT_EQ(after[table], before[table]) << table;
    // The file and its number are outside the database and are not undone by it, so they are
    // checked separately: no number is stored and no difference file remains.
    EXPECT_EQ(fileNumber(), QStringLiteral("-"));
    EXPECT_EQ(differenceFiles(), QStringList{});
}

TEST_F(EtiPostingTest, APostingLeavesAnotherPayrollsDeclarationsAlone)
{
    // This row has the same code, month, tax year and periods as the one to be posted and differs
    // only in the payroll, so a search that left out the payroll would hit it.
    const QString other =
        QStringLiteral("Other|ETI|Apr|2026|990000|2-2|-|-|-|-|2026-03-01T08:00:00.000");
    auto rows = eti.fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    rows->append();
    for (const auto &[field, value] : {std::pair{"Payroll", "Other"},
                                       {"Code", "ETI"},
                                       {"Month", "Apr"},
                                       {"FinYear", "2026"},
                                       {"Amount", "99"},
                                       {"BPer", "2"},
                                       {"EPer", "2"},
                                       {"DateStamp", "2026-03-01T08:00:00"}})
        rows->field(field).setString(value);
    rows->post();

    // Posted twice because the first call has to add a declaration and the second has to find and
    // rewrite it; each could go wrong with the other payroll's row.
    post({"4", "4", "5", "5"});
    post({"4", "4", "5", "5"});

    const QStringList declared = declarations();
    // An ASSERT, because the next lines read both entries and would run past the end of a shorter
    // list.
    ASSERT_EQ(declared.size(), 2);
    EXPECT_EQ(declared[0], other);
    EXPECT_TRUE(declared[1].startsWith(PayrollFixture::PayrollName + "|ETI|Apr|2026|17000000|"));
}

// The next tax year's payroll as a year end made it, its company record left
// in 2027: its periods from the one after February 2027 on, those ending in
// March posted.  March's ETI is declared in tax year 2028.
class NextYearEtiPostingTest : public EtiPostingTest,
                               public testing::WithParamInterface<FrequencyYear> {};

TEST_P(NextYearEtiPostingTest, MarchIsDeclaredInTheNewTaxYear)
{
    const FrequencyYear &year = GetParam();
    // Replaces the 2026 of SetUp. The periods written below start after February 2027 and so
    // belong to the following tax year, whatever the company record says.
    auto company = eti.fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("Belastingjaar").setInteger(2027);
    company->post();
    // The table is opened and closed here by hand because post() has not opened the tables yet.
    // Emptying it removes the twelve monthly periods made in SetUp.
    Table &periods = eti.data.periods;
    periods.open();
    periods.emptyTable();
    int lastOfMarch = 0;
    for (int number = 1; number <= 6; ++number) {
        // Period 1 of the new payroll is the first one after the last of the old tax year, so the
        // count goes on from lastOfYear while the stored number starts again at 1.
        const YearPeriod period = yearPeriod(year, year.lastOfYear + number);
        // The end date decides the month, so a period that begins in February and ends in March
        // counts as March. How many there are depends on the pay frequency, and lastOfMarch keeps
        // the number of the last one.
        const bool march = period.end.month() == 3;
        appendPeriod(periods, number, period.begin, period.end,
                     march ? QStringLiteral("JA") : QString());
        if (march)
            lastOfMarch = number;
    }
    periods.close();
    eti.addRow(QStringLiteral("ETIReport"), {{"No", "5"},
                                             {"Month", "3"},
                                             {"StartPer", "1"},
                                             {"EndPer", QString::number(lastOfMarch)},
                                             {"ETI", "0"},
                                             {"ETI_m", "1000"}});

    // The April rows from SetUp are still there; the selection of month 3 leaves them out.
    ASSERT_TRUE(post({"3", "3", "5", "5"}));

    // March 2027 comes after the end of tax year 2027, so the tax year must be 2028. It has to
    // follow from the dates of the periods, since the company record still says 2027.
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month || '|' || FinYear || '|' || BPer || '-' || "
                                       "EPer AS v FROM {db}.EMP_Detail"),
                        DatabaseKind::ProgramFolder),
              QStringList{QStringLiteral("Mar|2028|1-%1").arg(lastOfMarch)});
}

INSTANTIATE_TEST_SUITE_P(Payrolls, NextYearEtiPostingTest, testing::ValuesIn(FrequencyYears),
                         [](const auto &info) { return std::string(info.param.name); });

// The hidden panel's "Post ETI": the whole ETI_m of the chosen month of each
// paid pay sheet, nothing else.
TEST_F(EtiPostingTest, PostingFromThePaySheetBooksThePaidEmployeesMonth)
{
    // Employee 5 is the one whose pay sheet is marked as paid here, and the command goes by that
    // mark, not by a range of employees.
    eti.fixture.addStandardPaySheetRows();
    auto sheets = eti.fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(sheets->locate({"Nommer"}, {5}));
    sheets->edit();
    sheets->field("Betaal").setString(QStringLiteral("Betaal"));
    sheets->post();
    // A second month for the same employee, which must not be booked when month 4 is chosen.
    addMonth(5, 5, "0", "800");
    eti.open();
    const QStringList rows = posted();
    // This command asks one question, not two as a full posting does.
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    postEtiFromPaySheet(*eti.fixture.session, eti.data, 4);

    // The full R1500 of April is booked in period 2. Neither the R800 of May nor the R700 of
    // employee 2 appears.
    EXPECT_EQ(history(), QStringList{"2|5|24|2026-04-20|ETI|ETI calculated|15000000|-|" +
                                     PayrollFixture::UserName + "|4118|----"});
    // Unlike a full posting, this one leaves the posted ETI at 0 and makes no declaration; it adds
    // to the history and nothing more.
    EXPECT_EQ(posted(), rows);
    EXPECT_EQ(declarations(), QStringList{});
    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{"Post ETI values for the SELECTED MONTH?", "Done"}));
}

} // namespace

// The ETI month report: its rows and notes, "ETICSV.csv" and the printed report.
#include "incentives/eti_fixture.h"
#include "incentives/etiform/eti_report.h"
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "support/pdf_reader.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velder;

namespace {

class EtiReportTest : public testing::Test {
protected:
    // One name contains a comma and the other does not, so that the CSV test can show which of
    // them is quoted.
    void SetUp() override
    {
        eti.fixture.session->payrollName = PayrollFixture::PayrollName;
        eti.setMonthlyPeriods(12);
        eti.setEmployee(2, QStringLiteral("Van & voorletters"), QStringLiteral("Dlamini T"));
        eti.setEmployee(5, QStringLiteral("Van & voorletters"), QStringLiteral("Botha, A"));
    }

    // Adds a row to ETIReport, from which generate() builds ETIReport1. An employee may have
    // several rows for one month. Without a start date the column is given a null string.
    void addMonth(int employee, int month, const QString &eti_, const QString &gross,
                  const QString &hours, const QString &start = {})
    {
        eti.addRow(QStringLiteral("ETIReport"), {{"No", QString::number(employee)},
                                                 {"Month", QString::number(month)},
                                                 {"ETI", eti_},
                                                 {"Gross", gross},
                                                 {"Hrs", hours},
                                                 {"StartDate", start}});
    }

    // The tables are opened on the first call and reused afterwards, so a test adds its rows
    // before it generates for the first time. Returns the notes of the run.
    QStringList generate(int month)
    {
        if (!eti.tables)
            eti.open();
        return generateEtiReport(*eti.fixture.session, eti.data, month);
    }

    QStringList reportRows()
    {
        // Joining a NULL with || makes the whole line NULL. IFNULL covers the ID number, which may
        // be missing; a NULL in another of these columns would empty the line.
        return eti.lines(QStringLiteral(
            "SELECT No || '|' || Name || '|' || IFNULL(IDNumber, '') || '|' || StartDate || '|' || "
            "Month || '|' || HrsWorked || '|' || FullHours || '|' || Taxnumber AS v "
            "FROM {db}.ETIReport1 ORDER BY No"));
    }

    EtiFixture eti;
};

TEST_F(EtiReportTest, GenerateWritesOneRowPerEmployeeWithPostedEtiOfTheMonth)
{
    eti.setEmployee(2, QStringLiteral("Belasting nr"), QStringLiteral("0123456789"));
    eti.setEmployee(2, QStringLiteral("ID nommer"), QStringLiteral("0501015800086"));
    // Employee 2 has two April rows that must become one: 80 + 40 = 120 hours and 1000 + 500 =
    // 1500 of ETI, with the start date of the second row.
    addMonth(2, 4, QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("80"),
             QStringLiteral("2024-01-01"));
    addMonth(2, 4, QStringLiteral("500"), QStringLiteral("500"), QStringLiteral("40"),
             QStringLiteral("2025-04-16"));
    // Neither this row nor the next may reach the April report: this one is of another month, and
    // employee 5 has a gross but an ETI of 0.
    addMonth(2, 5, QStringLiteral("900"), QStringLiteral("3000"), QStringLiteral("160"));
    addMonth(5, 4, QStringLiteral("0"), QStringLiteral("5000"), QStringLiteral("160"));

    generate(4);

    // The tax number keeps its leading zero, so it has to travel as text.
    EXPECT_EQ(reportRows(), QStringList{QStringLiteral(
                                "2|Dlamini T|0501015800086|2025-04-16|4|120.0|0.0|0123456789")});
    // Stored amounts are read here in ten-thousandths of a rand, so R1500 is 15000000.
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Gross || '|' || ETI AS v FROM {db}.ETIReport1")),
              QStringList{QStringLiteral("15000000|15000000")});
    // a second month replaces the first one's rows
    generate(5);
    EXPECT_EQ(eti.lines(QStringLiteral("SELECT Month AS v FROM {db}.ETIReport1")),
              QStringList{QStringLiteral("5")});
}

TEST_F(EtiReportTest, NotesNameThoseBelowR2000AtFullHours)
{
    // The gross is scaled to 160 hours before it is compared: 1500 for 120 hours is 1500 * 160 /
    // 120 = 2000, which is not below the limit, and 1400 gives 1866.67, which is. With 0 hours
    // nothing can be scaled, and the employee is noted.
    const struct {
        int employee;
        const char *name;
        const char *gross;
        const char *hours;
        bool noted;
    } cases[] = {
        {1, "Exact A", "1500", "120", false}, // 2000 at 160 hours
        {2, "Below B", "1400", "120", true},  // 1866.67
        {5, "Idle C", "1400", "0", true},
    };
    QStringList expected;
    // The cases stand in order of employee number, and the notes are expected in that order as
    // well.
    for (const auto &c : cases) {
        eti.setEmployee(c.employee, QStringLiteral("Van & voorletters"), QLatin1String(c.name));
        addMonth(c.employee, 4, QStringLiteral("100"), QLatin1String(c.gross),
                 QLatin1String(c.hours));
        if (c.noted)
            expected.append(QLatin1String(c.name) + QStringLiteral(" gross is less than R2000"));
    }
    EXPECT_EQ(generate(4), expected);
    // A note does not keep an employee out of the report: all three have their row.
    EXPECT_EQ(reportRows().size(), 3);
}

// The least wage for 160 hours rose from R2 000 to R2 500 in April 2025; the
// month's last pay period ends in the calendar month it names.
TEST_F(EtiReportTest, NotesFollowTheLeastWageOfTheMonthsDate)
{
    // An amount equal to the limit is not noted: 1500 gives exactly 2000 in March and 1875 gives
    // exactly 2500 in April. February 2026 has a lower month number than April but a later date,
    // so it must use the higher wage; a choice by month number alone would fail there.
    const struct {
        int month;
        const char *periodEnd;
        const char *grossByEmployee[3]; // of employees 1, 2 and 5, each for 120 hours
        QStringList notes;
    } cases[] = {
        // 1866.67, 2000.00 and 2400.00 at 160 hours
        {3, "2025-03-31", {"1400", "1500", "1800"}, {"Worker 1 gross is less than R2000"}},
        {4,
         "2025-04-30",
         {"1400", "1800", "1875"},
         {"Worker 1 gross is less than R2500", "Worker 2 gross is less than R2500"}},
        {2, "2026-02-27", {"1875", "1800", "2000"}, {"Worker 2 gross is less than R2500"}},
    };
    // Gives the employee for each place in grossByEmployee, so the two must keep the same order.
    const int employees[] = {1, 2, 5};
    for (const int employee : employees)
        eti.setEmployee(employee, QStringLiteral("Van & voorletters"),
                        QStringLiteral("Worker %1").arg(employee));
    // The rows of all three months go in before the first generate() opens the tables. Each run
    // then has to pick out its own month from the nine rows.
    for (const auto &c : cases)
        for (int i = 0; i < 3; ++i)
            eti.addRow(QStringLiteral("ETIReport"), {{"No", QString::number(employees[i])},
                                                     {"Month", QString::number(c.month)},
                                                     {"ETI", "100"},
                                                     {"Gross", QLatin1String(c.grossByEmployee[i])},
                                                     {"Hrs", "120"},
                                                     {"PerEndDate", QLatin1String(c.periodEnd)}});
    for (const auto &c : cases)
        EXPECT_EQ(generate(c.month), c.notes) << c.periodEnd;
}

TEST_F(EtiReportTest, CsvFileHoldsTheReportRowsAsTheSpreadsheetReadsThem)
{
    eti.setEmployee(2, QStringLiteral("ID nommer"), QStringLiteral("0501015800086"));
    eti.setEmployee(2, QStringLiteral("Geboortedatum"), QStringLiteral("2005-01-01"));
    addMonth(2, 4, QStringLiteral("1234.5"), QStringLiteral("3000"), QStringLiteral("160.5"),
             QStringLiteral("2025-04-16"));
    // Employee 5 has no ID number, start date or birth date, so three empty fields follow its name
    // in the file: four commas before the month.
    addMonth(5, 4, QStringLiteral("750"), QStringLiteral("2500.25"), QStringLiteral("100"));
    generate(4);
    RecordingDocumentOpener opener;
    exportEtiCsv(*eti.fixture.session, eti.data, opener);

    const QString path = QDir(eti.fixture.payrollFolder).filePath(QStringLiteral("ETICSV.csv"));
    QFile file(path);
    // Opened without text mode, so the line ends are compared byte for byte as CR LF. The ASSERT
    // stops the test here if the file was not made.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("ETI CSV FILE\r\n"
                         "Number,Name,IDNumber,StartDate,BirthDate,Month,Gross,ETI,HrsWorked\r\n"
                         "2,Dlamini T,0501015800086,2025/04/16,2005/01/01,4,3000,1234.5,160.5\r\n"
                         "5,\"Botha, A\",,,,4,2500.25,750,100\r\n"));
    // The document opened afterwards is the same file that was just compared.
    EXPECT_EQ(opener.opened, QStringList{path});
    EXPECT_EQ(eti.fixture.prompt.texts(),
              (QStringList{QStringLiteral("Data will be exported to file ETICSV.csv"),
                           QStringLiteral("Filename: ETICSV.csv")}));
}

TEST_F(EtiReportTest, CsvOfAMonthWithoutRowsHoldsItsTwoHeaderLines)
{
    // July has no ETI rows, so the report is empty. The export still writes a file, with the title
    // and the column names, instead of refusing.
    generate(7);
    RecordingDocumentOpener opener;
    exportEtiCsv(*eti.fixture.session, eti.data, opener);
    QFile file(QDir(eti.fixture.payrollFolder).filePath(QStringLiteral("ETICSV.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("ETI CSV FILE\r\n"
                         "Number,Name,IDNumber,StartDate,BirthDate,Month,Gross,ETI,HrsWorked\r\n"));
}

TEST_F(EtiReportTest, PrintedReportShowsThePeriodColumnsAndTotal)
{
    // The summary row says that month 4 ends with period 2. With twelve monthly periods from March
    // 2025 on, that is April 2025, the period named in the heading.
    eti.addRow(QStringLiteral("ETIMaand"), {{"Nommer", "4"}, {"EPer", "2"}});
    addMonth(2, 4, QStringLiteral("1500"), QStringLiteral("3000"), QStringLiteral("160"));
    addMonth(5, 4, QStringLiteral("250.5"), QStringLiteral("3000"), QStringLiteral("160"));
    generate(4);
    // The folder and the PDF in it are removed when the test ends.
    QTemporaryDir folder;
    // Both reports are written to the same path, so the second replaces the first. The width of
    // 297 mm is that of A4 on its side, and simplified() turns line breaks and runs of spaces into
    // single spaces so that the texts can be found wherever the layout broke them.
    const auto pdf = [&](const Report &report) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("eti.pdf"));
        writeReportPdf(report, path);
        EXPECT_NEAR(pdfPageSizeMm(path).width(), 297, 1);
        return pdfText(path).simplified();
    };
    // The total is 1500 + 250.5 = 1750.50, printed with two decimals.
    const QString text = pdf(etiReport(eti.data, etiReportPeriod(eti.data, 4)));
    for (const char *expected :
         {"ETI REPORT - BASED ON MONTHLY CACULATIONS Period : APRIL 2025", "Number", "Name",
          "ID Number", "Date in Service", "DOB", "Gross", "ETI", "HrsWorked", "Dismissed",
          "Tax Number", "Dlamini T", "1500.00", "Total ETI : R1750.50", "Printed :"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();

    // July has neither report rows nor a summary row here. The period still names the month, and
    // the total is printed as 0.00 and not left out.
    generate(7);
    const QString empty = pdf(etiReport(eti.data, etiReportPeriod(eti.data, 7)));
    EXPECT_TRUE(empty.contains(QLatin1String("Period : JULY"))) << empty.toStdString();
    EXPECT_TRUE(empty.contains(QLatin1String("Total ETI : R0.00"))) << empty.toStdString();
    // Month 0 is outside 1 to 12 and is an error, not an empty period.
    EXPECT_THROW(etiReportPeriod(eti.data, 0), Error);
}

} // namespace

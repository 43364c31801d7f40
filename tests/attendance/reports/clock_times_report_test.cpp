// The clock-times report and the period's PDF file.
#include "attendance/clock_filters.h"
#include "attendance/open_clock_support.h"
#include "attendance/reports/clock_times_pdf_gui.h"
#include "attendance/reports/clock_times_report.h"
#include "support/pdf_reader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ClockTimesPdf : public ::testing::Test {
protected:
    ClockTimesPdf()
    {
        session.programFolder = form.payroll.fixture.payrollFolder + QStringLiteral("/program/");
        session.payrollName = QStringLiteral("Wages");
        addDay(1, QDate(2024, 3, 4));
    }

    void addDay(int number, const QDate &day)
    {
        Table &days = form.data.attendanceRegister;
        days.append();
        days.field("No").setInteger(number);
        days.field("Date").setDate(day);
        days.field("WHrs").setFloat(8.5);
        days.field("In0").setTime(QTime(7, 0));
        days.field("Out0").setTime(QTime(16, 0, 30));
        days.field("In8").setTime(QTime(18, 11, 12));
        days.field("In9").setTime(QTime(19, 22, 33));
        days.post();
    }

    OpenClock form;
    Session &session = form.payroll.session;
    const SystemFormats formats{QStringLiteral("dd/MM/yyyy"), QStringLiteral("HH:mm:ss"),
                                QLatin1Char('.')};
};

TEST_F(ClockTimesPdf, IsWrittenForThePeriodOnAWidePageWithNineTimePairs)
{
    const QString folder = session.programFolder + QStringLiteral("Wages/PDFKlokDetail");
    ASSERT_FALSE(QFileInfo::exists(folder));

    const QString path = exportClockTimesPdf(session, form.data, formats);

    EXPECT_EQ(path, folder + QStringLiteral("/Clk_01032024_31032024.pdf"));
    const QSizeF size = pdfPageSizeMm(path);
    EXPECT_NEAR(size.width(), 450, 0.5);
    EXPECT_NEAR(size.height(), 297, 0.5);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("REPORT - +CLOCK TIMES :"))));
    for (const char *shown :
         {"Printed : ", "Page : ", "Date", "Normal", "Overtime", "Double", "Holiday", "04/03/2024",
          "8.50", "07:00:00", "16:00:30", "18:11:12", "Adams J"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << "\n"
                                                               << text.toStdString();
    EXPECT_FALSE(text.contains("19:22:33"));
    EXPECT_GE(text.count(QStringLiteral("OUT")), 9);
    EXPECT_EQ(text.count(QStringLiteral("OUT")) % 9, 0);

    addDay(1, QDate(2024, 3, 5));
    EXPECT_EQ(exportClockTimesPdf(session, form.data, formats), path);
    EXPECT_TRUE(pdfText(path).contains("05/03/2024"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Clk_01032024_31032024.pdf"});
}

TEST_F(ClockTimesPdf, OnScreenShowsFourTimePairsPerDayOfTheFilteredEmployees)
{
    form.data.paySheet.setFilter(Filter::where("Nommer", Filter::LessOrEqual, 2));
    form.data.paySheet.setFiltered(true);

    const Report report = clockTimesReport(form.data, formats);

    EXPECT_EQ(report.definition.title, "REPORT -  CLOCK TIMES :");
    EXPECT_EQ(report.definition.columns.size(), 13);
    ASSERT_EQ(report.rows.size(), 3);
    EXPECT_EQ(report.rows[0], (QStringList{"1", "Adams J"}));
    EXPECT_EQ(report.rows[1], (QStringList{"04/03/2024", "8.50", "0.00", "0.00", "0.00", "07:00:00",
                                           "16:00:30", "", "", "", "", "", ""}));
    EXPECT_EQ(report.rows[2], (QStringList{"2", "Botha P"}));
    EXPECT_EQ(report.groupCaptions.keys().size(), 2);
}

TEST_F(ClockTimesPdf, DetailShowsTheRangeAndGivesThePaySheetItsWorkGroupBack)
{
    Table &paySheet = form.data.paySheet;
    paySheet.setFilter(workGroupFilter("Boord"));
    paySheet.setFiltered(true);
    Table &company = form.data.company;
    company.edit();
    company.field("BKlok").setInteger(2);
    company.field("EKlok").setInteger(5);
    company.post();

    const Report report = clockTimesOfRange(form.data, formats);

    QStringList employees;
    for (const int row : report.groupCaptions.keys())
        employees.append(report.rows[row].first());
    employees.sort();
    EXPECT_EQ(employees, (QStringList{"2", "5"}));
    EXPECT_TRUE(paySheet.filtered());
    EXPECT_EQ(form.payroll.shownNumbers(), QList<int>{1});
}

} // namespace
} // namespace velder

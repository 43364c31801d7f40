// The work schedules and the annual UI-19 printed from schedule lines written
// straight into "UI19_schedule" over the small payroll of ui19_payroll.h,
// read back from their layouts and from PDF by poppler.
#include "platform/report/positioned_layout_gui.h"
#include "returns/uif/ui19_payroll.h"
#include "returns/uif/workschedule/work_schedule.h"
#include "returns/uif/workschedule/work_schedule_layouts.h"
#include "returns/uif/workschedule/work_schedule_print.h"
#include "support/pdf_reader.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString NoIncomeReason =
    QStringLiteral("04 = Dismissed#06 = Geen inkomste betaal vir die tydperk");
const QString TemporaryReason =
    QStringLiteral("#01 = Tydelike werknemer (minder as 24 uur per maand)");
const QDateTime SchedulePrinted(QDate(2027, 3, 5), QTime(8, 30, 0));
const QString SchedulePrintedText = QStringLiteral("2027/03/05, 08:30:00");

struct Line {
    int employee;
    int year;
    const char *month;
    const char *amount;
    double hours;
    const char *contributor;
    QString reasonCode;
};

class WorkScheduleTest : public ::testing::Test {
protected:
    WorkScheduleTest()
    {
        payroll.editRow(QStringLiteral("AANSTEL"), {"Nommer", 1},
                        {{"Handelsnaam", "Adams"},
                         {"Voorletters", "J"},
                         {"ID nommer", "8001015009087"},
                         {"Paspoortno", "P1110000"},
                         {"Datum indiens", QDate(2020, 1, 1)}});
        payroll.editRow(
            QStringLiteral("AANSTEL"), {"Nommer", 2},
            {{"Handelsnaam", "Botha"}, {"Voorletters", "P"}, {"Paspoortno", "A1234567"}});
        payroll.editRow(QStringLiteral("FIRMA"), {"FirmaNaam", payroll.firmName()},
                        {{"FirmaNaam", "Karoo Boerdery"},
                         {"WVFNommer", "U123456789"},
                         {"Epos", "lone@karoo.co.za"}});
        payroll.editCreator({{"Telefoon", "0442721234"}, {"Kontakpersoon", "A Smit"}});
    }

    void write(const QList<Line> &lines)
    {
        for (const Line &line : lines)
            payroll.add(ScheduleTable, {{"Pay_Nom", line.employee},
                                        {"Year", line.year},
                                        {"Month", line.month},
                                        {"Renumeration", QVariant::fromValue(rands(line.amount))},
                                        {"Hours", line.hours},
                                        {"Contributor", line.contributor},
                                        {"ReasonCode", line.reasonCode}});
    }

    PositionedDocument document(WorkScheduleReport report, const EmployerSignature &signature = {},
                                const QList<Ui19Dates> &dates = {})
    {
        return workScheduleDocument(*payroll.fixture.session, *payroll.fixture.data, report,
                                    {{},
                                     QStringLiteral("1"),
                                     QStringLiteral("9999"),
                                     QStringLiteral("7001015009081"),
                                     QStringLiteral("J Smit")},
                                    {signature, SchedulePrinted, false}, dates);
    }

    QString pdfOf(const PositionedDocument &document)
    {
        const QString path = folder.filePath(document.title + QStringLiteral(".pdf"));
        writePositionedPdf(document, path);
        return path;
    }

    // Each page's text with every run of white space one blank.
    QStringList pagesOf(const QString &pdf)
    {
        QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (QString &page : pages)
            page = page.simplified();
        pages.removeAll(QString());
        return pages;
    }

    Ui19Payroll payroll;
    QTemporaryDir folder;
};

// Each line's texts: year, month, remuneration, hours, contributor, digit.
QList<QStringList> lineTexts(const PositionedLayout &layout)
{
    QList<QStringList> lines;
    for (int block = 1; block < layout.blocks.size() - 2; ++block)
        lines.append(layout.blocks[block].visibleTexts());
    return lines;
}

TEST_F(WorkScheduleTest, EachLinePrintsItsOwnNonContributionReasonDigit)
{
    const struct {
        QString reasonCode;
        QString digit;
    } cases[] = {
        {NoIncomeReason, QStringLiteral("6")},
        {QStringLiteral("04 = Dismissed#"), QString()},
        {TemporaryReason, QStringLiteral("1")},
        {QStringLiteral("#"), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reasonDigit(c.reasonCode), c.digit) << c.reasonCode.toStdString();

    write({{1, 2026, "Mar / Mrt", "15000.00", 160, "YES", QStringLiteral("04 = Dismissed#")},
           {1, 2026, "Apr", "0.00", 0, "NO", NoIncomeReason},
           {2, 2026, "Mar / Mrt", "0.00", 12.3333333333333, "NO", TemporaryReason},
           {2, 2026, "Apr", "900.00", 80, "YES", QStringLiteral("#")}});
    const PositionedDocument printed = document(WorkScheduleReport::FR_WorkSched);

    ASSERT_EQ(printed.layouts.size(), 2);
    EXPECT_EQ(lineTexts(printed.layouts[0]),
              (QList<QStringList>{{"2026", "Mar / Mrt", "15000.00", "160.00", "YES", ""},
                                  {"2026", "Apr", "0.00", "0.00", "NO", "6"}}));
    EXPECT_EQ(lineTexts(printed.layouts[1]),
              (QList<QStringList>{{"2026", "Mar / Mrt", "0.00", "12.33", "NO", "1"},
                                  {"2026", "Apr", "900.00", "80.00", "YES", ""}}));
}

TEST_F(WorkScheduleTest, AnEmployeeWithoutLinesIsLeftOutAndEachOtherHasItsHeader)
{
    write({{1, 2026, "Mar / Mrt", "15000.00", 160, "YES", QStringLiteral("04 = Dismissed#")},
           {2, 2026, "Mar / Mrt", "12345.67", 80, "YES", QStringLiteral("#")}});

    const QString pdf = pdfOf(document(WorkScheduleReport::FR_WorkSched));

    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QStringList employees[] = {
        {"Adams J", "8001015009087", "P1110000", "15000.00 160.00 YES"},
        {"Botha P", "A1234567", "12345.67 80.00 YES"}};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        for (const QString &expected :
             QStringList{"WORK SCHEDULE FOR INDIVIDUAL EMPLOYEES WITH FLUCTUATING SALARY AND HOURS",
                         "Karoo Boerdery", "U123456789", "A Smit", "0442721234", "lone@karoo.co.za",
                         "Employee Passport Nr :", "Renumeration", "Hours Worked",
                         "Non Contributing", "Date :", "Signature :", "Printed : 2027/03/05"} +
                 employees[page])
            EXPECT_TRUE(pages[page].contains(expected)) << expected.toStdString();
        EXPECT_FALSE(pages[page].contains(SchedulePrintedText));
        EXPECT_FALSE(pages[page].contains(QStringLiteral("Cloete")));
    }
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Adams")));

    // Not in use: neither the date nor the picture; in use: both.
    for (const bool use : {false, true}) {
        const PositionedDocument printed =
            document(WorkScheduleReport::FR_WorkSched, {QByteArray("picture"), use});
        const LayoutBlock &signature = printed.layouts[0].blocks[2];
        int pictures = 0;
        for (const LayoutItem &item : signature.items)
            pictures += item.kind == LayoutItem::Picture && item.visible;
        EXPECT_EQ(pictures, use ? 1 : 0);
        EXPECT_EQ(signature.visibleTexts().contains(SchedulePrintedText), use);
    }
}

TEST_F(WorkScheduleTest, AnnualUi19HasASectionPerEmployeeWithItsContributingMonths)
{
    write({{1, 2026, "Mar / Mrt", "15000.00", 160, "YES", QStringLiteral("04 = Dismissed#")},
           {1, 2026, "Apr", "0.00", 0, "NO", NoIncomeReason},
           {1, 2027, "Jan", "14000.00", 150, "YES", QStringLiteral("#")},
           {2, 2026, "Mar / Mrt", "900.00", 12, "NO", TemporaryReason}});
    const QList<Ui19Dates> dates = {{1, QDate(2020, 1, 1), QDate(2026, 3, 20)},
                                    {2, QDate(2025, 6, 1), QDate()},
                                    {1, QDate(2021, 5, 5), QDate()}};

    const PositionedDocument printed = document(WorkScheduleReport::FR_UI19Sum, {}, dates);

    ASSERT_EQ(printed.layouts.size(), 2);
    // Adams: heading, two contributing months, declaration, legends.
    EXPECT_EQ(printed.layouts[0].blocks.size(), 5);
    EXPECT_EQ(printed.layouts[1].blocks.size(), 3);
    const QStringList pages = pagesOf(pdfOf(printed));
    ASSERT_EQ(pages.size(), 2);
    for (const char *expected :
         {"EMPLOYERS DECLARATION OF EMPLOYEE: Adams J", "Year Month",
          "2026 Mar / Mrt 8001015009087 15 000.00 160.00 01/01/2020 20/03/2026 04 YES",
          "2027 Jan 8001015009087 14 000.00 150.00 01/01/2020 20/03/2026 YES",
          "I, J Smit, ID Nr7001015009081, declare that the above information is true and "
          "correct."})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(expected))) << expected;
    for (const char *absent : {"Surname", "Initials", "Apr", "FOR THE MONTH OF", "2021"})
        EXPECT_FALSE(pages[0].contains(QString::fromLatin1(absent))) << absent;
    EXPECT_TRUE(pages[1].contains(QStringLiteral("EMPLOYERS DECLARATION OF EMPLOYEE: Botha P")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("900.00")));
}

TEST_F(WorkScheduleTest, SecondScheduleHasTwelveColumnsAndRowTitlesOffPaper)
{
    QList<Line> year;
    const char *months[] = {"Mar / Mrt", "Apr",       "May / Mei", "Jun",       "Jul", "Aug",
                            "Sep",       "Oct / Okt", "Nov",       "Dec / Des", "Jan", "Feb"};
    for (int month = 0; month < 12; ++month)
        year.append({1, month < 10 ? 2026 : 2027, months[month], "1234.50", 176, "YES", "#"});
    write(year);

    const PositionedDocument printed = document(WorkScheduleReport::FR_WorkSched2);

    ASSERT_EQ(printed.layouts.size(), 1);
    const PositionedLayout &layout = printed.layouts[0];
    EXPECT_EQ(layout.page.widthMm, 297);
    int columns = 0;
    for (const LayoutItem &item : layout.blocks[0].items)
        columns += item.kind == LayoutItem::Frame && item.box.width == WorkSched2ColumnMm &&
                   item.box.height > 20;
    EXPECT_EQ(columns, 12);

    const QString file = pdfText(pdfOf(printed)).simplified();
    for (const char *expected :
         {"SALARY SCHEDULE FOR INDIVIDUAL EMPLOYEES", "Employee Start Date :", "01/01/2020",
          "Mar / Mrt 2026", "Feb 2027", "R1234.50", "176.00", "Gross", "Hours", "Contributor"})
        EXPECT_TRUE(file.contains(QString::fromLatin1(expected))) << expected;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString paper = folder.filePath(QStringLiteral("paper.pdf"));
    printer.setOutputFileName(paper);
    drawPositioned(printed, printer);
    const QString onPaper = pdfText(paper).simplified();
    EXPECT_TRUE(onPaper.contains(QStringLiteral("R1234.50")));
    for (const char *title : {"Gross", "Hours", "Contributor"})
        EXPECT_FALSE(onPaper.contains(QString::fromLatin1(title))) << title;
}

TEST_F(WorkScheduleTest, ARangeWithoutLinesStillGivesADocumentToPreview)
{
    for (const WorkScheduleCommand &command : workScheduleCommands()) {
        const PositionedDocument printed = document(command.report);
        ASSERT_EQ(printed.layouts.size(), 1);
        EXPECT_EQ(printed.layouts[0].blocks[0].visibleTexts(),
                  QStringList{"No employee from 1 to 9999 has schedule lines."});
    }
}

} // namespace
} // namespace velder

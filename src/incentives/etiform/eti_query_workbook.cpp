// The ETI data query workbook.
#include "incentives/etiform/eti_query_workbook.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/workbook.h"

#include <QDate>
#include <QDir>

namespace velder {

namespace {

constexpr quint32 Grey = 0xC0C0C0;
// Rows and columns count from 0 here, while sheet addresses count rows from 1. The totals formula
// names column N in its text, so a change of this number has to be made there too.
constexpr int LastColumn = 13;  // N
constexpr int HeadingRow = 8;   // row 9
constexpr int FirstDataRow = 9; // row 10
// Two notations for the same look: Qt reads MM as the month and mm as minutes, while the cell
// format is read by the spreadsheet, where mm beside a year is the month.
const QString DateText = QStringLiteral("yyyy/MM/dd");
const QString DateCellFormat = QStringLiteral("yyyy/mm/dd");
// Counting from this day gives 61 for 1 March 1900, the serial number spreadsheets use for that
// date; the later dates agree as well.
const QDate SerialDayZero(1899, 12, 30);

struct Column {
    const char *heading;
    double width;
};

// The position of an entry is its column in the sheet. employeeRow writes its cells by fixed
// number, 0 to 13, so both have to change together.
const Column Columns[] = {
    {"Employee Number", 17},
    {"Employee Name", 22},
    {"Month End", 11},
    {"Employment Date", 17},
    {"Termination Date", 16},
    {"Payroll Start Date", 16},
    {"Payroll End Date", 15},
    {"Connected Person", 17},
    {"ID Number", 12},
    {"Birth Date", 11},
    {"FullHours", 15},
    {"Total Hours Worked", 18},
    {"Gross", 11},
    {"ETI", 11},
};

// A title-block range: merged, its value, its border; a label also grey.
void titleRange(Workbook &book, int row, int first, int last, const QString &value, bool label)
{
    // A single cell, such as the answers in column 2, needs no merging.
    if (last > first)
        book.merge(row, first, row, last);
    book.setText(row, first, value);
    book.setBorders(row, first, row, last);
    if (label)
        book.setFill(row, first, row, last, Grey);
}

// Reads the company's current row, so the caller has to place the cursor first.
void titleBlock(Workbook &book, DataModule &data)
{
    Table &company = data.company;
    titleRange(book, 0, 0, LastColumn, EtiQuerySheetName, false);
    titleRange(book, 1, 0, 1, QStringLiteral("Employer Name"), true);
    titleRange(book, 1, 2, LastColumn, company.field("FirmaNaam").asString(), false);
    titleRange(book, 2, 0, 1, QStringLiteral("PAYE Reference No"), true);
    titleRange(book, 2, 2, LastColumn, company.field("LBSnommer").asString().trimmed(), false);
    const std::pair<const char *, const char *> answers[] = {
        {"Private Sector Business", "Yes"},
        {"Industry Excl. by Minister", "No"},
        {"Special Economic Zone", "No"},
    };
    // The answers take rows 4 to 6, which leaves rows 3 and 7 empty around them, above the
    // headings in row 8.
    int row = 4;
    for (const auto &[label, answer] : answers) {
        titleRange(book, row, 0, 1, QString::fromLatin1(label), true);
        titleRange(book, row, 2, 2, QString::fromLatin1(answer), false);
        ++row;
    }
}

void headings(Workbook &book)
{
    int column = 0;
    for (const Column &made : Columns) {
        book.setText(HeadingRow, column, QString::fromLatin1(made.heading));
        book.setColumnWidth(column, made.width);
        ++column;
    }
    // One cell beyond the last heading, as the sheet has always been laid out.
    book.setBorders(HeadingRow, 0, HeadingRow, LastColumn + 1);
    book.setFill(HeadingRow, 0, HeadingRow, LastColumn + 1, Grey);
}

// The calendar year of `month` in the tax year ending in February of `taxYear`.
int calendarYear(int taxYear, int month)
{
    // For tax year 2022, March (3) falls in 2021 and February (2) in 2022.
    return month >= 3 ? taxYear - 1 : taxYear;
}

// Writes a real date, a day number with a date format, while the month's own dates are written as
// text. An empty field leaves the cell without a value.
void setDate(Workbook &book, int row, int column, const Field &field)
{
    if (field.isNull())
        return;
    book.setNumber(row, column, double(SerialDayZero.daysTo(field.asDate())));
    book.setNumberFormat(row, column, row, column, DateCellFormat);
}

// Writes the current report row; returns its month's last day.
QDate employeeRow(Workbook &book, int row, Table &report, int taxYear)
{
    // Checked before the dates are made, because QDate turns a month outside 1 to 12 into an
    // invalid date instead of reporting it.
    const qint64 month = report.field("Month").asInteger();
    if (month < 1 || month > 12)
        throw Error(QStringLiteral("Employee %1 has month %2 in the report rows; run "
                                   "\"Generate Report\" for a month from 1 to 12.")
                        .arg(report.field("No").asInteger())
                        .arg(month));
    const QDate first(calendarYear(taxYear, int(month)), int(month), 1);
    // Stepping to the next month and back one day handles every month length: February 2024 goes
    // to 2024/03/01 and then to 2024/02/29.
    const QDate last = first.addMonths(1).addDays(-1);
    book.setText(row, 0, QString::number(report.field("No").asInteger()));
    book.setText(row, 1, report.field("Name").asString());
    book.setText(row, 2, last.toString(DateText));
    setDate(book, row, 3, report.field("StartDate"));
    book.setText(row, 4, QString());
    book.setText(row, 5, first.toString(DateText));
    book.setText(row, 6, last.toString(DateText));
    book.setText(row, 7, QStringLiteral("No"));
    // A text cell: the number keeps its leading zero and is never read as a formula.
    book.setText(row, 8, report.field("IDNumber").asString());
    setDate(book, row, 9, report.field("BirthDate"));
    book.setText(row, 10, QStringLiteral("160"));
    book.setNumber(row, 11, report.field("HrsWorked").asFloat());
    book.setAmount(row, 12, report.field("Gross").asMoney());
    book.setAmount(row, 13, report.field("ETI").asMoney());
    book.setBorders(row, 0, row, LastColumn);
    return last;
}

int companyTaxYear(DataModule &data)
{
    const qint64 year = data.company.field("Belastingjaar").asInteger();
    // Any year below 1900, zero included, counts as not set, and the error comes before any
    // employee row is written.
    if (year < 1900)
        throw Error(QStringLiteral("The company's tax year (Belastingjaar) is not set; set it "
                                   "under Setup before making the ETI query sheet."));
    return int(year);
}

} // namespace

Workbook etiQueryWorkbook(DataModule &data, Progress &progress)
{
    Workbook book(EtiQuerySheetName);
    // The tax year and the title block both read the current company row, so this has to come
    // first.
    data.company.first();
    const int taxYear = companyTaxYear(data);
    titleBlock(book, data);
    headings(book);
    Table &report = data.etiReportSummary;
    progress.setMaximum(report.recordCount());
    int row = FirstDataRow;
    // Ends up as the month end of the last row walked, which names the month in the totals line.
    // With no rows it would stay invalid and the caption would lack a month; the export turns away
    // an empty table beforehand.
    QDate lastMonthEnd;
    Money total;
    for (report.first(); !report.eof(); report.next()) {
        lastMonthEnd = employeeRow(book, row, report, taxYear);
        total += report.field("ETI").asMoney();
        progress.step();
        ++row;
    }
    report.first();
    // An empty row, then the totals; the sum runs over the empty row too.
    const int totals = row + 1;
    // Keeps only year and month: 2022/03/31 becomes 2022/03.
    titleRange(book, totals, 0, LastColumn - 1,
               QStringLiteral("ETI for ") + lastMonthEnd.toString(DateText).left(7), false);
    // With two employees in rows 9 and 10, `row` ends at 11 and `totals` is 12. The formula is
    // then N10:N12 in sheet numbering, which stops just above the totals cell N13. The total added
    // up in the loop is passed along with it.
    book.setFormula(totals, LastColumn,
                    QStringLiteral("=Sum(N%1:N%2)").arg(FirstDataRow + 1).arg(row + 1), total);
    book.setBorders(totals, LastColumn, totals, LastColumn);
    return book;
}

void exportEtiQueryWorkbook(Session &session, DataModule &data, DocumentOpener &opener,
                            Progress &progress)
{
    if (data.etiReportSummary.recordCount() < 1) {
        session.prompt.inform(QStringLiteral("No information in the table to export"));
        return;
    }
    const QString path = QDir(session.payrollFolder).filePath(EtiQueryWorkbookName);
    // The workbook is saved before it is opened, so the file remains in the payroll folder even
    // when opening fails and the error is thrown. The closing message appears only after a
    // successful opening.
    etiQueryWorkbook(data, progress).save(path);
    if (!opener.open(path))
        throw Error(notOpenedText(path));
    session.prompt.inform(QStringLiteral("Export Complete"));
}

} // namespace velder

// The ETI month report, its CSV file and its printed form.
#include "incentives/etiform/eti_report.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/eti_age.h"
#include "incentives/eti_file_text.h"
#include "incentives/etiposting/eti_rule_sets.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/launcher/document_opener.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"
#include "platform/report/report.h"
#include "platform/text/cp1252.h"
#include "platform/text/digits.h"
#include "platform/workbook/comma_lines.h"
#include "platform/workbook/spreadsheet_csv.h"

#include <QDir>

namespace velder {

namespace {

// Builds one month's report table from the month rows and turns that table into CSV lines or a
// printed report. generateEtiReport sums the rows of each employee and fills
// data.etiReportSummary; etiCsvLines and etiReport read that table as it stands, so it has to be
// generated first. The month given to etiReportPeriod shapes the title text and selects no rows.
// The tables and their cursors are shared through DataModule, so a walk over one of them must not
// start inside another walk over the same table.
constexpr int NameWidth = 40;
constexpr int FullHours = 160;

const char *const MonthNames[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                  "MAY",       "JUNE",     "JULY",     "AUGUST",
                                  "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// The order has to match the second heading line in etiCsvLines, where the field No appears as
// Number.
const char *const CsvFields[] = {"No",    "Name",  "IDNumber", "StartDate", "BirthDate",
                                 "Month", "Gross", "ETI",      "HrsWorked"};

// What one employee's rows of one month add up to. Without a matching row the amounts stay 0 and
// periodEnd stays an invalid date, which generateEtiReport avoids using by testing eti first.
struct MonthSums {
    Money gross;
    Money eti;
    double hours = 0;
    QVariant startDate;
    QDate periodEnd;
};

// The current employee's month rows of `month`; the start date and the end
// of the last pay period are the last row's.
MonthSums monthSums(Table &rows, int month)
{
    // A month can have several rows, one after another: 900.00 and 1100.00 of gross give 2000.00.
    // The rows seen here belong to the employee on whom the master's cursor stands, so the caller
    // must position that first.
    MonthSums sums;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.field("Month").asInteger() != month)
            continue;
        sums.gross += rows.field("Gross").asMoney();
        sums.eti += rows.field("ETI").asMoney();
        sums.hours += rows.field("Hrs").asFloat();
        sums.startDate = rows.field("StartDate").storedValue();
        sums.periodEnd = rows.field("PerEndDate").asDate();
    }
    return sums;
}

// Below the least wage at 160 hours: gross / hours * 160 < least, kept exact in cents.
bool grossBelowMinimum(const MonthSums &sums, Money least)
{
    // Without hours there is no rate to scale up, and the product below would compare against 0
    // and let the employee pass.
    if (sums.hours == 0)
        return true;
    // Both sides are multiplied out so that nothing is divided. With 80 hours and a least wage of
    // 2000, a gross of 900 gives 144000 < 160000 and counts as below; a gross of 1000 gives 160000
    // on both sides and does not.
    return sums.gross * FullHours < Money::fromDouble(least.toDouble() * sums.hours);
}

void appendReportRow(Table &report, Table &employee, int month, const MonthSums &sums)
{
    report.append();
    report.field("No").setInteger(employee.field("Nommer").asInteger());
    // Cut to 40 characters; the notes in generateEtiReport use the uncut name.
    report.field("Name").setString(employee.field("Van & voorletters").asString().left(NameWidth));
    report.field("IDNumber").setString(employee.field("ID nommer").asString());
    report.field("StartDate").setStoredValue(sums.startDate);
    report.field("BirthDate").setStoredValue(employee.field("Geboortedatum").storedValue());
    report.field("Month").setInteger(month);
    report.field("Gross").setMoney(sums.gross);
    report.field("ETI").setMoney(sums.eti);
    report.field("HrsWorked").setFloat(sums.hours);
    report.field("FullHours").setInteger(0);
    report.field("Taxnumber").setString(employee.field("Belasting nr").asString());
    report.post();
}

QString moneyText(const Field &field)
{
    return centsText(field.asMoney());
}

} // namespace

QStringList generateEtiReport(Session &session, DataModule &data, int month)
{
    QStringList notes;
    Table &report = data.etiReportSummary;
    Table &employees = data.employees;
    Transaction transaction(session.databases);
    // The old rows go inside the same transaction as the new ones, and the commit comes only after
    // the last employee.
    report.emptyTable();
    for (employees.first(); !employees.eof(); employees.next()) {
        const MonthSums sums = monthSums(data.etiReportOfEmployees, month);
        // Also skips employees without a row in this month, so from here on periodEnd comes from a
        // real month row.
        if (sums.eti <= Money())
            continue;
        appendReportRow(report, employees, month, sums);
        // Looked up for each employee, because the period end comes from that employee's own rows.
        const Money least = etiLowerThreshold(etiCalendarMonthEnd(month, sums.periodEnd));
        // Only a note: the report row is already posted and keeps its ETI.
        if (grossBelowMinimum(sums, least))
            notes.append(employees.field("Van & voorletters").asString() +
                         QStringLiteral(" gross is less than R") + least.toShortestString());
    }
    transaction.commit();
    employees.first();
    report.first();
    return notes;
}

namespace {

// Text fields marked for the spreadsheet program; amounts and dates as the files write them.
QString etiCsvText(const Field &field)
{
    const QString text = etiFileText(field);
    return field.type() == FieldType::Alpha ? spreadsheetText(text) : text;
}

} // namespace

// Gives two heading lines and then one line per report row; an empty table still gives the
// headings.
QStringList etiCsvLines(DataModule &data)
{
    QStringList lines{
        QStringLiteral("ETI CSV FILE"),
        QStringLiteral("Number,Name,IDNumber,StartDate,BirthDate,Month,Gross,ETI,HrsWorked")};
    Table &report = data.etiReportSummary;
    for (report.first(); !report.eof(); report.next()) {
        QStringList values;
        for (const char *name : CsvFields)
            values.append(etiCsvText(report.field(QLatin1String(name))));
        lines.append(commaLine(values));
    }
    report.first();
    return lines;
}

void exportEtiCsv(Session &session, DataModule &data, DocumentOpener &opener)
{
    session.prompt.inform(QStringLiteral("Data will be exported to file ") + EtiCsvFileName);
    const QString path = QDir(session.payrollFolder).filePath(EtiCsvFileName);
    writeAnsiLines(path, etiCsvLines(data));
    // The result is kept until the file name has been told, so the user learns it even when
    // opening fails and the Error follows. The written file stays in place either way.
    const bool opened = opener.open(path);
    session.prompt.inform(QStringLiteral("Filename: ") + EtiCsvFileName);
    if (!opened)
        throw Error(notOpenedText(path));
}

QString etiReportPeriod(DataModule &data, int month)
{
    // Keeps the index into MonthNames in range: month 4 reads entry 3, APRIL, while 0, the form's
    // value for no choice, stops here.
    if (month < 1 || month > 12)
        throw Error(QStringLiteral("Select a month first."));
    QString period = QString::fromLatin1(MonthNames[month - 1]);
    Table &summary = data.etiMonths;
    Table &periods = data.periods;
    for (summary.first(); !summary.eof(); summary.next()) {
        if (summary.field("Nommer").asInteger() != month)
            continue;
        // The summary row gives the number of the month's last period, and the period with that
        // number gives the year. Taking the year from the end date matters because one tax year
        // spans two calendar years.
        const qint64 last = summary.field("EPer").asInteger();
        for (periods.first(); !periods.eof(); periods.next())
            if (periods.field("Periodenr").asInteger() == last &&
                periods.field("Einddatum").asDate().isValid())
                period += u' ' + QString::number(periods.field("Einddatum").asDate().year());
        break;
    }
    summary.first();
    periods.first();
    return period;
}

// Columns, row values and totals are matched by position only, so a change to one list must be
// made in all three.
Report etiReport(DataModule &data, const QString &period)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title =
        QStringLiteral("ETI REPORT - BASED ON MONTHLY CACULATIONS   Period : ") + period;
    definition.landscape = true;
    definition.columns = {
        {QStringLiteral("Number"), 18, Qt::AlignLeft},
        {QStringLiteral("   Name"), 55, Qt::AlignLeft},
        {QStringLiteral("ID Number"), 32, Qt::AlignHCenter},
        {QStringLiteral("Date in Service"), 27, Qt::AlignHCenter},
        {QStringLiteral("DOB"), 22, Qt::AlignHCenter},
        {QStringLiteral("Gross"), 24, Qt::AlignRight},
        {QStringLiteral("ETI"), 22, Qt::AlignRight},
        {QStringLiteral("HrsWorked"), 22, Qt::AlignHCenter},
        {QStringLiteral("Dismissed"), 22, Qt::AlignHCenter},
        {QStringLiteral("Tax Number"), 33, Qt::AlignHCenter},
    };
    Money total;
    Table &rows = data.etiReportSummary;
    for (rows.first(); !rows.eof(); rows.next()) {
        const auto text = [&rows](const char *name) {
            return etiFileText(rows.field(QLatin1String(name)));
        };
        report.rows.append({text("No"), text("Name"), text("IDNumber"), text("StartDate"),
                            text("BirthDate"), moneyText(rows.field("Gross")),
                            moneyText(rows.field("ETI")), text("HrsWorked"), text("FullHours"),
                            text("Taxnumber")});
        total += rows.field("ETI").asMoney();
    }
    rows.first();
    // Five blanks put the label under Gross, the sixth column, and the amount under ETI, the
    // seventh.
    report.totals = QStringList{
        {}, {}, {}, {}, {}, QStringLiteral("Total ETI :"), QStringLiteral("R") + centsText(total)};
    return report;
}

} // namespace velder

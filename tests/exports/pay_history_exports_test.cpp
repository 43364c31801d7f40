// The paysheet history and the summary of earnings over posted pay-sheet
// rows, read back through openpyxl.
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/excel_export_window.h"
#include "exports/export_hooks.h"
#include "exports/paysheet_history_export.h"
#include "exports/summary_of_earnings_export.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/recording_document_opener.h"
#include "support/workbook_reader.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

using Values = QList<std::pair<const char *, QString>>;

// Stores periods and posted pay rows in the fixture's payroll, builds one of two export workbooks
// over a range of periods and checks its cells by address. The helpers write straight to the
// tables, so the rows have to be in before the build that should list them. readBack saves the
// workbook and loads that file again, so the checks see what reached the disk. Two tests go a step
// further out, through the export step and through the window's own buttons, and one case table
// checks the employment dates without a payroll.
class PayHistoryExports : public ::testing::Test {
protected:
    PayHistoryExports()
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        // Three whole months, March to May 2025. Period 9, which one test posts to, has no row
        // here.
        appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31));
        appendPeriod(*periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30));
        appendPeriod(*periods, 3, QDate(2025, 5, 1), QDate(2025, 5, 31));
    }

    // Each call appends one row, and the tests call it out of number order to see the exports
    // sort. The extra values go in through setString even for amounts and quantities, so they are
    // written as text with a point, such as "1234.56".
    void addPosted(int period, int employee, const QString &name, const QString &paid,
                   const Values &values = {})
    {
        auto posted = fixture.openTable(QStringLiteral("Bstaat1"));
        posted->append();
        posted->field("Periode").setInteger(period);
        posted->field("Nommer").setInteger(employee);
        posted->field("Naam").setString(name);
        posted->field("Betaal").setString(paid);
        for (const auto &[field, value] : values)
            posted->field(QString::fromLatin1(field)).setString(value);
        posted->post();
    }

    void setMaster(int employee, const Values &values)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        // The employee must already be in AANSTEL. ASSERT_TRUE leaves only this helper, so with a
        // missing employee the test is marked as failed but carries on without the values.
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {employee}));
        master->edit();
        for (const auto &[field, value] : values)
            master->field(QString::fromLatin1(field)).setString(value);
        master->post();
    }

    void addService(int employee, QDate engaged, QDate dismissed = {})
    {
        auto service = fixture.openTable(QStringLiteral("Ontslag"));
        service->append();
        service->field("Nommer").setInteger(employee);
        service->field("Indiensdatum").setDate(engaged);
        // A null date, the default, leaves Ontslagdatum unset: a service that has not ended.
        if (dismissed.isValid())
            service->field("Ontslagdatum").setDate(dismissed);
        service->post();
    }

    using Build = ExportWorkbook (*)(DataModule &, const ExcelExport &, Progress &);

    // The cells of the workbook built over the range.
    QJsonObject exported(Build build, std::optional<int> first, std::optional<int> last)
    {
        // The whole document stays in the member so that a test can check the column widths of the
        // same workbook after its cells. The next call replaces it.
        read = readBack(build, first, last);
        return read[u"cells"].toObject();
    }

    // The range is set on periodChoice directly, so no widget is involved and a missing limit can
    // be passed as std::nullopt. Each call uses the same file name, so a second call in a test
    // writes over a workbook that has already been read.
    QJsonObject readBack(Build build, std::optional<int> first, std::optional<int> last)
    {
        ExcelExport window(*fixture.session, *fixture.data, QStringLiteral("Plaas"));
        window.periodChoice.firstPeriod = first;
        window.periodChoice.lastPeriod = last;
        const auto progress = fixture.prompt.progress();
        const QString path = folder.filePath(QStringLiteral("book.xlsx"));
        build(*fixture.data, window, *progress).workbook().save(path);
        return readWorkbook(path);
    }

    static QJsonValue value(const QJsonObject &cells, const QString &address)
    {
        // A missing cell comes back as Null, not Undefined: toObject() gives an empty temporary,
        // and the non-const operator[] on it inserts a Null under the absent key. The isNull()
        // checks below rely on this, because isNull() is false for Undefined, which value() or a
        // const object would give.
        return cells[address].toObject()[u"value"];
    }

    PayrollFixture fixture;
    QTemporaryDir folder;
    QJsonObject read;
};

// In column order: entry i is expected in row 2 of column i + 1. "LeaveInc" is entry 56 and so
// column 57, BE. Inserting a heading shifts the letters of the cells after it, which the tests
// spell out.
const QStringList PaysheetHistoryHeadings = {
    "Period",          "Number",        "Name",          "Workgroup",
    "Pay Method",      "GrossAmount",   "CashPortion",   "Deductions",
    "Netto",           "Paid Out",      "Earning1",      "Earning2",
    "Earning3",        "Earning4",      "Earning5",      "Earning6",
    "Earning7",        "Earning8",      "Earning9",      "Earning10",
    "Deduction1",      "Deduction2",    "Deduction3",    "Deduction4",
    "Deduction5",      "Deduction6",    "Deduction7",    "Deduction8",
    "Deduction9",      "Deduction10",   "Tariff1",       "Tariff2",
    "Tariff3",         "Tariff4",       "Tariff5",       "Tariff6",
    "Tariff7",         "Tariff8",       "Tariff9",       "Tariff10",
    "Quantity1",       "Quantity2",     "Quantity3",     "Quantity4",
    "Quantity5",       "Quantity6",     "Quantity7",     "Quantity8",
    "Quantity9",       "Quantity10",    "TaxableAmount", "SDLCalcTot",
    "SDLContribution", "MedicalCapped", "TaxIncentive",  "HoursWorked",
    "LeaveInc",        "LeaveBalance",  "Balance1",      "Balance2",
    "Balance3",        "Balance4",      "Balance5",      "Balance6",
    "Balance7",        "Balance8",      "Balance9",      "Balance10",
    "ID Number",       "PassportNo",    "Tax number",    "Birthdate",
    "Gender",          "Equity",        "Message",       "Posbenaming",
    "PerStartDate",    "PerEndDate",    "Date Employed", "Date Dismissed"};

// Five rows are posted out of order and four of them fall in the range. They are expected by
// period and then by number, as 1/1, 1/2, 1/7 and 2/1 on sheet rows 3 to 6. Employee 2 is listed
// although marked "Betaal nie", where the summary of earnings would skip the row.
TEST_F(PayHistoryExports, PaysheetHistoryListsEveryPostedRowWithItsMasterAndDates)
{
    fixture.addStandardPaySheetRows();
    setMaster(1, {{"ID nommer", "0101015009087"}, {"Posbenaming", "Foreman"}});
    addService(1, QDate(2020, 1, 1), QDate(2025, 3, 15));
    addPosted(2, 1, "Adams J", "Betaal");
    addPosted(1, 2, "Botha P", "Betaal nie");
    addPosted(1, 7, "Gone G", "Betaal");
    addPosted(1, 1, "Adams J", "Betaal",
              {{"Verlofink", "1.5"},
               {"Bal9", "9"},
               {"Bal10", "10"},
               {"Bal1", "1"},
               {"Bal2", "2"},
               {"Bal3", "3"},
               {"Bal4", "4"},
               {"Bal5", "5"},
               {"Bal6", "6"},
               {"Bal7", "7"},
               {"Bal8", "8"},
               {"Bedr1", "1234.56"},
               {"Koevert_boodskap", "Happy"}});
    addPosted(3, 1, "Adams J", "Betaal"); // outside the range

    const QJsonObject cells = exported(paysheetHistoryWorkbook, 1, 2);
    for (int i = 0; i < PaysheetHistoryHeadings.size(); ++i)
        EXPECT_EQ(value(cells, ExportWorkbook::address(2, i + 1)).toString(),
                  PaysheetHistoryHeadings[i])
            << i + 1;
    EXPECT_EQ(value(cells, "A1").toString(), u"Payroll:");
    EXPECT_EQ(value(cells, "B1").toString(), u"Plaas");
    const auto column = [&cells](const char *letters) {
        QStringList shown;
        // The data ends at row 6. Row 7 is read as well, so an expected text ends in an empty part
        // and a fifth listed row would show up.
        for (int row = 3; row <= 7; ++row) {
            const QJsonValue each =
                value(cells, QString::fromLatin1(letters) + QString::number(row));
            // Numbers and texts end up looking alike here and an empty cell adds nothing between
            // the bars, so the type of a cell needs a check of its own. QString::number keeps six
            // significant digits, just enough for 1234.56.
            shown.append(each.isDouble() ? QString::number(each.toDouble()) : each.toString());
        }
        return shown.join(u'|');
    };
    EXPECT_EQ(column("A"), u"1|1|1|2|");
    EXPECT_EQ(column("B"), u"1|2|7|1|");
    EXPECT_EQ(column("K"), u"1234.56|0|0|0|");
    // A text with the person's decimal separator.
    EXPECT_EQ(column("BE"),
              QStringLiteral("1.50|0.00|0.00|0.00|").replace(u'.', QLocale().decimalPoint()));
    EXPECT_EQ(cells[u"BE3"].toObject()[u"type"].toString(), u"s");
    EXPECT_EQ(column("BQ"), u"0101015009087|||0101015009087|");
    // As a number the ID would lose its leading 0.
    EXPECT_EQ(cells[u"BQ3"].toObject()[u"type"].toString(), u"s");
    EXPECT_EQ(column("BX"), u"Foreman|||Foreman|");
    EXPECT_EQ(column("BW"), u"Happy||||");
    EXPECT_TRUE(value(cells, "BT5").isNull()); // no longer on the pay sheet
    QStringList balances;
    // Each balance field was stored with its own number as the amount, so the joined list tells
    // which field landed in which of the columns 59 to 68 (BG to BP).
    for (int at = 59; at <= 68; ++at)
        balances.append(QString::number(value(cells, ExportWorkbook::address(3, at)).toDouble()));
    EXPECT_EQ(balances.join(u','), u"9,10,1,2,3,4,5,6,7,8");
    EXPECT_TRUE(value(cells, "BY3").toString().startsWith(u"2025-03-01"));
    EXPECT_TRUE(value(cells, "BZ6").toString().startsWith(u"2025-04-30"));
    EXPECT_TRUE(value(cells, "CA3").toString().startsWith(u"2020-01-01"));
    // 15 March lies within period 1, so the dismissal shows on that period's row.
    EXPECT_TRUE(value(cells, "CB3").toString().startsWith(u"2025-03-15"));
    EXPECT_TRUE(value(cells, "CB6").isNull()); // dismissed before April
    EXPECT_TRUE(value(cells, "CA4").isNull()); // no period of service
    EXPECT_EQ(columnWidths(read, QStringLiteral("ABCDE")), (QList<int>{10, 10, 40, 20, 20}));
}

TEST_F(PayHistoryExports, PaysheetHistoryWritesLeaveWithThePersonsDecimalSeparator)
{
    addPosted(1, 1, "Adams J", "Betaal", {{"Verlofink", "1.5"}, {"Verlofbal", "12.345"}});
    // Holds the default locale as it was before the change. The default is shared by the whole
    // process, so it is put back right after the export; otherwise later tests would format with a
    // comma too.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QJsonObject cells = exported(paysheetHistoryWorkbook, 1, 1);
    QLocale::setDefault(before);
    EXPECT_EQ(value(cells, "BE3").toString(), u"1,50");
    // Two decimals in both columns: 1.5 is padded to 1,50 and 12.345 is rounded to 12,35.
    EXPECT_EQ(value(cells, "BF3").toString(), u"12,35");
}

TEST_F(PayHistoryExports, APostedRowOfAPeriodNoLongerSetUpHasNoPeriodDates)
{
    fixture.addStandardPaySheetRows();
    // This service covers any date from 2020 on, yet CA3 is expected to be empty: without a begin
    // and end for period 9 there is nothing to place the service in.
    addService(1, QDate(2020, 1, 1));
    addPosted(9, 1, "Adams J", "Betaal");
    const QJsonObject cells = exported(paysheetHistoryWorkbook, 9, 9);
    EXPECT_EQ(value(cells, "A3").toInt(), 9);
    for (const char *empty : {"BY3", "BZ3", "CA3", "CB3"})
        EXPECT_TRUE(value(cells, QLatin1String(empty)).isNull()) << empty;
}

TEST_F(PayHistoryExports, AnEmptyOrBackwardRangeGivesTheHeadingRowsOnly)
{
    // Periods 1 and 2 both hold a paid row, so an export that swapped a backward range or filled
    // in a missing limit would list something.
    addPosted(1, 1, "Adams J", "Betaal");
    addPosted(2, 1, "Adams J", "Betaal");
    const struct {
        std::optional<int> first, last;
    } cases[] = {{std::nullopt, std::nullopt}, {2, std::nullopt}, {2, 1}};
    for (const auto &each : cases) {
        const QJsonObject history = exported(paysheetHistoryWorkbook, each.first, each.last);
        EXPECT_TRUE(history.contains(u"A2"));
        EXPECT_TRUE(value(history, "A3").isNull());
        const QJsonObject summary = exported(summaryOfEarningsWorkbook, each.first, each.last);
        EXPECT_TRUE(value(summary, "A3").isNull());
        // The count is written as 0 for such a range. A proper range whose rows are all unpaid
        // leaves F1 empty instead, as the last test shows.
        EXPECT_EQ(value(summary, "F1").toString(), u"NrWorkers: 0");
        EXPECT_TRUE(value(summary, "Y3").isNull());
    }
}

TEST_F(PayHistoryExports, TheWindowsExportButtonRunsTheChosenExport)
{
    addPosted(1, 1, "Adams J", "Betaal");
    ExportWindowHooks hooks;
    addPayHistoryExports(hooks);
    RecordingDocumentOpener opener;
    ExcelExportWindow window(*fixture.session, *fixture.data, opener, hooks,
                             QStringLiteral("Plaas"), nullptr);
    window.show();
    for (QPushButton *choice : {window.paysheetHistoryButton, window.summaryOfEarningsButton}) {
        choice->click();
        // Index 1 has to select period 1 in both lists: the only posted row is in that period, and
        // the summary must show its employee in A3.
        window.beginPer->setCurrentIndex(1);
        window.eindPer->setCurrentIndex(1);
        window.exportButton->click();
        EXPECT_TRUE(window.buttonPanel->isVisible());
    }
    // An ASSERT, since the lines below index both entries.
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_TRUE(QFileInfo(opener.opened[0]).fileName().startsWith(u"Paysheet History "));
    EXPECT_TRUE(QFileInfo(opener.opened[1]).fileName().startsWith(u"Summary of Earnings "));
    EXPECT_EQ(value(readWorkbook(opener.opened[1])[u"cells"].toObject(), "A3").toInt(), 1);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty())
        << fixture.prompt.texts().join(u'\n').toStdString();
}

// The two dates may come from different rows. In the third case one service ends on 5 March and
// the next begins on 20 March, so the dismissal is earlier than the engagement beside it.
TEST(EmploymentDatesInPeriod, FollowsTheServiceRowsInTheirOrder)
{
    const QDate begin(2025, 3, 1), end(2025, 3, 31);
    // In these cases a later row replaces the engagement date only if it begins within the period:
    // 20 March 2025 does, but 1 September 2024 does not, so the fourth case keeps 1 January 2020.
    // Its dismissal in June 2024 is before the period and is left out. No service rows give two
    // null dates.
    const struct {
        QList<ServicePeriod> service;
        QDate engaged, dismissed;
    } cases[] = {
        {{{QDate(2020, 1, 1), QDate(2025, 3, 15)}}, QDate(2020, 1, 1), QDate(2025, 3, 15)},
        {{{QDate(2025, 3, 10), {}}}, QDate(2025, 3, 10), {}},
        {{{QDate(2020, 1, 1), QDate(2025, 3, 5)}, {QDate(2025, 3, 20), {}}},
         QDate(2025, 3, 20),
         QDate(2025, 3, 5)},
        {{{QDate(2020, 1, 1), QDate(2024, 6, 30)}, {QDate(2024, 9, 1), {}}}, QDate(2020, 1, 1), {}},
        {{}, {}, {}},
    };
    for (const auto &each : cases) {
        const EmploymentDates dates = employmentDatesInPeriod(each.service, begin, end);
        EXPECT_EQ(dates.engaged, each.engaged);
        EXPECT_EQ(dates.dismissed, each.dismissed);
    }
}

TEST_F(PayHistoryExports, SummaryOfEarningsTotalsEachPaidEmployeeInNumberOrder)
{
    fixture.addStandardPaySheetRows();
    {
        // The description on the first pay sheet row becomes the heading of the first earnings
        // column, C2. The block closes this table before the export runs.
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->first();
        paySheet->edit();
        paySheet->field("Beskr1").setString(QStringLiteral("Normal"));
        paySheet->post();
    }
    addPosted(1, 5, "Cloete M", "Betaal", {{"Bedr1", "100.10"}, {"Bedr10", "0.01"}});
    // Hoev4 is set to 40 so that it would stand out if it were added into X3, which takes the
    // first three quantities.
    addPosted(1, 1, "Adams J", "Betaal",
              {{"Hoev1", "1.23456"},
               {"Hoev2", "2"},
               {"Hoev3", "3"},
               {"Hoev4", "40"},
               {"Bedr1", "1000.50"},
               {"UreGewerk", "8.5"}});
    // The second paid row of employee 1 brings Bedr1 to 1000.50 + 10 = 1010.50. Its different
    // spelling of the name shows which row the name is taken from: the one of the later period.
    addPosted(2, 1, "Adams Jan", "Betaal", {{"Hoev1", "1"}, {"Bedr1", "10"}});
    addPosted(2, 2, "Botha P", "Betaal", {{"Bedr2", "20"}});
    addPosted(2, 2, "Botha P", "Betaal nie", {{"Bedr2", "999"}});
    addPosted(3, 1, "Adams J", "Betaal", {{"Bedr1", "999"}});

    ExcelExport window(*fixture.session, *fixture.data, QStringLiteral("Plaas"));
    window.periodChoice.firstPeriod = 1;
    window.periodChoice.lastPeriod = 2;
    const auto progress = fixture.prompt.progress();
    RecordingDocumentOpener opener;
    ExportRun run{*fixture.session, *fixture.data, opener, window, *progress};
    // Runs the whole step, including saving and opening the file, where the other summary checks
    // only build the workbook.
    exportSummaryOfEarnings(run);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_FALSE(
        QFile::exists(QDir(fixture.payrollFolder).filePath(QStringLiteral("PaySummary.dat"))));
    read = readWorkbook(opener.opened.first());
    const QJsonObject cells = read[u"cells"].toObject();

    EXPECT_EQ(read[u"sheets"].toArray().first().toString(), u"Summary of Earnings");
    EXPECT_EQ(value(cells, "E1").toString(), u"Periodno from : 1 to : 2");
    // Employees are counted, not rows: four paid rows in the range belong to three people.
    EXPECT_EQ(value(cells, "F1").toString(), u"NrWorkers: 3");
    EXPECT_EQ(value(cells, "C2").toString(), u"Normal");
    EXPECT_EQ(value(cells, "M2").toString(), u"Quantity1");
    EXPECT_EQ(value(cells, "Y2").toString(), u"Gross");
    EXPECT_EQ(value(cells, "A3").toInt(), 1);
    EXPECT_EQ(value(cells, "B3").toString(), u"Adams Jan");
    EXPECT_EQ(value(cells, "C3").toDouble(), 1010.5);
    // 1.23456 + 1 is 2.23456, shown to four decimals as 2.2346. X3 adds Hoev2 and Hoev3 to it:
    // 2.2346 + 2 + 3 = 7.2346.
    EXPECT_DOUBLE_EQ(value(cells, "M3").toDouble(), 2.2346);
    EXPECT_DOUBLE_EQ(value(cells, "X3").toDouble(), 7.2346);
    EXPECT_EQ(value(cells, "W3").toDouble(), 8.5);
    EXPECT_EQ(value(cells, "A4").toInt(), 2);
    EXPECT_EQ(value(cells, "Y4").toDouble(), 20);
    EXPECT_EQ(value(cells, "A5").toInt(), 5);
    EXPECT_DOUBLE_EQ(value(cells, "Y5").toDouble(), 100.11);
    EXPECT_EQ(value(cells, "Y6").toString(), u"=Sum(Y3:Y5)");
    // 1010.50 + 20 + 100.11. The 999 marked "Betaal nie" and the 999 of period 3 would both show
    // up in this sum.
    EXPECT_DOUBLE_EQ(cells[u"Y6"].toObject()[u"result"].toDouble(), 1130.61);
    EXPECT_TRUE(value(cells, "A6").isNull());
    EXPECT_EQ(columnWidths(read, QStringLiteral("ABCY")), (QList<int>{10, 50, 10, 10}));
}

// The standard pay sheet rows are not added here, so there are no descriptions to take the
// earnings headings from.
TEST_F(PayHistoryExports, SummaryOfEarningsWithoutPaidRowsOrPaySheet)
{
    // Nothing paid at all: no count and no total.
    addPosted(1, 1, "Adams J", "Betaal nie");
    QJsonObject cells = exported(summaryOfEarningsWorkbook, 1, 1);
    EXPECT_TRUE(value(cells, "A3").isNull());
    EXPECT_TRUE(value(cells, "F1").isNull());
    EXPECT_TRUE(value(cells, "Y3").isNull());
    for (const char *heading : {"C2", "L2"})
        EXPECT_TRUE(value(cells, QLatin1String(heading)).toString().isEmpty()) << heading;

    // Employee number 0 is listed first.
    addPosted(1, 0, "Zero Z", "Betaal", {{"Bedr1", "5"}});
    addPosted(1, 3, "Three T", "Betaal", {{"Bedr1", "7"}});
    // The unpaid row of employee 1 is still stored, yet 3 follows directly after 0.
    cells = exported(summaryOfEarningsWorkbook, 1, 1);
    EXPECT_EQ(value(cells, "A3").toInt(), 0);
    EXPECT_EQ(value(cells, "B3").toString(), u"Zero Z");
    EXPECT_EQ(value(cells, "A4").toInt(), 3);
    // The total goes on the row after the last employee and its range ends just above it: two
    // employees on rows 3 and 4 put it in Y5.
    EXPECT_EQ(value(cells, "Y5").toString(), u"=Sum(Y3:Y4)");
}

} // namespace
} // namespace velder

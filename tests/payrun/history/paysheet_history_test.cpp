// The pay-sheet history form's logic: its filters and report dates, the UIF
// corrections, the hours imported from the payment history and the export.
#include "payrun/history/paysheet_export.h"
#include "payrun/history/paysheet_history.h"
#include "payrun/history/paysheet_history_report.h"

#include "payrun/pay_sheet_support.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/report/report_gui.h"
#include "support/debian_python.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct PostedRow {
    int period;
    int number;
    QString name;
    QString workgroup;
    QString paid = QStringLiteral("Betaal");
    QString uif = QStringLiteral("Geregistreer");
    const char *basic = "0.00";    // Bedr1
    const char *overtime = "0.00"; // Bedr2
};

class PaysheetHistoryTest : public ::testing::Test {
protected:
    PaysheetHistoryTest()
    {
        fixture.data->company.open();
        fixture.data->periods.open();
        for (int period = 1; period <= 7; ++period) {
            const QDate start(2026, period + 2, 1);
            appendPeriod(fixture.data->periods, period, start, start.addMonths(1).addDays(-1));
        }
    }

    void add(const PostedRow &row)
    {
        auto posted = fixture.openTable("Bstaat1");
        posted->append();
        posted->field("Periode").setInteger(row.period);
        posted->field("Nommer").setInteger(row.number);
        posted->field("Naam").setString(row.name);
        posted->field("Werkspan").setString(row.workgroup);
        posted->field("Betaal").setString(row.paid);
        posted->field("WVF").setString(row.uif);
        posted->field("Bedr1").setMoney(rands(row.basic));
        posted->field("Bedr2").setMoney(rands(row.overtime));
        posted->field("Totverd").setMoney(rands(row.basic) + rands(row.overtime));
        posted->field("Bedrag2").setMoney(rands("58.00"));
        posted->post();
    }

    void setCompany(const char *field, const QVariant &value)
    {
        Table &company = fixture.data->company;
        company.edit();
        company.field(QLatin1String(field)).setStoredValue(value);
        company.post();
    }

    // Each row in view as "period|number|<fields>".
    QStringList rowsInView(const QStringList &fields = {})
    {
        Table &history = fixture.data->allPaymentHistory;
        QStringList rows;
        for (history.first(); !history.eof(); history.next()) {
            QStringList values{QString::number(history.field("Periode").asInteger()),
                               QString::number(history.field("Nommer").asInteger())};
            for (const QString &field : fields)
                values.append(history.field(field).asString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    // UIF on account 1 at 1 %, none on the others; a monthly ceiling of
    // 17712.00 and a floor of 10.00.  The accounts are returned open.
    std::unique_ptr<Table> setUifAccounts()
    {
        auto accounts = fixture.openTable("REKENING");
        for (accounts->first(); !accounts->eof(); accounts->next()) {
            const qint64 number = accounts->field("No").asInteger();
            accounts->edit();
            accounts->field("WVF").setFloat(number == 1 ? 1 : 0);
            if (number == 12) {
                accounts->field("Plafon").setMoney(rands("17712.00"));
                accounts->field("Vloer").setMoney(rands("10.00"));
            }
            accounts->post();
        }
        return accounts;
    }

    QString reportDates()
    {
        Table &company = fixture.data->company;
        return company.field("BPerDatum").asDate().toString(Qt::ISODate) + u' ' +
               company.field("EPerDatum").asDate().toString(Qt::ISODate);
    }

    PayrollFixture fixture;
};

TEST_F(PaysheetHistoryTest, FiltersChooseRowsAndReportDates)
{
    add({7, 1, "Adams J", "A"});
    add({7, 2, "Botha P", "B"});
    add({6, 1, "Adams J", "A"});
    add({7, 5, "Cloete M", "O'Brien"});
    setCompany("BPerDatum", QStringLiteral("2020-01-01"));
    setCompany("EPerDatum", QStringLiteral("2020-01-31"));
    setCompany("BPeriode", 7);
    PaysheetHistoryView view(*fixture.data);
    EXPECT_EQ(reportDates(), "2026-03-01 2026-09-30");

    const struct {
        const char *name;
        HistoryFilterChoice choice;
        const char *workgroup;
        QStringList rows;
        const char *dates;
    } cases[] = {
        {"period 7 in A", {true, false, {}, true}, "A", {"7|1"}, "2026-09-01 2026-09-30"},
        {"a quote in the group",
         {false, false, {}, true},
         "O'Brien",
         {"7|5"},
         "2026-03-01 2026-09-30"},
        {"employee 1",
         {false, true, QStringLiteral(" 1"), false},
         "A",
         {"7|1", "6|1"},
         "2026-03-01 2026-09-30"},
        {"none ticked", {}, "A", {"7|1", "7|2", "6|1", "7|5"}, "2026-03-01 2026-09-30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setCompany("BWspan", QString::fromLatin1(c.workgroup));
        EXPECT_TRUE(view.applyFilter(c.choice));
        EXPECT_EQ(rowsInView(), c.rows);
        EXPECT_EQ(reportDates(), c.dates);
    }

    EXPECT_TRUE(view.applyFilter({true, false, {}, false}));
    EXPECT_FALSE(view.applyFilter({false, true, QStringLiteral("12a"), false}));
    EXPECT_EQ(fixture.prompt.texts().last(), "'12a' is not a valid employee number");
    EXPECT_EQ(rowsInView(), (QStringList{"7|1", "7|2", "7|5"}));

    fixture.data->periods.findKey({3});
    setCompany("Periode", 5);
    view.end();
    EXPECT_EQ(rowsInView().size(), 4);
    EXPECT_EQ(reportDates(), "2020-01-01 2020-01-31");
    EXPECT_EQ(fixture.data->periods.field("Periodenr").asInteger(), 5);
}

TEST_F(PaysheetHistoryTest, UifStatusToggles)
{
    EXPECT_EQ(toggledUifStatus("Geregistreer"), "Ongeregistreer");
    EXPECT_EQ(toggledUifStatus("Ongeregistreer"), "Geregistreer");
    EXPECT_EQ(toggledUifStatus(""), "");

    add({1, 1, "Adams J", "A", "Betaal", "Ongeregistreer"});
    add({1, 2, "Botha P", "A", "Betaal nie", "Ongeregistreer"});
    fixture.data->allPaymentHistory.open();
    toggleUifStatus(fixture.data->allPaymentHistory);
    EXPECT_EQ(rowsInView({"WVF"}), (QStringList{"1|1|Geregistreer", "1|2|Ongeregistreer"}));
    markAllUif(*fixture.data, QStringLiteral("Ongeregistreer"));
    EXPECT_EQ(rowsInView({"WVF"}), (QStringList{"1|1|Ongeregistreer", "1|2|Ongeregistreer"}));
}

TEST_F(PaysheetHistoryTest, RecalculatedUifIsInCentsUnderThePeriodsCeiling)
{
    auto accounts = setUifAccounts();
    // A week for the weekly cases beside the months.
    appendPeriod(fixture.data->periods, 8, QDate(2026, 10, 1), QDate(2026, 10, 7));
    const QString edited = QStringLiteral("UIF has been edited. Previous Value:") + QChar(0x00A0);
    const struct {
        const char *name;
        const char *frequency;
        PostedRow row;
        QString uif;
        QString remark;
        double percent = 1; // account 1's
    } cases[] = {
        {"monthly above the ceiling",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "20000.00"},
         "177.12",
         ""},
        {"overtime bears no UIF",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "12000.00", "8000.00"},
         "120.00",
         edited + "58"},
        {"1 % of 6494.50",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "6494.50"},
         "64.95",
         edited + "58"},
        {"a week's half cent",
         "Weekliks",
         {8, 1, "A", "A", "Betaal", "Geregistreer", "1234.4995"},
         "12.35",
         edited + "58"},
        {"1 % of 3000.00",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "3000.00"},
         "30.00",
         edited + "58"},
        {"rounded to cents",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "1234.57"},
         "12.35",
         edited + "58"},
        {"weekly ceiling",
         "Weekliks",
         {8, 1, "A", "A", "Betaal", "Geregistreer", "5000.00"},
         "40.87",
         ""},
        {"below the floor",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "500.00"},
         "10.00",
         edited + "58"},
        {"2 % above the ceiling",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "130071.36"},
         "177.12",
         "",
         2},
        {"2 % below the ceiling, above its hundredth",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Geregistreer", "10000.00"},
         "177.12",
         edited + "58",
         2},
        {"not paid",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal nie", "Geregistreer", "3000.00"},
         "58.00",
         ""},
        {"not registered",
         "Maandeliks",
         {1, 1, "A", "A", "Betaal", "Ongeregistreer", "3000.00"},
         "58.00",
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setCompany("BetaalPeriode", QString::fromLatin1(c.frequency));
        accounts->locate({"No"}, {1});
        accounts->edit();
        accounts->field("WVF").setFloat(c.percent);
        accounts->post();
        add(c.row);
        fixture.data->allPaymentHistory.close();
        fixture.data->allPaymentHistory.open();
        recalculateUif(*fixture.data);
        EXPECT_EQ(rowsInView({"Opmerking"}),
                  QStringList{QStringLiteral("%1|1|").arg(c.row.period) + c.remark});
        EXPECT_EQ(fixture.data->allPaymentHistory.field("Bedrag2").asMoney(),
                  rands(c.uif.toLatin1()));
        fixture.data->allPaymentHistory.deleteRecord();
    }
}

// A month posted before the payroll turned weekly would be capped at a
// week's ceiling: the recalculation refuses, naming it, and changes no row.
TEST_F(PaysheetHistoryTest, RecalculationRefusesAPeriodOfAnotherFrequency)
{
    setUifAccounts();
    PostedRow row{2, 1, "Adams J", "A"};
    row.basic = "20000.00";
    add(row);
    const struct {
        const char *frequency;
        QString refusal;
        QString rowAfter; // Bedrag2 and Opmerking
    } cases[] = {
        {"Weekliks",
         QStringLiteral("Period 2, 2026/04/01 to 2026/04/30, holds 30 days, but a period of the "
                        "pay frequency \"Weekliks\" holds 7 days: its UIF would be recalculated "
                        "under the ceiling of such a period. Show only periods of the pay "
                        "frequency, or choose the pay frequency its dates are, and recalculate "
                        "again. Nothing was recalculated."),
         QStringLiteral("2|1|58.00|")},
        {"Maandeliks", {}, QStringLiteral("2|1|177.12|")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frequency);
        setCompany("BetaalPeriode", QString::fromLatin1(c.frequency));
        fixture.data->allPaymentHistory.close();
        fixture.data->allPaymentHistory.open();
        QString refusal;
        try {
            recalculateUif(*fixture.data);
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(rowsInView({"Bedrag2", "Opmerking"}), QStringList{c.rowAfter});
    }
}

TEST_F(PaysheetHistoryTest, HoursComeFromThePaymentHistory)
{
    add({2, 1, "Adams J", "A"});
    add({2, 2, "Botha P", "A", "Betaal nie"});
    auto history = fixture.openTable("Trsaksie");
    const struct {
        int number, account;
        double quantity;
    } transactions[] = {{1, 1, 20}, {1, 2, 6}, {1, 3, 1.5}, {1, 4, 99}, {2, 1, 10}};
    for (const auto &t : transactions) {
        history->append();
        history->field("Periode").setInteger(2);
        history->field("Klok").setInteger(t.number);
        history->field("Rekening").setInteger(t.account);
        history->field("Hoev").setFloat(t.quantity);
        history->post();
    }
    fixture.data->allPaymentHistory.open();
    importHoursFromHistory(*fixture.data);
    EXPECT_EQ(rowsInView({"UreGewerk"}), (QStringList{"2|1|27.5", "2|2|10"}));
    importDaysFromHistory(*fixture.data);
    EXPECT_EQ(rowsInView({"UreGewerk"}), (QStringList{"2|1|187.5", "2|2|90"}));
    // A day of his own of 4 hours.
    auto master = fixture.openTable("AANSTEL");
    ASSERT_TRUE(master->locate({"Nommer"}, {1}));
    master->edit();
    master->field("Dagure").setFloat(4);
    master->post();
    importDaysFromHistory(*fixture.data);
    EXPECT_EQ(rowsInView({"UreGewerk"}), (QStringList{"2|1|87.5", "2|2|90"}));

    IniFile(QDir(fixture.payrollFolder).filePath("RESET.INI"))
        .writeString("REGISTER", "UREPERDAG", "nine");
    EXPECT_THROW(importDaysFromHistory(*fixture.data), Error);
    EXPECT_EQ(rowsInView({"UreGewerk"}), (QStringList{"2|1|87.5", "2|2|90"}));
}

// On a payroll paid by the day in days of 8 hours, a day-paid man's 10 days
// are the 80 hours the pay run counts, not 10 of "Normal Hours Per Day ".
TEST_F(PaysheetHistoryTest, DaysOfADayPaidManAreTheDaysHisWageIsPaidFor)
{
    add({2, 2, "Botha P", "A"});
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    setLineOneHoursPerDay(fixture, 8);
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 2, QStringLiteral("Day"), 20));
    auto history = fixture.openTable("Trsaksie");
    history->append();
    history->field("Periode").setInteger(2);
    history->field("Klok").setInteger(2);
    history->field("Rekening").setInteger(1);
    history->field("Hoev").setFloat(10);
    history->post();
    fixture.data->allPaymentHistory.open();
    importDaysFromHistory(*fixture.data);
    EXPECT_EQ(rowsInView({"UreGewerk"}), QStringList{"2|2|80"});
}

TEST_F(PaysheetHistoryTest, ExportKeepsItsColumnsAndQuotesANameWithAComma)
{
    PostedRow row{2, 3, "Smith, J", "A"};
    row.basic = "1234.50";
    add(row);
    fixture.data->allPaymentHistory.open();
    const QString path =
        writePaysheetExport(fixture.data->allPaymentHistory, fixture.payrollFolder);
    EXPECT_EQ(QFileInfo(path).fileName(), "Paysheet_Export.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("EXPORT DATA FROM VELDER LONE\r\n"
                                         "Period,Number,Name,Surname,Gross,UIF,PAYE,SDL\r\n"
                                         "2,3,\"Smith, J\",\"Smith, J\",   1234.50,     58.00,"
                                         "      0.00,      0.00\r\n"));

    QProcess python;
    python.start(DebianPython, {"-c",
                                "import csv,sys\n"
                                "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                                "print(rows[2][2]+'|'+str(len(rows[2])))",
                                path});
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "Smith, J|8");
}

TEST_F(PaysheetHistoryTest, SummaryOfEarningsPrintsPaidRowsOnLandscapeA4)
{
    PostedRow paid{2, 1, "Adams J", "A"};
    paid.basic = "1000.00";
    paid.overtime = "250.50";
    add(paid);
    PostedRow unpaid{2, 2, "Botha P", "A", "Betaal nie"};
    unpaid.basic = "777.00";
    add(unpaid);
    PostedRow second{2, 5, "Cloete M", "A"};
    second.basic = "2000.00";
    add(second);
    fixture.data->allPaymentHistory.open();
    const Report report = paysheetHistoryReport(*fixture.data, true);
    ASSERT_EQ(report.rows.size(), 2);
    EXPECT_EQ(report.rows[0].mid(0, 4), (QStringList{"1", "Adams J", "1000.00", "250.50"}));
    EXPECT_EQ(report.totals->mid(0, 4), (QStringList{"Totals", "", "3000.00", "250.50"}));
    EXPECT_EQ(report.totals->at(12), "3250.50");
    // The footer band's captions stand over the sums, column for column.
    ASSERT_EQ(report.totalsCaptions.size(), report.definition.columns.size());
    EXPECT_EQ(report.totalsCaptions.mid(2, 3), (QStringList{"Basic", "Overtime", "OT2"}));
    EXPECT_EQ(report.totalsCaptions.mid(12), (QStringList{"Gross", "Cash Portion"}));

    const QString pdf = QDir(fixture.payrollFolder).filePath("payrep.pdf");
    writeReportPdf(report, pdf, QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    const QSizeF size = pdfPageSizeMm(pdf);
    EXPECT_NEAR(size.width(), 297, 1);
    EXPECT_NEAR(size.height(), 210, 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("REPORT : SUMMARY EARNINGS"));
    EXPECT_TRUE(text.contains("Workgroup : A"));
    EXPECT_TRUE(text.contains("3250.50"));
    // The footer's captions lie between the last row and the sums.
    EXPECT_LT(text.indexOf("Cloete M"), text.indexOf("Nagtarief"));
    EXPECT_LT(text.indexOf("Nagtarief"), text.indexOf("Totals"));
    EXPECT_FALSE(text.contains("777.00"));
}

} // namespace
} // namespace velder

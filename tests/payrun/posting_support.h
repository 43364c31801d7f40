// A payroll ready to update its period: the pay-sheet payroll's three
// employees paid ("Betaal") in period 1 (1 to 31 March 2025, open, its last
// day today), the payroll's name and the EMP201 month dialog's hand-over, and
// a dump of every table to check that a step changed nothing.
#pragma once

#include "core/emp_handover.h"
#include "incentives/etipreparation/eti_period_figures.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/posting/period_update.h"
#include "payrun/processing/processed_rows.h"
#include "payrun/processing/processing_record.h"
#include "platform/db/connection/query.h"
#include "setup/periods/pay_periods.h"
#include "support/money_text.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <functional>
#include <gtest/gtest.h>

namespace velder {

// Every row of every table of the payroll and of the program folder.
inline QStringList everyTableRow(PayrollFixture &fixture)
{
    return everyRowOf(fixture, DatabaseKind::Payroll) +
           everyRowOf(fixture, DatabaseKind::ProgramFolder);
}

// The rows of one table (of the payroll, or "EMP_Detail" of the program
// folder) as `columns` joined by "|", in row order.
inline QStringList tableRows(PayrollFixture &fixture, const QString &table, const QString &columns,
                             const QString &where = {})
{
    Query query(*fixture.databases);
    query.setDatabaseFolder(table == u"EMP_Detail" ? fixture.programFolder : fixture.payrollFolder);
    // a count has no row order (a server refuses one)
    const bool counted = columns.startsWith(QStringLiteral("COUNT("), Qt::CaseInsensitive);
    query.setSql(
        QStringLiteral("SELECT %1 FROM {db}.\"%2\" %3%4")
            .arg(columns, table, where, counted ? QString() : QStringLiteral(" ORDER BY rowid")));
    query.open();
    return joinedRows(query);
}

// The paid pay sheets `filter` holds (every one without) as they are now,
// recorded as the last processing would have left them.
inline void recordPaySheetsProcessed(DataModule &data, Filter filter = {})
{
    ProcessedPaySheets processed;
    digestPaySheetsAsTheyAre(data, filter.andWhere("Betaal", Filter::Equal, "Betaal"), processed);
    recordProcessing(data.session().payrollFolder, processed, data.session().now(),
                     currentPeriodAsRecorded(data.company));
}

inline void recordPaySheetsProcessed(PayrollFixture &fixture, Filter filter = {})
{
    recordPaySheetsProcessed(*fixture.data, std::move(filter));
}

// The ETI hours of `employee`'s posted period `period`, as the ETI
// preparation and the EMP201's ETI rows count them, line 1 paid by the hour.
inline double postedEtiHours(PayrollFixture &fixture, int employee, int period)
{
    Query sums(*fixture.databases);
    sums.setDatabaseFolder(fixture.payrollFolder);
    sums.setSql(QStringLiteral("SELECT COALESCE(SUM(Hoev1), 0) AS Quantity, "
                               "COALESCE(SUM(UreGewerk), 0) AS Hours FROM {db}.Bstaat1 WHERE "
                               "Nommer = :employee AND Betaal = 'Betaal' AND Periode = :period"));
    sums.bind(QStringLiteral("employee"), employee);
    sums.bind(QStringLiteral("period"), period);
    sums.open();
    return etiPeriodHours({sums.value(QStringLiteral("Quantity")).toDouble(),
                           sums.value(QStringLiteral("Hours")).toDouble()},
                          LineOneHours{LineOnePay::Hour, 8, 0, 0}, {});
}

// Updates the company's period on its last day with the pay sheets as they
// are, recorded as processed, a month's figures given and the warning
// accepted; true when the period was posted.
inline bool updateOnItsLastDay(PaySheetPayroll &payroll)
{
    PayrollFixture &fixture = payroll.fixture;
    payroll.setNow(QDateTime(
        fixture.openTable(QStringLiteral("FIRMA"))->field("EPerDatum").asDate(), QTime(16, 0)));
    recordPaySheetsProcessed(fixture);
    fixture.prompt.queueAnswer(Answer::Yes);
    const EmpMonthHandOver handOver{{rands("58.00"), rands("40.00"), rands("900.00")},
                                    QStringLiteral("2026"),
                                    QStringLiteral("Mar"),
                                    QDate(2025, 3, 31)};
    return updatePeriod(*fixture.data, {[&handOver] { return std::optional(handOver); },
                                        [](const PeriodWarning &) { return true; }});
}

class PostingPayroll : public PaySheetPayroll {
public:
    PostingPayroll()
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        setNow(QDateTime(QDate(2025, 3, 31), QTime(10, 0)));
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("NEE"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            editSheet(employee.number, [](Table &sheet) {
                sheet.field("Betaal").setString(QStringLiteral("Betaal"));
            });
    }

    void editSheet(int number, const std::function<void(Table &)> &change)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        change(*paySheet);
        paySheet->post();
    }

    // Updates the period with the pay sheets as they are, recorded as
    // processed, the month's figures given, the warning accepted and the
    // answers queued; true when the period was posted.
    bool post(std::initializer_list<Answer> answers = {Answer::Yes})
    {
        recordPaySheetsProcessed(fixture);
        return postAsProcessed(answers);
    }

    // The same without recording the processing first.
    bool postAsProcessed(std::initializer_list<Answer> answers = {Answer::Yes})
    {
        for (const Answer answer : answers)
            fixture.prompt.queueAnswer(answer);
        return updatePeriod(*fixture.data, {[this] { return std::optional(handOver); },
                                            [](const PeriodWarning &) { return true; }});
    }

    QStringList rowsOf(const QString &table, const QString &columns, const QString &where = {})
    {
        return tableRows(fixture, table, columns, where);
    }

    EmpMonthHandOver handOver{{rands("58.00"), rands("40.00"), rands("900.00")},
                              QStringLiteral("2026"),
                              QStringLiteral("Mar"),
                              QDate(2025, 3, 31)};
};

} // namespace velder

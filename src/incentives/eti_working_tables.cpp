// Rebuilding the ETI working tables, in four steps under the progress window.
#include "incentives/eti_working_tables.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_employee_steps.h"
#include "incentives/eti_question.h"
#include "platform/db/transaction.h"

namespace velder {

namespace {

constexpr int WorkingMonths = 12;

void deleteAll(Table &rows)
{
    while (!rows.isEmpty()) {
        rows.first();
        rows.deleteRecord();
    }
}

void fillWorkingTables(Session &session, DataModule &data, const EtiMonthRanges &ranges)
{
    Table &employees = data.employees;
    Table &periods = data.etiSplit;
    Table &months = data.etiReportOfEmployees;
    const auto number = [&employees] { return employees.field("Nommer").asInteger(); };
    forEveryEmployee(session, employees, QStringLiteral("Clearing working tables"),
                     [&] { deleteAll(periods); });
    forEveryEmployee(session, employees, QStringLiteral("Creating new working tables"), [&] {
        for (data.periods.first(); !data.periods.eof(); data.periods.next()) {
            appendPeriodRow(periods, number(), data.periods);
        }
    });
    forEveryEmployee(session, employees, QStringLiteral("Reset reconsiliation tables"),
                     [&] { deleteAll(months); });
    forEveryEmployee(session, employees, QStringLiteral("Creating new reconciliation tables"), [&] {
        for (int month = 1; month <= WorkingMonths; ++month) {
            months.append();
            months.field("No").setInteger(number());
            months.field("Month").setInteger(month);
            months.field("StartPer").setInteger(ranges.StartPer[month]);
            months.field("EndPer").setInteger(ranges.EndPer[month]);
            months.post();
        }
    });
}

} // namespace

void appendPeriodRow(Table &rows, qint64 employee, Table &period)
{
    rows.append();
    rows.field("Klok").setInteger(employee);
    rows.field("Periode").setInteger(period.field("Periodenr").asInteger());
    rows.field("BeginDatum").setDate(period.field("Begindatum").asDate());
    rows.field("EindDatum").setDate(period.field("Einddatum").asDate());
    rows.post();
}

EtiMonthRanges rebuildWorkingTables(Session &session, DataModule &data)
{
    const EtiMonthRanges ranges = etiMonthRanges(readEtiPeriods(data.periods));
    Transaction transaction(session.databases);
    try {
        fillWorkingTables(session, data, ranges);
    } catch (...) {
        data.etiSplit.cancel();
        data.etiReportOfEmployees.cancel();
        throw;
    }
    transaction.commit();
    data.employees.first();
    return ranges;
}

std::optional<EtiMonthRanges> resetWorkingTables(Session &session, DataModule &data)
{
    if (!confirmed(session.prompt, RebuildQuestion))
        return std::nullopt;
    return rebuildWorkingTables(session, data);
}

} // namespace velder

// Rebuilding the ETI working tables, in four steps under the progress window.
#include "incentives/etipreparation/eti_working_tables.h"

#include "core/session.h"
#include "data/data_module.h"
#include "incentives/eti_question.h"
#include "incentives/etipreparation/eti_employee_steps.h"
#include "platform/db/transactions/transaction.h"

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
    const QList<EtiPayPeriod> payPeriods = readPayPeriods(data.periods);
    forEveryEmployee(session, employees, QStringLiteral("Creating new working tables"),
                     [&] { appendPeriodRows(periods, number(), payPeriods); });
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

QList<EtiPayPeriod> readPayPeriods(Table &periods)
{
    QList<EtiPayPeriod> read;
    const Field number = periods.field("Periodenr");
    const Field begin = periods.field("Begindatum");
    const Field end = periods.field("Einddatum");
    for (periods.first(); !periods.eof(); periods.next())
        read.append({int(number.asInteger()), begin.asDate(), end.asDate()});
    periods.first();
    return read;
}

void appendPeriodRows(Table &rows, qint64 employee, std::span<const EtiPayPeriod> periods)
{
    const Field number = rows.field("Klok");
    const Field period = rows.field("Periode");
    const Field begin = rows.field("BeginDatum");
    const Field end = rows.field("EindDatum");
    for (const EtiPayPeriod &each : periods) {
        rows.append();
        number.setInteger(employee);
        period.setInteger(each.number);
        begin.setDate(each.begin);
        end.setDate(each.end);
        rows.post();
    }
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
    if (!confirmedDefaultNo(session.prompt, RebuildQuestion))
        return std::nullopt;
    return rebuildWorkingTables(session, data);
}

} // namespace velder

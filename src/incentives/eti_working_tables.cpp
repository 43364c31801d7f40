// Rebuilding the ETI working tables, in four steps under the progress window.
#include "incentives/eti_working_tables.h"

#include "core/session.h"
#include "data/formdata.h"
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

void fillWorkingTables(Session &session, TFormdata &data, const EtiMonthRanges &ranges)
{
    Table &employees = data.Table12;
    Table &periods = data.TableEti;
    Table &months = data.TableETI_pers;
    const auto number = [&employees] { return employees.field("Nommer").asInteger(); };
    forEveryEmployee(session, employees, QStringLiteral("Clearing working tables"),
                     [&] { deleteAll(periods); });
    forEveryEmployee(session, employees, QStringLiteral("Creating new working tables"), [&] {
        for (data.Table6.first(); !data.Table6.eof(); data.Table6.next()) {
            appendPeriodRow(periods, number(), data.Table6);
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

EtiMonthRanges rebuildWorkingTables(Session &session, TFormdata &data)
{
    const EtiMonthRanges ranges = etiMonthRanges(readEtiPeriods(data.Table6));
    Transaction transaction(session.databases);
    try {
        fillWorkingTables(session, data, ranges);
    } catch (...) {
        data.TableEti.cancel();
        data.TableETI_pers.cancel();
        throw;
    }
    transaction.commit();
    data.Table12.first();
    return ranges;
}

std::optional<EtiMonthRanges> BitBtn4Click(Session &session, TFormdata &data)
{
    if (!confirmed(session.prompt, RebuildQuestion))
        return std::nullopt;
    return rebuildWorkingTables(session, data);
}

} // namespace velder

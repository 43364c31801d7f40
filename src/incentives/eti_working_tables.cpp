// Rebuilding the ETI working tables, in four steps under the progress window.
#include "incentives/eti_working_tables.h"

#include "core/session.h"
#include "data/formdata.h"
#include "incentives/eti_question.h"
#include "platform/db/transaction.h"

namespace velder {

namespace {

constexpr int Months = 12;

// One step over every employee, in a progress window of its own.
void forEveryEmployee(Session &session, Table &employees, const QString &label,
                      const std::function<void()> &work)
{
    const auto progress = session.prompt.progress(label);
    progress->setMaximum(employees.recordCount());
    for (employees.first(); !employees.eof(); employees.next()) {
        work();
        progress->step();
    }
}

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
            periods.append();
            periods.field("Klok").setInteger(number());
            periods.field("Periode").setInteger(data.Table6.field("Periodenr").asInteger());
            periods.field("BeginDatum").setDate(data.Table6.field("Begindatum").asDate());
            periods.field("EindDatum").setDate(data.Table6.field("Einddatum").asDate());
            periods.post();
        }
    });
    forEveryEmployee(session, employees, QStringLiteral("Reset reconsiliation tables"),
                     [&] { deleteAll(months); });
    forEveryEmployee(session, employees, QStringLiteral("Creating new reconciliation tables"), [&] {
        for (int month = 1; month <= Months; ++month) {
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

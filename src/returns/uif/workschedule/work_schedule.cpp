// Reading the work schedules' records.
#include "returns/uif/workschedule/work_schedule.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

QList<WorkScheduleLine> linesOf(Table &schedule, int employee)
{
    schedule.setFilter(Filter::where(QStringLiteral("Pay_Nom"), Filter::Equal, employee));
    schedule.setFiltered(true);
    QList<WorkScheduleLine> lines;
    for (schedule.first(); !schedule.eof(); schedule.next())
        lines.append({int(schedule.field("Year").asInteger()),
                      schedule.field("Month").asString().trimmed(),
                      schedule.field("Renumeration").asMoney(), schedule.field("Hours").asFloat(),
                      schedule.field("Contributor").asString().trimmed(),
                      reasonDigit(schedule.field("ReasonCode").asString())});
    return lines;
}

} // namespace

QString reasonDigit(const QString &reasonCode)
{
    const qsizetype separator = reasonCode.indexOf(QLatin1Char('#'));
    return reasonCode.mid(separator < 0 ? 1 : separator + 2, 1);
}

WorkSchedule readWorkSchedule(Session &session, DataModule &data, const Ui19Options &options,
                              ScheduledEmployees shown)
{
    WorkSchedule schedule;
    {
        const ScopedOpen companyOpen(data.company);
        const ScopedOpen creatorOpen(data.payrollCreator);
        schedule.employer = readUi19Employer(data.company, data.payrollCreator);
    }
    auto lines = openTableIn(session.databases, session.payrollFolder, ScheduleTable);
    lines->setIndexName(QStringLiteral("numeries"));
    auto employees = employeesOfRange(session, options);
    for (employees->first(); !employees->eof(); employees->next()) {
        const int number = int(employees->field("Nommer").asInteger());
        WorkScheduleEmployee employee{number,
                                      employees->field("Van & voorletters").asString().trimmed(),
                                      employees->field("ID nommer").asString().trimmed(),
                                      employees->field("Paspoortno").asString().trimmed(),
                                      employees->field("Datum indiens").asDate(),
                                      linesOf(*lines, number)};
        if (!employee.lines.isEmpty() || shown == ScheduledEmployees::Every)
            schedule.employees.append(employee);
    }
    return schedule;
}

} // namespace velder

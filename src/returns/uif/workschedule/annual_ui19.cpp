// Reading the annual UI-19's records.
#include "returns/uif/workschedule/annual_ui19.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/table/filter.h"
#include "platform/db/table/table.h"

#include <algorithm>
#include <optional>

namespace velder {

namespace {

const QString YesText = QStringLiteral("YES");

Ui19Dates firstDatesOf(const QList<Ui19Dates> &dates, int employee)
{
    const auto row = std::find_if(dates.begin(), dates.end(), [employee](const Ui19Dates &d) {
        return d.payNumber == employee;
    });
    return row == dates.end() ? Ui19Dates{employee, {}, {}} : *row;
}

// The employee's contributing lines; nothing when the employee has no line
// at all.
std::optional<QList<Ui19Line>> monthsContributed(Table &schedule, Table &employee,
                                                 const Ui19Dates &dates)
{
    schedule.setFilter(Filter::where(QStringLiteral("Pay_Nom"), Filter::Equal, dates.payNumber));
    schedule.setFiltered(true);
    schedule.first();
    if (schedule.eof())
        return std::nullopt;
    QList<Ui19Line> lines;
    for (schedule.first(); !schedule.eof(); schedule.next()) {
        if (schedule.field("Contributor").asString().trimmed() != YesText)
            continue;
        Ui19Line line;
        line.identity = ui19Identity(employee);
        line.remuneration = schedule.field("Renumeration").asMoney();
        line.hours = schedule.field("Hours").asFloat();
        line.engaged = dates.StartDate;
        line.dismissed = dates.endDate;
        line.terminationCode = terminationCode(schedule.field("ReasonCode").asString().trimmed());
        line.contributor = YesText;
        line.year = int(schedule.field("Year").asInteger());
        line.month = schedule.field("Month").asString().trimmed();
        lines.append(line);
    }
    return lines;
}

} // namespace

QList<Ui19Form> readAnnualUi19(Session &session, DataModule &data, const Ui19Options &options,
                               const QList<Ui19Dates> &dates)
{
    Ui19Employer employer;
    {
        const ScopedOpen companyOpen(data.company);
        const ScopedOpen creatorOpen(data.payrollCreator);
        employer = readUi19Employer(data.company, data.payrollCreator);
    }
    auto schedule = openTableIn(session.databases, session.payrollFolder, ScheduleTable);
    schedule->setIndexName(QStringLiteral("numeries"));
    auto employees = employeesOfRange(session, options);
    QList<Ui19Form> forms;
    for (employees->first(); !employees->eof(); employees->next()) {
        const int number = int(employees->field("Nommer").asInteger());
        std::optional<QList<Ui19Line>> lines =
            monthsContributed(*schedule, *employees, firstDatesOf(dates, number));
        if (!lines)
            continue;
        Ui19Form form;
        form.employee = employees->field("Handelsnaam").asString().trimmed() + QStringLiteral(" ") +
                        employees->field("Voorletters").asString().trimmed();
        form.employer = employer;
        form.lines = *lines;
        form.declarant = {options.employerId, options.employerName};
        forms.append(form);
    }
    return forms;
}

} // namespace velder

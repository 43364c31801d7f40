// The employee master's two states on the speed entries.
#include "capture/speedentry/speed_entry_master.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/employee_line_one.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

void showActiveEmployees(DataModule &data)
{
    Table &master = data.employees;
    master.clearMasterSource();
    master.setIndexName(QStringLiteral("SNumeries"));
    master.setFilter(
        Filter::where(QStringLiteral("Aktief"), Filter::Equal, QStringLiteral("Aktief")));
    master.setFiltered(true);
    data.paySheet.refresh();
    master.refresh();
    master.first();
}

void followPaySheetAgain(DataModule &data)
{
    Table &master = data.employees;
    master.setFiltered(false);
    master.setFilter({});
    linkEmployeeMasterToPaySheet(data);
    if (data.dismissals.isActive())
        data.dismissals.refresh();
}

void fillPieceWorkHours(DataModule &data, Prompt &prompt, Progress *progress)
{
    const std::optional<QString> typed = prompt.inputText(
        QStringLiteral("Number"), QStringLiteral("Number for PieceWHrs"), QStringLiteral("0"));
    if (!typed)
        return;
    const std::optional<double> hours = typedHours(*typed);
    if (!hours) {
        prompt.error(QStringLiteral("Please fill in a valid number."));
        return;
    }
    if (askDefaultNo(prompt, QStringLiteral("Fill all PieceWHrs Records with %1 ?").arg(*typed),
                     QuestionKind::Confirmation) != Answer::Yes)
        return;
    walkRows(data.session().databases, data.employees, progress, [&hours](Table &employee) {
        employee.field(QString::fromLatin1(PieceWorkHoursField)).setFloat(*hours);
    });
}

EmployeeLineOne shownEmployeeLineOne(DataModule &data)
{
    Table &master = data.employees;
    if (!master.isActive() || master.isEmpty() ||
        master.field(QStringLiteral("Nommer")).asInteger() !=
            data.paySheet.field(QStringLiteral("Nommer")).asInteger())
        return {};
    return employeeLineOneOf(master);
}

} // namespace velder

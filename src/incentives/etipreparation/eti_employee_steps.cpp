// Walking the employee master under a progress window.
#include "incentives/etipreparation/eti_employee_steps.h"

#include "core/session.h"
#include "platform/db/table/table.h"
#include "platform/prompt/prompt.h"

namespace velder {

// Calls `work` once per row with the table standing on that employee, so `work` takes no argument
// and must leave the table's position alone. The record count sets the length of the progress bar.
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

} // namespace velder

// Marking an employee in service.
#include "employees/employee_status.h"

#include "platform/db/table/table.h"

#include <QDate>

namespace velder {

void markInService(Table &employee, const QDate &engaged)
{
    employee.field("Aktief").setString(ActiveEmployee);
    // The master carries the start of the current employment too: the tax
    // incentive and the dismissal tools read it from there.
    employee.field("Datum indiens").setDate(engaged);
    employee.field("Diensstatus").setString(QStringLiteral("01 = Aktief"));
    employee.field("UIFRedekode").setString(QStringLiteral("00 = Bydraer"));
}

} // namespace velder

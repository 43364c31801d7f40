// Tables of time and attendance.
#include "attendance/attendance_tables.h"

#include "platform/db/schema_registry.h"

namespace velder {

void declareAttendanceTables(SchemaRegistry &registry)
{
    (void)registry;
}

} // namespace velder

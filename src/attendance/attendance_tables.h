// Tables of time and attendance.
#pragma once

#include "platform/db/table_def.h"

namespace velder {

class SchemaRegistry;

void declareAttendanceTables(SchemaRegistry &registry);

// The shape shared by the five weekly hours sheets, "Name" and "Name1" to "Name4".
TableDef weeklyHoursTable(const QString &name);

} // namespace velder

// Tables of time and attendance.
#pragma once

namespace velder {

class SchemaRegistry;

void declareAttendanceTables(SchemaRegistry &registry);

} // namespace velder

// Record rules of the hours views: the days of hours capture, the attendance
// register's hours per day and the piecework bundles and their workers.
#pragma once

namespace velder {

class DataModule;

void installHoursRules(DataModule &data);

} // namespace velder

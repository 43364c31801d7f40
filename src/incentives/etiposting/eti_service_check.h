// The check of the service records that the current ETI rule sets run before
// they compute (`CheckServiceRecords`): the employee file's service-date
// check over every employee of the master, in its order, that deletes
// nothing.  The first fault is shown as an error and ends the check, with the
// master left on that employee.
#pragma once

namespace velder {

struct Session;
class DataModule;

// True when every record is sound (the master then on its first row).
bool checkServiceRecords(Session &session, DataModule &data);

} // namespace velder

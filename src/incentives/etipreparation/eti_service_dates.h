// The ETI form's copy of each employee's service dates into the master, so
// the employees page shows them: `Datum indiens` from his last service period,
// `Datum ontslag` from it or, while it is open, from the period before it.  So
// an employee employed again shows the dismissal date of his previous period
// and one with one open period shows none.  One transaction.
#pragma once

namespace velder {

struct Session;
class DataModule;

void copyServiceDates(Session &session, DataModule &data);

} // namespace velder

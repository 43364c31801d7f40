// Commands of the ETI form that nothing on the screen reaches any more: the
// hidden "Ignore Working Hrs", the three start-date commands of a pop-up
// menu no control shows and the hidden panel's "Post ETI".  Each asks its
// question first; No changes nothing.
#pragma once

namespace velder {

struct Session;
class DataModule;

// "Ignore the hrs worked  ?": `Hrs` := 180 in every month row that ends on
// or before 1 January 2015.  False on No.
bool ignoreWorkingHours(Session &session, DataModule &data);

// Which service period gives the "ETI_split" rows their `StartDate`.
enum class StartDateChoice {
    FirstEmployment,       // "Make Start Date the First Employment Date"
    LastEmployment,        // "Make Start Date the Last Employment Date"
    FirstAfterOctober2013, // "... after 1 Oct 2013": else the last period's
};
void setStartDates(Session &session, DataModule &data, StartDateChoice choice);

// "Post ETI values for the SELECTED MONTH?": for every paid pay-sheet row
// (`Betaal` "Betaal"), a history row booking the whole `ETI_m` of each of
// the employee's month rows of `month` (0 when none is chosen), in one
// transaction, then "Done".  `ETI`, the summary and the declarations stay.
void postEtiFromPaySheet(Session &session, DataModule &data, int month);

} // namespace velder

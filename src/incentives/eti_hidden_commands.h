// Commands of the ETI form that nothing on the screen reaches any more: the
// hidden "Ignore Working Hrs" and the three start-date commands of a pop-up
// menu no control shows.  Each asks its question first; No changes nothing.
#pragma once

namespace velder {

struct Session;
class TFormdata;

// "Ignore the hrs worked  ?": `Hrs` := 180 in every month row that ends on
// or before 1 January 2015.  False on No.
bool ignoreWorkingHours(Session &session, TFormdata &data);

// Which service period gives the "ETI_split" rows their `StartDate`.
enum class StartDateChoice {
    FirstEmployment, // "Make Start Date the First Employment Date"
    LastEmployment,  // "Make Start Date the Last Employment Date"
    FirstAfterOctober2013, // "... after 1 Oct 2013": else the last period's
};
void setStartDates(Session &session, TFormdata &data, StartDateChoice choice);

} // namespace velder

// The tools of the pay sheet's "Periodes" page: adding the next period,
// dating the grid's current period from today and changing its posted flag
// `Opdateer`.  They take the data module's period and company views (open,
// the company on its row) so that the periods' record rules run, and speak
// Afrikaans or English by the session's `english`.
//
// The date tools leave the company's `BPerDatum` and `EPerDatum` alone; a
// period of a frequency the payroll does not know has no length, so they
// then change nothing and ask for the frequency first.
#pragma once

#include <QDate>
#include <QString>

namespace velder {

class Table;
struct Session;

// "Kies eers die betaal periode, bv. weekliks": the payroll's pay frequency
// is none of the seven, so a period has no length.
QString frequencyFirst(const Session &session);

// "Voeg volgende periode by": true when a period was added.
bool addNextPeriodOnPaySheet(Session &session, Table &periods, Table &company);

enum class DayOfToday { BeginsToday, EndsToday };
// "Begindatum van periode is vandag" / "Einddatum van periode is vandag":
// the current row (period 1 on an empty table) covers one period's length
// from or up to today and is open ("NEE") again.  True when it changed.
bool datePeriodFromToday(Session &session, Table &periods, Table &company, DayOfToday day);

// "Wysig "opdateer" status.": "NEE" becomes "JA", anything else "NEE"; only
// at access level 5.  True when the flag changed.
bool changePostedStatus(Session &session, Table &periods);

// "Two or more updates to the same period": the chosen period becomes the
// company's current one with its dates, as "Set Current Period" makes it
// (the in-use Error while another computer holds the payroll); a period gone
// since the list was filled says "Fout met die datums?" and changes nothing.
void chooseUpdatePeriod(Session &session, Table &periods, Table &company, int period);

} // namespace velder

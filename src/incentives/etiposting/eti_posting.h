// "Post or Adjust  ETI  for employees and months selected above"
// (`postOrAdjustEti`): brings the payment history and the EMP201 declarations in
// line with the newly computed ETI of the chosen employees and months.  It
// refuses, as the preparation does, while no month is whole, and leaves out
// every month not yet whole (eti_posted_months.h): no history row, no
// acceptance, no declaration.
//
// Per employee and month a history row books the difference between the new
// `ETI_m` and the posted `ETI` (so a repeated posting of unchanged values
// books 0); then the new values become the posted ones, the month summary is
// recomputed, and each chosen month's "ETI" row of "EMP_Detail" is updated or
// appended.  Every posting writes a numbered difference file into the
// payroll folder.
//
// The boxes are read first and the difference file is made under a temporary
// name before anything is written; the writes are one transaction over the
// payroll and the program folder's database; the file takes its name and
// `FileNr` rises only once that transaction committed.  A failure anywhere
// leaves the tables, the file number and the folder as they were.
#pragma once

#include "incentives/eti_month_summary.h"
#include "incentives/eti_posted_months.h"
#include "incentives/etiposting/eti_acceptance.h"
#include "incentives/etiposting/eti_history_rows.h"

#include <optional>

namespace velder {

struct Session;
class DataModule;

inline const QString AdjustEtiQuestion =
    QStringLiteral("Adjust ETI to the new calculated or edited ETI values for the selected months "
                   "and selected employees?");
inline const QString FinalEtiWarning = QStringLiteral(
    "Final Warning - ETI values will be adjusted according to selection. Are you sure?");

// The whole command over the views EtiTables opened; `wording` by the radio
// buttons "New month ETI Update" and "Correction on ETI".  Shows EtiDone and
// returns the summary's year totals; nothing when a question was answered No.
// Raises Error, with nothing changed, when a step fails.
std::optional<EtiYearTotals> postOrAdjustEti(Session &session, DataModule &data,
                                             const EtiSelection &selection,
                                             const EtiWording &wording);

} // namespace velder

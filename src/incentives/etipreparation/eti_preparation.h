// "Prepare ETI data" (`prepareEtiData`): the posted pay periods of the open
// payroll turned into the ETI working tables.  It refuses while no month is
// whole and leaves out the months not yet whole (eti_posted_months.h): they get
// no remuneration or hours.  After its question, and the
// working-table rebuild's own (No, the default, keeps the tables), every
// employee's period figures, then his month figures and his "1Oct13"
// (`Bklere9`), then the month summary, all in one transaction; then "Done".
//
// The older preparation (`prepareEtiByMonth`, with its table preparation
// `prepareEtiTables`) is kept for the hidden commands that run it.
#pragma once

#include "incentives/eti_month_ranges.h"
#include "incentives/eti_month_summary.h"
#include "incentives/eti_settings.h"

#include <optional>

namespace velder {

struct Session;
class DataModule;

inline const QString PrepareQuestion =
    QStringLiteral("Prepare ETI data from Period based to Monthly based?");

// What the steps read once when the form is shown; how line 1 is paid and
// its hours of a day each preparation reads from the payroll as it runs.
struct EtiSetup {
    const EtiAccountFlags &flags;
};

// The year totals of the summary; nothing on No.  `ranges` becomes those of
// the rebuild when one runs.
std::optional<EtiYearTotals> prepareEtiData(Session &session, DataModule &data,
                                            const EtiSetup &setup, EtiMonthRanges &ranges);

// `prepareEtiTables`: after "Preparing tables for ETI Calculation?", every
// employee's "ETI_split" rows completed by the pay periods they lack (an
// employee whose rows do not follow the periods is said once, "Error in
// preparing ETI data!", and passed over), and his "ETIReport" rows numbered
// 1, 2, 3 ... as months with their ranges.  The ranges it built; nothing on No.
std::optional<EtiMonthRanges> prepareEtiTables(Session &session, DataModule &data);

// `prepareEtiByMonth`: the preparation with the table preparation above, the
// earnings alone as remuneration, `MNo` from the start of the period in force
// plus "EMonth", and neither "1Oct13" nor the summary; then "Preparation
// completed".  False on No.
bool prepareEtiByMonth(Session &session, DataModule &data, const EtiSetup &setup,
                       EtiMonthRanges &ranges);

} // namespace velder

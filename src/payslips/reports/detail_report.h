// The detailed report of earnings and deductions: the work tables "Repdet1"
// (one row per employee in `BKlok`..`EKlok`) and "Repdet2" (under each, one
// row per account in `BRek`..`ERek`), rebuilt in one transaction, and under
// each account the history rows of the periods `BPeriode`..`EPeriode`.
#pragma once

#include "platform/report/report.h"

namespace velder {

class DataModule;

// Sets `detailPeriodFrom`/`detailPeriodTo` and rebuilds the work tables.
void buildDetailTables(DataModule &data);

// FR_MDFormF, A4 landscape, over the work tables as built.
Report detailReport(DataModule &data);

} // namespace velder

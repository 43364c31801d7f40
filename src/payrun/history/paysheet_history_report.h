// "FR_PayRep", the summary of earnings of the posted pay sheets in view: the
// paid rows' earning lines, gross and cash portion, with their totals, on
// landscape A4.
#pragma once

#include "platform/report/report.h"

namespace velder {

class Table;
class DataModule;

// `workgroupTicked`: the form filters by work group, named in the title.
// The line descriptions are the current history row's.
Report paysheetHistoryReport(DataModule &data, bool workgroupTicked);

} // namespace velder

// The printouts of the EMP201 history's detail pages, over the rows each
// page's table shows under its filter: FR_EMPDetail ("EMP Information") and
// FR_ReconDetail ("Recon Detail"), A4 landscape with the company's name under
// the title and the footers "Printed: <date>, <time>" and "Page: <n>".  With
// no rows a printout has its titles only.
#pragma once

#include "platform/report/report.h"

namespace velder {

class Table;

// One line per row with its "Reason" under it when it has one, and the
// "Totals" of Amount, Declared and Difference.
Report empDetailReport(Table &rows, const QString &companyName);

// One line per row and the "Totals:" of CodedAmount and CertAmount.
Report reconDetailReport(Table &rows, const QString &companyName);

} // namespace velder

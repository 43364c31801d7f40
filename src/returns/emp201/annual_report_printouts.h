// The printouts of the EMP201 history's annual pages, A4 portrait with the
// company's name under the title: "Annual Summary" and "Recon Summary", one
// line per code under "Financial Year: ", and the month-range printout
// "Annual Report", a group per month with the seventeen figures of the month
// as label and value.  Amounts print with two decimals.
#pragma once

#include "platform/report/report.h"
#include "returns/emp201/annual_report.h"

namespace velder {

Report annualSummaryReport(const QList<AnnualSummaryRow> &rows, const QString &companyName);

Report reconSummaryReport(const QList<ReconSummaryRow> &rows, const QString &companyName);

// The months from `fromMonth` to `toMonth` (places in taxYearMonths(), March
// 0) of the report; none when the from-month comes after the to-month.
Report monthlyReport(const QList<AnnualReportRow> &report, int fromMonth, int toMonth,
                     const QString &companyName);

} // namespace velder

// The two summary reports over the accounts' `Debiet`/`Krediet` as the last
// summary left them: FR_ListForm5 "MAIN SALARY AND WAGE SUMMARY" (the period
// summary) and FR_ListForm6 "EMPLOYEE SALARY/WAGE SUMMARY" (one employee's).
#pragma once

#include "platform/report/report.h"

namespace velder {

class DataModule;
struct SummaryEmployee;

// Reads the company record, the periods (for the dates of BPeriode and
// EPeriode) and the accounts; the payroll name is the session's `payrollName`.
Report mainSummaryReport(DataModule &data);
Report employeeSummaryReport(DataModule &data, const SummaryEmployee &employee);

} // namespace velder

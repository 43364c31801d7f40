// The employment equity list "EMPLOYMENT EQUITY": every employee of the
// master in number order with the fields an equity report needs, his last
// rate on account 1 and what the ticked accounts paid him over a range of
// pay periods.
#pragma once

#include "exports/export_workbook.h"

#include <optional>

namespace velder {

class Progress;
class DataModule;
struct PeriodChoice;

// Why the list cannot be made from the choice; nothing when it can.
std::optional<QString> equityChoiceProblem(const PeriodChoice &choice);

// Over the open master (employees), its employment history (dismissals) and
// the payment history; the progress runs to employees + 3.
ExportWorkbook employmentEquityList(DataModule &data, const PeriodChoice &choice,
                                    Progress &progress);

} // namespace velder

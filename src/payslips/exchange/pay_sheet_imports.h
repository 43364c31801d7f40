// The pay sheet's imports "Import Earnings", "Import Deductions", "Special
// Import" and "Import From File": the file read and checked whole first
// (pay_sheet_import_files.h), then every accepted line written into its
// employee's row through the pay sheet's own table, so its record rules and
// worked-out amounts follow, in one transaction.  A line for an employee
// without a pay-sheet row is skipped; every skipped line is named with its
// reason in the closing message, which also counts the lines.  The pay flag
// is not looked at: an unpaid employee's row is written too.
#pragma once

#include "payslips/exchange/pay_sheet_import_files.h"

namespace velder {

class DataModule;
struct Session;

struct ImportOutcome {
    int applied = 0;
    QList<SkippedLine> skipped;
};

// Writes the records into the pay sheet (paySheet, open) in one transaction
// and leaves it on the employee it showed; raises Error with nothing written.
ImportOutcome applyImport(DataModule &data, const ImportFile &file);

// Refuses an import while the pay sheet shows a posted period (paySheet is
// closed then): the imports write the open period's pay sheet.
void requireOpenPaySheet(DataModule &data);

// The command of the menu entry: Earnings and Deductions ask "Import clock
// data to Velder Lone - are you sure?" first; then the file is chosen,
// imported and the outcome said.  Raises Error with nothing written.
void runPaySheetImport(Session &session, DataModule &data, PaySheetImport kind);

} // namespace velder

// A duplicate of the open payroll for the IRP5 reconciliation: a new payroll
// folder "<payroll>_IRP5AUG" or "<payroll>_IRP5FEB" beside it, which the open
// dialog lists like any other.
//
// The copy is built out of sight and appears only when every file arrived
// whole; otherwise it is removed and the person is told how many files
// failed.  Sub-folders are copied whole; the database goes in as a
// consistent snapshot.
#pragma once

#include <QString>

namespace velder {

class DataModule;
struct Session;

enum class Irp5Month { August, February };

enum class DuplicateResult {
    Declined,  // the person answered No: nothing happened
    NameTaken, // refused before anything was closed
    Made,
    Failed, // the views were closed, but no copy stands (incomplete, or no folder)
};

QString duplicatePayrollName(const QString &stelsel, Irp5Month month);

// Closes the data module's views, copies the open payroll and says where the
// copy is; the company record is open on the payroll again afterwards.
DuplicateResult duplicatePayroll(Session &session, DataModule &data, Irp5Month month);

// The journal dialog's "Create Duplicate Payroll for End of August" and "...
// End of February": asks whether, then duplicates.  Once the views were
// closed for the copy, made or not, exitPayroll is set so that the payroll is
// closed after the dialog.
DuplicateResult confirmDuplicatePayroll(Session &session, DataModule &data, Irp5Month month);

// The main window's hidden "Duplicate Payroll for IRP5 Submissions": asks
// whether, and for which month end, then duplicates.
bool runDuplicatePayroll(Session &session, DataModule &data);

} // namespace velder

// What the posting asks of the pay sheets before it writes: every paid pay
// sheet has its employee record and is as the last processing left it, and
// none the processing processed is now unpaid.  A pay sheet changed after the
// processing (a rate corrected, a status, the employee's leave) would be
// posted with the processing's old PAYE, UIF and SDL, and one marked "Betaal
// nie" after the reports would leave the EMP201 declaring what the history
// does not hold.  The update asks it before its dialogs, the posting again
// while it holds the payroll.
#pragma once

namespace velder {

class DataModule;
class ProcessedPaySheets;

// False after naming the pay sheets that stop the posting and what to do:
// paid ones without an employee record (an error), and paid ones the last
// processing did not process, changed since, or processed and now unpaid.
bool paidSheetsAsProcessed(DataModule &data);

// After a processing committed: false after naming the pay sheets it
// processed whose values (or their employee's) another computer stored anew
// while it ran, and what to do.  `processed` is digested.
bool processedSheetsStillStand(DataModule &data, const ProcessedPaySheets &processed);

} // namespace velder

// ProcessPaySheets: the pay run's walk over the selected pay sheets, called by
// the processing wizard's "Verwerk" page.
//
// It works on the data module's pay sheet `paySheet` as the wizard selected it
// (with its filter), reads the run's settings once (the accounts, the company,
// "skills.ini" and the leave inputs, which it checks before the first row),
// runs the chosen steps of processing_steps.h on every pay sheet and stores
// each pay sheet and its employee's leave totals.  The run is one
// transaction, with the overtime rates when it works them out again: an error
// names the employee ("Employee 5: ...") and leaves every pay sheet and
// employee as they were.  The record of the last processing
// (processing_record.h) goes when the run starts and names the run's pay
// sheets once it committed; on a server the run then names the pay sheets
// another computer stored anew while it ran.  A selection of no pay sheet is
// refused ("Nothing was processed") before anything changes.
#pragma once

#include "payrun/processing/processing_steps.h"
#include "payrun/processing/run_options.h"

namespace velder {

class DataModule;

void processPaySheets(DataModule &data, const RunOptions &options, ProcessingProgress &progress);

} // namespace velder

// The tax adjustment over the tax year (TaxAdjustmentForm's two "BEREKEN"
// buttons): for every chosen pay sheet the tax due on the chosen run of
// periods, less what was already deducted, goes into PAYE line 1, and
// "Aanpassing.txt" in the payroll folder says how it was worked out.
//
// A pay sheet is chosen when it lies inside the company record's work-team
// and number ranges, is paid ("Betaal") and its employee is registered for
// PAYE in the employee master.  The changes to the pay sheets are one
// transaction: a date error, missing tax tables or an answer that cannot be
// read stops the calculation with its message and leaves every pay sheet as
// it was, while the report keeps the lines written up to the stop.  A chosen
// period whose dates are no period of the pay frequency is refused, naming
// it, before anything is written, the report included.  A tax year without a
// table of its own is taxed with the latest earlier one, which the clerk is
// told first and the report says on its first line.
#pragma once

#include "payrun/taxadjust/tax_adjustment_figures.h"

namespace velder {

class Prompt;
class DataModule;

// "Doen belasting aanpassing ?" (the current year) or "Bepaal belasting
// tekorte/oorskotte ?" (the previous year), in English under `eng`.
bool confirmTaxAdjustment(Prompt &prompt, AdjustmentYear year, bool eng);

// The calculation over the periods `BPeriode`..`EPeriode` of the company
// record, which, with the pay sheet, must be open; says "Done" at the end.
// Raises Error when it stops.
void adjustTax(DataModule &data, AdjustmentYear year);

} // namespace velder

// The pay sheet's two tax-adjustment commands.
#include "payrun/paysheet/pay_sheet_form.h"

#include "payrun/taxadjust/tax_adjustment_form.h"
#include "payrun/taxadjust/tax_difference_posting.h"

namespace velder {

// The pay sheet stays open below the form: hiding a dialog in its own modal
// loop would end that loop.
void PaySheetForm::taxAdjustmentCommand()
{
    if (!run([&] { sheet_.post(); }))
        return;
    if (hooks_.taxAdjustmentRanges)
        run([&] { hooks_.taxAdjustmentRanges(this); });
    runTaxAdjustmentForm(session_, data_, this);
    showCurrent();
}

void PaySheetForm::postTaxDifferencesCommand()
{
    run([&] {
        sheet_.post();
        postTaxDifferences(data_);
    });
    showCurrent();
}

} // namespace velder

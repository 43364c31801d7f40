// The pay sheet's record rules.
#include "data/pay_sheet_rules.h"

#include "data/formdata.h"

namespace velder {

void installPaySheetRules(TFormdata &data)
{
    (void)data;
}

} // namespace velder

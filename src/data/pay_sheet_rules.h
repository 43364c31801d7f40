// The pay sheet's record rules: its calculated fields, the debt pairing on
// edit, the defaults of a new row and the delete guard.
#pragma once

namespace velder {

class TFormdata;

void installPaySheetRules(TFormdata &data);

} // namespace velder

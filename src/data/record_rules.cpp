// The data module's record rules other than the pay sheet's.
#include "data/record_rules.h"

#include "data/formdata.h"

namespace velder {

void installRecordRules(TFormdata &data)
{
    (void)data;
}

} // namespace velder

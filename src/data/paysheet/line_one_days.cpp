// The pay sheet's mark of a line 1 in days.
#include "data/paysheet/line_one_days.h"

#include "platform/db/table/table.h"

namespace velder {

void setLineOneQuantity(Table &paySheet, double quantity, bool inDays)
{
    paySheet.field(QStringLiteral("Hoev1")).setFloat(quantity);
    const Field mark = paySheet.field(LineOneDaysField);
    if (inDays)
        mark.setFloat(quantity);
    else
        mark.clear();
}

bool lineOneHoldsDays(Table &paySheet)
{
    const Field mark = paySheet.field(LineOneDaysField);
    // Null is tested first, so a cleared mark never counts as days.
    return !mark.isNull() && mark.asFloat() == paySheet.field(QStringLiteral("Hoev1")).asFloat();
}

} // namespace velder

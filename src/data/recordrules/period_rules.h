// Record rules of the company record, the periods, the posted pay sheets and
// the payment-history view of the detail report.
#pragma once

namespace velder {

class DataModule;

void installPeriodRules(DataModule &data);

// reportTransactions shows only the periods detailPeriodFrom..detailPeriodTo of the
// session.  The detail report calls this after choosing the range, before it
// opens or reads the view; the data module applies it once when it is made.
void applyDetailPeriodFilter(DataModule &data);

} // namespace velder

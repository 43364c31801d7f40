// Record rules of the company record, the periods, the posted pay sheets and
// the payment-history view of the detail report.
#pragma once

#include <QDate>
#include <optional>

namespace velder {

class DataModule;

void installPeriodRules(DataModule &data);

// The tax year of a period, its last day's (tax year 2027 runs from 1 March
// 2026 to 28 February 2027); nothing without a last day.  Every return takes
// a period's year from here.
std::optional<int> periodTaxYear(const QDate &lastDay);

// reportTransactions shows only the periods detailPeriodFrom..detailPeriodTo of the
// session.  The detail report calls this after choosing the range, before it
// opens or reads the view; the data module applies it once when it is made.
void applyDetailPeriodFilter(DataModule &data);

} // namespace velder

// The taxable part of a pay-sheet line: its amount at its account's taxable
// percentage, held to the currency's four decimals.  The pay run's PAYE step,
// the tax adjustment and the single-employee calculation all sum these parts,
// so that each comes to the same taxable amount.
#pragma once

#include "platform/money/money.h"

namespace velder {

Money taxablePart(Money amount, double taxablePercent);

} // namespace velder

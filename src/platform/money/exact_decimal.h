// The decimal a double reads as: the shortest text that reads back as the
// same double, as digits x 10^exponent.  A factor, quantity or percentage
// typed as 0.9 or 17.5 counts as that decimal, not as the binary fraction
// nearest to it, wherever money is worked out from it.
#pragma once

#include <QtGlobal>

namespace velder {

struct ExactDecimal {
    qint64 digits = 0;
    int exponent = 0;
};

// A finite value's decimal: 0.9 is 9 x 10^-1, 1250 is 1250 x 10^0.
ExactDecimal exactDecimalOf(double value);

} // namespace velder

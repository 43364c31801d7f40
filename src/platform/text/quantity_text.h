// Hours, days and other quantities as a clerk writes them on a payslip, a
// report or a schedule: rounded to two decimals, as amounts show
// (183.333333333333 -> "183.33", 45 -> "45.00").  What is stored keeps every
// decimal; only the text is rounded.
#pragma once

#include <QString>

namespace velder {

// The value with `decimals` places; one that shows as zero has no sign
// ("0.00", never "-0.00").
QString decimalText(double value, int decimals);

inline QString quantityText(double quantity)
{
    return decimalText(quantity, 2);
}

} // namespace velder

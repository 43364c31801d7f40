// Quantities written with a fixed number of decimals.
#include "platform/text/quantity_text.h"

#include <cmath>

namespace velder {

QString decimalText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const bool showsZero = std::round(std::abs(value) * scale) == 0;
    return QString::number(showsZero ? 0.0 : value, 'f', decimals);
}

} // namespace velder

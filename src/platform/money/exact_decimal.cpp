// Reading a double as the decimal its shortest text gives.
#include "platform/money/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velder {

ExactDecimal exactDecimalOf(double value)
{
    // A whole number below 2^53 is its own shortest text (doubles that large
    // lie at most 1 apart), so it needs no conversion: most quantities are
    // whole days or hours, and the pay sheet's figures price every line.
    constexpr double ExactWholeNumbers = 9007199254740992.0; // 2^53
    if (std::fabs(value) < ExactWholeNumbers && value == std::trunc(value))
        return {static_cast<qint64>(value), 0};
    std::array<char, 64> buffer{};
    const char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::scientific)
                          .ptr;
    const std::string_view text(buffer.data(), end - buffer.data()); // "-1.2345e+02"
    const std::size_t e = text.find('e');
    ExactDecimal decimal;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : text.substr(0, e)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            decimal.digits = decimal.digits * 10 + (c - '0');
            fractionDigits += afterPoint ? 1 : 0;
        }
    }
    const char *exponentText = text.data() + e + 1;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), end, decimal.exponent);
    decimal.exponent -= fractionDigits;
    if (text.front() == '-')
        decimal.digits = -decimal.digits;
    return decimal;
}

} // namespace velder

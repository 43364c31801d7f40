// Amounts written as text in tests: rands("123.45").
#pragma once

#include "platform/money/money.h"

#include <ostream>

namespace velder {

inline Money rands(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// How a failed expectation shows an amount: "12.3456".
inline void PrintTo(Money amount, std::ostream *out)
{
    *out << amount.toString(4).toStdString();
}

} // namespace velder

// Amounts written as text in tests: rands("123.45").
#pragma once

#include "platform/money/money.h"

namespace velder {

inline Money rands(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

} // namespace velder

// A table of pay cases for the clock windows' Act tests: each case's days,
// the figure worked out by hand and the Act's words it is worked out from.
#pragma once

#include "platform/money/money.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace velder {

template <typename Days> struct ActsCase {
    const char *words; // the Act's words the figure is worked out from
    Days days;
    const char *rands;
};

// Each case's days paid by `paidFor`, against its figure.
template <typename Days>
void expectActsCases(const QList<ActsCase<Days>> &cases,
                     const std::function<Money(const Days &)> &paidFor)
{
    for (const ActsCase<Days> &c : cases)
        EXPECT_EQ(paidFor(c.days).toString().toStdString(), c.rands) << c.words;
}

} // namespace velder

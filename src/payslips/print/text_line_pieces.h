// The pieces every plain-text print of the payslips is built from (the text
// envelopes, the dot-matrix and URB pay sheets): fixed-point numbers with "."
// whatever the locale, right-aligned and filled texts, blanks and the dot line.
// A value longer than its field is written whole and pushes the rest of the
// line to the right.
#pragma once

#include "platform/money/money.h"

#include <QString>

namespace velder {

// The line a line printer's spacing is made of.
inline constexpr char16_t DotLine[] = u".";

// number w.d: fixed point, `decimals` decimals, right-aligned in `width`.
QString fixedNumber(double value, int width, int decimals);
// number w.2 of an amount, rounded to cents.
QString fixedAmount(Money amount, int width);
// right w: the text right-aligned in `width`.
QString rightAligned(const QString &text, int width);
// The text's first `width` characters.
QString cutTo(const QString &text, int width);
// fill to w: the text and at least one blank, together `width` characters.
QString filledTo(const QString &text, int width);
QString spaces(int count);

} // namespace velder

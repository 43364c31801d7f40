// The dot-matrix pay sheet of one employee, for continuous paper: the lines
// of the English "A5 Teksstaat" envelope whatever the language, 77 columns
// with the balances (`DotMatrixWithB`) and 67 without (`DotMatrixWithoutB`),
// then the company's `Ryhoogte` less two dot lines to the next form.  The
// net line shows the available leave unless "Don't show avl leave" (`hideAvailableLeave`)
// was accepted.
#pragma once

#include "payslips/print/textenvelopes/text_envelope_values.h"

#include <QStringList>

namespace velder {

QStringList dotMatrixWithB(const TextEnvelopeValues &values, bool hideLeave);
QStringList dotMatrixWithoutB(const TextEnvelopeValues &values, bool hideLeave);

} // namespace velder

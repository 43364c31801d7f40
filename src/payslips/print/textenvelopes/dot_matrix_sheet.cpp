// The dot-matrix pay sheet.
#include "payslips/print/textenvelopes/dot_matrix_sheet.h"

#include "payslips/print/textenvelopes/text_envelopes.h"

namespace velder {

namespace {

QStringList dotMatrixSheet(const TextEnvelopeValues &values, bool balances, bool hideLeave)
{
    return textEnvelopeA5(values, {.english = true, .balances = balances, .leave = !hideLeave});
}

} // namespace

QStringList dotMatrixWithB(const TextEnvelopeValues &values, bool hideLeave)
{
    return dotMatrixSheet(values, true, hideLeave);
}

QStringList dotMatrixWithoutB(const TextEnvelopeValues &values, bool hideLeave)
{
    return dotMatrixSheet(values, false, hideLeave);
}

} // namespace velder

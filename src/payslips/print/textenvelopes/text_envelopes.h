// The three text pay envelopes: each turns one employee's values into his
// block of lines, the spacing lines after it included.  The print run joins
// the blocks and writes them in Windows-1252 with CR LF.
//  - TextEnvelopeA5: "A5 Teksstaat", the balances by the option.
//  - TextEnvelopeA5Hours: "A5 Ure Koevert", the A5 envelope with the hours
//    worked per day of weeks 1 to 5.
//  - TextEnvelopeA6: "A6 Teksstaat", four account lines, always with
//    balances; its spacing runs in cycles of four envelopes, `counter` (1..4)
//    being this envelope's place in the cycle.
#pragma once

#include "payslips/print/textenvelopes/text_envelope_values.h"

#include <QStringList>

namespace velder {

QStringList textEnvelopeA5(const TextEnvelopeValues &values, const TextEnvelopeOptions &options);
QStringList textEnvelopeA5Hours(const TextEnvelopeValues &values,
                                const TextEnvelopeOptions &options);
QStringList textEnvelopeA6(const TextEnvelopeValues &values, bool english, int counter);

// How many dot lines follow A6 envelope `counter` (1..4) of a cycle: over the
// four they add up to `spacing`.
int a6SpacingLines(int spacing, int counter);

} // namespace velder

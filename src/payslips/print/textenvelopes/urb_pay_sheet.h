// `WriteTextPaySheet`: the text pay sheet "URB Formaat" of one employee, for
// pre-printed stationery.  Values only, at fixed lines and columns: lines 1
// to 32 and then the company's `Ryhoogte` blank lines (a blank line holds one
// space).  Numbers are plain texts with two decimals and "."; most values are
// cut to the width of their box on the form, keeping their first characters,
// so 12345.67 cut to 7 prints "12345.6".
#pragma once

#include "payslips/print/textenvelopes/text_envelope_values.h"

#include <QStringList>

namespace velder {

QStringList writeTextPaySheet(const TextEnvelopeValues &values);

} // namespace velder

// A table's amount fields as clerks type into them: a money or floating
// field takes its text through readTypedAmount, so "45,50", "1 234,50" and
// "1,234.50" all store 1234.50-style amounts, and what is no amount is
// refused by the name the clerk knows the field by.
#pragma once

#include "platform/db/schema/table_def.h"
#include "platform/money/typed_amount.h"

#include <QString>

namespace velder {

class Field;

// Money and floating fields.
bool takesTypedAmount(FieldType type);
// A floating field may be typed with more decimals than an amount keeps.
ExtraDecimals typedDecimals(FieldType type);

// Writes what was typed into the amount field: blank empties it; a floating
// field keeps a fifth decimal and more when typed plainly ("7.33333") and
// rounds it otherwise; anything else that is no amount raises velder::Error
// with notAnAmountText(`name`, typed).
void writeTypedAmount(Field &field, const QString &typed, const QString &name);

} // namespace velder

// Checks an amount where it is typed: when the person leaves the field (or
// presses Enter) with text that is no amount (readTypedAmount), the prompt
// shows "<caption>: '<text>' is not a valid amount", naming the field by the
// caption beside it (shown_caption_gui.h, `field` where none stands), and the
// cursor goes back into the field with the text kept for correcting.  An
// empty field passes.
#pragma once

#include "platform/money/typed_amount.h"

#include <QString>

class QLineEdit;

namespace velder {

class Prompt;

void checkAmountWhenLeft(QLineEdit *edit, const QString &field, Prompt &prompt,
                         ExtraDecimals extra = ExtraDecimals::Refused);

} // namespace velder

// An amount check is a text check whose fault is "not a valid amount".
#include "platform/forms/editors/amount_field_check_gui.h"

#include "platform/forms/editors/shown_caption_gui.h"
#include "platform/forms/editors/text_field_check_gui.h"

#include <QLocale>

namespace velder {

void checkAmountWhenLeft(QLineEdit *edit, const QString &field, Prompt &prompt, ExtraDecimals extra)
{
    checkTextWhenLeft(edit, prompt, [edit, field, extra](const QString &text) {
        return readTypedAmount(text, QLocale(), extra)
                   ? QString()
                   : notAnAmountText(shownCaption(edit, field), text);
    });
}

} // namespace velder

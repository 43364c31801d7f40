// The check runs on editingFinished; showing the message takes the focus from
// the field, which would finish the editing again, so a running check ignores it.
#include "platform/forms/amount_field_check_gui.h"

#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"

#include <QLineEdit>
#include <memory>

namespace velder {

void checkAmountWhenLeft(QLineEdit *edit, const QString &field, Prompt &prompt,
                         ExtraDecimals extra)
{
    auto checking = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, field, &prompt, extra, checking] {
        const QString text = edit->text();
        if (*checking || text.trimmed().isEmpty() || readTypedAmount(text, QLocale(), extra))
            return;
        *checking = true;
        prompt.error(notAnAmountText(field, text));
        edit->setFocus();
        edit->selectAll();
        *checking = false;
    });
}

} // namespace velder

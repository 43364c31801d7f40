// The check runs on editingFinished; showing the message takes the focus from
// the field, which would finish the editing again, so a running check ignores it.
#include "platform/forms/editors/text_field_check_gui.h"

#include "platform/prompt/prompt.h"

#include <QLineEdit>
#include <memory>

namespace velder {

void checkTextWhenLeft(QLineEdit *edit, Prompt &prompt,
                       std::function<QString(const QString &)> fault)
{
    auto checking = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::editingFinished, edit,
                     [edit, &prompt, fault = std::move(fault), checking] {
                         const QString text = edit->text();
                         if (*checking || text.trimmed().isEmpty())
                             return;
                         const QString message = fault(text);
                         if (message.isEmpty())
                             return;
                         *checking = true;
                         prompt.error(message);
                         edit->setFocus();
                         edit->selectAll();
                         *checking = false;
                     });
}

} // namespace velder

// Refusing a typed text in its field.
#include "platform/forms/editors/refused_in_place_gui.h"

#include "platform/prompt/prompt.h"

#include <QLineEdit>

namespace velder {

void refuseInPlace(QLineEdit &field, Prompt &prompt, const QString &message, bool &refusing)
{
    refusing = true;
    prompt.error(message);
    field.setFocus();
    field.selectAll();
    refusing = false;
}

} // namespace velder

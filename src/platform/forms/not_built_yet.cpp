// The box of an entry that is not built yet.
#include "platform/forms/not_built_yet.h"

#include "platform/prompt/prompt.h"

namespace velder {

void showNotBuiltYet(Prompt &prompt, const QString &caption)
{
    const QString name = QString(caption).remove(u'&').trimmed();
    prompt.inform(name + QStringLiteral(": this function is not available yet."));
}

} // namespace velder

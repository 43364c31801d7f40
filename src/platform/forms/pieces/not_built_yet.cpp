// The box of an entry that is not built yet.
#include "platform/forms/pieces/not_built_yet.h"

#include "platform/prompt/prompt.h"

namespace velder {

QString notBuiltYetText(const QString &caption)
{
    return QString(caption).remove(u'&').trimmed() +
           QStringLiteral(": this function is not available yet.");
}

void showNotBuiltYet(Prompt &prompt, const QString &caption)
{
    prompt.inform(notBuiltYetText(caption));
}

} // namespace velder

// Start-up values of the session.
#include "core/session.h"

#include "platform/db/databases.h"
#include "platform/prompt/prompt.h"

namespace velder {

Session::Session(Prompt &screen, Databases &databases)
    : heldBackPrompt(screen), prompt(heldBackPrompt), databases(databases)
{
    previousOutOfDateNotice_ = databases.setOutOfDateNotice(
        [this](const QString &message) { prompt.screenOutOfDate(message); });
}

Session::~Session()
{
    databases.setOutOfDateNotice(std::move(previousOutOfDateNotice_));
}

QString dataRootFromWorkingDirectory(const QString &workingDirectory)
{
    QString root = workingDirectory;
    if (root.size() > 1 && (root.endsWith(u'/') || root.endsWith(u'\\')))
        root.chop(1);
    return root;
}

} // namespace velder

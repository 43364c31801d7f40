// Start-up values of the session.
#include "core/session.h"

namespace velder {

QString dataRootFromWorkingDirectory(const QString &workingDirectory)
{
    QString root = workingDirectory;
    if (root.size() > 1 && (root.endsWith(u'/') || root.endsWith(u'\\')))
        root.chop(1);
    return root;
}

} // namespace velder

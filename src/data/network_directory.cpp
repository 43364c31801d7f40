// Reading and reporting the network control directory.
#include "data/network_directory.h"

#include "platform/files/path_lookup.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

namespace velder {

QString readNetworkControlDirectory(const QString &shareFolder, Prompt &prompt)
{
    const QString sessionFile = findCaseInsensitive(shareFolder, QStringLiteral("BDESession.txt"));
    if (!QFileInfo::exists(sessionFile))
        return shareFolder;
    const QStringList lines = readAnsiLines(sessionFile);
    const QString directory = lines.isEmpty() ? QString() : lines.first();
    prompt.inform(QStringLiteral("Network Control Directory is : ") + directory);
    return directory;
}

} // namespace velder

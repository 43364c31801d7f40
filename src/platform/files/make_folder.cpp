#include "platform/files/make_folder.h"

#include "platform/error.h"

#include <QDir>

namespace velder {

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        throw Error(QStringLiteral("The folder %1 could not be made.").arg(path));
}

} // namespace velder

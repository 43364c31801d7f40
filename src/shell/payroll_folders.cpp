// Listing the payroll folders of the data root.
#include "shell/payroll_folders.h"

#include "platform/db/databases.h"

#include <QDir>

namespace velder {

QStringList payrollFolders(const QString &dataRoot)
{
    const QDir root(dataRoot);
    QStringList payrolls;
    for (const QString &name :
         root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        if (!name.startsWith(u'.') &&
            Databases::folderHoldsTables(root.filePath(name),
                                         {QStringLiteral("FIRMA"), QStringLiteral("AANSTEL1")}))
            payrolls.append(name);
    }
    return payrolls;
}

} // namespace velder

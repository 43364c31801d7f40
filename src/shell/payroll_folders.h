// Which folders of the data root are payrolls.
#pragma once

#include <QStringList>

namespace velder {

// The names of the data root's sub-folders that are payrolls: not beginning
// with "." and with a database that holds FIRMA and AANSTEL1; sorted by name
// without regard to case.
QStringList payrollFolders(const QString &dataRoot);

} // namespace velder

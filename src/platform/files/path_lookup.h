// Finding a file by name regardless of case, as Windows does.
//
// The program's files were named in whatever case their writer chose
// ("reset.ini", "RESET.INI"); on a case-sensitive file system we look the name
// up in its folder so that every spelling finds the one file.
#pragma once

#include <QString>

namespace velder {

// The path of the entry of folder whose name equals name without regard to
// case, the exact spelling first; folder/name when there is none, so that a
// new file takes the spelling asked for.
QString findCaseInsensitive(const QString &folder, const QString &name);

} // namespace velder

// The program's name: the application's title, the splash's panel and the
// name the program gives itself in the files it writes.
#pragma once

#include <QString>

namespace velder {

inline const QString ProgramName = QStringLiteral("Velder Lone");

} // namespace velder

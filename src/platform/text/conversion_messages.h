// The message after a typed value that is no whole number, as the program's
// number boxes have always worded it.
#pragma once

#include <QString>

namespace velder {

inline QString notValidIntegerText(const QString &typed)
{
    return QStringLiteral("\"%1\" is not a valid integer value").arg(typed);
}

} // namespace velder

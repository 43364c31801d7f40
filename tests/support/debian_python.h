// The system's Python, where the test peers' Debian packages (aiosmtpd,
// openpyxl) are installed, whatever python3 comes first on the PATH.
#pragma once

#include <QString>

namespace velder {

inline const QString DebianPython = QStringLiteral("/usr/bin/python3");

} // namespace velder

// Names of the payroll database's tables that several payroll steps open.
#pragma once

#include <QString>

namespace velder {

inline const QString CompanyTable = QStringLiteral("FIRMA");
inline const QString PeriodsTable = QStringLiteral("PERIODES");
inline const QString UsersTable = QStringLiteral("WAGWOORD");

} // namespace velder

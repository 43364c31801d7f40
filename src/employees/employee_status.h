// What the employee master says about an employee being in service: his
// "Aktief" value, and the service and UIF status of an employee at work.
#pragma once

#include <QString>

class QDate;

namespace velder {

class Table;

inline const QString ActiveEmployee = QStringLiteral("Aktief");
inline const QString InactiveEmployee = QStringLiteral("Onaktief");

// The master's current record (being edited or appended) becomes an active
// employee engaged on `engaged`, working and contributing to the UIF.
void markInService(Table &employee, const QDate &engaged);

} // namespace velder

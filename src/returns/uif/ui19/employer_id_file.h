// "EmployerID.ini" [ID]: the employer's ID number (`EMPLOYER`) and initials
// and surname (`EMPLOYERNAME`) that the UI-19 declaration is signed with.
// Each payroll keeps its own in its folder, which the year end carries to the
// new year; the options dialogs offer them again and keep what was typed.
#pragma once

#include <QString>

namespace velder {

inline const QString EmployerIdFile = QStringLiteral("EmployerID.ini");

struct EmployerIdentity {
    QString id;
    QString name;

    bool operator==(const EmployerIdentity &) const = default;
};

// Empty texts where the file or a key is missing.
EmployerIdentity readEmployerIdentity(const QString &payrollFolder);
void writeEmployerIdentity(const QString &payrollFolder, const EmployerIdentity &identity);

} // namespace velder

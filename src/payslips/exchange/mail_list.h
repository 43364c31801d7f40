// "MailList.txt": the employees an e-mail run mailed (`CDS_EmailInfo`), sent
// to the sender at the end of the run and deleted afterwards.  Each value is
// cut to its field's width; the mail itself goes to the whole address.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

inline const QString MailListFileName = QStringLiteral("MailList.txt");

// One `CDS_EmailInfo` row: `Number` (5), `Name` (100), `Email` (25).
struct MailListEntry {
    QString number;
    QString name;
    QString email;
};

MailListEntry mailListEntry(int number, const QString &name, const QString &email);

// The header "EmployeeNr, EmployeeName, EmployeeEMail", then "n, name, address".
QStringList mailListLines(const QList<MailListEntry> &entries);

} // namespace velder

// The lines of "MailList.txt".
#include "payslips/exchange/mail_list.h"

namespace velder {

MailListEntry mailListEntry(int number, const QString &name, const QString &email)
{
    return {QString::number(number).left(5), name.left(100), email.left(25)};
}

QStringList mailListLines(const QList<MailListEntry> &entries)
{
    QStringList lines{QStringLiteral("EmployeeNr, EmployeeName, EmployeeEMail")};
    for (const MailListEntry &entry : entries)
        lines.append(entry.number + QStringLiteral(", ") + entry.name + QStringLiteral(", ") +
                     entry.email);
    return lines;
}

} // namespace velder

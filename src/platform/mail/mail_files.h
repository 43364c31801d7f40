// Where the mail settings live: four files of the program folder, each with the
// one section [Email], and the secret store's keys for the two passwords.
#pragma once

#include <QString>

namespace velder {

inline const QString MailSection = QStringLiteral("Email");
inline const QString MethodFile = QStringLiteral("Method.ini");
inline const QString GmailFile = QStringLiteral("Gmail.ini");
inline const QString CustomFile = QStringLiteral("CoustomEmail.ini");
inline const QString MailboxesFile = QStringLiteral("Emails.ini");

inline const QString GmailPasswordKey = QStringLiteral("Gmail/Password");
inline const QString CustomPasswordKey = QStringLiteral("CoustomEmail/Password");

} // namespace velder

// The mail settings as the company dialog shows and stores them.
//
// The dialog is the only writer of the four mail settings files.  It reads
// them with defaults of its own (empty texts, TLS list index 0, the known
// mailboxes) and writes every value back when it closes.  The two passwords
// go to the secret store only; a "Password" key an older file still holds is
// removed when the file is written.
#pragma once

#include "platform/mail/mail_settings.h"

#include <QString>

namespace velder {

class SecretStore;

struct MailSetup {
    int method = NoMailMethod; // the "Email Method" list index: "Gmail" 0, "Custom Email" 1
    QString uifMailbox;        // recipient of UIF declaration files
    QString supportMailbox;    // recipient of backups sent to support
    MailLogin gmail;
    QString server;
    QString port;
    int tlsChoice = 0; // the TLS list index
    MailLogin custom;
};

// Said once when the typed passwords could not be kept.
inline const QString PasswordNotKeptText =
    QStringLiteral("The mail password could not be kept on this computer: no password store is "
                   "running. Mail will ask for it when it sends.");

// The files' values with the dialog's defaults; the passwords stay empty.
MailSetup readMailSetup(const QString &programFolder);
// Fills in the two passwords from the secret store; a password never stored,
// or a computer without a store, leaves it empty.
void readMailPasswords(SecretStore &secrets, MailSetup &setup);

// Writes "Method.ini", "Emails.ini", "Gmail.ini" and "CoustomEmail.ini" (a
// missing file is created); the passwords stay out of them.
void writeMailSettings(const QString &programFolder, const MailSetup &setup);
// Keeps in the secret store each of the two passwords that differs from
// `shown`'s, the ones the person was shown: a store that is only written to
// when needed asks the desktop nothing.  False when a typed password could not
// be kept because the computer runs no store.
bool keepMailPasswords(SecretStore &secrets, const MailSetup &setup, const MailSetup &shown);

} // namespace velder

// "Send E-Mail" (the journal dialog's `EmailUIFFile`): the UIF declaration
// file to the UIF declarations mailbox of "Emails.ini", then the same message
// to the sender's own address as proof of sending, each through the way of
// sending the company settings choose.
//
// The message: subject "Declarations", body "Please find UIF file attached",
// the file attached.  Each send says "Sent" / "Sent CC" or "Didnt send." /
// "Didnt send CC." with the transport's reason below; the copy is tried
// whatever the first send did.  A way of sending other than the two known
// ones sends nothing and asks for one to be chosen, as a missing one does.
#pragma once

#include <QString>

namespace velder {

class MailSettings;
class MailTransport;
class Prompt;

extern const QString UifMailSubject; // "Declarations"
extern const QString UifMailBody;    // "Please find UIF file attached"

// Returns whether the UIF mailbox took the file.
bool emailUIFFile(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                  const QString &declarationFile);

// What a send leaves in the payroll's "VERWERK.INI" [WVF TEKSLEER]: the
// payroll id (AGTERVOEGSEL) always, the report month (VORIGEMAAND, the
// previous return the dialog shows) only when the UIF mailbox took the file.
void keepUifSend(const QString &payrollFolder, const QString &suffix, const QString &reportMonth,
                 bool sent);

} // namespace velder

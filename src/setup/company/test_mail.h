// The company dialog's test mails: one message from the account typed on the
// screen to that same account, sent the way the tab chooses, with the typed
// values rather than the stored ones.  "Sent Test Email." says it went;
// "Didnt send." heads every failure, with the transport's reason below it.
#pragma once

#include <QString>

namespace velder {

class MailTransport;
class Prompt;
struct MailLogin;

// Through the public mail provider.
void sendGmailTestMail(Prompt &prompt, MailTransport &transport, const MailLogin &login);
// Through the typed server; `tlsChoice` is the index of the TLS list.
void sendCustomTestMail(Prompt &prompt, MailTransport &transport, const QString &server,
                        const QString &port, int tlsChoice, const MailLogin &login);

} // namespace velder

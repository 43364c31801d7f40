// Sending one e-mail with at most one attached file over SMTP.
//
// The two ways of sending: through the public mail provider's server with the
// user's mailbox (SendMailGmail), or through a server the user names
// (SendMailCustom).  Both raise velder::Error when any step fails, with the
// reason in the person's words (no STARTTLS, certificate not trusted, host
// name mismatch, connection refused, authentication failed, ...).  The program
// uses one transport; tests use one that records what would be sent.
#pragma once

#include <QString>

namespace velder {

struct MailMessage {
    QString recipients;
    QString subject;
    QString body;
    QString attachmentPath; // empty for none
};

// What a caller shows when a send failed: its own words ("Didnt send."), and
// below them the transport's reason, which never holds a password.
inline QString failedSendText(const QString &ownWords, const QString &reason)
{
    return ownWords + u'\n' + reason;
}

class MailTransport {
public:
    virtual ~MailTransport() = default;
    virtual void sendMailGmail(const QString &userName, const QString &password,
                               const MailMessage &message) = 0;
    // tlsCode "1", "2", "3" for TLS 1.0, 1.1, 1.2 as stored; never below 1.2 on the wire.
    virtual void sendMailCustom(const QString &host, const QString &port, const QString &userName,
                                const QString &tlsCode, const QString &password,
                                const MailMessage &message) = 0;
};

} // namespace velder

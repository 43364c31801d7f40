// Sending mail over SMTP with libcurl, the transport the program uses.
//
// Every send starts in plain text and must switch to TLS with STARTTLS: a
// server that does not offer it is refused.  The server's certificate and host
// name are checked and TLS 1.2 is the lowest version allowed, whatever TLS code
// the settings hold.  Passwords go to the server only, never into an error
// text; curl's own tracing stays off.
#pragma once

#include "platform/mail/mail_transport.h"

namespace velder {

class CurlMailTransport : public MailTransport {
public:
    static const QString DefaultGmailHost;

    // caBundle: a PEM file of the certificate authorities to trust instead of
    // the system's; empty for the system's store.
    explicit CurlMailTransport(QString caBundle = QString(), QString gmailHost = DefaultGmailHost);

    void sendMailGmail(const QString &userName, const QString &password,
                       const MailMessage &message) override;
    // The TLS code is accepted for the settings' sake and never lowers the floor.
    void sendMailCustom(const QString &host, const QString &port, const QString &userName,
                        const QString &tlsCode, const QString &password,
                        const MailMessage &message) override;

private:
    void send(const QByteArray &serverUrl, const QString &userName, const QString &password,
              const MailMessage &message) const;

    QString caBundle_;
    QString gmailHost_;
};

} // namespace velder

// The transport the program uses until SMTP sending is built: every send
// fails with a plain reason, so that each sender shows its own failure text.
#pragma once

#include "platform/mail/mail_transport.h"

namespace velder {

class UnavailableMailTransport : public MailTransport {
public:
    void sendMailGmail(const QString &userName, const QString &password,
                       const MailMessage &message) override;
    void sendMailCustom(const QString &host, const QString &port, const QString &userName,
                        const QString &tlsCode, const QString &password,
                        const MailMessage &message) override;
};

} // namespace velder

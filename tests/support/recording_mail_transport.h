// A mail transport for tests: sends nothing, records every send it is asked for.
//
// Like the real transport it raises velder::Error when the attachment cannot
// be read; a test makes sends to a recipient fail with failSendsTo().
#pragma once

#include "platform/mail/mail_transport.h"

#include <QSet>
#include <vector>

namespace velder {

struct MailSend {
    bool gmail = false; // SendMailGmail rather than SendMailCustom
    QString host;       // empty for the public provider
    QString port;
    QString userName;
    QString tlsCode;
    QString password;
    MailMessage message;
};

class RecordingMailTransport : public MailTransport {
public:
    // Every later send to exactly these recipients fails (after being recorded).
    void failSendsTo(const QString &recipients);

    void sendMailGmail(const QString &userName, const QString &password,
                       const MailMessage &message) override;
    void sendMailCustom(const QString &host, const QString &port, const QString &userName,
                        const QString &tlsCode, const QString &password,
                        const MailMessage &message) override;

    // Every send asked for, in order, whether it failed or not.
    const std::vector<MailSend> &sends() const { return sends_; }

private:
    void record(MailSend send);

    QSet<QString> failing_;
    std::vector<MailSend> sends_;
};

} // namespace velder

// Records sends and fails them where the test or the attachment says so.
#include "support/recording_mail_transport.h"

#include "platform/error.h"

#include <QFileInfo>

namespace velder {

void RecordingMailTransport::failSendsTo(const QString &recipients)
{
    failing_.insert(recipients);
}

void RecordingMailTransport::sendMailGmail(const QString &userName, const QString &password,
                                           const MailMessage &message)
{
    record({true, QString(), QString(), userName, QString(), password, message});
}

void RecordingMailTransport::sendMailCustom(const QString &host, const QString &port,
                                            const QString &userName, const QString &tlsCode,
                                            const QString &password, const MailMessage &message)
{
    record({false, host, port, userName, tlsCode, password, message});
}

void RecordingMailTransport::record(MailSend send)
{
    sends_.push_back(send);
    const QString attachment = send.message.attachmentPath;
    if (!attachment.isEmpty() && !QFileInfo(attachment).isReadable())
        throw Error(QStringLiteral("%1 cannot be read").arg(attachment));
    if (failing_.contains(send.message.recipients))
        throw Error(
            QStringLiteral("The server refused the message to %1").arg(send.message.recipients));
}

} // namespace velder

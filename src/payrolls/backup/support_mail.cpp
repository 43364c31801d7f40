// The backup wizard's mail to support.
#include "payrolls/backup/support_mail.h"

#include "platform/error.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool sendBackupToSupport(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                         const SupportRequest &request)
{
    MailMessage message{settings.supportMailbox(), QStringLiteral("Backup Support"),
                        request.senderName + QStringLiteral(" : ") + request.description,
                        request.archivePath};
    // A failure shows the wizard's own words with the transport's reason below.
    try {
        if (!sendMailConfigured(prompt, transport, settings, message))
            return true;
    } catch (const Error &error) {
        prompt.inform(failedSendText(QStringLiteral("Didnt send."), error.message()));
    }
    message.recipients = settings.senderAddress();
    try {
        if (sendByChosenMethod(prompt, transport, settings, message))
            prompt.inform(QStringLiteral("Sent CC"));
    } catch (const Error &error) {
        prompt.inform(failedSendText(QStringLiteral("Didnt send CC."), error.message()));
        return false;
    }
    return true;
}

} // namespace velder

// Mailing the UIF declaration file and its copy to the sender.
#include "returns/uif/declaration/uif_declaration_mail.h"

#include "platform/error.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/certificate_settings.h"

#include <optional>

namespace velder {

// Sends one message twice, first to the UIF mailbox and then to the sender, and tells the person
// the outcome of each attempt. sendShowing turns a transport error into a message and a false
// result, so a failed first send does not stop the copy. Cancelling the password does, and only
// the first result is returned for keepUifSend to act on.
const QString UifMailSubject = QStringLiteral("Declarations");
const QString UifMailBody = QStringLiteral("Please find UIF file attached");

namespace {

// Whether the message went; nothing when the person cancelled the password.
std::optional<bool> sendShowing(Prompt &prompt, MailTransport &transport,
                                const MailSettings &settings, const MailMessage &message,
                                const QString &sentText, const QString &failedText)
{
    try {
        // A false result here means cancelled, not failed, so it becomes an empty result and no
        // message is shown.
        if (!sendByChosenMethod(prompt, transport, settings, message))
            return std::nullopt;
    } catch (const Error &error) {
        prompt.inform(failedSendText(failedText, error.message()));
        return false;
    }
    prompt.inform(sentText);
    return true;
}

} // namespace

bool emailUIFFile(Prompt &prompt, MailTransport &transport, const MailSettings &settings,
                  const QString &declarationFile)
{
    const int method = settings.method();
    if (method != GmailMethod && method != CustomMethod) {
        prompt.inform(NoMailMethodText);
        return false;
    }
    MailMessage message{settings.uifMailbox(), UifMailSubject, UifMailBody, declarationFile};
    const std::optional<bool> sent =
        sendShowing(prompt, transport, settings, message, QStringLiteral("Sent"),
                    QStringLiteral("Didnt send."));
    // Tests for an empty result, not for false: after a failed send the copy is still tried.
    if (!sent)
        return false;
    // Only the recipients change; subject, body and attachment stay those of the first send.
    message.recipients = settings.senderAddress();
    sendShowing(prompt, transport, settings, message, QStringLiteral("Sent CC"),
                QStringLiteral("Didnt send CC."));
    // The outcome of the copy is shown but does not alter the result.
    return *sent;
}

void keepUifSend(const QString &payrollFolder, const QString &suffix, const QString &reportMonth,
                 bool sent)
{
    // Written whatever the value of sent, while the month below depends on it.
    writeUifSuffix(payrollFolder, suffix);
    if (sent)
        writePreviousUifReturn(payrollFolder, reportMonth);
}

} // namespace velder

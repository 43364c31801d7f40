// Sending a test mail and saying how it went.
#include "setup/company/test_mail.h"

#include "platform/error.h"
#include "platform/mail/mail_settings.h"
#include "platform/mail/mail_transport.h"
#include "platform/prompt/prompt.h"

#include <functional>

namespace velder {

namespace {

MailMessage testMessage(const QString &account)
{
    return {account, QStringLiteral("Test Email from Velder Lone"),
            QStringLiteral("This is a Test Email sent from Velder Lone"), QString()};
}

// A failure shows the dialog's own words with the transport's reason below.
void report(Prompt &prompt, const std::function<void()> &send)
{
    try {
        send();
    } catch (const Error &error) {
        prompt.inform(failedSendText(QStringLiteral("Didnt send."), error.message()));
        return;
    }
    prompt.inform(QStringLiteral("Sent Test Email."));
}

} // namespace

void sendGmailTestMail(Prompt &prompt, MailTransport &transport, const MailLogin &login)
{
    report(prompt, [&] {
        transport.sendMailGmail(login.userName, login.password, testMessage(login.userName));
    });
}

void sendCustomTestMail(Prompt &prompt, MailTransport &transport, const QString &server,
                        const QString &port, int tlsChoice, const MailLogin &login)
{
    report(prompt, [&] {
        transport.sendMailCustom(server, port, login.userName, tlsCodeOf(tlsChoice), login.password,
                                 testMessage(login.userName));
    });
}

} // namespace velder

// Refuses every send.
#include "platform/mail/unavailable_mail_transport.h"

#include "platform/error.h"

namespace velder {

namespace {

[[noreturn]] void refuse()
{
    throw Error(QStringLiteral("Sending e-mail is not available yet."));
}

} // namespace

void UnavailableMailTransport::sendMailGmail(const QString &, const QString &, const MailMessage &)
{
    refuse();
}

void UnavailableMailTransport::sendMailCustom(const QString &, const QString &, const QString &,
                                              const QString &, const QString &, const MailMessage &)
{
    refuse();
}

} // namespace velder

// "Download Data" and "Upload Data" on the bundle list.
#include "capture/piecework/piecework_form.h"

#include "capture/hours_exchange.h"
#include "core/session.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"

namespace velder {

// Runs an upload or download for the bundle list, with errors going to the session's prompt.
// setExchange keeps only pointers, so both objects must outlive their use here. exchangeData stops
// if typing cannot be posted and shows the bundles afresh afterwards.
void PieceworkForm::setExchange(FtpTransport &ftp, SecretStore &secrets)
{
    ftp_ = &ftp;
    secrets_ = &secrets;
}

void PieceworkForm::exchangeData(void (*step)(const ExchangeAccess &, DataModule &))
{
    if (!postTyping())
        return;
    showingErrors(session_.prompt, [this, step] {
        if (!ftp_ || !secrets_)
            throw Error(QStringLiteral("The file server cannot be reached from here."));
        step({session_, *ftp_, *secrets_}, data_);
    });
    showBundles();
}

} // namespace velder

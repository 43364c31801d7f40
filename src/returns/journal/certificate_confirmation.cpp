// The question of "Druk sertifikate" and "Besigtig sertifikate".
#include "returns/journal/certificate_confirmation.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool confirmCertificates(DataModule &data, CertificateUse use)
{
    Session &session = data.session();
    const QString verb =
        use == CertificateUse::Print ? QStringLiteral("Druk ") : QStringLiteral("Besigtig ");
    if (session.prompt.ask(verb + QStringLiteral("IRP5/IT3(a) sertifikate ?"),
                           QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    const ScopedOpen paySheetOpen(data.paySheet);
    data.paySheet.first();
    return true;
}

} // namespace velder

// The question of "Druk sertifikate" and "Besigtig sertifikate".
#include "returns/certificates/certificate_confirmation.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool confirmCertificates(DataModule &data, CertificateUse use)
{
    Session &session = data.session();
    const bool print = use == CertificateUse::Print;
    const QString question = session.english
                                 ? (print ? QStringLiteral("Print ") : QStringLiteral("View ")) +
                                       QStringLiteral("IRP5/IT3(a) certificates ?")
                                 : (print ? QStringLiteral("Druk ") : QStringLiteral("Besigtig ")) +
                                       QStringLiteral("IRP5/IT3(a) sertifikate ?");
    if (session.prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return false;
    const ScopedOpen paySheetOpen(data.paySheet);
    data.paySheet.first();
    return true;
}

} // namespace velder

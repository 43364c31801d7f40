// The pay envelopes' entry, in its order.
#include "payslips/print/textenvelopes/pay_envelope_print.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_port_choice.h"
#include "payslips/print/textenvelopes/text_envelope_run.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

QString envelopeFormat(DataModule &data)
{
    const ScopedOpen open(data.company);
    data.company.refresh();
    data.company.first();
    return data.company.field("Koevert").asString();
}

// The port of a text print; false when the person chose neither.
bool choosePort(Session &session)
{
    session.printPort.clear();
    const std::optional<QString> port = askPrintPort(session.prompt, session.english);
    if (!port) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Daar word slegs vir LPT1 en LPT2 voorsiening "
                                                 "gemaak."),
                                  QStringLiteral("Printing is only allowed on LPT1 and LPT2")));
        return false;
    }
    session.printPort = *port;
    return true;
}

} // namespace

void printPayEnvelopes(Session &session, DataModule &data, const PayEnvelopeServices &services)
{
    services.showOptions();
    const PayGroupRange payGroups = checkedPayGroupRange(session.payrollFolder);
    if (session.prompt.ask(pick(session.english, QStringLiteral("Druk betaalstate ?"),
                                QStringLiteral("Print pay sheets ?")),
                           QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return;
    const QString koevert = envelopeFormat(data);
    const std::optional<TextPrintFormat> format = textPrintFormat(koevert);
    if (format ? !choosePort(session) : !services.choosePrinter())
        return;
    if (format) {
        printTextEnvelopes(session, data, services.ports, *format, payGroups);
    } else if (koevert == u"2Koeverte op A4") {
        const ScopedOpen accounts(data.accounts);
        data.accounts.refresh();
        loadAccountSetup(session, data.accounts);
    }
}

} // namespace velder

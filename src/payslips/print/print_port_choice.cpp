// The two port questions.
#include "payslips/print/print_port_choice.h"

#include "platform/printport/printer_ports.h"
#include "platform/prompt/prompt.h"

namespace velder {

std::optional<QString> askPrintPort(Prompt &prompt, bool english)
{
    for (const char16_t *port : {Lpt1, Lpt2}) {
        const QString name = QString::fromUtf16(port);
        const QString question = english ? QStringLiteral("Print to %1 ?").arg(name)
                                         : QStringLiteral("Druk na %1 ?").arg(name);
        if (prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes)
            return name;
    }
    return std::nullopt;
}

} // namespace velder

// The "Old payslips" button over previous_payslips.h.
#include "payslips/print/oldpayslips/previous_payslips_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/prompt/prompt.h"
#include "platform/report/report_preview_dialog.h"
#include "setup/envelopes/envelope_layout_dialog.h"

namespace velder {

void runOldPayslips(Session &session, DataModule &data, QWidget *parent,
                    const PrevPayslipPreview &preview)
{
    if (session.prompt.ask(QStringLiteral("Print paysheet?"), QuestionKind::Confirmation,
                           Buttons::YesNo) == Answer::No)
        return;
    runEnvelopeLayout(session, data, parent);
    const PrevPayslipPreview show =
        preview ? preview : PrevPayslipPreview([&](const PositionedDocument &document) {
            previewPositioned(document, session.prompt, parent);
        });
    printPreviousPayslips(session, data, show);
}

} // namespace velder

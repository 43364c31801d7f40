// The payslip entries over the options dialog and the preview.
#include "payslips/print/layouts/payslip_print_gui.h"

#include "core/session.h"
#include "payslips/print/print_options_dialog.h"
#include "payslips/print/textenvelopes/dot_matrix_print.h"
#include "platform/report/report_preview_dialog.h"

namespace velder {

// Links the menu entries to the options dialog and to what follows it. For payslips the dialog
// runs first, and an empty result ends the run before any document is prepared; otherwise the
// finished document goes to the caller's preview or to the standard one. The dot-matrix entry
// leaves opening the dialog to the print routine, and the last entry discards the chosen options
// it gets back.
void runPayslips(Session &session, DataModule &data, PayslipKind kind, QWidget *parent,
                 const PositionedPreview &preview)
{
    PrintOptionsParts shown;
    shown.typeGroup = payslipKind(kind).typeGroupShown;
    const std::optional<PrintOptions> options = showPrintOptions(session, data, shown, parent);
    if (!options)
        return;
    const PositionedDocument document = preparePayslips(session, data, kind, *options);
    if (preview)
        preview(document);
    else
        previewPositioned(document, session.prompt, parent);
}

void runDotMatrixDirectPrint(Session &session, DataModule &data, PrinterPorts &ports,
                             QWidget *parent)
{
    PrintOptionsParts shown;
    shown.typeGroup = false;
    // The dialog is passed as a callable, so printDotMatrixSheets decides when it opens. It
    // captures locals by reference and must not be kept beyond this call.
    printDotMatrixSheets(session, data,
                         {[&] { return showPrintOptions(session, data, shown, parent); }, ports});
}

void runPrintOptions(Session &session, DataModule &data, QWidget *parent)
{
    showPrintOptions(session, data, PrintOptionsParts(), parent);
}

} // namespace velder

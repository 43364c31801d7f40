// The pay envelopes' entry with the program's dialogs.
#include "payslips/print/textenvelopes/pay_envelope_print_gui.h"

#include "payslips/print/print_options_dialog.h"
#include "payslips/print/textenvelopes/pay_envelope_print.h"

#include <QPrintDialog>
#include <QPrinter>

namespace velder {

// Binds the print options dialog, the printer dialog and the ports into services and hands them to
// printPayEnvelopes. The options callback borrows this call's arguments by reference, so the
// services must not be kept after it returns.
void runPayEnvelopes(Session &session, DataModule &data, PrinterPorts &ports, QWidget *parent)
{
    const PayEnvelopeServices services{
        [&] { showPrintOptions(session, data, PrintOptionsParts(), parent); },
        [parent] {
            QPrinter printer;
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        },
        ports};
    printPayEnvelopes(session, data, services);
}

} // namespace velder

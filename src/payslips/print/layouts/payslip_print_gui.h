// The pay sheet's payslip entries: the options dialog, then the payslips of
// the kind in one preview.  Closing the options without "Accept" prints
// nothing.
#pragma once

#include "payslips/print/layouts/payslip_runs.h"
#include "platform/report/positioned_layout_gui.h"

class QWidget;

namespace velder {

class PrinterPorts;

// `preview` empty: the report preview.
void runPayslips(Session &session, DataModule &data, PayslipKind kind, QWidget *parent,
                 const PositionedPreview &preview = {});

// "Dot Matrix Direct Print": the options dialog without its type group, then
// the dot-matrix pay sheets to the chosen port.
void runDotMatrixDirectPrint(Session &session, DataModule &data, PrinterPorts &ports,
                             QWidget *parent);

// "Opsies - kies eers en voltooi": the options dialog alone, whole.
void runPrintOptions(Session &session, DataModule &data, QWidget *parent);

} // namespace velder

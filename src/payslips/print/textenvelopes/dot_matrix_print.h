// "Dot Matrix Direct Print": "Print pay sheets?", the print options (without
// the type group), "Print to LPT1?" or else "Print to LPT2?", "Print
// balance?", then the dot-matrix pay sheets of the selected employees in
// number order, sent to the port as one job.  The job is built whole before
// the port gets it, so a port that is not set up or fails leaves nothing
// half-printed; its Error goes to the caller.  Texts are English only.
#pragma once

#include "payslips/print/print_options.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

struct DotMatrixServices {
    // The options dialog, modally: nothing when closed without "Accept".
    std::function<std::optional<PrintOptions>()> showOptions;
    PrinterPorts &ports;
};

// The sheets of the selected employees, with or without the balances.
QStringList dotMatrixLines(DataModule &data, const PrintOptions &options, bool balances);

void printDotMatrixSheets(Session &session, DataModule &data, const DotMatrixServices &services);

} // namespace velder

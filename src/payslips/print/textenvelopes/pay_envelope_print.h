// The pay sheet's hidden entry "Druk loonkoeverte / betaalstate" / "Print pay
// envelopes": the print options, the pay-group range, "Print pay sheets ?", the
// printer port for the text formats (the printer dialog for the others), then
// the text envelopes or pay sheets of the company's format.  Of the report
// formats only "2Koeverte op A4" does anything here: it takes the accounts'
// descriptions afresh.
#pragma once

#include <functional>

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

struct PayEnvelopeServices {
    std::function<void()> showOptions;   // the print options dialog, modally
    std::function<bool()> choosePrinter; // the printer dialog: false when cancelled
    PrinterPorts &ports;
};

void printPayEnvelopes(Session &session, DataModule &data, const PayEnvelopeServices &services);

} // namespace velder

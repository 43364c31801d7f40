// The pay envelopes' entry over its dialogs: the print options and, for the
// report formats, the printer dialog.
#pragma once

class QWidget;

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

void runPayEnvelopes(Session &session, DataModule &data, PrinterPorts &ports, QWidget *parent);

} // namespace velder

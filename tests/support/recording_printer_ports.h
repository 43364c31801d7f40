// Printer ports for tests: prints nothing, keeps what each port was sent.
//
// A port can be made to refuse, as a port without a printer or a failing
// print command does, to show how a run reports it.
#pragma once

#include "platform/printport/printer_ports.h"

#include <QHash>
#include <vector>

namespace velder {

struct PrintJob {
    QString port;
    QString path; // the file given to print
    QByteArray bytes;
};

class RecordingPrinterPorts : public PrinterPorts {
public:
    // Every later print on `port` raises Error(message).
    void refuse(const QString &port, const QString &message);

    void printFile(const QString &port, const QString &path) override;

    // Everything printed on the port, one job after the other.
    QByteArray bytes(const QString &port) const { return bytes_.value(port); }
    const std::vector<PrintJob> &jobs() const { return jobs_; }

private:
    QHash<QString, QString> refusals_;
    QHash<QString, QByteArray> bytes_;
    std::vector<PrintJob> jobs_;
};

} // namespace velder

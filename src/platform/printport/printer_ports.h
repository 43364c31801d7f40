// The printer ports "LPT1" and "LPT2" of the text prints (envelopes, text and
// dot-matrix pay sheets).  Each port is a print queue of the system, named in
// the program's settings; a file goes to it as it is, raw, through the
// system's print command ("lp -d <queue> -o raw <file>"), started by absolute
// path with an argument list, never through a shell, so a file name is never
// read as a command.  Tests put a RecordingPrinterPorts in its place.
#pragma once

#include "platform/launcher/launcher.h"

#include <QByteArray>
#include <QString>

namespace velder {

inline constexpr char16_t Lpt1[] = u"LPT1";
inline constexpr char16_t Lpt2[] = u"LPT2";

// The print queue of each port; empty: no printer is set up for it.
struct PrinterQueues {
    QString lpt1;
    QString lpt2;
};

class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;

    // Prints the file as it is on the port.  Raises Error when the print
    // cannot start or fails.
    virtual void printFile(const QString &port, const QString &path) = 0;
    // Prints the bytes as they are: through a temporary file, removed again.
    void send(const QString &port, const QByteArray &bytes);
};

// The system's print command, "lp" of "/usr/bin".
inline constexpr char16_t SystemPrintCommandFolder[] = u"/usr/bin";
inline constexpr char16_t SystemPrintCommand[] = u"lp";

class CommandPrinterPorts : public PrinterPorts {
public:
    // `launcher` finds `command` in its folder.
    CommandPrinterPorts(const PrinterQueues &queues, Launcher &launcher,
                        const QString &command = QString::fromUtf16(SystemPrintCommand));

    // "No printer is set up for LPT1 (Velder.ini [Printers] LPT1)" for a port
    // without a queue; the command's own failure, or its exit code.
    void printFile(const QString &port, const QString &path) override;

private:
    QString queueOf(const QString &port) const;

    PrinterQueues queues_;
    Launcher &launcher_;
    QString command_;
};

} // namespace velder

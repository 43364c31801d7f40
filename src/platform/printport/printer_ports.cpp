// Printing on the ports through the system's print command.
#include "platform/printport/printer_ports.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace velder {

void PrinterPorts::send(const QString &port, const QByteArray &bytes)
{
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(QStringLiteral("velder-print-XXXXXX")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw Error(QStringLiteral("The text to print could not be written to \"%1\": %2")
                        .arg(file.fileName(), file.errorString()));
    file.close();
    printFile(port, file.fileName());
}

CommandPrinterPorts::CommandPrinterPorts(const PrinterQueues &queues, Launcher &launcher,
                                         const QString &command)
    : queues_(queues), launcher_(launcher), command_(command)
{}

void CommandPrinterPorts::printFile(const QString &port, const QString &path)
{
    const QString queue = queueOf(port);
    // An absolute path never starts with "-", so the command takes it as a file.
    const QStringList arguments = {QStringLiteral("-d"), queue, QStringLiteral("-o"),
                                   QStringLiteral("raw"), QFileInfo(path).absoluteFilePath()};
    const int exitCode = launcher_.run(command_, arguments);
    if (exitCode != 0)
        throw Error(QStringLiteral("The print on %1 (queue \"%2\") failed: \"%3\" ended with "
                                   "exit code %4.")
                        .arg(port, queue, command_)
                        .arg(exitCode));
}

QString CommandPrinterPorts::queueOf(const QString &port) const
{
    QString queue;
    if (port == Lpt1)
        queue = queues_.lpt1;
    else if (port == Lpt2)
        queue = queues_.lpt2;
    else
        throw Error(
            QStringLiteral("\"%1\" is not a printer port: only LPT1 and LPT2 are.").arg(port));
    if (queue.trimmed().isEmpty())
        throw Error(
            QStringLiteral("No printer is set up for %1 (Velder.ini [Printers] %1)").arg(port));
    return queue.trimmed();
}

} // namespace velder

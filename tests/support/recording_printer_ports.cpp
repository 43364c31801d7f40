// Records the prints asked of a test's printer ports.
#include "support/recording_printer_ports.h"

#include "platform/error.h"

#include <QFile>

namespace velder {

void RecordingPrinterPorts::refuse(const QString &port, const QString &message)
{
    refusals_.insert(port, message);
}

void RecordingPrinterPorts::printFile(const QString &port, const QString &path)
{
    if (refusals_.contains(port))
        throw Error(refusals_.value(port));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("\"%1\" could not be read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    bytes_[port] += bytes;
    jobs_.push_back({port, path, bytes});
}

} // namespace velder

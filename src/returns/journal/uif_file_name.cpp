// Building the UIF file's name.
#include "returns/journal/uif_file_name.h"

#include "core/uif_reference.h"
#include "returns/journal/certificate_settings.h"

#include <QDir>

namespace velder {

namespace {

constexpr int NameDigits = 8;

} // namespace

QString uifFileName(const QString &payrollFolder, const QString &uifNumber, const QString &suffix)
{
    const UifReference reference = readUifReference(uifNumber);
    if (reference.fault != UifReferenceFault::None)
        return QString();
    return QDir(payrollFolder).filePath(reference.digits.right(NameDigits) + u'.' + suffix);
}

QString keepUifSuffix(const QString &payrollFolder, const QString &uifNumber, const QString &suffix)
{
    writeUifSuffix(payrollFolder, suffix);
    return uifFileName(payrollFolder, uifNumber, suffix);
}

} // namespace velder

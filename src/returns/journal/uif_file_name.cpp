// Building the UIF file's name.
#include "returns/journal/uif_file_name.h"

#include "returns/journal/certificate_settings.h"

#include <QDir>

namespace velder {

QString DigitsPadded(int width, const QString &text)
{
    QString digits = text;
    digits.removeIf([](QChar c) { return !c.isDigit() || c.unicode() > 0x7f; });
    return digits.left(width).rightJustified(width, u'0');
}

QString uifFileName(const QString &payrollFolder, const QString &uifNumber, const QString &suffix)
{
    return QDir(payrollFolder).filePath(DigitsPadded(8, uifNumber) + u'.' + suffix);
}

QString keepUifSuffix(const QString &payrollFolder, const QString &uifNumber, const QString &suffix)
{
    writeUifSuffix(payrollFolder, suffix);
    return uifFileName(payrollFolder, uifNumber, suffix);
}

} // namespace velder

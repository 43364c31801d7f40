// Naming the PDF payslips.
#include "payslips/exchange/pdf_payslip_files.h"

#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

QString pdfPayslipFolder(const QString &payrollFolder)
{
    return QDir(payrollFolder).filePath(PdfPayslipFolderName);
}

QString fileNameSafe(const QString &text)
{
    QString safe = text;
    for (QChar &character : safe)
        if (!character.isLetterOrNumber() && character != u' ' && character != u'-' &&
            character != u'_' && character != u'.')
            character = u'_';
    return safe;
}

QString freePdfPayslipPath(const QString &folder, const QString &surname, const QString &period)
{
    const QString stem = fileNameSafe(surname) + u'_' + fileNameSafe(period);
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + QStringLiteral("_%1.pdf").arg(n));
    const QString inside = QDir::cleanPath(dir.absolutePath()) + u'/';
    if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(inside))
        throw Error(QStringLiteral("The payslip file %1 would lie outside %2.").arg(path, folder));
    return path;
}

} // namespace velder

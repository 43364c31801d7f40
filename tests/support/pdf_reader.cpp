// The poppler-utils tools run with QProcess.
#include "support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velder {

namespace {

QByteArray runReader(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.errorString().toStdString()
                      << " " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QString &pdfPath)
{
    return QString::fromUtf8(
        runReader(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, "-"}));
}

int pdfPageCount(const QString &pdfPath)
{
    const QString info = QString::fromUtf8(runReader(QStringLiteral("pdfinfo"), {pdfPath}));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QSizeF pdfPageSizeMm(const QString &pdfPath)
{
    const QString info = QString::fromUtf8(runReader(QStringLiteral("pdfinfo"), {pdfPath}));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                           QRegularExpression::MultilineOption)
            .match(info);
    constexpr double MmPerPoint = 25.4 / 72;
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble() * MmPerPoint,
                                    size.captured(2).toDouble() * MmPerPoint)
                           : QSizeF();
}

QImage pdfPageImage(const QString &pdfPath, int page)
{
    const QString prefix = pdfPath + QStringLiteral("-page%1").arg(page);
    runReader(QStringLiteral("pdftoppm"),
              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
               QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
               QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace velder

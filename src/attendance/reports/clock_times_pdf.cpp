// The clock-times PDF files' folder and names.
#include "attendance/reports/clock_times_pdf.h"

#include "attendance/clock_text.h"
#include "core/session.h"

#include <QDir>

namespace velder {

QString clockPdfFolder(const Session &session)
{
    return QDir::cleanPath(session.programFolder + u'/' + session.payrollName +
                           QStringLiteral("/PDFKlokDetail"));
}

QString clockPdfFileName(const SystemFormats &formats, const QDate &first, const QDate &last,
                         const QString &suffix)
{
    return QStringLiteral("Clk_") + stripFileNameChars(formats.dateText(first)) + u'_' +
           stripFileNameChars(formats.dateText(last)) + suffix;
}

} // namespace velder

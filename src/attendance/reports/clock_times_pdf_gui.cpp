// The clock-times PDF file.
#include "attendance/reports/clock_times_pdf_gui.h"

#include "attendance/reports/clock_times_pdf.h"
#include "attendance/reports/clock_times_report.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/report/report_gui.h"

#include <QDir>

namespace velder {

QString exportClockTimesPdf(const Session &session, DataModule &data, const SystemFormats &formats,
                            const QString &suffix)
{
    Table &company = data.company;
    const QString folder = clockPdfFolder(session);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("The folder \"%1\" cannot be made.")
                        .arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(
        clockPdfFileName(formats, company.field(QStringLiteral("BPerDatum")).asDate(),
                         company.field(QStringLiteral("EPerDatum")).asDate(), suffix));
    writeReportPdf(clockTimesPdfReport(data, formats), path);
    return path;
}

} // namespace velder

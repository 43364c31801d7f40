// The preview over QPrintPreviewDialog; every page comes from drawReport.
#include "platform/report/report_preview_dialog.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/report/report_csv.h"
#include "platform/report/report_gui.h"

#include <QAction>
#include <QPrinter>
#include <QToolBar>

namespace velder {

ReportPreviewDialog::ReportPreviewDialog(const Report &report, Prompt &prompt, QWidget *parent)
    : QPrintPreviewDialog(parent), report_(report), prompt_(prompt)
{
    setWindowTitle(report.definition.title);
    SavePdfAction = new QAction(QStringLiteral("Save as PDF"), this);
    ExportCsvAction = new QAction(QStringLiteral("Export as CSV"), this);
    if (auto *toolBar = findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(SavePdfAction);
        toolBar->addAction(ExportCsvAction);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::paintReport);
    connect(SavePdfAction, &QAction::triggered, this, [this] {
        saveTo(SavePdfAction->text(), QStringLiteral("PDF files (*.pdf)"),
               [this](const QString &path) { writeReportPdf(report_, path); });
    });
    connect(ExportCsvAction, &QAction::triggered, this, [this] {
        saveTo(ExportCsvAction->text(), QStringLiteral("CSV files (*.csv)"),
               [this](const QString &path) { writeReportCsv(report_, path); });
    });
}

void ReportPreviewDialog::paintReport(QPrinter *printer)
{
    try {
        drawReport(report_, *printer, QDateTime::currentDateTime());
    } catch (const Error &error) {
        prompt_.error(error.message());
    }
}

void ReportPreviewDialog::saveTo(const QString &caption, const QString &filter,
                                 const std::function<void(const QString &)> &write)
{
    const std::optional<QString> path = prompt_.chooseFile(caption, QString(), filter, true);
    if (!path)
        return;
    try {
        write(*path);
    } catch (const Error &error) {
        prompt_.error(error.message());
    }
}

void previewReport(const Report &report, Prompt &prompt, QWidget *parent)
{
    ReportPreviewDialog dialog(report, prompt, parent);
    dialog.exec();
}

} // namespace velder

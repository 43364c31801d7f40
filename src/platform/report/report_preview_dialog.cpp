// The preview over QPrintPreviewDialog; every page comes from drawReport.
#include "platform/report/report_preview_dialog.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/report/positioned_layout_gui.h"
#include "platform/report/report_csv.h"
#include "platform/report/report_gui.h"
#include "platform/report/report_layout.h"

#include <QAction>
#include <QDateTime>
#include <QPrinter>
#include <QToolBar>

namespace velder {

ReportPreviewDialog::ReportPreviewDialog(const Report &report, Prompt &prompt, QWidget *parent)
    : ReportPreviewDialog(
          report.definition.title,
          [report](QPagedPaintDevice &device) {
              drawReport(report, device, QDateTime::currentDateTime());
          },
          [report](const QString &path) { writeReportPdf(report, path); },
          // a document has no rows to export
          isDocument(report.definition) ? Writing() : Writing([report](const QString &path) {
              writeReportCsv(report, path);
          }),
          prompt, parent)
{}

ReportPreviewDialog::ReportPreviewDialog(const PositionedDocument &document, Prompt &prompt,
                                         QWidget *parent)
    : ReportPreviewDialog(
          document.title,
          [document](QPagedPaintDevice &device) { drawPositioned(document, device); },
          [document](const QString &path) { writePositionedPdf(document, path); }, {}, prompt,
          parent)
{}

ReportPreviewDialog::ReportPreviewDialog(const QString &title, Drawing draw, Writing writePdf,
                                         Writing writeCsv, Prompt &prompt, QWidget *parent)
    : QPrintPreviewDialog(parent), draw_(std::move(draw)), prompt_(prompt)
{
    setWindowTitle(title);
    savePdfAction = new QAction(QStringLiteral("Save as PDF"), this);
    exportCsvAction = new QAction(QStringLiteral("Export as CSV"), this);
    exportCsvAction->setVisible(bool(writeCsv));
    if (auto *toolBar = findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(savePdfAction);
        toolBar->addAction(exportCsvAction);
    }
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::paintReport);
    connect(savePdfAction, &QAction::triggered, this, [this, writePdf] {
        saveTo(savePdfAction->text(), QStringLiteral("PDF files (*.pdf)"), writePdf);
    });
    connect(exportCsvAction, &QAction::triggered, this, [this, writeCsv] {
        saveTo(exportCsvAction->text(), QStringLiteral("CSV files (*.csv)"), writeCsv);
    });
}

void ReportPreviewDialog::paintReport(QPrinter *printer)
{
    try {
        draw_(*printer);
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

void previewPositioned(const PositionedDocument &document, Prompt &prompt, QWidget *parent)
{
    ReportPreviewDialog dialog(document, prompt, parent);
    dialog.exec();
}

} // namespace velder

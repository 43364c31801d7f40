// The report preview: the pages as they will print, the print button of the
// preview, and two more buttons that save the report as a PDF file or its
// rows as a CSV file (the file names asked through the prompt).
#pragma once

#include "platform/report/report.h"

#include <QPrintPreviewDialog>
#include <functional>

class QAction;

namespace velder {

class Prompt;

class ReportPreviewDialog : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const Report &report, Prompt &prompt, QWidget *parent = nullptr);

    QAction *SavePdfAction;
    QAction *ExportCsvAction;

private:
    void paintReport(QPrinter *printer);
    // Asks for a file name and writes the report there, showing any failure.
    void saveTo(const QString &caption, const QString &filter,
                const std::function<void(const QString &)> &write);

    Report report_;
    Prompt &prompt_;
};

// Shows the report in the preview until the person closes it.
void previewReport(const Report &report, Prompt &prompt, QWidget *parent = nullptr);

// What a form does with a finished report; the program previews it, tests
// hand in their own step.
using ReportPreview = std::function<void(const Report &)>;

} // namespace velder

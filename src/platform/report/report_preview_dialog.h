// The report preview: the pages as they will print, the print button of the
// preview, and two more buttons that save the report as a PDF file or its
// rows as a CSV file (the file names asked through the prompt).  A positioned
// layout shows in the same preview, without the CSV button.
#pragma once

#include "platform/report/positioned_layout.h"
#include "platform/report/report.h"

#include <QPrintPreviewDialog>
#include <functional>

class QAction;
class QPagedPaintDevice;

namespace velder {

class Prompt;

class ReportPreviewDialog : public QPrintPreviewDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const Report &report, Prompt &prompt, QWidget *parent = nullptr);
    ReportPreviewDialog(const PositionedDocument &document, Prompt &prompt,
                        QWidget *parent = nullptr);

    QAction *savePdfAction;
    QAction *exportCsvAction;

private:
    using Drawing = std::function<void(QPagedPaintDevice &)>;
    using Writing = std::function<void(const QString &)>;
    ReportPreviewDialog(const QString &title, Drawing draw, Writing writePdf, Writing writeCsv,
                        Prompt &prompt, QWidget *parent);
    void paintReport(QPrinter *printer);
    // Asks for a file name and writes the report there, showing any failure.
    void saveTo(const QString &caption, const QString &filter,
                const std::function<void(const QString &)> &write);

    Drawing draw_;
    Prompt &prompt_;
};

// Shows the report in the preview until the person closes it.
void previewReport(const Report &report, Prompt &prompt, QWidget *parent = nullptr);
void previewPositioned(const PositionedDocument &document, Prompt &prompt,
                       QWidget *parent = nullptr);

// What a form does with a finished report; the program previews it, tests
// hand in their own step.
using ReportPreview = std::function<void(const Report &)>;

} // namespace velder

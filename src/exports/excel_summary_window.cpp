// "Excel Summary": its two layouts and the run of the chosen summary.
#include "exports/excel_summary_window.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/account_summary.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/period_month_setup_dialog.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString Exporting = QStringLiteral("Exporting");
// The summary lists the employees in number order.
const QString ByNumber = QStringLiteral("SNumeries");

} // namespace

ExcelSummaryWindow::ExcelSummaryWindow(Session &session, DataModule &data, DocumentOpener &opener,
                                       const QString &payrollName, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      state_(std::make_unique<ExcelExport>(session, data, payrollName))
{
    setObjectName(QStringLiteral("FormExcelSummary"));
    setWindowTitle(QStringLiteral("Excel Summary"));
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);
    masterIndex_ = data_.employees.indexName();
    data_.employees.setIndexName(ByNumber);

    auto *layout = new QVBoxLayout(this);
    progressPanel = new QWidget(this);
    auto *progress = new QVBoxLayout(progressPanel);
    exportingLabel = new QLabel(Exporting, progressPanel);
    exportingLabel->setAlignment(Qt::AlignCenter);
    progressBar = new QProgressBar(progressPanel);
    progress->addWidget(exportingLabel);
    progress->addWidget(progressBar);
    progress->setContentsMargins(10, 0, 10, 0);

    choicePanel = new QWidget(this);
    auto *choice = new QHBoxLayout(choicePanel);
    auto *summaryTypeCaption = new QLabel(QStringLiteral("Type of Summary: "), choicePanel);
    summaryTypeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    summaryTypeBox = new QComboBox(choicePanel);
    summaryTypeBox->addItems({QStringLiteral("Per Period"), QStringLiteral("Per Month")});
    summaryTypeBox->setCurrentIndex(-1);
    choice->addWidget(summaryTypeCaption);
    choice->addWidget(summaryTypeBox);

    buttonPanel = new QWidget(this);
    auto *buttons = new QHBoxLayout(buttonPanel);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), buttonPanel);
    exportButton = new QPushButton(QStringLiteral("Export"), buttonPanel);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(exportButton);
    for (QWidget *panel : {progressPanel, choicePanel, buttonPanel})
        layout->addWidget(panel);

    dotsTimer = new QTimer(this);
    dotsTimer->setInterval(500);
    connect(dotsTimer, &QTimer::timeout, this, [this] { showNextDots(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportSummary(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    choiceLayout();
}

ExcelSummaryWindow::~ExcelSummaryWindow()
{
    data_.employees.setIndexName(masterIndex_);
}

void ExcelSummaryWindow::exportSummary()
{
    if (summaryTypeBox->currentIndex() < 0) {
        session_.prompt.warn(QStringLiteral("Select the type of summary first."));
        return;
    }
    const bool perMonth = summaryTypeBox->currentIndex() == 1;
    if (perMonth) {
        if (const std::optional<QString> &problem = state_->monthMapProblem()) {
            session_.prompt.warn(*problem);
            return;
        }
        if (!monthSetupAccepted(session_, data_, this))
            return;
    }
    exportLayout();
    dotsTimer->start();
    BarProgress progress(progressBar);
    ExportRun run{session_, data_, opener_, *state_, progress};
    const bool done = showingErrors(session_.prompt, [&run, perMonth] {
        perMonth ? exportSummaryPerMonth(run) : exportSummaryPerPeriod(run);
    });
    choiceLayout();
    if (done)
        accept();
}

// "Exporting", "Exporting.", "Exporting..", "Exporting...", and round again.
void ExcelSummaryWindow::showNextDots()
{
    const QString caption = exportingLabel->text();
    const bool cycling =
        caption.startsWith(Exporting) && caption.size() < Exporting.size() + 3 &&
        caption.mid(Exporting.size()).count(u'.') == caption.size() - Exporting.size();
    exportingLabel->setText(cycling ? caption + u'.' : Exporting);
}

void ExcelSummaryWindow::exportLayout()
{
    placeCentred(500, 140);
    progressPanel->show();
    choicePanel->hide();
    buttonPanel->hide();
    progressBar->setValue(0);
}

void ExcelSummaryWindow::choiceLayout()
{
    dotsTimer->stop();
    progressBar->setValue(0);
    progressPanel->hide();
    choicePanel->show();
    buttonPanel->show();
    placeCentred(300, 130);
}

void ExcelSummaryWindow::placeCentred(int width, int height)
{
    setFixedSize(width, height);
    const QRect monitor = screen()->geometry();
    move(monitor.x() + (monitor.width() - width) / 2,
         monitor.y() + (monitor.height() - height) / 2);
}

void runExcelSummary(Session &session, DataModule &data, DocumentOpener &opener,
                     const QString &payrollName, QWidget *parent)
{
    std::unique_ptr<ExcelSummaryWindow> window;
    if (!showingErrors(session.prompt, [&] {
            window =
                std::make_unique<ExcelSummaryWindow>(session, data, opener, payrollName, parent);
        }))
        return;
    window->exec();
}

} // namespace velder

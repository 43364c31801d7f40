// "Excel Summary": its two layouts and the run of the chosen summary.
#include "exports/excel_summary_window.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/account_summary.h"
#include "exports/excel_export.h"
#include "exports/export_hooks.h"
#include "exports/period_month_setup_dialog.h"
#include "platform/forms/bar_progress_gui.h"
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
    Panel1 = new QWidget(this);
    auto *progress = new QVBoxLayout(Panel1);
    Label1 = new QLabel(Exporting, Panel1);
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(Panel1);
    progress->addWidget(Label1);
    progress->addWidget(ProgressBar1);
    progress->setContentsMargins(10, 0, 10, 0);

    Panel2 = new QWidget(this);
    auto *choice = new QHBoxLayout(Panel2);
    auto *StaticText1 = new QLabel(QStringLiteral("Type of Summary: "), Panel2);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->addItems({QStringLiteral("Per Period"), QStringLiteral("Per Month")});
    ComboBox1->setCurrentIndex(-1);
    choice->addWidget(StaticText1);
    choice->addWidget(ComboBox1);

    Panel3 = new QWidget(this);
    auto *buttons = new QHBoxLayout(Panel3);
    SpeedButton2 = new QPushButton(QStringLiteral("Cancel"), Panel3);
    SpeedButton1 = new QPushButton(QStringLiteral("Export"), Panel3);
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    for (QWidget *panel : {Panel1, Panel2, Panel3})
        layout->addWidget(panel);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    choiceLayout();
}

ExcelSummaryWindow::~ExcelSummaryWindow()
{
    data_.employees.setIndexName(masterIndex_);
}

void ExcelSummaryWindow::SpeedButton1Click()
{
    if (ComboBox1->currentIndex() < 0) {
        session_.prompt.warn(QStringLiteral("Select the type of summary first."));
        return;
    }
    const bool perMonth = ComboBox1->currentIndex() == 1;
    if (perMonth) {
        if (const std::optional<QString> &problem = state_->monthMapProblem()) {
            session_.prompt.warn(*problem);
            return;
        }
        if (!monthSetupAccepted(session_, data_, this))
            return;
    }
    exportLayout();
    Timer1->start();
    BarProgress progress(ProgressBar1);
    ExportRun run{session_, data_, opener_, *state_, progress};
    const bool done = showingErrors(session_.prompt, [&run, perMonth] {
        perMonth ? ExportSummaryPerMonth(run) : ExportSummaryPerPeriod(run);
    });
    choiceLayout();
    if (done)
        accept();
}

// "Exporting", "Exporting.", "Exporting..", "Exporting...", and round again.
void ExcelSummaryWindow::Timer1Timer()
{
    const QString caption = Label1->text();
    const bool cycling = caption.startsWith(Exporting) && caption.size() < Exporting.size() + 3 &&
                         caption.mid(Exporting.size()).count(u'.') == caption.size() - Exporting.size();
    Label1->setText(cycling ? caption + u'.' : Exporting);
}

void ExcelSummaryWindow::exportLayout()
{
    placeCentred(500, 140);
    Panel1->show();
    Panel2->hide();
    Panel3->hide();
    ProgressBar1->setValue(0);
}

void ExcelSummaryWindow::choiceLayout()
{
    Timer1->stop();
    ProgressBar1->setValue(0);
    Panel1->hide();
    Panel2->show();
    Panel3->show();
    placeCentred(300, 130);
}

void ExcelSummaryWindow::placeCentred(int width, int height)
{
    setFixedSize(width, height);
    const QRect monitor = screen()->geometry();
    move(monitor.x() + (monitor.width() - width) / 2, monitor.y() + (monitor.height() - height) / 2);
}

void runExcelSummary(Session &session, DataModule &data, DocumentOpener &opener,
                     const QString &payrollName, QWidget *parent)
{
    std::unique_ptr<ExcelSummaryWindow> window;
    if (!showingErrors(session.prompt, [&] {
            window = std::make_unique<ExcelSummaryWindow>(session, data, opener, payrollName, parent);
        }))
        return;
    window->exec();
}

} // namespace velder

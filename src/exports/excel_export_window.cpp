// "Export To Excel": its three panels and the frame every export runs in.
#include "exports/excel_export_window.h"

#include "core/session.h"
#include "data/data_module.h"
#include "exports/excel_export.h"
#include "exports/period_month_setup_dialog.h"
#include "platform/forms/bar_progress_gui.h"
#include "platform/forms/not_built_yet.h"
#include "platform/forms/show_errors.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int ClientWidth = 552;
constexpr int ButtonsHeight = 180;
constexpr int ProgressHeight = 105;

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(false);
    return made;
}

QLabel *heading(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

ExcelExportWindow::ExcelExportWindow(Session &session, DataModule &data, DocumentOpener &opener,
                                   ExportWindowHooks hooks, const QString &payrollName,
                                   QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), hooks_(std::move(hooks)),
      state_(std::make_unique<ExcelExport>(session, data, payrollName))
{
    setObjectName(QStringLiteral("FormExcelExport"));
    setWindowTitle(QStringLiteral("Export To Excel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildButtonPanel();
    buildPeriodPanel();
    buildProgressPanel();
    for (QWidget *panel : {Panel3, Panel2, Panel1})
        layout->addWidget(panel);
    showOnly(Panel3, ButtonsHeight);
}

ExcelExportWindow::~ExcelExportWindow() = default;

void ExcelExportWindow::buildButtonPanel()
{
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *grid = new QGridLayout(Panel3);
    Label1 = heading("Label1", QStringLiteral("PAYSHEET HISTORY UNEDITED"), Panel3);
    Label2 = heading("Label2", QStringLiteral("PAYSHEET DATA  AFTER  ANY CORRECTIONS"), Panel3);
    Button1 = button("Button1", QStringLiteral("Paysheet History"), Panel3);
    Button3 = button("Button3", QStringLiteral("Summary of Earnings"), Panel3);
    Button6 = button("Button6", QStringLiteral("12 Month Analysis"), Panel3);
    Button8 = button("Button8", QStringLiteral("COIDA Report"), Panel3);
    Button2 = button("Button2", QStringLiteral("Summary Per Period"), Panel3);
    Button7 = button("Button7", QStringLiteral("Summary Per Month"), Panel3);
    Button10 = button("Button10", QStringLiteral("Equity Report"), Panel3);
    Button9 = button("Button9", QStringLiteral("Close"), Panel3);
    grid->addWidget(Label1, 0, 0, 1, 4);
    int column = 0;
    for (QPushButton *first : {Button1, Button3, Button6, Button8})
        grid->addWidget(first, 1, column++);
    grid->addWidget(Label2, 2, 0, 1, 4);
    column = 0;
    for (QPushButton *second : {Button2, Button7, Button10, Button9})
        grid->addWidget(second, 3, column++);
    MonthMapNotice = new QLabel(Panel3);
    MonthMapNotice->setObjectName(QStringLiteral("MonthMapNotice"));
    MonthMapNotice->setWordWrap(true);
    grid->addWidget(MonthMapNotice, 4, 0, 1, 4);

    const std::optional<QString> &problem = state_->monthMapProblem();
    MonthMapNotice->setText(problem.value_or(QString()));
    MonthMapNotice->setVisible(problem.has_value());
    for (QPushButton *monthly : {Button6, Button8, Button7})
        monthly->setEnabled(!problem);

    connect(Button1, &QPushButton::clicked, this, [this] { choosePeriods(1); });
    connect(Button3, &QPushButton::clicked, this, [this] { choosePeriods(2); });
    connect(Button6, &QPushButton::clicked, this,
            [this] { runExport(Button6, hooks_.twelveMonthAnalysis, true); });
    connect(Button8, &QPushButton::clicked, this,
            [this] { runExport(Button8, hooks_.coidaReport, true); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { runExport(Button2, hooks_.summaryPerPeriod, false); });
    connect(Button7, &QPushButton::clicked, this,
            [this] { runExport(Button7, hooks_.summaryPerMonth, true); });
    connect(Button10, &QPushButton::clicked, this, [this] {
        if (hooks_.equityReport && runInProgressFrame(hooks_.equityReport))
            accept();
        else if (!hooks_.equityReport)
            showNotBuiltYet(session_.prompt, Button10->text());
    });
    connect(Button9, &QPushButton::clicked, this, &QDialog::accept);
}

void ExcelExportWindow::buildPeriodPanel()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *grid = new QGridLayout(Panel2);
    BeginPer = new QComboBox(Panel2);
    EindPer = new QComboBox(Panel2);
    BeginPer->setObjectName(QStringLiteral("BeginPer"));
    EindPer->setObjectName(QStringLiteral("EindPer"));
    grid->addWidget(new QLabel(QStringLiteral("From Period:"), Panel2), 0, 0);
    grid->addWidget(BeginPer, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("To Period:"), Panel2), 1, 0);
    grid->addWidget(EindPer, 1, 1, 1, 2);
    Button5 = button("Button5", QStringLiteral("Cancel"), Panel2);
    Button4 = button("Button4", QStringLiteral("Export"), Panel2);
    grid->addWidget(Button5, 2, 1);
    grid->addWidget(Button4, 2, 2);
    fillPeriodLists();
    connect(BeginPer, &QComboBox::currentIndexChanged, this, [this] {
        state_->CDS_Datum.BeginPer = BeginPer->currentData().isValid()
                                         ? std::optional(BeginPer->currentData().toInt())
                                         : std::nullopt;
    });
    connect(EindPer, &QComboBox::currentIndexChanged, this, [this] {
        state_->CDS_Datum.EindPer = EindPer->currentData().isValid()
                                        ? std::optional(EindPer->currentData().toInt())
                                        : std::nullopt;
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        state_->ExportKind = 0;
        showOnly(Panel3, ButtonsHeight);
    });
    connect(Button4, &QPushButton::clicked, this, [this] {
        if (state_->ExportKind == 1)
            runExport(Button1, hooks_.paysheetHistory, false);
        else if (state_->ExportKind == 2)
            runExport(Button3, hooks_.summaryOfEarnings, false);
    });
}

// The lookup lists over PERIODES: the period number with its dates, none
// chosen until the clerk picks one.
void ExcelExportWindow::fillPeriodLists()
{
    Table &periods = data_.periods;
    for (QComboBox *list : {BeginPer, EindPer})
        list->addItem(QString());
    for (periods.first(); !periods.eof(); periods.next()) {
        const int number = int(periods.field("Periodenr").asInteger());
        const QString shown = QStringLiteral("%1   %2 - %3")
                                  .arg(number)
                                  .arg(periods.field("Begindatum").asDate().toString(u"yyyy/MM/dd"),
                                       periods.field("Einddatum").asDate().toString(u"yyyy/MM/dd"));
        for (QComboBox *list : {BeginPer, EindPer})
            list->addItem(shown, number);
    }
    periods.first();
}

void ExcelExportWindow::buildProgressPanel()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *layout = new QVBoxLayout(Panel1);
    layout->addWidget(heading("Label3", QStringLiteral("Exporting..."), Panel1));
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 0);
    layout->addWidget(ProgressBar1);
}

void ExcelExportWindow::showOnly(QWidget *panel, int height)
{
    for (QWidget *each : {Panel1, Panel2, Panel3})
        each->setVisible(each == panel);
    setFixedSize(ClientWidth, height);
}

void ExcelExportWindow::choosePeriods(int kind)
{
    state_->ExportKind = kind;
    showOnly(Panel2, ButtonsHeight);
}

void ExcelExportWindow::runExport(QPushButton *button, const ExportStep &step, bool monthly)
{
    if (!step) {
        showNotBuiltYet(session_.prompt, button->text());
        showOnly(Panel3, ButtonsHeight);
        return;
    }
    if (monthly && !monthSetupAccepted(session_, data_, this))
        return;
    runInProgressFrame(step);
}

// Whatever the export's end, the button panel comes back at its height.
bool ExcelExportWindow::runInProgressFrame(const ExportStep &step)
{
    showOnly(Panel1, ProgressHeight);
    ProgressBar1->setValue(0);
    exporting_ = true;
    BarProgress progress(ProgressBar1);
    ExportRun run{session_, data_, opener_, *state_, progress};
    const bool done = showingErrors(session_.prompt, [&step, &run] { step(run); });
    exporting_ = false;
    ProgressBar1->setValue(0);
    showOnly(Panel3, ButtonsHeight);
    return done;
}

void ExcelExportWindow::reject()
{
    if (!exporting_)
        QDialog::reject();
}

void ExcelExportWindow::closeEvent(QCloseEvent *event)
{
    if (exporting_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void runExcelExport(Session &session, DataModule &data, DocumentOpener &opener,
                    const ExportWindowHooks &hooks, const QString &payrollName, QWidget *parent)
{
    std::unique_ptr<ExcelExportWindow> window;
    if (!showingErrors(session.prompt, [&] {
            window = std::make_unique<ExcelExportWindow>(session, data, opener, hooks, payrollName,
                                                        parent);
        }))
        return;
    window->exec();
}

} // namespace velder

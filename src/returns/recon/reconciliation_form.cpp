// The reconciliation form's controls and handlers.
#include "returns/recon/reconciliation_form.h"

#include "core/session.h"
#include "payrolls/month_map_rows.h"
#include "platform/db/table/table.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/forms/editors/lookup_items_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "returns/recon/recon_checks.h"
#include "returns/recon/recon_export.h"
#include "returns/recon/recon_post_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velder {

namespace {

const QString PeriodDateFormat = QStringLiteral("yyyy/MM/dd");
constexpr int ExtraSteps = 12; // the form's bar runs this far beyond the journal's
const QSize ListSize(425, 500);

// monthsGrid's columns: the field, its title (empty: the field's name) and
// whether it is only shown.
const struct {
    const char *field;
    const char *title;
    GridColumn::Shown shown;
    bool readOnly;
} MonthColumns[] = {
    {"Month", "Maand", GridColumn::Shown::Text, true},
    {"StartPer", "Begin periode", GridColumn::Shown::Text, false},
    {"EndPer", "Eind periode", GridColumn::Shown::Text, false},
    {"Rek11Tot", "Rek11 Tot", GridColumn::Shown::Amount, true},
    {"Tot4101", "", GridColumn::Shown::Amount, false},
    {"Rek12Tot", "", GridColumn::Shown::Amount, false},
    {"Tot4141", "", GridColumn::Shown::Amount, false},
    {"Rek21Tot", "", GridColumn::Shown::Amount, false},
    {"Tot4142", "", GridColumn::Shown::Amount, false},
    {"Rek24Tot", "", GridColumn::Shown::Amount, false},
    {"Tot4118", "", GridColumn::Shown::Amount, false},
};

// The figure boxes in order: the box's name, the caption, a note under it and
// the figure shown (none: the count of certificates).
const struct {
    const char *name;
    const char *caption;
    const char *note;
    Money ReconFigures::*figure;
} FigureBoxes[] = {
    {"account11Edit", "Totaal van rekening 11", nullptr, &ReconFigures::account11},
    {"coded4101Edit", "Totaal van PAYE gekodeer 4101", nullptr, &ReconFigures::coded4101},
    {"certificatePayeEdit", "Totaal van IRP5 sertifikate se belasting", nullptr,
     &ReconFigures::certificatePaye},
    {"certificatesEdit", "Aantal sertifikate", nullptr, nullptr},
    {"account21Edit", "Totaal van SDL op rekening 21", nullptr, &ReconFigures::account21},
    {"coded4142Edit", "Totaal van SDL kode 4142", nullptr, &ReconFigures::coded4142},
    {"certificateSdlEdit", "Totaal van SDL kode 4142 op sertifikate", nullptr,
     &ReconFigures::certificateSdl},
    {"account12Edit", "Totaal van UIF op rekening 12", "Contribution employees only",
     &ReconFigures::account12},
    {"coded4141Edit", "Totaal van UIF kode 4141", "Contribution employees only",
     &ReconFigures::coded4141},
    {"certificateUifEdit", "Totaal van UIF kode 4141 op sertifikate",
     "Contribution of Employer + Employees", &ReconFigures::certificateUif},
    {"account24Edit", "Totaal van ETI rekening 24", nullptr, &ReconFigures::account24},
    {"coded4118Edit", "Totaal van ETI kode 4118", nullptr, &ReconFigures::coded4118},
    {"certificateEtiEdit", "ETI totaal op sertifikate", nullptr, &ReconFigures::certificateEti},
};

QList<GridColumn> monthColumns()
{
    QList<GridColumn> columns;
    for (const auto &column : MonthColumns) {
        const QString field = QString::fromLatin1(column.field);
        const QString title = *column.title ? QString::fromLatin1(column.title) : field;
        columns.append({field, title, column.shown, 0, column.readOnly});
    }
    return columns;
}

QPushButton *namedButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void stepBar(QProgressBar *bar)
{
    bar->setValue(bar->value() + 1);
    bar->repaint();
}

} // namespace

ReconciliationForm::ReconciliationForm(Session &session, DataModule &data, DocumentOpener &opener,
                                       QProgressBar *journalBar, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), journalBar_(journalBar)
{
    setObjectName(QStringLiteral("FormRekon"));
    setWindowTitle(QStringLiteral("IRP5 Rekonsiliasie"));
    monthMap_ = openTableIn(session.databases, session.payrollFolder, MonthMapTable);
    periods_ = openTableIn(session.databases, session.payrollFolder, QStringLiteral("PERIODES"));
    range_ = std::make_unique<FieldEditors>(*monthMap_, session.prompt);

    auto *layout = new QVBoxLayout(this);
    auto *payroll = new QHBoxLayout;
    payroll->addWidget(new QLabel(QStringLiteral("Payroll"), this));
    payrollNameLabel = new QLabel(session.payrollName, this);
    payrollNameLabel->setObjectName(QStringLiteral("payrollNameLabel"));
    payroll->addWidget(payrollNameLabel, 1);
    layout->addLayout(payroll);
    layout->addWidget(monthGrid(), 1);
    layout->addWidget(figureBoxes());
    layout->addWidget(buttonRow());
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();
    layout->addWidget(progressBar);
    buildPanels();
    monthMap_->first();
    range_->read();
    showMonths();
    resize(1000, 760);
}

ReconciliationForm::~ReconciliationForm()
{
    // The grid and its model let go of the month map before it closes.
    delete monthsGrid;
    months_->setTable(nullptr, {});
}

QWidget *ReconciliationForm::monthGrid()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    months_ = new GridModel(PostCells{session_.prompt}, this);
    months_->setTable(monthMap_.get(), monthColumns());
    months_->setEditable(true);
    monthsGrid = new RecordGridWidget(
        months_, *monthMap_, [this](int row) { rowChosen(row); }, box);
    monthsGrid->setObjectName(QStringLiteral("monthsGrid"));
    monthsGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    connect(months_, &QAbstractItemModel::modelReset, this, [this] { range_->read(); });
    gridMenu = new QMenu(this);
    gridMenu->setObjectName(QStringLiteral("gridMenu"));
    gridMenu->addAction(QStringLiteral("Export to Excel"), this, &ReconciliationForm::exportToExcel)
        ->setObjectName(QStringLiteral("exportToExcelAction"));
    monthsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(monthsGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { gridMenu->popup(monthsGrid->viewport()->mapToGlobal(at)); });
    layout->addWidget(monthsGrid);

    const QList<FieldEditors::LookupItem> periods =
        lookupItems(*periods_, [](Table &period) -> FieldEditors::LookupItem {
            const QString number = period.field("Periodenr").asString();
            return {number,
                    QStringLiteral("%1   %2 - %3")
                        .arg(number, period.field("Begindatum").asDate().toString(PeriodDateFormat),
                             period.field("Einddatum").asDate().toString(PeriodDateFormat))};
        });
    auto *ranges = new QHBoxLayout;
    startPeriodComboBox = range_->lookupList(QStringLiteral("StartPer"), periods, box);
    startPeriodComboBox->setObjectName(QStringLiteral("startPeriodComboBox"));
    endPeriodComboBox = range_->lookupList(QStringLiteral("EndPer"), periods, box);
    endPeriodComboBox->setObjectName(QStringLiteral("endPeriodComboBox"));
    for (QComboBox *list : {startPeriodComboBox, endPeriodComboBox})
        connect(list, &QComboBox::activated, this, [this] { periodChosen(); });
    ranges->addWidget(new QLabel(QStringLiteral("Begin periode"), box));
    ranges->addWidget(startPeriodComboBox, 1);
    ranges->addWidget(new QLabel(QStringLiteral("Eind periode"), box));
    ranges->addWidget(endPeriodComboBox, 1);
    layout->addLayout(ranges);
    return box;
}

QWidget *ReconciliationForm::figureBoxes()
{
    auto *box = new QWidget(this);
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    constexpr int PerColumn = 7;
    for (int number = 1; number <= int(std::size(FigureBoxes)); ++number) {
        const auto &figure = FigureBoxes[number - 1];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(figure.name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setFont(fixed);
        edits.append(edit);
        QString caption = QString::fromLatin1(figure.caption);
        if (figure.note)
            caption += u'\n' + QString::fromLatin1(figure.note);
        const int row = (number - 1) % PerColumn;
        const int column = 2 * ((number - 1) / PerColumn);
        layout->addWidget(new QLabel(caption, box), row, column);
        layout->addWidget(edit, row, column + 1);
    }
    return box;
}

QWidget *ReconciliationForm::buttonRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    notReflectedButton = namedButton(QStringLiteral("Vertoon name wat nie ingesluit word nie"),
                                     "notReflectedButton", row);
    periodSequenceButton =
        namedButton(QStringLiteral("Check Period Sequence"), "periodSequenceButton", row);
    missingPeriodsButton =
        namedButton(QStringLiteral("Missing Periods in History"), "missingPeriodsButton", row);
    uncodedAccountsButton =
        namedButton(QStringLiteral("Accounts not Coded"), "uncodedAccountsButton", row);
    printButton = namedButton(QStringLiteral("Print"), "printButton", row);
    exportButton = namedButton(QStringLiteral("Export to Excel"), "exportButton", row);
    reconPostButton = namedButton(QStringLiteral("Recon Post"), "reconPostButton", row);
    exitButton = namedButton(QStringLiteral("&Uitgang"), "exitButton", row);
    const std::pair<QPushButton *, void (ReconciliationForm::*)()> handlers[] = {
        {notReflectedButton, &ReconciliationForm::toggleNotReflected},
        {periodSequenceButton, &ReconciliationForm::showPeriodSequence},
        {missingPeriodsButton, &ReconciliationForm::showMissingPeriods},
        {uncodedAccountsButton, &ReconciliationForm::showUncodedAccounts},
        {printButton, &ReconciliationForm::printReport},
        {exportButton, &ReconciliationForm::exportToExcel},
        {reconPostButton, &ReconciliationForm::reconPost},
    };
    for (const auto &[button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        layout->addWidget(button);
    }
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addStretch();
    layout->addWidget(exitButton);
    return row;
}

// notReflectedMemo and checkPanel lie over the form when shown.
void ReconciliationForm::buildPanels()
{
    notReflectedMemo = new QPlainTextEdit(this);
    notReflectedMemo->setObjectName(QStringLiteral("notReflectedMemo"));
    notReflectedMemo->setReadOnly(true);
    notReflectedMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    notReflectedMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    notReflectedMemo->setGeometry(QRect(QPoint(8, 40), ListSize));
    notReflectedMemo->hide();

    checkPanel = new QFrame(this);
    checkPanel->setObjectName(QStringLiteral("checkPanel"));
    checkPanel->setFrameShape(QFrame::Panel);
    checkPanel->setAutoFillBackground(true);
    auto *panel = new QVBoxLayout(checkPanel);
    checkMemo = new QPlainTextEdit(checkPanel);
    checkMemo->setObjectName(QStringLiteral("checkMemo"));
    checkMemo->setReadOnly(true);
    QFont large = checkMemo->font();
    large.setPointSize(12);
    checkMemo->setFont(large);
    panel->addWidget(checkMemo);
    checkOkayButton = namedButton(QStringLiteral("Okay"), "checkOkayButton", checkPanel);
    connect(checkOkayButton, &QPushButton::clicked, this, &ReconciliationForm::closeCheck);
    panel->addWidget(checkOkayButton);
    checkPanel->setGeometry(150, 100, 600, 320);
    checkPanel->hide();
}

void ReconciliationForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    reconcileFigures();
}

void ReconciliationForm::step()
{
    stepBar(progressBar);
    if (journalBar_)
        stepBar(journalBar_);
}

// The reconciliation.  The bars are repainted at each step rather than
// the event loop turned, so nothing on the form runs halfway through.
void ReconciliationForm::reconcileFigures()
{
    progressBar->setRange(0, (journalBar_ ? journalBar_->maximum() : 0) + ExtraSteps);
    progressBar->setValue(0);
    progressBar->show();
    notReflectedMemo->clear();
    const int row = std::max(monthMap_->recNo(), 0);
    const bool done = showingErrors(session_.prompt, [this, row] {
        figures_ = reconcile(session_, *monthMap_, [this] { step(); });
        monthMap_->setRecNo(row);
    });
    showFigures();
    showMonths();
    progressBar->hide();
    // Figures of a reconciliation that failed are none to post.
    reconPostButton->setEnabled(done);
    if (done)
        session_.prompt.inform(QStringLiteral("Done"));
}

void ReconciliationForm::showFigures()
{
    for (int box = 0; box < edits.size(); ++box) {
        const auto figure = FigureBoxes[box].figure;
        edits[box]->setText(figure ? boxText(figures_.*figure)
                                   : countBoxText(figures_.certificates));
    }
    notReflectedMemo->setPlainText(figures_.notReflected.join(u'\n'));
}

void ReconciliationForm::showMonths()
{
    monthsGrid->showCurrent();
    range_->read();
}

void ReconciliationForm::rowChosen(int row)
{
    showingErrors(session_.prompt,
                  [this, row] { range_->moveWith([this, row] { monthMap_->setRecNo(row); }); });
}

// A period chosen in either box is stored at once.
void ReconciliationForm::periodChosen()
{
    showingErrors(session_.prompt, [this] { range_->post(); });
    showMonths();
}

void ReconciliationForm::printReport()
{
    session_.prompt.inform(QStringLiteral("Please set printer to print this report in LANDSCAPE!"));
    printForm(*this);
}

void ReconciliationForm::reconPost()
{
    if (session_.prompt.ask(QStringLiteral("Must Reconcile before posting."), QuestionKind::Warning,
                            Buttons::OkCancel) != Answer::Ok)
        return;
    ReconPostDialog posting(session_, data_, figures_, this);
    posting.exec();
}

void ReconciliationForm::toggleNotReflected()
{
    if (notReflectedMemo->isHidden()) {
        notReflectedMemo->resize(ListSize);
        notReflectedMemo->show();
        notReflectedMemo->raise();
    } else {
        notReflectedMemo->hide();
        notReflectedMemo->lower();
    }
}

void ReconciliationForm::showCheck(const ReconCheck &check)
{
    if (!check.message.isEmpty()) {
        session_.prompt.inform(check.message);
        return;
    }
    checkMemo->setPlainText(check.panel.join(u'\n'));
    checkPanel->show();
    checkPanel->raise();
}

void ReconciliationForm::showPeriodSequence()
{
    showingErrors(session_.prompt, [this] {
        const int row = monthMap_->recNo();
        const ReconCheck check = checkPeriodSequence(*monthMap_);
        monthMap_->setRecNo(row);
        showCheck(check);
    });
}

void ReconciliationForm::closeCheck()
{
    checkMemo->clear();
    checkPanel->hide();
}

void ReconciliationForm::showMissingPeriods()
{
    showingErrors(session_.prompt, [this] { showCheck(checkMissingPeriods(session_)); });
}

void ReconciliationForm::showUncodedAccounts()
{
    showingErrors(session_.prompt, [this] { showCheck(checkUncodedAccounts(session_)); });
}

// The export of the glyph button and of the grid's pop-up menu.
void ReconciliationForm::exportToExcel()
{
    showingErrors(session_.prompt, [this] {
        const int row = monthMap_->recNo();
        const QString start = monthMap_->field("StartPer").asString();
        const QString end = monthMap_->field("EndPer").asString();
        const QStringList lines = reconCsvLines(*monthMap_, figures_, start, end);
        monthMap_->setRecNo(row);
        exportReconCsv(session_.prompt, opener_, session_.payrollFolder, lines);
    });
}

} // namespace velder

// The reconciliation form's controls and handlers.
#include "returns/recon/reconciliation_form.h"

#include "core/session.h"
#include "payrolls/month_map_rows.h"
#include "platform/db/table.h"
#include "platform/forms/field_editors_gui.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/lookup_items_gui.h"
#include "platform/forms/record_grid_widget.h"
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

// DBGrid1's columns: the field, its title (empty: the field's name) and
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

// Edit1 to Edit13 in order: the caption, a note under it and the figure
// shown (none: the count of certificates).
const struct {
    const char *caption;
    const char *note;
    Money ReconFigures::*figure;
} FigureBoxes[] = {
    {"Totaal van rekening 11", nullptr, &ReconFigures::account11},
    {"Totaal van PAYE gekodeer 4101", nullptr, &ReconFigures::coded4101},
    {"Totaal van IRP5 sertifikate se belasting", nullptr, &ReconFigures::certificatePaye},
    {"Aantal sertifikate", nullptr, nullptr},
    {"Totaal van SDL op rekening 21", nullptr, &ReconFigures::account21},
    {"Totaal van SDL kode 4142", nullptr, &ReconFigures::coded4142},
    {"Totaal van SDL kode 4142 op sertifikate", nullptr, &ReconFigures::certificateSdl},
    {"Totaal van UIF op rekening 12", "Contribution employees only", &ReconFigures::account12},
    {"Totaal van UIF kode 4141", "Contribution employees only", &ReconFigures::coded4141},
    {"Totaal van UIF kode 4141 op sertifikate", "Contribution of Employer + Employees",
     &ReconFigures::certificateUif},
    {"Totaal van ETI rekening 24", nullptr, &ReconFigures::account24},
    {"Totaal van ETI kode 4118", nullptr, &ReconFigures::coded4118},
    {"ETI totaal op sertifikate", nullptr, &ReconFigures::certificateEti},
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
    monthMap_ = openTableIn(session.databases, session.PayrollFolder, MonthMapTable);
    periods_ = openTableIn(session.databases, session.PayrollFolder, QStringLiteral("PERIODES"));
    range_ = std::make_unique<FieldEditors>(*monthMap_, session.prompt);

    auto *layout = new QVBoxLayout(this);
    auto *payroll = new QHBoxLayout;
    payroll->addWidget(new QLabel(QStringLiteral("Payroll"), this));
    StaticText1 = new QLabel(session.Stelsel, this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    payroll->addWidget(StaticText1, 1);
    layout->addLayout(payroll);
    layout->addWidget(monthGrid(), 1);
    layout->addWidget(figureBoxes());
    layout->addWidget(buttonRow());
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    layout->addWidget(ProgressBar1);
    buildPanels();
    monthMap_->first();
    range_->read();
    showMonths();
    resize(1000, 760);
}

ReconciliationForm::~ReconciliationForm()
{
    // The grid and its model let go of the month map before it closes.
    delete DBGrid1;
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
    DBGrid1 = new RecordGridWidget(
        months_, *monthMap_, [this](int row) { rowChosen(row); }, box);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    connect(months_, &QAbstractItemModel::modelReset, this, [this] { range_->read(); });
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Export to Excel"), this, &ReconciliationForm::BitBtn2Click)
        ->setObjectName(QStringLiteral("ExporttoExcel1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    layout->addWidget(DBGrid1);

    const QList<FieldEditors::LookupItem> periods =
        lookupItems(*periods_, [](Table &period) -> FieldEditors::LookupItem {
            const QString number = period.field("Periodenr").asString();
            return {number,
                    QStringLiteral("%1   %2 - %3")
                        .arg(number, period.field("Begindatum").asDate().toString(PeriodDateFormat),
                             period.field("Einddatum").asDate().toString(PeriodDateFormat))};
        });
    auto *ranges = new QHBoxLayout;
    DBLookupComboBox1 = range_->lookupList(QStringLiteral("StartPer"), periods, box);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox2 = range_->lookupList(QStringLiteral("EndPer"), periods, box);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    for (QComboBox *list : {DBLookupComboBox1, DBLookupComboBox2})
        connect(list, &QComboBox::activated, this, [this] { periodChosen(); });
    ranges->addWidget(new QLabel(QStringLiteral("Begin periode"), box));
    ranges->addWidget(DBLookupComboBox1, 1);
    ranges->addWidget(new QLabel(QStringLiteral("Eind periode"), box));
    ranges->addWidget(DBLookupComboBox2, 1);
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
        edit->setObjectName(QStringLiteral("Edit%1").arg(number));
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
    Button1 =
        namedButton(QStringLiteral("Vertoon name wat nie ingesluit word nie"), "Button1", row);
    Button2 = namedButton(QStringLiteral("Check Period Sequence"), "Button2", row);
    Button4 = namedButton(QStringLiteral("Missing Periods in History"), "Button4", row);
    Button5 = namedButton(QStringLiteral("Accounts not Coded"), "Button5", row);
    SpeedButton2 = namedButton(QStringLiteral("Print"), "SpeedButton2", row);
    BitBtn2 = namedButton(QStringLiteral("Export to Excel"), "BitBtn2", row);
    SpeedButton3 = namedButton(QStringLiteral("Recon Post"), "SpeedButton3", row);
    BitBtn1 = namedButton(QStringLiteral("&Uitgang"), "BitBtn1", row);
    const std::pair<QPushButton *, void (ReconciliationForm::*)()> handlers[] = {
        {Button1, &ReconciliationForm::Button1Click},           {Button2, &ReconciliationForm::Button2Click},
        {Button4, &ReconciliationForm::Button4Click},           {Button5, &ReconciliationForm::Button5Click},
        {SpeedButton2, &ReconciliationForm::SpeedButton2Click}, {BitBtn2, &ReconciliationForm::BitBtn2Click},
        {SpeedButton3, &ReconciliationForm::SpeedButton3Click},
    };
    for (const auto &[button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, handler);
        layout->addWidget(button);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    layout->addStretch();
    layout->addWidget(BitBtn1);
    return row;
}

// Memo1 and Panel2 lie over the form when shown.
void ReconciliationForm::buildPanels()
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setGeometry(QRect(QPoint(8, 40), ListSize));
    Memo1->hide();

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    auto *panel = new QVBoxLayout(Panel2);
    Memo3 = new QPlainTextEdit(Panel2);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    QFont large = Memo3->font();
    large.setPointSize(12);
    Memo3->setFont(large);
    panel->addWidget(Memo3);
    Button3 = namedButton(QStringLiteral("Okay"), "Button3", Panel2);
    connect(Button3, &QPushButton::clicked, this, &ReconciliationForm::Button3Click);
    panel->addWidget(Button3);
    Panel2->setGeometry(150, 100, 600, 320);
    Panel2->hide();
}

void ReconciliationForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    SpeedButton1Click();
}

void ReconciliationForm::step()
{
    stepBar(ProgressBar1);
    if (journalBar_)
        stepBar(journalBar_);
}

// The reconciliation.  The bars are repainted at each step rather than
// the event loop turned, so nothing on the form runs halfway through.
void ReconciliationForm::SpeedButton1Click()
{
    ProgressBar1->setRange(0, (journalBar_ ? journalBar_->maximum() : 0) + ExtraSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Memo1->clear();
    const int row = std::max(monthMap_->recNo(), 0);
    const bool done = showingErrors(session_.prompt, [this, row] {
        figures_ = reconcile(session_, *monthMap_, [this] { step(); });
        monthMap_->setRecNo(row);
    });
    showFigures();
    showMonths();
    ProgressBar1->hide();
    // Figures of a reconciliation that failed are none to post.
    SpeedButton3->setEnabled(done);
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
    Memo1->setPlainText(figures_.notReflected.join(u'\n'));
}

void ReconciliationForm::showMonths()
{
    DBGrid1->showCurrent();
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

void ReconciliationForm::SpeedButton2Click()
{
    session_.prompt.inform(QStringLiteral("Please set printer to print this report in LANDSCAPE!"));
    printForm(*this);
}

void ReconciliationForm::SpeedButton3Click()
{
    if (session_.prompt.ask(QStringLiteral("Must Reconcile before posting."), QuestionKind::Warning,
                            Buttons::OkCancel) != Answer::Ok)
        return;
    ReconPostDialog posting(session_, data_, figures_, this);
    posting.exec();
}

void ReconciliationForm::Button1Click()
{
    if (Memo1->isHidden()) {
        Memo1->resize(ListSize);
        Memo1->show();
        Memo1->raise();
    } else {
        Memo1->hide();
        Memo1->lower();
    }
}

void ReconciliationForm::showCheck(const ReconCheck &check)
{
    if (!check.message.isEmpty()) {
        session_.prompt.inform(check.message);
        return;
    }
    Memo3->setPlainText(check.panel.join(u'\n'));
    Panel2->show();
    Panel2->raise();
}

void ReconciliationForm::Button2Click()
{
    showingErrors(session_.prompt, [this] {
        const int row = monthMap_->recNo();
        const ReconCheck check = checkPeriodSequence(*monthMap_);
        monthMap_->setRecNo(row);
        showCheck(check);
    });
}

void ReconciliationForm::Button3Click()
{
    Memo3->clear();
    Panel2->hide();
}

void ReconciliationForm::Button4Click()
{
    showingErrors(session_.prompt, [this] { showCheck(checkMissingPeriods(session_)); });
}

void ReconciliationForm::Button5Click()
{
    showingErrors(session_.prompt, [this] { showCheck(checkUncodedAccounts(session_)); });
}

// The export of the glyph button and of the grid's pop-up menu.
void ReconciliationForm::BitBtn2Click()
{
    showingErrors(session_.prompt, [this] {
        const int row = monthMap_->recNo();
        const QString start = monthMap_->field("StartPer").asString();
        const QString end = monthMap_->field("EndPer").asString();
        const QStringList lines = reconCsvLines(*monthMap_, figures_, start, end);
        monthMap_->setRecNo(row);
        exportReconCsv(session_.prompt, opener_, session_.PayrollFolder, lines);
    });
}

} // namespace velder

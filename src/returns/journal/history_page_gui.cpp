#include "returns/journal/history_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/grid_view_gui.h"
#include "platform/forms/moving_navigator_gui.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/forms/bar_progress_gui.h"
#include "returns/journal/history_commands.h"
#include "returns/journal/history_employee_totals.h"
#include "returns/journal/history_exports.h"
#include "returns/journal/history_filter.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The history columns in the order the grid shows them, with their titles.
const struct {
    const char *field;
    const char *title;
    GridColumn::Shown shown;
} HistoryColumns[] = {
    {"Periode", "Per", GridColumn::Shown::Text},
    {"Klok", "No", GridColumn::Shown::Text},
    {"Rekening", "Acc", GridColumn::Shown::Text},
    {"Datum", "Date", GridColumn::Shown::Date},
    {"Verwysing", "Ref", GridColumn::Shown::Text},
    {"Hoev", "Qty", GridColumn::Shown::Text},
    {"Tarief", "Tariff", GridColumn::Shown::Amount},
    {"Debiet", "Debit", GridColumn::Shown::Amount},
    {"Krediet", "Credit", GridColumn::Shown::Amount},
    {"Beskrywing", "Description", GridColumn::Shown::Text},
    {"Bygewerk", "Updated by", GridColumn::Shown::Text},
    {"Kode", "Code", GridColumn::Shown::Text},
    {"Ind", "Ind", GridColumn::Shown::Text},
    {"Klaringno", "Clearance", GridColumn::Shown::Text},
};

QString gridBackground(const char *colour)
{
    return QStringLiteral("QTableView { background: %1; }").arg(QLatin1String(colour));
}

} // namespace

HistoryPage::HistoryPage(Session &session, DataModule &data, DocumentOpener &opener,
                         ConfirmLogin confirm, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), opener_(opener),
      confirm_(std::move(confirm))
{
    Table &history = data_.transactions;
    if (!history.isActive()) {
        history.open();
        openedHistory_ = true;
    }
    QList<GridColumn> columns;
    for (const auto &column : HistoryColumns)
        columns.append({QLatin1String(column.field),
                        session_.Eng ? QLatin1String(column.title) : QLatin1String(column.field),
                        column.shown});
    gridModel = new GridModel(PostCells{session_.prompt}, this);
    gridModel->setTable(&history, columns);
    DBGrid2 = new RecordGridWidget(
        gridModel, history, [this, &history](int row) { run([&] { history.setRecNo(row); }); },
        this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    showGridModel(DBGrid2, gridModel);
    DBGrid2->setStyleSheet(gridBackground("lightgray"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterBar());
    layout->addWidget(DBGrid2, 1);
    buildPanels();
}

HistoryPage::~HistoryPage()
{
    if (openedHistory_)
        data_.transactions.close();
}

QWidget *HistoryPage::filterBar()
{
    RecordGridWidget *grid = DBGrid2;
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel23"));
    auto *layout = new QHBoxLayout(bar);
    SpeedButton1 = new QPushButton(session_.Eng
                                       ? QStringLiteral("Re-enter tax codes from SETUP")
                                       : QStringLiteral("Herkodeer belastingkodes volgens OPSTELLING"),
                                   bar);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    BitBtn2 = new QPushButton(session_.Eng ? QStringLiteral("Edit") : QStringLiteral("Redigeer"),
                              bar);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Redigeer data wat reeds bygewerk is."));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    DBNavigator3 = movingNavigator(
        data_.transactions, session_.prompt, [grid] { grid->showCurrent(); }, bar);
    DBNavigator3->setObjectName(QStringLiteral("DBNavigator3"));
    // Rows of the history are added and corrected here, never deleted.
    historyEdits_ = new NavigatorWidget(
        {NavigatorButton::Insert, NavigatorButton::Post, NavigatorButton::Cancel}, bar);
    historyEdits_->onPress(NavigatorButton::Insert, [this] {
        run([this] { DBGrid2->setCurrentIndex(gridModel->index(gridModel->appendRow(), 0)); });
    });
    historyEdits_->onPress(NavigatorButton::Post, [this] { run([this] { gridModel->post(); }); });
    historyEdits_->onPress(NavigatorButton::Cancel, [this] { gridModel->cancel(); });
    DBNavigator3->hide();
    historyEdits_->hide();
    layout->addWidget(SpeedButton1);
    layout->addWidget(BitBtn2);
    layout->addWidget(DBNavigator3);
    layout->addWidget(historyEdits_);
    layout->addWidget(new QLabel(QStringLiteral("Filters: "), bar));
    CheckBox2 = addTick(bar, "CheckBox2", "Periode", Edit6, "Edit6");
    CheckBox3 = addTick(bar, "CheckBox3", "Nommer", Edit7, "Edit7");
    CheckBox4 = addTick(bar, "CheckBox4", "Rekening", Edit8, "Edit8");
    CheckBox5 = addTick(bar, "CheckBox5", "Kode", Edit20, "Edit20");
    ProgressBar4 = new QProgressBar(bar);
    ProgressBar4->setObjectName(QStringLiteral("ProgressBar4"));
    ProgressBar4->setValue(0);
    layout->addWidget(ProgressBar4, 1);
    BitBtn16 = new QPushButton(QStringLiteral("Export"), bar);
    BitBtn16->setObjectName(QStringLiteral("BitBtn16"));
    PopupMenu4 = new QMenu(BitBtn16);
    for (const EmployeeTotalsExport &kind : employeeTotalsExports())
        PopupMenu4->addAction(QString::fromLatin1(kind.item), this,
                              [this, &kind] { exportPerEmployee(kind); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { PopupMenu4->popup(QCursor::pos()); });
    layout->addWidget(BitBtn16);
    return bar;
}

QCheckBox *HistoryPage::addTick(QWidget *bar, const char *name, const char *caption,
                                QLineEdit *&edit, const char *editName)
{
    auto *tick = new QCheckBox(QLatin1String(caption), bar);
    tick->setObjectName(QLatin1String(name));
    connect(tick, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    edit = new QLineEdit(bar);
    edit->setObjectName(QLatin1String(editName));
    edit->setMaximumWidth(60);
    bar->layout()->addWidget(tick);
    bar->layout()->addWidget(edit);
    return tick;
}

void HistoryPage::addOptionItems(QMenu *options)
{
    options->addAction(QStringLiteral("Merge Company"), this, [this] { MergeCompany1Click(); });
    QMenu *deletions = options->addMenu(QStringLiteral("Delete a Period - Filter First"));
    deletions->addAction(QStringLiteral("Delete Whole Period"), this,
                         [this] { DeletewholePeriodhistory1Click(); });
    deletions->addAction(QStringLiteral("Delete Period - Keep ETI"), this,
                         [this] { DeletePeriodKeepETI1Click(); });
    options->addAction(QStringLiteral("Renumber a Period - Filter First"), this,
                       [this] { Renumberaperiod1Click(); });
    QMenu *exports = options->addMenu(QStringLiteral("Export"));
    exports->addAction(QStringLiteral("Pastel"), this, [this] { Pastel1Click(); });
    exports->addAction(QStringLiteral("History"), this, [this] { History1Click(); });
    options->addAction(QStringLiteral("Remove all SDL entries"), this,
                       [this] { RemoveallSDLentries1Click(); });
    options->addAction(QStringLiteral("Bring SDL payments into account"), this,
                       [this] { showPanel(Panel44); });
    options->addAction(QStringLiteral("Create SDL zero amounts"), this,
                       [this] { showPanel(Panel45); });
    options->addAction(QStringLiteral("Create UIF zero amounts"), this,
                       [this] { showPanel(Panel46); });
    options->addAction(QStringLiteral("Remove values of Account 11"), this,
                       [this] { RemovevaluesofAccount112Click(); });
}

void HistoryPage::pageShown()
{
    gridModel->reload();
}

void HistoryPage::pageHidden()
{
    for (QCheckBox *tick : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        tick->setChecked(false);
    CheckBox2Click();
}

HistoryFilterTicks HistoryPage::ticks() const
{
    const auto ticked = [](QCheckBox *tick, QLineEdit *edit) -> std::optional<QString> {
        if (!tick->isChecked())
            return std::nullopt;
        return edit->text();
    };
    HistoryFilterTicks ticks;
    ticks.period = ticked(CheckBox2, Edit6);
    ticks.employee = ticked(CheckBox3, Edit7);
    ticks.account = ticked(CheckBox4, Edit8);
    ticks.code = ticked(CheckBox5, Edit20);
    return ticks;
}

void HistoryPage::CheckBox2Click()
{
    run([this] { applyHistoryFilter(data_.transactions, ticks()); });
    gridChanged();
}

// "Redigeer": the grid turns white whatever the login says; only an
// accepted one makes it editable.
void HistoryPage::BitBtn2Click()
{
    const bool accepted = confirmed();
    gridModel->setEditable(accepted);
    DBNavigator3->setVisible(accepted);
    historyEdits_->setVisible(accepted);
    DBGrid2->setStyleSheet(gridBackground("white"));
}

bool HistoryPage::confirmed()
{
    return confirm_ && confirm_(data_.users);
}

void HistoryPage::SpeedButton1Click()
{
    run([this] {
        BarProgress progress(ProgressBar4);
        recodeCommand(session_.prompt, [this] { return confirmed(); }, session_.databases,
                      data_.transactions, data_.accounts, &progress);
    });
    gridChanged();
}

void HistoryPage::gridChanged()
{
    gridModel->reload();
}

bool HistoryPage::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

void HistoryPage::History1Click()
{
    run([this] {
        BarProgress progress(ProgressBar4);
        exportHistoryCommand(session_.prompt, opener_, data_.transactions, session_.PayrollFolder,
                             &progress);
    });
}

void HistoryPage::Pastel1Click()
{
    run([this] {
        BarProgress progress(ProgressBar4);
        exportPastelCommand(session_.prompt, opener_, data_.transactions, session_.PayrollFolder,
                            &progress);
    });
}

} // namespace velder

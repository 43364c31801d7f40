// The labour allocation form: its frame, the allocation page and the commands.
#include "capture/costing/allocation_form.h"

#include "capture/costing/labour_allocation.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/lookup_items_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/pick_list_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

// VERWERK.INI keeps the tick "Allocate only cash earnings".
IniFile processingSettings(const Session &session)
{
    return IniFile(QDir(session.payrollFolder).filePath(QStringLiteral("VERWERK.INI")));
}

} // namespace

AllocationForm::AllocationForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data),
      departments_(std::make_unique<Table>(session.databases, QStringLiteral("Dept"),
                                           DatabaseKind::ProgramFolder)),
      company_(data.company, session.prompt), sheet_(new GridModel(this)),
      lines_(new GridModel(this)), history_(new GridModel(this))
{
    setObjectName(QStringLiteral("FormToedeel"));
    setWindowTitle(caption("Toedelings", "Costing"));
    showingErrors(session.prompt, [this] {
        departments_->setDatabaseFolder(session_.programFolder);
        departments_->open();
    });
    tabPages = new QTabWidget(this);
    tabPages->addTab(buildAllocationPage(), caption("Arbeidtoedeling", "Costing"));
    tabPages->addTab(buildHistoryPage(), caption("Toedeel Geskiedenis", "History"));
    tabPages->addTab(buildTotalsPage(data.allocationProjects, QStringLiteral("Projek"), "Project"),
                     caption("Projekte", "Projects"));
    tabPages->addTab(
        buildTotalsPage(data.allocationActivities, QStringLiteral("Aktiwiteit"), "Activity"),
        caption("Aktiwiteite", "Activities"));
    tabPages->addTab(buildTotalsPage(*departments_, QStringLiteral("Departement"), "Department"),
                     caption("Departemente", "Departments"));
    doneButton = new QPushButton(caption("Voltooi", "Done"), this);
    doneButton->setObjectName(QStringLiteral("DoneButton"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(
        QStringLiteral("STEL EERS DIE PROJEKTE EN AKTIWITEITE OP - SIEN DIE TOEPASLIKE BLADSYE"),
        this));
    bottom->addStretch();
    bottom->addWidget(doneButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabPages, 1);
    layout->addLayout(bottom);
    cashOnly->setChecked(processingSettings(session).readBool(QStringLiteral("TOEDEEL"),
                                                              QStringLiteral("MODE"), false));
}

AllocationForm::~AllocationForm() = default;

QString AllocationForm::caption(const char *afrikaans, const char *english) const
{
    return pick(session_.english, QString::fromUtf8(afrikaans), QString::fromUtf8(english));
}

QWidget *AllocationForm::buildAllocationPage()
{
    auto *page = new QWidget(this);
    sheet_->setTable(
        &data_.paySheet,
        {{QStringLiteral("Nommer"), caption("Nommer", "No"), GridColumn::Shown::Text, 50, true},
         {QStringLiteral("Werkspan"), caption("Werkspan", "Work group"), GridColumn::Shown::Text,
          80, true},
         {QStringLiteral("Naam"), caption("Naam", "Name"), GridColumn::Shown::Text, 180, true},
         {QStringLiteral("TotVerd"), caption("Totale Verdienstes", "Total Earnings"),
          GridColumn::Shown::Amount, 110, true},
         {QStringLiteral("Kontver"), QStringLiteral("Kontver"), GridColumn::Shown::Amount, 90,
          true}});
    sheetGrid = new RecordGridWidget(
        sheet_, data_.paySheet,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.paySheet.setRecNo(row); });
            lines_->reload();
        },
        page);
    auto *sheetMoves = movingNavigator(
        data_.paySheet, session_.prompt,
        [this] {
            sheetGrid->showCurrent();
            lines_->reload();
        },
        page);

    lines_->setTable(
        &data_.allocationDetails,
        {{QStringLiteral("Projek"), caption("Projek", "Project"), GridColumn::Shown::Text, 150},
         {QStringLiteral("Aktiwiteit"), caption("Aktiwiteit", "Activity"), GridColumn::Shown::Text,
          150},
         {QStringLiteral("Hoev"), caption("Hoev", "Qty"), GridColumn::Shown::Text, 70},
         {QStringLiteral("Toegedeel"), caption("Toegedeel", "Costed"), GridColumn::Shown::Amount,
          90, true}});
    linesGrid = new QTableView(page);
    linesGrid->setItemDelegateForColumn(0, new PickListDelegate(projects_, true, linesGrid));
    linesGrid->setItemDelegateForColumn(1, new PickListDelegate(activities_, true, linesGrid));

    resetButton = new QPushButton(QStringLiteral("Reset"), page);
    allocateButton = new QPushButton(caption("Toedelings", "Costing"), page);
    updateButton = new QPushButton(caption("Opdateer", "Update"), page);
    connect(resetButton, &QPushButton::clicked, this, &AllocationForm::resetAll);
    connect(allocateButton, &QPushButton::clicked, this, &AllocationForm::allocate);
    connect(updateButton, &QPushButton::clicked, this, &AllocationForm::postHistory);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {resetButton, allocateButton, updateButton})
        buttons->addWidget(button);
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(sheetMoves, 0, Qt::AlignLeft);
    left->addWidget(sheetGrid, 1);
    left->addWidget(editableGrid(lines_, linesGrid, page), 1);
    left->addLayout(buttons);
    auto *right = new QVBoxLayout;
    right->addWidget(buildSpeedEntries(page));
    right->addWidget(buildOptions(page));
    right->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    return page;
}

QWidget *AllocationForm::buildSpeedEntries(QWidget *parent)
{
    auto *group = new QGroupBox(caption(" Spoed Indelings ", " Speed entries "), parent);
    projectList = new QComboBox(group);
    activityList = new QComboBox(group);
    quantityEdit = new QLineEdit(QStringLiteral("0"), group);
    quantityEdit->setObjectName(QStringLiteral("QuantityEdit"));
    addButton = new QPushButton(caption("Verwerk", "Add"), group);
    connect(addButton, &QPushButton::clicked, this, &AllocationForm::addQuickAllocation);
    auto *form = new QFormLayout(group);
    form->addRow(caption("Projek", "Project"), projectList);
    form->addRow(caption("Aktiwiteit", "Activity"), activityList);
    form->addRow(caption("Hoeveelheid", "Quantity"), quantityEdit);
    form->addRow(addButton);
    return group;
}

QWidget *AllocationForm::buildOptions(QWidget *parent)
{
    auto *group = new QGroupBox(caption(" Opsies ", " Options "), parent);
    QList<FieldEditors::LookupItem> periods;
    showingErrors(session_.prompt, [&] {
        periods = lookupItems(data_.periods, [](Table &period) -> FieldEditors::LookupItem {
            const QString number = period.field("Periodenr").asString();
            return {number, number};
        });
    });
    cashOnly = new QCheckBox(QStringLiteral("Allocate only cash earnings"), group);
    auto *navigator = new NavigatorWidget({NavigatorButton::Post, NavigatorButton::Cancel}, group);
    navigator->onPress(NavigatorButton::Post,
                       [this] { showingErrors(session_.prompt, [this] { company_.post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [this] { company_.cancel(); });
    auto *form = new QFormLayout(group);
    form->addRow(caption("Periode", "Period"), company_.lookupList("Periode", periods, group));
    form->addRow(caption("Begin met werkspan", "Start with work group"),
                 company_.lineEdit("BWspan", group));
    form->addRow(caption("Eindig met werkspan", "End with work group"),
                 company_.lineEdit("EWspan", group));
    form->addRow(caption("Eerste werknemer", "First employee"), company_.lineEdit("BKlok", group));
    form->addRow(caption("Laaste werknemer", "Last employee"), company_.lineEdit("EKlok", group));
    form->addRow(cashOnly);
    form->addRow(navigator);
    firstPeriod = company_.lookupList("BPeriode", periods, this);
    lastPeriod = company_.lookupList("EPeriode", periods, this);
    return group;
}

// An editable grid with its navigator: insert, delete, post and cancel.
QWidget *AllocationForm::editableGrid(GridModel *model, QTableView *view, QWidget *parent)
{
    auto *box = new QWidget(parent);
    model->setEditable(true);
    showGridModel(view, model);
    postRowWhenLeft(view, model, session_.prompt);
    auto *navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                           NavigatorButton::Next, NavigatorButton::Last,
                                           NavigatorButton::Insert, NavigatorButton::Delete,
                                           NavigatorButton::Post, NavigatorButton::Cancel},
                                          box);
    const auto run = [this](const std::function<void()> &step) {
        showingErrors(session_.prompt, step);
    };
    const std::pair<NavigatorButton, int> moves[] = {{NavigatorButton::First, 0},
                                                     {NavigatorButton::Prior, -1},
                                                     {NavigatorButton::Next, 1},
                                                     {NavigatorButton::Last, 2}};
    for (const auto &[button, step] : moves)
        navigator->onPress(button, [model, view, step = step] {
            const int rows = model->rowCount();
            const int row = step == 0   ? 0
                            : step == 2 ? rows - 1
                                        : qBound(0, view->currentIndex().row() + step, rows - 1);
            view->setCurrentIndex(model->index(row, 0));
        });
    navigator->onPress(NavigatorButton::Insert, [model, view, run] {
        run([&] { view->setCurrentIndex(model->index(model->appendRow(), 0)); });
    });
    navigator->onPress(NavigatorButton::Delete, [model, view, run] {
        run([&] { model->deleteRow(view->currentIndex().row()); });
    });
    navigator->onPress(NavigatorButton::Post, [model, run] { run([&] { model->post(); }); });
    navigator->onPress(NavigatorButton::Cancel, [model] { model->cancel(); });
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator, 0, Qt::AlignLeft);
    layout->addWidget(view, 1);
    return box;
}

void AllocationForm::fillPickLists()
{
    showingErrors(session_.prompt, [this] {
        projects_ = namesOf(data_.allocationProjects, QStringLiteral("Projek"));
        activities_ = namesOf(data_.allocationActivities, QStringLiteral("Aktiwiteit"));
    });
    for (const auto &[list, names] :
         {std::pair{projectList, &projects_}, std::pair{activityList, &activities_}}) {
        list->clear();
        list->addItem(QString());
        list->addItems(*names);
    }
}

void AllocationForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fillPickLists();
    company_.read();
    showAll();
}

void AllocationForm::showAll()
{
    for (GridModel *model : {sheet_, lines_, history_})
        model->reload();
    for (GridModel *model : totals_)
        model->reload();
    sheetGrid->showCurrent();
}

void AllocationForm::command(const std::function<void()> &step)
{
    showingErrors(session_.prompt, [&] {
        company_.post();
        lines_->post();
        for (GridModel *model : totals_)
            model->post();
        step();
    });
    showAll();
}

void AllocationForm::resetAll()
{
    command([this] { resetAllocation(session_, data_); });
}

void AllocationForm::addQuickAllocation()
{
    command([this] {
        quickAllocation(session_, data_, projectList->currentText(), activityList->currentText(),
                        quantityEdit->text());
    });
}

void AllocationForm::allocate()
{
    command([this] { allocateLabour(session_, data_, cashOnly->isChecked()); });
}

void AllocationForm::postHistory()
{
    command([this] { postAllocationHistory(session_, data_); });
}

void AllocationForm::showTotals()
{
    command([this] {
        totalAllocationHistory(session_, data_, data_.company.field("BPeriode").asString(),
                               data_.company.field("EPeriode").asString());
    });
}

void AllocationForm::done(int result)
{
    showingErrors(session_.prompt, [this] {
        processingSettings(session_).writeBool(QStringLiteral("TOEDEEL"), QStringLiteral("MODE"),
                                               cashOnly->isChecked());
    });
    QDialog::done(result);
}

AllocationTables::AllocationTables(DataModule &data)
{
    for (Table *table : {&data.company, &data.periods, &data.paySheet, &data.allocationDetails,
                         &data.allocationProjects, &data.allocationActivities,
                         &data.monthlyAllocations, &data.departments})
        open_.emplace_back(*table);
    data.company.first();
}

void runLabourAllocation(Session &session, DataModule &data, QWidget *parent)
{
    AllocationTables open(data);
    AllocationForm form(session, data, parent);
    form.exec();
}

} // namespace velder

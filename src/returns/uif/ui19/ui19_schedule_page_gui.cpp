// The schedule pages' grids and print commands.
#include "returns/uif/ui19/ui19_schedule_page_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/month_map_rows.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/report/report_preview_dialog.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QTableView>

namespace velder {

namespace {

// Shows the employees, the current employee's schedule lines and the month map in three grids, and
// drives a print from the options to the preview. The models exist from construction but hold
// tables only between dialogShown and dialogClosing. Picking an employee moves the shared master
// table, and the schedule follows through its master link. print() runs the job handed to it,
// refreshes the grids, then previews the document if there is one.
QList<GridColumn> employeeColumns()
{
    return {{QStringLiteral("Nommer"), QStringLiteral("Number"), GridColumn::Shown::Text, 0, true},
            {QStringLiteral("Van & voorletters"), QStringLiteral("Name"), GridColumn::Shown::Text,
             0, true}};
}

QList<GridColumn> scheduleColumns()
{
    QList<GridColumn> columns;
    for (const char *field :
         {"Year", "Month", "Renumeration", "Hours", "Contributor", "ReasonCode"}) {
        // The field name is also the column heading, so the table's own spelling is what the
        // person sees.
        const QString name = QString::fromLatin1(field);
        GridColumn::Shown shown = GridColumn::Shown::Text;
        if (name == QLatin1String("Renumeration"))
            shown = GridColumn::Shown::Amount;
        else if (name == QLatin1String("Hours"))
            shown = GridColumn::Shown::Quantity;
        columns.append({name, name, shown, 0, true});
    }
    return columns;
}

QList<GridColumn> monthColumns()
{
    QList<GridColumn> columns;
    for (const char *field : {"Month", "StartPer", "EndPer"})
        columns.append({QString::fromLatin1(field), QString::fromLatin1(field),
                        GridColumn::Shown::Text, 0, true});
    return columns;
}

QTableView *readOnlyView(const char *name, GridModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model is attached here without a table; dialogShown supplies one later.
    showGridModel(grid, model);
    return grid;
}

} // namespace

// Builds the grids with columns but no tables, since the payroll's tables are opened only in
// dialogShown. The employees grid spans both rows on the left, and the right column, with the
// schedule above the months, gets twice its stretch.
Ui19SchedulePage::Ui19SchedulePage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                                   QWidget *parent)
    : QWidget(parent), session_(session), data_(data), moreThanOneMonth_(moreThanOneMonth)
{
    preview = [this](const PositionedDocument &document) {
        previewPositioned(document, session_.prompt, this);
    };
    layout_ = new QGridLayout(this);
    employeesModel_ = new GridModel(this);
    employeesModel_->setTable(nullptr, employeeColumns());
    employeesGrid = new RecordGridWidget(
        employeesModel_, data_.employees,
        [this](int row) {
            showingErrors(session_.prompt, [this, row] { data_.employees.setRecNo(row); });
            // Moving the master changes which lines the linked schedule table offers, so its model
            // has to be read again.
            scheduleModel_->reload();
        },
        this);
    employeesGrid->setObjectName(QStringLiteral("employeesGrid"));
    scheduleModel_ = new GridModel(this);
    scheduleModel_->setTable(nullptr, scheduleColumns());
    scheduleGrid = readOnlyView("scheduleGrid", scheduleModel_, this);
    monthsModel_ = new GridModel(this);
    monthsModel_->setTable(nullptr, monthColumns());
    monthsGrid = readOnlyView("monthsGrid", monthsModel_, this);
    layout_->addWidget(employeesGrid, 0, 0, 2, 1);
    layout_->addWidget(scheduleGrid, 0, 1);
    layout_->addWidget(monthsGrid, 1, 1);
    layout_->setColumnStretch(0, 1);
    layout_->setColumnStretch(1, 2);
}

Ui19SchedulePage::~Ui19SchedulePage() = default;

void Ui19SchedulePage::dialogShown(Table &monthMap, const EmployerSignature &signature)
{
    monthMap_ = &monthMap;
    signature_ = signature;
    showingErrors(session_.prompt, [this] {
        scheduleTable_ = openTableIn(session_.databases, session_.payrollFolder, ScheduleTable);
        scheduleTable_->setIndexName(QStringLiteral("numeries"));
        // Links the schedule to the employee master through Nommer, so the grid lists only the
        // lines of the current employee. The index chosen above gives the link its order to search
        // in.
        scheduleTable_->setMasterSource(&data_.employees, {QStringLiteral("Nommer")});
        monthsTable_ = openTableIn(session_.databases, session_.payrollFolder, MonthMapTable);
    });
    employeesModel_->setTable(&data_.employees, employeeColumns());
    // A null pointer is acceptable here: if the table could not be opened, the model is left
    // without one, as it was after construction.
    scheduleModel_->setTable(scheduleTable_.get(), scheduleColumns());
    monthsModel_->setTable(monthsTable_.get(), monthColumns());
}

void Ui19SchedulePage::dialogClosing()
{
    // The models let go of the tables before these are destroyed; the other way round they would
    // hold pointers to freed tables.
    employeesModel_->setTable(nullptr, employeeColumns());
    scheduleModel_->setTable(nullptr, scheduleColumns());
    monthsModel_->setTable(nullptr, monthColumns());
    scheduleTable_.reset();
    monthsTable_.reset();
    // From here on print() returns at once, until dialogShown supplies a month map again.
    monthMap_ = nullptr;
}

void Ui19SchedulePage::showAfresh()
{
    showingErrors(session_.prompt, [this] {
        // Both tables are null while the dialog is not shown, so each is tested first.
        if (scheduleTable_)
            scheduleTable_->refresh();
        if (monthsTable_)
            monthsTable_->refresh();
    });
    employeesModel_->reload();
    scheduleModel_->reload();
    monthsModel_->reload();
    employeesGrid->showCurrent();
}

// Checks the month periods, asks for the options, runs the job and shows its document. Cancelled
// options end it before anything is run. The bars are the ones the job may have shown, passed in
// so that they can be hidden afterwards.
void Ui19SchedulePage::print(const Run &run, const QList<QProgressBar *> &bars)
{
    if (!monthMap_)
        return;
    checkMonthPeriods();
    monthsModel_->reload();
    const std::optional<Ui19Options> options = askOptions();
    if (!options)
        return;
    // Stays empty when the job stops early or returns no document, and the preview is then
    // skipped.
    std::optional<PositionedDocument> document;
    showingErrors(session_.prompt, [this, &run, &options, &document] {
        const Printed printed = run(*monthMap_, *options);
        showCeiling(printed.ceiling);
        document = printed.document;
    });
    for (QProgressBar *bar : bars)
        bar->hide();
    // The grids are read again even without a document, because a run can have emptied the
    // schedule before it stopped.
    showAfresh();
    if (document)
        showingErrors(session_.prompt, [this, &document] { preview(*document); });
}

QProgressBar *Ui19SchedulePage::progressBar(const char *name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->hide();
    return bar;
}

void Ui19SchedulePage::start(QProgressBar *bar, int maximum)
{
    // With a maximum of 0, as for an empty employee range, Qt shows a busy indicator instead of a
    // percentage.
    bar->setMaximum(maximum);
    // The same bar is started again for each month, so it has to go back to 0 or it would carry on
    // from the previous month.
    bar->setValue(0);
    bar->show();
}

void Ui19SchedulePage::step(QProgressBar *bar)
{
    bar->setValue(bar->value() + 1);
}

} // namespace velder

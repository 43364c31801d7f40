// The labour allocation form's pages of the history and of the projects,
// activities and departments.
#include "capture/costing/allocation_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

QWidget *AllocationForm::buildHistoryPage()
{
    auto *page = new QWidget(this);
    history_->setTable(
        &data_.monthlyAllocations,
        {{QStringLiteral("Per"), caption("Per", "Period"), GridColumn::Shown::Text, 50},
         {QStringLiteral("Dept"), caption("Dept", "Department"), GridColumn::Shown::Text, 120},
         {QStringLiteral("Site"), caption("Projek", "Project"), GridColumn::Shown::Text, 120},
         {QStringLiteral("Akt"), caption("Aktiwiteit", "Activity"), GridColumn::Shown::Text, 120},
         {QStringLiteral("Hoev"), caption("Hoev", "Qty"), GridColumn::Shown::Text, 70},
         {QStringLiteral("Bedrag"), caption("Bedrag", "Amount"), GridColumn::Shown::Amount, 90}});
    auto *view = new QTableView(page);
    auto *group = new QGroupBox(caption(" Opsies ", " Options "), page);
    reportsButton = new QPushButton(caption("Genereer Verslae", "Generate reports"), group);
    connect(reportsButton, &QPushButton::clicked, this, &AllocationForm::showTotals);
    auto *form = new QFormLayout(group);
    firstPeriod->setParent(group);
    lastPeriod->setParent(group);
    form->addRow(caption("Vanaf periode", "From period"), firstPeriod);
    form->addRow(caption("Tot periode", "To period"), lastPeriod);
    form->addRow(reportsButton);
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(editableGrid(history_, view, page), 1);
    layout->addWidget(group, 0, Qt::AlignTop);
    return page;
}

// One of the three editable lists, with a "Druk" button that prints nothing.
QWidget *AllocationForm::buildTotalsPage(Table &table, const QString &nameField,
                                         const QString &english)
{
    auto *page = new QWidget(this);
    auto *model = new GridModel(page);
    QList<GridColumn> columns;
    if (table.hasField(QStringLiteral("Nr")))
        columns.append({QStringLiteral("Nr"), QStringLiteral("Nr"), GridColumn::Shown::Text, 40});
    columns.append(
        {nameField, session_.english ? english : nameField, GridColumn::Shown::Text, 200});
    columns.append({QStringLiteral("Hoev"), caption("Hoev", "Qty"), GridColumn::Shown::Text, 80});
    columns.append(
        {QStringLiteral("Bedrag"), caption("Bedrag", "Amount"), GridColumn::Shown::Amount, 100});
    model->setTable(table.isActive() ? &table : nullptr, columns);
    totals_.append(model);
    auto *print = new QPushButton(caption("Druk", "Print"), page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(editableGrid(model, new QTableView(page), page), 1);
    layout->addWidget(print, 0, Qt::AlignLeft);
    return page;
}

} // namespace velder

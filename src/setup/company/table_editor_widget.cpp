// The raw table editor's grid, list, navigator and lock.
#include "setup/company/table_editor_widget.h"

#include "core/session.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/grid_navigator_gui.h"
#include "platform/forms/show_errors.h"
#include "setup/company/table_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

TableEditorWidget::TableEditorWidget(Session &session, DataModule &data, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), model_(new GridModel(this))
{
    tableList = new QComboBox(this);
    tableList->addItems(rawTableCaptions());
    grid = new QTableView(this);
    showGridModel(grid, model_);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    navigator =
        gridNavigator(model_, grid, session.prompt,
                      {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                       NavigatorButton::Last, NavigatorButton::Insert, NavigatorButton::Delete,
                       NavigatorButton::Post, NavigatorButton::Cancel},
                      this);
    editButton = new QPushButton(QStringLiteral("Redigeer"), this);
    editButton->setEnabled(mayEditRawTables(session));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Word net gebruik tydens sekere foute"), this));
    top->addWidget(tableList, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(navigator, 1);
    bottom->addWidget(editButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);

    connect(tableList, &QComboBox::activated, this, &TableEditorWidget::tableChosen);
    connect(editButton, &QPushButton::clicked, this, &TableEditorWidget::askToUnlock);
    lock();
}

bool TableEditorWidget::unlocked() const
{
    return model_->editable();
}

void TableEditorWidget::lock()
{
    tableList->setCurrentIndex(-1);
    setUnlocked(false);
}

void TableEditorWidget::setUnlocked(bool unlocked)
{
    model_->setEditable(unlocked);
    tableList->setEnabled(unlocked);
    navigator->setEditing(unlocked);
    QPalette colours = palette();
    if (!unlocked)
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    grid->setPalette(colours);
}

void TableEditorWidget::askToUnlock()
{
    if (unlockRawTables(session_))
        setUnlocked(true);
}

void TableEditorWidget::tableChosen(int choice)
{
    if (choice < 0)
        return;
    // Reading the rows posts the table's pending edit first (the dialog's own fields
    // on the company record), which a rule may refuse.
    step([this, choice] {
        Table &table = rawTable(data_, choice);
        model_->setTable(&table, fieldColumns(table));
    });
}

void TableEditorWidget::step(const std::function<void()> &action)
{
    showingErrors(session_.prompt, action);
}

} // namespace velder

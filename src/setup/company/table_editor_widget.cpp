// The raw table editor's grid, list, navigator and lock.
#include "setup/company/table_editor_widget.h"

#include "platform/forms/grid_model.h"
#include "platform/forms/grid_view_gui.h"
#include "platform/forms/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "setup/company/table_editor.h"
#include "core/session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

TableEditorWidget::TableEditorWidget(Session &session, TFormdata &data, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), model_(new GridModel(this))
{
    TableList = new QComboBox(this);
    TableList->addItems(rawTableCaptions());
    Grid = new QTableView(this);
    showGridModel(Grid, model_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                     NavigatorButton::Next, NavigatorButton::Last,
                                     NavigatorButton::Insert, NavigatorButton::Delete,
                                     NavigatorButton::Post, NavigatorButton::Cancel},
                                    this);
    EditButton = new QPushButton(QStringLiteral("Redigeer"), this);
    EditButton->setEnabled(mayEditRawTables(session));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Word net gebruik tydens sekere foute"), this));
    top->addWidget(TableList, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Navigator, 1);
    bottom->addWidget(EditButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    layout->addLayout(bottom);

    Navigator->onPress(NavigatorButton::First, [this] { goToRow(0); });
    Navigator->onPress(NavigatorButton::Prior, [this] { goToRow(currentRow() - 1); });
    Navigator->onPress(NavigatorButton::Next, [this] { goToRow(currentRow() + 1); });
    Navigator->onPress(NavigatorButton::Last, [this] { goToRow(model_->rowCount() - 1); });
    Navigator->onPress(NavigatorButton::Insert,
                       [this] { step([this] { goToRow(model_->appendRow()); }); });
    Navigator->onPress(NavigatorButton::Delete, [this] {
        const int row = currentRow();
        step([this, row] { model_->deleteRow(row); });
        goToRow(row);
    });
    Navigator->onPress(NavigatorButton::Post, [this] { step([this] { model_->post(); }); });
    Navigator->onPress(NavigatorButton::Cancel, [this] { model_->cancel(); });
    // Moving to another row writes the row left, as the table under a grid does.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (previous.isValid() && previous.row() != current.row() &&
                    model_->editedRow() == previous.row())
                    step([this] { model_->post(); });
            });
    connect(TableList, &QComboBox::activated, this, &TableEditorWidget::tableChosen);
    connect(EditButton, &QPushButton::clicked, this, &TableEditorWidget::EditButtonClick);
    lock();
}

bool TableEditorWidget::unlocked() const
{
    return model_->editable();
}

void TableEditorWidget::lock()
{
    TableList->setCurrentIndex(-1);
    setUnlocked(false);
}

void TableEditorWidget::setUnlocked(bool unlocked)
{
    model_->setEditable(unlocked);
    TableList->setEnabled(unlocked);
    Navigator->setEditing(unlocked);
    QPalette colours = palette();
    if (!unlocked)
        colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    Grid->setPalette(colours);
}

void TableEditorWidget::EditButtonClick()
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

int TableEditorWidget::currentRow() const
{
    return Grid->currentIndex().row();
}

void TableEditorWidget::goToRow(int row)
{
    if (model_->rowCount() > 0)
        Grid->selectRow(qBound(0, row, model_->rowCount() - 1));
}

void TableEditorWidget::step(const std::function<void()> &action)
{
    showingErrors(session_.prompt, action);
}

} // namespace velder

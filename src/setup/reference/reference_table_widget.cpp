// The reference-table editor's controls over ReferenceEditor.
#include "setup/reference/reference_table_widget.h"

#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QList<GridColumn> gridColumns(const ReferenceTable &description)
{
    QList<GridColumn> columns;
    for (const ReferenceField &field : description.fields)
        columns.append({field.field, field.column, field.shown});
    return columns;
}

QWidget *makeInput(const ReferenceField &field, const Table &table, QWidget *parent)
{
    if (field.input == ReferenceField::Input::Memo)
        return new QPlainTextEdit(parent);
    auto *edit = new QLineEdit(parent);
    const TableDef &definition = table.definition();
    if (const auto position = definition.fieldIndex(field.field);
        position && definition.fields[*position].size > 0)
        edit->setMaxLength(definition.fields[*position].size);
    return edit;
}

QString inputText(const QWidget *input)
{
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(input))
        return memo->toPlainText();
    return static_cast<const QLineEdit *>(input)->text();
}

void setInputText(QWidget *input, const QString &text)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
        memo->setPlainText(text);
    else
        static_cast<QLineEdit *>(input)->setText(text);
}

QStringList inputTexts(const QList<QWidget *> &inputs)
{
    QStringList texts;
    for (const QWidget *input : inputs)
        texts.append(inputText(input));
    return texts;
}

void setInputTexts(const QList<QWidget *> &inputs, const QStringList &texts)
{
    for (int i = 0; i < inputs.size(); ++i)
        setInputText(inputs[i], texts.value(i));
}

} // namespace

ReferenceTableWidget::ReferenceTableWidget(Prompt &prompt, Table &table,
                                           const ReferenceTable &description, QWidget *parent)
    : QWidget(parent), prompt_(prompt), table_(table), open_(table),
      editor_(prompt, table, description), model_(new GridModel(PostCells{prompt}, this))
{
    model_->setTable(&table, gridColumns(description));
    grid = new RecordGridWidget(
        model_, table, [this](int row) { runSafely([this, row] { moveTo(row); }); }, this);
    grid->resizeColumnsToContents(); // no title is cut
    tableNavigator = makeNavigator();
    addButton = new QPushButton(QStringLiteral("Add"), this);
    deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    editButton = new QPushButton(QStringLiteral("Edit"), this);
    addPanel = makePanel(addInputs, addPanelAdd, QStringLiteral("Add"), addPanelCancel);
    editPanel = makePanel(editInputs, editPanelPost, QStringLiteral("Post"), editPanelCancel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(tableNavigator);
    buttons->addStretch();
    buttons->addWidget(addButton);
    buttons->addWidget(deleteButton);
    buttons->addWidget(editButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    layout->addWidget(addPanel);
    layout->addWidget(editPanel);

    const auto on = [this](QPushButton *button, void (ReferenceTableWidget::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runSafely([this, handler] { (this->*handler)(); }); });
    };
    on(addButton, &ReferenceTableWidget::openAddPanel);
    on(addPanelAdd, &ReferenceTableWidget::addTypedRow);
    on(addPanelCancel, &ReferenceTableWidget::cancelAdd);
    on(editButton, &ReferenceTableWidget::openEditPanel);
    on(editPanelPost, &ReferenceTableWidget::postEdit);
    on(editPanelCancel, &ReferenceTableWidget::cancelEdit);
    on(deleteButton, &ReferenceTableWidget::deleteRow);
    grid->showCurrent();
}

NavigatorWidget *ReferenceTableWidget::makeNavigator()
{
    auto *navigator = new NavigatorWidget({NavigatorButton::First, NavigatorButton::Prior,
                                           NavigatorButton::Next, NavigatorButton::Last},
                                          this);
    const std::pair<NavigatorButton, std::function<int()>> targets[] = {
        {NavigatorButton::First, [] { return 0; }},
        {NavigatorButton::Prior, [this] { return qMax(0, table_.recNo() - 1); }},
        {NavigatorButton::Next, [this] { return table_.recNo() + 1; }},
        {NavigatorButton::Last, [this] { return table_.recordCount() - 1; }},
    };
    for (const auto &[which, target] : targets)
        navigator->onPress(which, [this, target = target] {
            runSafely(
                [this, &target = target] { moveTo(qMin(target(), table_.recordCount() - 1)); });
        });
    return navigator;
}

QGroupBox *ReferenceTableWidget::makePanel(QList<QWidget *> &inputs, QPushButton *&accept,
                                           const QString &acceptText, QPushButton *&cancel)
{
    auto *panel = new QGroupBox(this);
    auto *form = new QFormLayout;
    for (const ReferenceField &field : editor_.description().fields) {
        QWidget *input = makeInput(field, table_, panel);
        if (qobject_cast<QLineEdit *>(input))
            input->installEventFilter(this);
        form->addRow(field.label, input);
        inputs.append(input);
    }
    accept = new QPushButton(acceptText, panel);
    cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(form);
    layout->addLayout(buttons);
    panel->hide();
    return panel;
}

bool ReferenceTableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *input = static_cast<QWidget *>(watched);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (addInputs.contains(input)) {
                addPanelAdd->click();
                return true;
            }
            if (editInputs.contains(input)) {
                editPanelPost->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Every step ends with the grid shown afresh.
void ReferenceTableWidget::runSafely(const std::function<void()> &step)
{
    showingErrors(prompt_, step);
    grid->showCurrent();
}

// Moving while the edit panel shows posts the row left and goes on editing
// the row reached, as inputs bound to the table do.
void ReferenceTableWidget::moveTo(int row)
{
    const bool editing = !editPanel->isHidden();
    if (editing && !postEditPanel())
        return;
    table_.setRecNo(row);
    if (editing)
        setInputTexts(editInputs, editor_.edit());
}

bool ReferenceTableWidget::postEditPanel()
{
    return editor_.post(inputTexts(editInputs));
}

void ReferenceTableWidget::openAddPanel()
{
    if (!editPanel->isHidden()) {
        if (!postEditPanel())
            return;
        editPanel->hide();
    }
    addPanel->show();
    addInputs.front()->setFocus();
}

void ReferenceTableWidget::addTypedRow()
{
    if (!editor_.add(inputTexts(addInputs)))
        return;
    setInputTexts(addInputs, {});
    addPanel->hide();
}

void ReferenceTableWidget::cancelAdd()
{
    addPanel->hide();
    setInputTexts(addInputs, {});
}

void ReferenceTableWidget::openEditPanel()
{
    addPanel->hide();
    setInputTexts(editInputs, editor_.edit());
    editPanel->show();
    editInputs.front()->setFocus();
}

void ReferenceTableWidget::postEdit()
{
    if (postEditPanel())
        editPanel->hide();
}

void ReferenceTableWidget::cancelEdit()
{
    editor_.cancel();
    editPanel->hide();
}

void ReferenceTableWidget::deleteRow()
{
    if (editor_.deleteCurrent())
        editPanel->hide();
}

void ReferenceTableWidget::finish()
{
    if (editPanel->isHidden())
        return;
    runSafely([this] {
        if (!postEditPanel())
            editor_.cancel();
    });
    editPanel->hide();
}

} // namespace velder

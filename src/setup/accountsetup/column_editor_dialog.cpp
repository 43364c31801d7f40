// The column editors' shared frame.
#include "setup/accountsetup/column_editor_dialog.h"

#include "data/data_module.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>

namespace velder {

// Builds a stack of pages whose main page holds the heading, the derived editor's blocks and the
// button row. A derived constructor adds its lines first and then fills them through
// readAccounts() or readPositions(), which also marks the accounts found in reached_. Save and
// Apply run the derived save() or apply() through finish(), and collect() then takes values for
// the marked accounts alone. Picker panels are further pages of the same stack, so showing one
// hides the main page without losing what its controls hold.
ColumnEditorDialog::ColumnEditorDialog(Session &session, DataModule &data, const QString &caption,
                                       const QString &heading, bool withApply, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), accounts_(data.accounts)
{
    setWindowTitle(caption);
    setModal(true);
    pages_ = new QStackedLayout(this);
    main_ = new QWidget(this);
    pages_->addWidget(main_);
    auto *mainLayout = new QVBoxLayout(main_);
    if (!heading.isEmpty()) {
        auto *title = new QLabel(heading, main_);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        mainLayout->addWidget(title);
    }
    body_ = new QVBoxLayout;
    mainLayout->addLayout(body_, 1);

    saveButton = new QPushButton(QStringLiteral("Save Changes"), main_);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), main_);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(saveButton);
    bottom->addWidget(cancelButton);
    if (withApply) {
        applyButton = new QPushButton(QStringLiteral("Apply Changes to Payslips"), main_);
        // Enter presses this button unless another auto-default button has the focus, so on forms
        // with Apply it comes before Save.
        applyButton->setDefault(true);
        bottom->addWidget(applyButton);
        connect(applyButton, &QPushButton::clicked, this, [this] { finish([this] { apply(); }); });
    }
    mainLayout->addLayout(bottom);
    connect(saveButton, &QPushButton::clicked, this, [this] { finish([this] { save(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QGridLayout *ColumnEditorDialog::addBlock(const QString &title, const QStringList &headings)
{
    auto *box = new QGroupBox(title, main_);
    auto *grid = new QGridLayout(box);
    for (int column = 0; column < headings.size(); ++column)
        grid->addWidget(new QLabel(headings[column], box), 0, column);
    body_->addWidget(box);
    return grid;
}

void ColumnEditorDialog::addLine(QGridLayout *block, int number, const QList<QWidget *> &controls)
{
    // The row is read once, before the label is added, because adding the label makes the grid
    // grow and a second rowCount() would put the controls one row lower. A new grid already counts
    // one row, so the first line lands in row 1 with or without headings.
    const int row = block->rowCount();
    block->addWidget(new QLabel(QString::number(number), block->parentWidget()), row, 0);
    for (int column = 0; column < controls.size(); ++column)
        block->addWidget(controls[column], row, column + 1);
}

void ColumnEditorDialog::addPanel(QWidget *panel)
{
    pages_->addWidget(panel);
}

void ColumnEditorDialog::showPanel(QWidget *panel)
{
    // Null stands for the main page, so callers need no access to the private main_.
    pages_->setCurrentWidget(panel ? panel : main_);
}

QWidget *ColumnEditorDialog::nameLabel(int number)
{
    // The label stays blank until readAccounts() reaches the account. A form that never asks for
    // one leaves the entry null, which readAccounts() tests for.
    return names_[number - 1] = new QLabel(main_);
}

QComboBox *ColumnEditorDialog::choiceList(const QStringList &items)
{
    auto *list = new QComboBox(main_);
    list->addItems(items);
    // Adding items to an empty combo box selects the first one. Resetting to -1 keeps an account
    // without a listed value from looking as if item 0 had been chosen.
    list->setCurrentIndex(-1);
    list->view()->setMinimumWidth(450);
    return list;
}

std::optional<int> ColumnEditorDialog::choiceOf(const QComboBox *list)
{
    // Index 0 is a real choice, so only a negative index becomes "no value".
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentIndex();
}

QLineEdit *ColumnEditorDialog::greyReadOnly(QLineEdit *box)
{
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("background: silver;"));
    return box;
}

QToolButton *ColumnEditorDialog::pickButton(int n)
{
    auto *button = new QToolButton(main_);
    button->setObjectName(QStringLiteral("pickButton%1").arg(n));
    button->setText(QStringLiteral("..."));
    return button;
}

QWidget *ColumnEditorDialog::withPickButton(QLineEdit *box, QToolButton *button)
{
    auto *pair = new QWidget(main_);
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(box);
    row->addWidget(button);
    return pair;
}

void ColumnEditorDialog::readAccounts(const std::function<void(int number)> &fill)
{
    forEachAccount(data_.accounts, [&](int number) {
        // The table stands on this account's row while the callback runs, so fill may read
        // data_.accounts.field() directly.
        reached_[number - 1] = true;
        if (QLabel *name = names_[number - 1])
            name->setText(data_.accounts.field("Beskrywing").asString());
        fill(number);
    });
}

void ColumnEditorDialog::readPositions(const std::function<void(int position)> &fill)
{
    // Here reached_ is indexed by row position instead of account number, so collect() then passes
    // positions to its callback. Name labels are not filled.
    forEachPosition(data_.accounts, [&](int position) {
        reached_[position - 1] = true;
        fill(position);
    });
}

void ColumnEditorDialog::finish(const std::function<void()> &step)
{
    try {
        step();
        // accept() runs only if the step returns. An Error skips it, so the form stays open with
        // the input intact; other exception types are not caught here.
        accept();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

} // namespace velder

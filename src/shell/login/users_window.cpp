// The users window's controls over its grid (users_grid.h); the rules are in users.h.
#include "shell/login/users_window.h"

#include "core/builtin_logins.h"
#include "core/session.h"
#include "payrolls/users.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/prompt/prompt.h"
#include "shell/login/login_hooks_gui.h"
#include "shell/login/users_grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Editors that hold each column to what the login and the table take.
class UsersDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        if (index.column() == UsersGrid::AccessColumn) {
            auto *level = new QSpinBox(parent);
            level->setRange(1, 5);
            return level;
        }
        auto *text = new QLineEdit(parent);
        if (index.column() == UsersGrid::PasswordColumn) {
            text->setMaxLength(UsersGrid::PasswordLength);
            text->setEchoMode(QLineEdit::Password);
        } else {
            text->setMaxLength(UsersGrid::NameLength);
        }
        return text;
    }
};

} // namespace

UsersWindow::UsersWindow(Session &session, Table &users, Table &levels,
                         std::function<void()> closePayroll, std::function<void()> showUser,
                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session), users_(users), usersOpen_(users), levelsOpen_(levels),
      closePayroll_(std::move(closePayroll)), showUser_(std::move(showUser)),
      model_(new GridModel(this))
{
    setWindowTitle(QStringLiteral("User access levels"));
    setToolTip(QStringLiteral("Die hoogste toegangsvlak is 5 en die laagste is 1."));

    model_->setTable(&users, UsersGrid::columns());
    model_->setEditable(true);
    usersNavigator = makeNavigator();
    grid = new QTableView(this);
    showGridModel(grid, model_);
    grid->setItemDelegate(new UsersDelegate(grid));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    levelLabel = new QLabel(QStringLiteral("Zoom to access levels"), this);
    levelList = new QComboBox(this);
    levelList->setMaxVisibleItems(5);
    fillLevelList(levels);
    helpButton = new QToolButton(this);
    helpButton->setText(QStringLiteral("?"));
    helpMemo = new QPlainTextEdit(
        usersHelpText(BuiltinLogins(session.programFolder).administratorName()), this);
    helpMemo->setReadOnly(true);
    helpMemo->hide();
    okButton = new QPushButton(QStringLiteral("OK"), this);

    auto *levelRow = new QHBoxLayout;
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(levelList, 1);
    levelRow->addWidget(helpButton);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(usersNavigator);
    layout->addWidget(grid, 1);
    layout->addLayout(levelRow);
    layout->addWidget(helpMemo, 1);
    layout->addLayout(buttons);

    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                currentRowChanged(current.row(), previous.row());
            });
    connect(levelList, &QComboBox::activated, this, &UsersWindow::levelChosen);
    connect(helpButton, &QToolButton::clicked, helpMemo,
            [this] { helpMemo->setHidden(!helpMemo->isHidden()); });
    connect(okButton, &QPushButton::clicked, this, &UsersWindow::saveUsers);
    goToRow(0);
}

NavigatorWidget *UsersWindow::makeNavigator()
{
    const std::pair<NavigatorButton, std::function<void()>> actions[] = {
        {NavigatorButton::First, [this] { goToRow(0); }},
        {NavigatorButton::Prior, [this] { goToRow(currentRow() - 1); }},
        {NavigatorButton::Next, [this] { goToRow(currentRow() + 1); }},
        {NavigatorButton::Last, [this] { goToRow(model_->rowCount() - 1); }},
        {NavigatorButton::Insert, [this] { goToRow(model_->appendRow()); }},
        {NavigatorButton::Delete,
         [this] {
             const int row = currentRow();
             if (row < 0)
                 return;
             model_->deleteRow(row);
             goToRow(row);
         }},
        {NavigatorButton::Post, [this] { model_->post(); }},
        {NavigatorButton::Cancel,
         [this] {
             const int row = currentRow();
             model_->cancel();
             goToRow(row);
         }},
    };
    QList<NavigatorButton> buttons;
    for (const auto &entry : actions)
        buttons.append(entry.first);
    auto *navigator = new NavigatorWidget(buttons, this);
    for (const auto &[which, action] : actions)
        navigator->onPress(which, [this, action = action] { runSafely(action); });
    return navigator;
}

void UsersWindow::fillLevelList(Table &levels)
{
    for (const AccessLevel &level : readAccessLevels(levels))
        levelList->addItem(QStringLiteral("%1  %2").arg(level.level).arg(level.description),
                           level.level);
}

int UsersWindow::currentRow() const
{
    return grid->currentIndex().row();
}

void UsersWindow::goToRow(int row)
{
    if (model_->rowCount() == 0)
        return;
    grid->selectRow(qBound(0, row, model_->rowCount() - 1));
}

// Moving to another row writes the changes of the row left, as the grid's
// table would.
void UsersWindow::currentRowChanged(int current, int previous)
{
    if (previous >= 0 && previous != current && model_->editedRow() == previous)
        runSafely([this] { model_->post(); });
    const int level = model_->data(model_->index(current, UsersGrid::AccessColumn)).toInt();
    levelList->setCurrentIndex(levelList->findData(level));
}

void UsersWindow::levelChosen(int item)
{
    const int row = currentRow();
    if (row < 0)
        return;
    runSafely([this, row, level = levelList->itemData(item)] {
        model_->setData(model_->index(row, UsersGrid::AccessColumn), level, Qt::EditRole);
    });
}

void UsersWindow::saveUsers()
{
    try {
        model_->post();
        ensureAdministrator(users_, BuiltinLogins(session_.programFolder));
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    if (signInOver(session_, users_, this))
        showUser_();
    else
        closePayroll_();
    accept();
}

void UsersWindow::runSafely(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

} // namespace velder

// The piecework form's tabs and panels over piecework_activities.h.
#include "setup/piecework/piecework_setup_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/piecework/piecework_activities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const ActivityCaptions[] = {
    "Activity: ", "Tariff: ", "High Tariff: ", "Low Tariff: ", "High Qty: ", "Low Qty: ", "Unit: "};
const char *const ActivityFields[] = {"Activity", "Tariff", "HighTariff", "LowTariff",
                                      "HighQty",  "LowQty", "Unit"};

QStringList accountChoices()
{
    QStringList choices;
    for (int number = 1; number <= 10; ++number)
        choices << QString::number(number);
    return choices;
}

QTableView *readOnlyGrid(GridModel *model, Table &table, QWidget *parent)
{
    model->setTable(&table, fieldColumns(table));
    auto *grid = new QTableView(parent);
    showGridModel(grid, model);
    return grid;
}

QPushButton *button(const QString &caption, QLayout *layout, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    layout->addWidget(pushButton);
    return pushButton;
}

// Shows one of a tab's two panels and hides the other.
void showPanel(QWidget *shown, QWidget *hidden)
{
    hidden->hide();
    shown->show();
}

} // namespace

PieceworkSetupForm::PieceworkSetupForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), activities_(data.costingActivities),
      costing_(data.costingAccounts), activityEditors_(data.costingActivities, session.prompt),
      costingEditors_(data.costingAccounts, session.prompt)
{
    setWindowTitle(QStringLiteral("Piecework Setup"));
    activityModel_ = new GridModel(this);
    costingModel_ = new GridModel(this);
    title = new QLabel(this);
    tabs = new QTabWidget(this);
    tabs->addTab(activitiesTab(), QStringLiteral("Activities"));
    tabs->addTab(costingTab(), QStringLiteral("Costing Accounts"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(tabs);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabs, &QTabWidget::currentChanged, this,
            [this](int tab) { title->setText(tabs->tabText(tab)); });
    tabs->setCurrentIndex(0);
    title->setText(tabs->tabText(0));
}

QWidget *PieceworkSetupForm::activitiesTab()
{
    auto *tab = new QWidget(this);
    activityGrid = readOnlyGrid(activityModel_, data_.costingActivities, tab);
    auto *buttons = new QHBoxLayout;
    addActivityButton = button(QStringLiteral("Add"), buttons, tab);
    deleteActivityButton = button(QStringLiteral("Delete"), buttons, tab);
    editActivityButton = button(QStringLiteral("Edit"), buttons, tab);
    button(QStringLiteral("Help"), buttons, tab);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(activityGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeActivityAddPanel(tab));
    layout->addWidget(makeActivityEditPanel(tab));
    connect(addActivityButton, &QPushButton::clicked, this,
            [this] { showPanel(activityAddPanel, activityEditPanel); });
    connect(editActivityButton, &QPushButton::clicked, this, [this] {
        activityEditors_.read();
        editScale->setCurrentIndex(
            int(data_.costingActivities.field(QStringLiteral("SlidingScale")).asInteger()));
        showPanel(activityEditPanel, activityAddPanel);
    });
    connect(deleteActivityButton, &QPushButton::clicked, this, [this] {
        deleteRow(data_.costingActivities, activityModel_,
                  deleteActivityQuestion(data_.costingActivities));
    });
    connect(
        activityGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { data_.costingActivities.setRecNo(current.row()); });
    return tab;
}

QWidget *PieceworkSetupForm::makeActivityAddPanel(QWidget *tab)
{
    activityAddPanel = new QWidget(tab);
    auto *form = new QFormLayout(activityAddPanel);
    for (int i = 0; i < int(activityEdits.size()); ++i) {
        activityEdits[i] = new QLineEdit(activityAddPanel);
        form->addRow(QLatin1String(ActivityCaptions[i]), activityEdits[i]);
    }
    activityAccount = new QComboBox(activityAddPanel);
    activityAccount->addItems(accountChoices());
    activityScale = new QComboBox(activityAddPanel);
    activityScale->addItems(slidingScaleMethods());
    form->addRow(QString(), activityAccount);
    form->addRow(QStringLiteral("Sliding Scale: "), activityScale);
    auto *buttons = new QHBoxLayout;
    activityAddOk = button(QStringLiteral("Add"), buttons, activityAddPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, activityAddPanel);
    form->addRow(buttons);
    clearActivityPanel();
    activityAddPanel->hide();
    connect(activityAddOk, &QPushButton::clicked, this, &PieceworkSetupForm::addActivityRow);
    connect(cancel, &QPushButton::clicked, this, [this] {
        activityAddPanel->hide();
        clearActivityPanel();
    });
    return activityAddPanel;
}

QWidget *PieceworkSetupForm::makeActivityEditPanel(QWidget *tab)
{
    activityEditPanel = new QWidget(tab);
    auto *form = new QFormLayout(activityEditPanel);
    for (int i = 0; i < int(std::size(ActivityFields)); ++i)
        form->addRow(
            QLatin1String(ActivityCaptions[i]),
            activityEditors_.lineEdit(QLatin1String(ActivityFields[i]), activityEditPanel));
    form->addRow(QString(), activityEditors_.comboBox(QStringLiteral("Account"), accountChoices(),
                                                      activityEditPanel));
    editScale = new QComboBox(activityEditPanel);
    editScale->addItems(slidingScaleMethods());
    form->addRow(QStringLiteral("Sliding Scale: "), editScale);
    auto *buttons = new QHBoxLayout;
    activityPost = button(QStringLiteral("Post"), buttons, activityEditPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, activityEditPanel);
    form->addRow(buttons);
    activityEditPanel->hide();
    connect(activityPost, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] {
            Table &activities = data_.costingActivities;
            if (activities.state() == DatasetState::Browse)
                activities.edit();
            activities.field(QStringLiteral("SlidingScale")).setInteger(editScale->currentIndex());
            activityEditors_.post();
            refreshGrids();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        activityEditPanel->hide();
        data_.costingActivities.cancel();
        activityEditors_.cancel();
    });
    return activityEditPanel;
}

QWidget *PieceworkSetupForm::costingTab()
{
    auto *tab = new QWidget(this);
    costingGrid = readOnlyGrid(costingModel_, data_.costingAccounts, tab);
    auto *buttons = new QHBoxLayout;
    addCostingButton = button(QStringLiteral("Add"), buttons, tab);
    deleteCostingButton = button(QStringLiteral("Delete"), buttons, tab);
    QPushButton *edit = button(QStringLiteral("Edit"), buttons, tab);
    button(QStringLiteral("Help"), buttons, tab);
    QWidget *editPanel = makeCostingEditPanel(tab);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(costingGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeCostingAddPanel(tab));
    layout->addWidget(editPanel);
    connect(addCostingButton, &QPushButton::clicked, this,
            [this, editPanel] { showPanel(costingAddPanel, editPanel); });
    connect(edit, &QPushButton::clicked, this, [this, editPanel] {
        costingEditors_.read();
        showPanel(editPanel, costingAddPanel);
    });
    connect(deleteCostingButton, &QPushButton::clicked, this, [this] {
        deleteRow(data_.costingAccounts, costingModel_,
                  deleteCostingAccountQuestion(data_.costingAccounts));
    });
    connect(costingGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { data_.costingAccounts.setRecNo(current.row()); });
    return tab;
}

QWidget *PieceworkSetupForm::makeCostingAddPanel(QWidget *tab)
{
    costingAddPanel = new QWidget(tab);
    auto *form = new QFormLayout(costingAddPanel);
    costingAccountEdit = new QLineEdit(costingAddPanel);
    costingDescription = new QPlainTextEdit(costingAddPanel);
    form->addRow(QStringLiteral("Costing Account: "), costingAccountEdit);
    form->addRow(QStringLiteral("Description: "), costingDescription);
    auto *buttons = new QHBoxLayout;
    costingAddOk = button(QStringLiteral("Add"), buttons, costingAddPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, costingAddPanel);
    form->addRow(buttons);
    costingAddPanel->hide();
    connect(costingAddOk, &QPushButton::clicked, this, &PieceworkSetupForm::addCostingRow);
    connect(cancel, &QPushButton::clicked, this, [this] {
        costingAddPanel->hide();
        costingAccountEdit->clear();
        costingDescription->clear();
    });
    return costingAddPanel;
}

QWidget *PieceworkSetupForm::makeCostingEditPanel(QWidget *tab)
{
    auto *panel = new QWidget(tab);
    auto *form = new QFormLayout(panel);
    form->addRow(QStringLiteral("Costing Account: "),
                 costingEditors_.lineEdit(QStringLiteral("CostingAccount"), panel));
    form->addRow(QStringLiteral("Description: "),
                 costingEditors_.lineEdit(QStringLiteral("Description"), panel));
    auto *buttons = new QHBoxLayout;
    QPushButton *post = button(QStringLiteral("Post"), buttons, panel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, panel);
    form->addRow(buttons);
    panel->hide();
    connect(post, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] {
            costingEditors_.post();
            refreshGrids();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this, panel] {
        panel->hide();
        costingEditors_.cancel();
    });
    return panel;
}

void PieceworkSetupForm::addActivityRow()
{
    ActivityEntry entry{activityEdits[0]->text(),     activityEdits[1]->text(),
                        activityEdits[2]->text(),     activityEdits[3]->text(),
                        activityEdits[4]->text(),     activityEdits[5]->text(),
                        activityEdits[6]->text(),     activityAccount->currentIndex() + 1,
                        activityScale->currentIndex()};
    showingErrors(session_.prompt, [this, &entry] {
        if (const auto warning = addActivity(data_.costingActivities, entry)) {
            session_.prompt.warn(*warning);
            return;
        }
        clearActivityPanel();
        activityAddPanel->hide();
        refreshGrids();
    });
}

void PieceworkSetupForm::clearActivityPanel()
{
    for (QLineEdit *edit : activityEdits)
        edit->clear();
    activityAccount->setCurrentIndex(-1);
    activityScale->setCurrentIndex(-1);
}

void PieceworkSetupForm::addCostingRow()
{
    showingErrors(session_.prompt, [this] {
        if (const auto warning =
                addCostingAccount(data_.costingAccounts, costingAccountEdit->text(),
                                  costingDescription->toPlainText())) {
            session_.prompt.warn(*warning);
            return;
        }
        costingAccountEdit->clear();
        costingDescription->clear();
        costingAddPanel->hide();
        refreshGrids();
    });
}

void PieceworkSetupForm::deleteRow(Table &table, GridModel *model, const QString &question)
{
    if (table.isEmpty() ||
        askDefaultNo(session_.prompt, question, QuestionKind::Warning) != Answer::Yes)
        return;
    showingErrors(session_.prompt, [&table, model] {
        table.deleteRecord();
        model->reload();
    });
}

void PieceworkSetupForm::refreshGrids()
{
    activityModel_->reload();
    costingModel_->reload();
}

void PieceworkSetupForm::done(int result)
{
    showingErrors(session_.prompt, [this] {
        for (Table *table : {&data_.costingActivities, &data_.costingAccounts})
            if (table->state() == DatasetState::Edit || table->state() == DatasetState::Insert)
                table->post();
    });
    QDialog::done(result);
}

void runPieceworkSetup(Session &session, DataModule &data, QWidget *parent)
{
    PieceworkSetupForm form(session, data, parent);
    form.exec();
}

} // namespace velder

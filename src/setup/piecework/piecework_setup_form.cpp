// The piecework form's tabs and panels over piecework_activities.h.
#include "setup/piecework/piecework_setup_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"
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
    Title = new QLabel(this);
    Tabs = new QTabWidget(this);
    Tabs->addTab(activitiesTab(), QStringLiteral("Activities"));
    Tabs->addTab(costingTab(), QStringLiteral("Costing Accounts"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Title);
    layout->addWidget(Tabs);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(Tabs, &QTabWidget::currentChanged, this,
            [this](int tab) { Title->setText(Tabs->tabText(tab)); });
    Tabs->setCurrentIndex(0);
    Title->setText(Tabs->tabText(0));
}

QWidget *PieceworkSetupForm::activitiesTab()
{
    auto *tab = new QWidget(this);
    ActivityGrid = readOnlyGrid(activityModel_, data_.costingActivities, tab);
    auto *buttons = new QHBoxLayout;
    AddActivityButton = button(QStringLiteral("Add"), buttons, tab);
    DeleteActivityButton = button(QStringLiteral("Delete"), buttons, tab);
    EditActivityButton = button(QStringLiteral("Edit"), buttons, tab);
    button(QStringLiteral("Help"), buttons, tab);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(ActivityGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeActivityAddPanel(tab));
    layout->addWidget(makeActivityEditPanel(tab));
    connect(AddActivityButton, &QPushButton::clicked, this,
            [this] { showPanel(ActivityAddPanel, ActivityEditPanel); });
    connect(EditActivityButton, &QPushButton::clicked, this, [this] {
        activityEditors_.read();
        EditScale->setCurrentIndex(
            int(data_.costingActivities.field(QStringLiteral("SlidingScale")).asInteger()));
        showPanel(ActivityEditPanel, ActivityAddPanel);
    });
    connect(DeleteActivityButton, &QPushButton::clicked, this, [this] {
        deleteRow(data_.costingActivities, activityModel_,
                  deleteActivityQuestion(data_.costingActivities));
    });
    connect(
        ActivityGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { data_.costingActivities.setRecNo(current.row()); });
    return tab;
}

QWidget *PieceworkSetupForm::makeActivityAddPanel(QWidget *tab)
{
    ActivityAddPanel = new QWidget(tab);
    auto *form = new QFormLayout(ActivityAddPanel);
    for (int i = 0; i < int(ActivityEdits.size()); ++i) {
        ActivityEdits[i] = new QLineEdit(ActivityAddPanel);
        form->addRow(QLatin1String(ActivityCaptions[i]), ActivityEdits[i]);
    }
    ActivityAccount = new QComboBox(ActivityAddPanel);
    ActivityAccount->addItems(accountChoices());
    ActivityScale = new QComboBox(ActivityAddPanel);
    ActivityScale->addItems(slidingScaleMethods());
    form->addRow(QString(), ActivityAccount);
    form->addRow(QStringLiteral("Sliding Scale: "), ActivityScale);
    auto *buttons = new QHBoxLayout;
    ActivityAddOk = button(QStringLiteral("Add"), buttons, ActivityAddPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, ActivityAddPanel);
    form->addRow(buttons);
    clearActivityPanel();
    ActivityAddPanel->hide();
    connect(ActivityAddOk, &QPushButton::clicked, this, &PieceworkSetupForm::addActivityRow);
    connect(cancel, &QPushButton::clicked, this, [this] {
        ActivityAddPanel->hide();
        clearActivityPanel();
    });
    return ActivityAddPanel;
}

QWidget *PieceworkSetupForm::makeActivityEditPanel(QWidget *tab)
{
    ActivityEditPanel = new QWidget(tab);
    auto *form = new QFormLayout(ActivityEditPanel);
    for (int i = 0; i < int(std::size(ActivityFields)); ++i)
        form->addRow(
            QLatin1String(ActivityCaptions[i]),
            activityEditors_.lineEdit(QLatin1String(ActivityFields[i]), ActivityEditPanel));
    form->addRow(QString(), activityEditors_.comboBox(QStringLiteral("Account"), accountChoices(),
                                                      ActivityEditPanel));
    EditScale = new QComboBox(ActivityEditPanel);
    EditScale->addItems(slidingScaleMethods());
    form->addRow(QStringLiteral("Sliding Scale: "), EditScale);
    auto *buttons = new QHBoxLayout;
    ActivityPost = button(QStringLiteral("Post"), buttons, ActivityEditPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, ActivityEditPanel);
    form->addRow(buttons);
    ActivityEditPanel->hide();
    connect(ActivityPost, &QPushButton::clicked, this, [this] {
        showingErrors(session_.prompt, [this] {
            Table &activities = data_.costingActivities;
            if (activities.state() == DatasetState::Browse)
                activities.edit();
            activities.field(QStringLiteral("SlidingScale")).setInteger(EditScale->currentIndex());
            activityEditors_.post();
            refreshGrids();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        ActivityEditPanel->hide();
        data_.costingActivities.cancel();
        activityEditors_.cancel();
    });
    return ActivityEditPanel;
}

QWidget *PieceworkSetupForm::costingTab()
{
    auto *tab = new QWidget(this);
    CostingGrid = readOnlyGrid(costingModel_, data_.costingAccounts, tab);
    auto *buttons = new QHBoxLayout;
    AddCostingButton = button(QStringLiteral("Add"), buttons, tab);
    DeleteCostingButton = button(QStringLiteral("Delete"), buttons, tab);
    QPushButton *edit = button(QStringLiteral("Edit"), buttons, tab);
    button(QStringLiteral("Help"), buttons, tab);
    QWidget *editPanel = makeCostingEditPanel(tab);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(CostingGrid);
    layout->addLayout(buttons);
    layout->addWidget(makeCostingAddPanel(tab));
    layout->addWidget(editPanel);
    connect(AddCostingButton, &QPushButton::clicked, this,
            [this, editPanel] { showPanel(CostingAddPanel, editPanel); });
    connect(edit, &QPushButton::clicked, this, [this, editPanel] {
        costingEditors_.read();
        showPanel(editPanel, CostingAddPanel);
    });
    connect(DeleteCostingButton, &QPushButton::clicked, this, [this] {
        deleteRow(data_.costingAccounts, costingModel_,
                  deleteCostingAccountQuestion(data_.costingAccounts));
    });
    connect(CostingGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { data_.costingAccounts.setRecNo(current.row()); });
    return tab;
}

QWidget *PieceworkSetupForm::makeCostingAddPanel(QWidget *tab)
{
    CostingAddPanel = new QWidget(tab);
    auto *form = new QFormLayout(CostingAddPanel);
    CostingAccountEdit = new QLineEdit(CostingAddPanel);
    CostingDescription = new QPlainTextEdit(CostingAddPanel);
    form->addRow(QStringLiteral("Costing Account: "), CostingAccountEdit);
    form->addRow(QStringLiteral("Description: "), CostingDescription);
    auto *buttons = new QHBoxLayout;
    CostingAddOk = button(QStringLiteral("Add"), buttons, CostingAddPanel);
    QPushButton *cancel = button(QStringLiteral("Cancel"), buttons, CostingAddPanel);
    form->addRow(buttons);
    CostingAddPanel->hide();
    connect(CostingAddOk, &QPushButton::clicked, this, &PieceworkSetupForm::addCostingRow);
    connect(cancel, &QPushButton::clicked, this, [this] {
        CostingAddPanel->hide();
        CostingAccountEdit->clear();
        CostingDescription->clear();
    });
    return CostingAddPanel;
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
    ActivityEntry entry{ActivityEdits[0]->text(),     ActivityEdits[1]->text(),
                        ActivityEdits[2]->text(),     ActivityEdits[3]->text(),
                        ActivityEdits[4]->text(),     ActivityEdits[5]->text(),
                        ActivityEdits[6]->text(),     ActivityAccount->currentIndex() + 1,
                        ActivityScale->currentIndex()};
    showingErrors(session_.prompt, [this, &entry] {
        if (const auto warning = addActivity(data_.costingActivities, entry)) {
            session_.prompt.warn(*warning);
            return;
        }
        clearActivityPanel();
        ActivityAddPanel->hide();
        refreshGrids();
    });
}

void PieceworkSetupForm::clearActivityPanel()
{
    for (QLineEdit *edit : ActivityEdits)
        edit->clear();
    ActivityAccount->setCurrentIndex(-1);
    ActivityScale->setCurrentIndex(-1);
}

void PieceworkSetupForm::addCostingRow()
{
    showingErrors(session_.prompt, [this] {
        if (const auto warning =
                addCostingAccount(data_.costingAccounts, CostingAccountEdit->text(),
                                  CostingDescription->toPlainText())) {
            session_.prompt.warn(*warning);
            return;
        }
        CostingAccountEdit->clear();
        CostingDescription->clear();
        CostingAddPanel->hide();
        refreshGrids();
    });
}

void PieceworkSetupForm::deleteRow(Table &table, GridModel *model, const QString &question)
{
    if (table.isEmpty() ||
        session_.prompt.ask(question, QuestionKind::Warning, Buttons::YesNo) != Answer::Yes)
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

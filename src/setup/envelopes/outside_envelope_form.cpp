// The outside-envelope batch form: two grids, the name filter and the buttons.
#include "setup/envelopes/outside_envelope_form.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/envelopes/outside_envelope_batch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QList<GridColumn> AccountColumns{{QStringLiteral("Beskrywing"), QStringLiteral("Account")}};

const QList<GridColumn> BatchColumns{
    {QStringLiteral("Nommer"), QStringLiteral("No")},
    {QStringLiteral("Naam"), QStringLiteral("Name")},
    {QStringLiteral("Datum"), QStringLiteral("Date"), GridColumn::Shown::Date},
    {QStringLiteral("Debiet"), QStringLiteral("Debit"), GridColumn::Shown::Amount},
    {QStringLiteral("Krediet"), QStringLiteral("Credit"), GridColumn::Shown::Amount},
    {QStringLiteral("Verw"), QStringLiteral("Ref")},
    {QStringLiteral("Beskrywing"), QStringLiteral("Description")}};

QStringList columnValues(Session &session, const QString &tableName, const QString &field)
{
    Table table(session.databases, tableName);
    table.setDatabaseFolder(session.payrollFolder);
    table.open();
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values << table.field(field).asString();
    return values;
}

NavigatorWidget *navigatorFor(QTableView *grid, GridModel *model,
                              const QList<NavigatorButton> &buttons, QWidget *parent)
{
    auto *navigator = new NavigatorWidget(buttons, parent);
    const auto moveBy = [grid, model](int step, bool toEnd) {
        const int rows = model->rowCount();
        int row = toEnd ? (step < 0 ? 0 : rows - 1) : grid->currentIndex().row() + step;
        row = std::clamp(row, 0, std::max(rows - 1, 0));
        grid->setCurrentIndex(model->index(
            row, grid->currentIndex().column() < 0 ? 0 : grid->currentIndex().column()));
    };
    navigator->onPress(NavigatorButton::First, [=] { moveBy(-1, true); });
    navigator->onPress(NavigatorButton::Prior, [=] { moveBy(-1, false); });
    navigator->onPress(NavigatorButton::Next, [=] { moveBy(1, false); });
    navigator->onPress(NavigatorButton::Last, [=] { moveBy(1, true); });
    return navigator;
}

} // namespace

OutsideEnvelopeForm::OutsideEnvelopeForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data),
      accounts_(session.databases, QStringLiteral("REKENING")),
      names_(session.databases, QStringLiteral("BSTAAT")),
      batch_(session.databases, QStringLiteral("BuiteBondel")), paySheet_(data.paySheet)
{
    setWindowTitle(QStringLiteral("External transactions"));
    for (Table *table : {&accounts_, &names_, &batch_})
        table->setDatabaseFolder(session.payrollFolder);
    accounts_.setFilter(
        Filter::where(QStringLiteral("No"), Filter::GreaterOrEqual, AccountRole::FirstDeduction)
            .andWhere(QStringLiteral("No"), Filter::LessOrEqual, AccountRole::LastDeduction));
    accounts_.setFiltered(true);
    accounts_.setIndexFieldNames({QStringLiteral("No")});
    accounts_.open();
    names_.setIndexFieldNames({QStringLiteral("Nommer")});
    names_.open();
    installBatchRules(batch_, names_);
    batch_.setIndexName(QStringLiteral("perRekening"));
    batch_.setMasterSource(&accounts_, {QStringLiteral("No")}, {QStringLiteral("RekeningNo")});
    batch_.open();

    accountModel_ = new GridModel(this);
    accountModel_->setTable(&accounts_, AccountColumns);
    accountGrid = new QTableView(this);
    showGridModel(accountGrid, accountModel_);
    batchModel_ = new GridModel(this);
    batchModel_->setTable(&batch_, BatchColumns);
    batchModel_->setEditable(true);
    batchGrid = new QTableView(this);
    showGridModel(batchGrid, batchModel_);
    postRowWhenLeft(batchGrid, batchModel_, session_.prompt);

    auto *accountNavigator = navigatorFor(accountGrid, accountModel_,
                                          {NavigatorButton::First, NavigatorButton::Prior,
                                           NavigatorButton::Next, NavigatorButton::Last},
                                          this);
    auto *batchNavigator =
        navigatorFor(batchGrid, batchModel_,
                     {NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Insert,
                      NavigatorButton::Delete, NavigatorButton::Post, NavigatorButton::Cancel},
                     this);
    batchNavigator->onPress(NavigatorButton::Insert, [this] {
        showingErrors(session_.prompt, [this] {
            batchGrid->setCurrentIndex(batchModel_->index(batchModel_->appendRow(), 0));
        });
    });
    batchNavigator->onPress(NavigatorButton::Delete, [this] {
        if (batchGrid->currentIndex().isValid())
            showingErrors(session_.prompt,
                          [this] { batchModel_->deleteRow(batchGrid->currentIndex().row()); });
    });
    batchNavigator->onPress(NavigatorButton::Post, [this] {
        showingErrors(session_.prompt, [this] { batchModel_->post(); });
    });
    batchNavigator->onPress(NavigatorButton::Cancel, [this] { batchModel_->cancel(); });
    connect(accountGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (returningToAccount_)
                    return;
                // An entry typed in the batch is stored before another account's batch
                // replaces it; one refused keeps its account shown.
                if (batchModel_->editedRow() &&
                    !showingErrors(session_.prompt, [this] { batchModel_->post(); })) {
                    returningToAccount_ = true;
                    accountGrid->setCurrentIndex(previous);
                    returningToAccount_ = false;
                    return;
                }
                if (current.isValid())
                    accounts_.setRecNo(current.row());
                reloadBatch();
            });

    addNamesButton = new QPushButton(QStringLiteral("Add names"), this);
    withBalancesButton = new QPushButton(QStringLiteral("with balances"), this);
    postButton = new QPushButton(QStringLiteral("Post to account"), this);
    removeButton = new QPushButton(QStringLiteral("Vee bondel uit"), this);
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    connect(addNamesButton, &QPushButton::clicked, this, [this] { addNames(false); });
    connect(withBalancesButton, &QPushButton::clicked, this, [this] { addNames(true); });
    connect(postButton, &QPushButton::clicked, this, &OutsideEnvelopeForm::post);
    connect(removeButton, &QPushButton::clicked, this, &OutsideEnvelopeForm::removeBatch);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *grids = new QGridLayout;
    grids->addWidget(accountGrid, 0, 0);
    grids->addWidget(accountNavigator, 1, 0);
    grids->addWidget(batchGrid, 0, 1);
    grids->addWidget(batchNavigator, 1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {postButton, removeButton, withBalancesButton, doneButton})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addWidget(filterPanel());
    layout->addLayout(buttons);
    accountGrid->setCurrentIndex(accountModel_->index(0, 0));
}

OutsideEnvelopeForm::~OutsideEnvelopeForm()
{
    data_.paySheet.setIndexName(QStringLiteral("Numeries"));
    data_.paySheet.setFilter(Filter());
    data_.paySheet.setFiltered(false);
}

QWidget *OutsideEnvelopeForm::filterPanel()
{
    auto *panel = new QGroupBox(
        QStringLiteral("Name word ingetrek volgens die filter op die paneel gekies"), this);
    workTeamBox = new QCheckBox(QStringLiteral("Werkspan"), panel);
    workTeam = new QComboBox(panel);
    workTeam->addItems(columnValues(session_, QStringLiteral("WSPAN"), QStringLiteral("Werkspan")));
    payGroupBox = new QCheckBox(QStringLiteral("BetaalGrp"), panel);
    payGroup = new QLineEdit(panel);
    genderBox = new QCheckBox(QStringLiteral("Geslag"), panel);
    gender = new QComboBox(panel);
    gender->addItems({QStringLiteral("Manlik"), QStringLiteral("Vroulik")});
    jobTitleBox = new QCheckBox(QStringLiteral("Posnaam"), panel);
    jobTitle = new QComboBox(panel);
    jobTitle->addItems(
        columnValues(session_, QStringLiteral("POSNAAM"), QStringLiteral("Posbenaming")));
    paidBox = new QCheckBox(QStringLiteral("Betaal"), panel);
    paid = new QComboBox(panel);
    paid->addItems({QStringLiteral("Betaal"), QStringLiteral("Betaal nie")});

    auto *layout = new QGridLayout(panel);
    const std::pair<QCheckBox *, QWidget *> lines[] = {{workTeamBox, workTeam},
                                                       {payGroupBox, payGroup},
                                                       {genderBox, gender},
                                                       {jobTitleBox, jobTitle},
                                                       {paidBox, paid}};
    int row = 0;
    for (const auto &[box, value] : lines) {
        layout->addWidget(box, row, 0);
        layout->addWidget(value, row++, 1);
        connect(box, &QCheckBox::toggled, this, &OutsideEnvelopeForm::applyFilter);
        if (auto *list = qobject_cast<QComboBox *>(value))
            connect(list, &QComboBox::currentIndexChanged, this, &OutsideEnvelopeForm::applyFilter);
    }
    connect(payGroup, &QLineEdit::editingFinished, this, &OutsideEnvelopeForm::applyFilter);
    layout->addWidget(addNamesButton, row, 0, 1, 2);
    return panel;
}

void OutsideEnvelopeForm::applyFilter()
{
    const auto ticked = [](QCheckBox *box, const QString &value) {
        return box->isChecked() ? std::optional<QString>(value) : std::nullopt;
    };
    NameFilterChoice choice{
        ticked(workTeamBox, workTeam->currentText()), ticked(payGroupBox, payGroup->text()),
        ticked(genderBox, gender->currentText()), ticked(jobTitleBox, jobTitle->currentText()),
        ticked(paidBox, paid->currentText())};
    showingErrors(session_.prompt, [this, &choice] {
        const Filter filter = paySheetNameFilter(choice);
        data_.paySheet.setFilter(filter);
        data_.paySheet.setFiltered(!filter.isEmpty());
    });
}

int OutsideEnvelopeForm::currentAccount()
{
    return int(accounts_.field(QStringLiteral("No")).asInteger());
}

bool OutsideEnvelopeForm::confirmed(const QString &question, QuestionKind kind)
{
    return askDefaultNo(session_.prompt, question, kind) == Answer::Yes;
}

void OutsideEnvelopeForm::addNames(bool withBalances)
{
    // Adding names only appends rows, which "Remove" takes away again.
    if (session_.prompt.ask(withBalances
                                ? QStringLiteral("Add names to current account with balances ?")
                                : QStringLiteral("Add names to current account ?"),
                            QuestionKind::Confirmation, Buttons::YesNo) != Answer::Yes)
        return;
    showingErrors(session_.prompt, [this, withBalances] {
        addNamesToBatch(session_.databases, data_.paySheet, batch_, currentAccount(), withBalances,
                        session_.prompt);
    });
    reloadBatch();
}

void OutsideEnvelopeForm::post()
{
    if (!confirmed(QStringLiteral("Post entries to current account ?")))
        return;
    showingErrors(session_.prompt,
                  [this] { postBatch(data_, currentAccount(), session_.Gebruiker); });
    batch_.refresh();
    reloadBatch();
}

void OutsideEnvelopeForm::removeBatch()
{
    if (!confirmed(QStringLiteral("Remove all entries from current account ?"),
                   QuestionKind::Warning))
        return;
    showingErrors(session_.prompt, [this] { removeBatchRows(session_.databases, batch_); });
    reloadBatch();
}

void OutsideEnvelopeForm::reloadBatch()
{
    batchModel_->reload();
}

void OutsideEnvelopeForm::done(int result)
{
    if (mayLeaveBatches(session_))
        QDialog::done(result);
}

void runOutsideEnvelopeBatch(Session &session, DataModule &data, QWidget *parent)
{
    OutsideEnvelopeForm form(session, data, parent);
    form.exec();
}

} // namespace velder

// The pay periods form's controls over pay_periods.h.
#include "setup/periods/pay_periods_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "setup/periods/delete_period_form.h"
#include "setup/periods/pay_periods.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString DateFormat = QStringLiteral("yyyy/MM/dd");

const QString HelpNote = QStringLiteral("Initially, only one period needs to be set up. After \n"
                                        "updating, the next period will be automatically \n"
                                        "added. Period Nr is an integer that usually starts \n"
                                        "at 1.");

} // namespace

PayPeriodsForm::PayPeriodsForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), periodsOpen_(data.periods),
      companyOpen_(data.company), model_(new GridModel(PostCells{session.prompt}, this))
{
    model_->setTable(
        &data.periods,
        {{QStringLiteral("Periodenr"), QStringLiteral("Period Nr")},
         {QStringLiteral("Begindatum"), QStringLiteral("Start Date"), GridColumn::Shown::Date},
         {QStringLiteral("Einddatum"), QStringLiteral("End Date"), GridColumn::Shown::Date},
         {QStringLiteral("Opdateer"), QStringLiteral("Updated")}});
    setWindowTitle(QStringLiteral("Pay Periods"));
    grid = new RecordGridWidget(
        model_, data.periods,
        [this](int row) { runSafely([this, row] { data_.periods.setRecNo(row); }); }, this);

    addNextPeriodButton = new QPushButton(QStringLiteral("Add Next Period"), this);
    deletePeriodButton = new QPushButton(QStringLiteral("Delete Period"), this);
    editDatesButton = new QPushButton(QStringLiteral("Edit Dates"), this);
    helpButton = new QPushButton(QStringLiteral("Help"), this);
    setPayPeriodButton = new QPushButton(QStringLiteral("Set Pay Period"), this);
    setCurrentPeriodButton = new QPushButton(QStringLiteral("Set Current Period"), this);
    editTableButton = new QPushButton(QStringLiteral("Edit Table"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);

    datesPanel = makeDatesPanel();
    auto *note = new QLabel(HelpNote);
    helpPanel = makePanel({}, note);
    payPeriodList = new QComboBox;
    payPeriodList->addItems(payFrequencies());
    payPeriodPanel = makePanel(QStringLiteral("Pay Period"), payPeriodList);
    currentPeriodList = new QComboBox;
    currentPeriodList->setMaxVisibleItems(12);
    currentPeriodPanel = makePanel(QStringLiteral("Current period nr"), currentPeriodList);

    auto *buttons = new QGridLayout;
    QPushButton *const order[] = {addNextPeriodButton, deletePeriodButton, editDatesButton,
                                  helpButton,          setPayPeriodButton, setCurrentPeriodButton,
                                  editTableButton,     closeButton};
    for (int i = 0; i < int(std::size(order)); ++i)
        buttons->addWidget(order[i], i / 4, i % 4);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    for (QGroupBox *panel : {datesPanel, helpPanel, payPeriodPanel, currentPeriodPanel})
        layout->addWidget(panel);
    layout->addLayout(buttons);

    const auto on = [this](QPushButton *button, const std::function<void()> &handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] { runSafely(handler); });
    };
    on(addNextPeriodButton, [this] { addPeriod(); });
    on(deletePeriodButton, [this] { removePeriod(); });
    on(editDatesButton, [this] { editDates(); });
    on(helpButton, [this] { showPanel(helpPanel); });
    on(setPayPeriodButton, [this] { choosePayPeriod(); });
    on(setCurrentPeriodButton, [this] { chooseCurrentPeriod(); });
    on(editTableButton, [this] { unlockTable(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(payPeriodList, &QComboBox::activated, this, [this](int item) {
        runSafely([this, item] { setPayFrequency(data_.company, payPeriodList->itemText(item)); });
    });
    connect(currentPeriodList, &QComboBox::activated, this, [this](int item) {
        runSafely([this, item] {
            setCurrentPeriodHoldingPayroll(session_, data_.periods, data_.company,
                                           currentPeriodList->itemData(item).toInt());
        });
        // the period current afterwards, also where the pick was refused
        selectCurrentPeriod();
    });
    grid->showCurrent();
}

QGroupBox *PayPeriodsForm::makePanel(const QString &title, QWidget *content)
{
    auto *panel = new QGroupBox(title, this);
    auto *close = new QPushButton(QStringLiteral("Close"), panel);
    connect(close, &QPushButton::clicked, this,
            [this, panel] { runSafely([this, panel] { closePanel(panel); }); });
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(content);
    layout->addWidget(close, 0, Qt::AlignRight);
    panel->hide();
    return panel;
}

QGroupBox *PayPeriodsForm::makeDatesPanel()
{
    auto *pickers = new QWidget;
    startDate = new TypedDateEdit(session_.prompt, QDate::currentDate(), DateFormat, pickers);
    endDate = new TypedDateEdit(session_.prompt, QDate::currentDate(), DateFormat, pickers);
    auto *form = new QFormLayout(pickers);
    form->addRow(QStringLiteral("Change start date"), startDate);
    form->addRow(QStringLiteral("Change end date"), endDate);
    TypedDateEdit *const boundaries[] = {startDate, endDate};
    for (int boundary = 0; boundary < 2; ++boundary)
        connect(boundaries[boundary], &TypedDateEdit::dateTyped, this,
                [this, boundary](const QDate &date) { dateCloseUp(boundary, date); });
    return makePanel({}, pickers);
}

// Every step ends with the grid shown afresh.
void PayPeriodsForm::runSafely(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
    grid->showCurrent();
}

void PayPeriodsForm::showPanel(QGroupBox *panel)
{
    for (QGroupBox *other : {datesPanel, helpPanel, payPeriodPanel, currentPeriodPanel})
        other->setVisible(other == panel);
}

void PayPeriodsForm::closePanel(QGroupBox *panel)
{
    panel->hide();
    if (panel == payPeriodPanel || panel == currentPeriodPanel)
        postCompany(data_.company);
}

void PayPeriodsForm::addPeriod()
{
    addNextPeriod(session_.prompt, data_.periods, data_.company,
                  {QStringLiteral("Add next period?"), QStringLiteral("First enter the first line"),
                   QStringLiteral("First select the pay period, eg. Weekly")});
}

void PayPeriodsForm::removePeriod()
{
    runDeletePeriod(session_, data_, this);
}

void PayPeriodsForm::editDates()
{
    Table &periods = data_.periods;
    if (!periods.isEmpty()) {
        startDate->setDate(periods.field("Begindatum").asDate());
        endDate->setDate(periods.field("Einddatum").asDate());
    }
    showPanel(datesPanel);
}

void PayPeriodsForm::dateCloseUp(int boundary, const QDate &date)
{
    runSafely([this, boundary, date] {
        setPeriodDate(session_.databases, data_.periods, data_.company, PeriodBoundary(boundary),
                      date);
    });
}

void PayPeriodsForm::choosePayPeriod()
{
    payPeriodList->setCurrentIndex(
        payPeriodList->findText(data_.company.field("BetaalPeriode").asString()));
    showPanel(payPeriodPanel);
}

void PayPeriodsForm::chooseCurrentPeriod()
{
    Table &periods = data_.periods;
    const int current = periods.recNo();
    currentPeriodList->clear();
    for (periods.first(); !periods.eof(); periods.next())
        currentPeriodList->addItem(
            QStringLiteral("%1  %2  %3")
                .arg(periods.field("Periodenr").asString(),
                     periods.field("Begindatum").asDate().toString(DateFormat),
                     periods.field("Einddatum").asDate().toString(DateFormat)),
            int(periods.field("Periodenr").asInteger()));
    periods.setRecNo(current);
    selectCurrentPeriod();
    showPanel(currentPeriodPanel);
}

void PayPeriodsForm::selectCurrentPeriod()
{
    currentPeriodList->setCurrentIndex(
        currentPeriodList->findData(int(data_.company.field("Periode").asInteger())));
}

void PayPeriodsForm::unlockTable()
{
    if (!askTechnicianCode(session_))
        return;
    model_->setEditable(true);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
}

void PayPeriodsForm::done(int result)
{
    if (data_.company.isActive())
        data_.company.cancel();
    QDialog::done(result);
}

} // namespace velder

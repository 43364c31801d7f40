// The speed entries' bulk commands as the form starts them: the account
// panel, the pay status, the tariffs menu, the hours-worked column and the
// multi-dismissal tab.
#include "capture/speedentry/speed_entry_form.h"

#include "capture/bulkcommands/hours_worked_choice_dialog.h"
#include "capture/bulkcommands/multi_dismissal.h"
#include "capture/bulkcommands/speed_entry_accounts.h"
#include "capture/bulkcommands/speed_entry_hours.h"
#include "capture/bulkcommands/speed_entry_tariffs.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/employeefile/tariff_increase_dialog.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const Procedure[] = {
    "PROSEDURE OM MULTI ONTSLAG TE DOEN.",
    "STAP 1 : Kliek op RESET",
    ("STAP 2 : Maak die ONTSLAG KOLOM = 1 vir almal wat ontslaan moet word. Filters mag nou "
     "gebruik "
     "word. Enige aantal kan ontslaan word op een slag."),
    "STAP 3 : Kliek op LYS",
    "Dit sal al die werkers ondermekaar vertoon wat ontslaan gaan word.",
    "STAP 4 : Vul die velde hieronder in en kliek op MULTI ONTSLAG",
};

const QString Done = QStringLiteral("Done!");

QComboBox *choiceList(const char *name, const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

} // namespace

QPushButton *SpeedEntryForm::commandButton(const QString &name, const QString &caption,
                                           QWidget *parent, void (SpeedEntryForm::*handler)())
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

QWidget *SpeedEntryForm::buildMultiDismissalControls(QWidget *page)
{
    auto *panel = new QWidget(page);
    auto *layout = new QVBoxLayout(panel);
    for (const char *step : Procedure) {
        auto *label = new QLabel(QString::fromLatin1(step), panel);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    resetDismissalButton =
        commandButton(QStringLiteral("resetDismissalButton"), QStringLiteral("RESET"), panel,
                      &SpeedEntryForm::resetDismissalMarks);
    selectAllButton = commandButton(
        QStringLiteral("selectAllButton"),
        QStringLiteral("SELECT ALL =  to dismiss all as filtered and shown in table to the left.."),
        panel, &SpeedEntryForm::selectAllForDismissal);
    listMarkedButton = commandButton(QStringLiteral("listMarkedButton"), QStringLiteral("LYS"),
                                     panel, &SpeedEntryForm::listMarked);
    multiDismissalButton =
        commandButton(QStringLiteral("multiDismissalButton"), QStringLiteral("MULTI ONTSLAG"),
                      panel, &SpeedEntryForm::dismissMarkedEmployees);
    multiDismissalButton->setEnabled(false);
    for (QPushButton *button : {resetDismissalButton, selectAllButton, listMarkedButton})
        layout->addWidget(button);

    auto *navigators = new QFormLayout;
    const QList<NavigatorButton> moves = {NavigatorButton::First, NavigatorButton::Prior,
                                          NavigatorButton::Next, NavigatorButton::Last};
    for (const auto &[caption, table] : {std::pair{"Betaallêers", &data_.paySheet},
                                         std::pair{"Personeellêers", &data_.employees}}) {
        auto *navigator = new NavigatorWidget(moves, panel);
        Table *rows = table;
        navigator->onPress(NavigatorButton::First,
                           [this, rows] { run([rows] { rows->first(); }); });
        navigator->onPress(NavigatorButton::Prior,
                           [this, rows] { run([rows] { rows->prior(); }); });
        navigator->onPress(NavigatorButton::Next, [this, rows] { run([rows] { rows->next(); }); });
        navigator->onPress(NavigatorButton::Last, [this, rows] { run([rows] { rows->last(); }); });
        navigators->addRow(QString::fromUtf8(caption), navigator);
    }
    aktief = new QLineEdit(panel);
    aktief->setObjectName(QStringLiteral("Aktief"));
    aktief->setReadOnly(true);
    navigators->addRow(QStringLiteral("Aktief/Onaktief"), aktief);
    diensStatus = choiceList("DiensStatus", multiDismissalStatuses(), panel);
    navigators->addRow(QStringLiteral("Nuwe diensstatus vir elektroniese WVF deklarasie"),
                       diensStatus);
    dismissalDateEdit = new QDateEdit(session_.now().date(), panel);
    dismissalDateEdit->setObjectName(QStringLiteral("dismissalDateEdit"));
    dismissalDateEdit->setCalendarPopup(true);
    navigators->addRow(QStringLiteral("Ontslag datum"), dismissalDateEdit);
    equityReason = choiceList("EquityReason", equityTerminationReasons(), panel);
    navigators->addRow(QStringLiteral("Equity dismissal reason"), equityReason);
    layout->addLayout(navigators);
    layout->addWidget(multiDismissalButton);

    memoEdit = new QPlainTextEdit(panel);
    memoEdit->setObjectName(QStringLiteral("memoEdit"));
    memoEdit->hide();
    saveMemoButton = new QPushButton(QStringLiteral("Stoor"), panel);
    saveMemoButton->setObjectName(QStringLiteral("saveMemoButton"));
    saveMemoButton->hide();
    connect(saveMemoButton, &QPushButton::clicked, this, &SpeedEntryForm::saveMemo);
    layout->addWidget(memoEdit);
    layout->addWidget(saveMemoButton);
    layout->addStretch(1);
    return panel;
}

void SpeedEntryForm::showEmployeeState()
{
    Table &master = data_.employees;
    aktief->setText(master.isActive() && !master.isEmpty() ? master.field("Aktief").asString()
                                                           : QString());
}

// The five boxes unticked and the filter gone, the rows numbered afresh.
void SpeedEntryForm::untickFilters()
{
    for (QCheckBox *box : {workGroupCheck, payGroupCheck, sexCheck, jobTitleCheck, payStatusCheck})
        box->setChecked(false);
    filterChanged();
}

void SpeedEntryForm::carryBalances()
{
    runWithBar([this](Progress *progress) {
        carryBalancesToPaySheet(data_, {rekList->currentIndex(), rekList->currentText()}, progress);
    });
}

void SpeedEntryForm::setAmountForAll()
{
    runWithBar([this](Progress *progress) {
        amountForAll(data_, {rekList->currentIndex(), rekList->currentText()}, progress);
    });
}

void SpeedEntryForm::setTariffForAll()
{
    runWithBar([this](Progress *progress) {
        tariffForAll(data_, {rekList->currentIndex(), rekList->currentText()}, progress);
    });
}

void SpeedEntryForm::markAllPay()
{
    runWithBar(
        [this](Progress *progress) { changePayStatus(data_, PayStatusChange::Pay, progress); });
}

void SpeedEntryForm::markAllDoNotPay()
{
    runWithBar([this](Progress *progress) {
        changePayStatus(data_, PayStatusChange::DoNotPay, progress);
    });
}

void SpeedEntryForm::reverseAllPayStatus()
{
    runWithBar(
        [this](Progress *progress) { changePayStatus(data_, PayStatusChange::Reverse, progress); });
}

void SpeedEntryForm::reversePayStatus()
{
    run([this] { reverseCurrentPayStatus(data_); });
}

void SpeedEntryForm::postTariffs()
{
    runWithBar([this](Progress *progress) { postNewTariffs(data_, progress); });
}

void SpeedEntryForm::raiseTariffByAmount()
{
    runWithBar([this](Progress *progress) { increaseTariff1ByAmount(data_, progress); });
}

void SpeedEntryForm::raiseTariffByPercentage()
{
    if (!run([this] { data_.paySheet.setIndexName(ByNumberOrder); }))
        return;
    session_.increaseFromPaySheet = true;
    runTariffIncrease(session_, data_, this);
    showGrids();
}

void SpeedEntryForm::hoursWorkedFromLines()
{
    runWithBar([this](Progress *progress) { fillHoursWorkedFromLines(data_, progress); });
}

void SpeedEntryForm::hoursWorkedAsNumber()
{
    runWithBar([this](Progress *progress) { fillHoursWorkedWithNumber(data_, progress); });
}

void SpeedEntryForm::chooseHoursWorked()
{
    HoursWorkedChoiceDialog choice(data_, this);
    choice.exec();
    showGrids();
}

void SpeedEntryForm::resetDismissalMarks()
{
    bool cleared = false;
    runWithBar([&](Progress *progress) { cleared = clearDismissalMarks(data_, progress); });
    if (!cleared)
        return;
    for (QCheckBox *box : {workGroupCheck, payGroupCheck, sexCheck, jobTitleCheck, payStatusCheck})
        box->setChecked(false);
    session_.prompt.inform(Done);
}

void SpeedEntryForm::listMarked()
{
    multiDismissalButton->setEnabled(true);
    for (QCheckBox *box : {workGroupCheck, sexCheck, jobTitleCheck, payStatusCheck})
        box->setChecked(false);
    payGroupCheck->setChecked(true);
    payGroupEdit->setText(DismissalMark);
    filterChanged();
}

void SpeedEntryForm::selectAllForDismissal()
{
    bool marked = false;
    runWithBar([&](Progress *progress) { marked = markAllForDismissal(data_, progress); });
    if (marked)
        session_.prompt.inform(Done);
}

void SpeedEntryForm::dismissMarkedEmployees()
{
    const DismissalChoice choice{dismissalDateEdit->date(), diensStatus->currentText(),
                                 equityReason->currentText()};
    std::optional<int> dismissed;
    runWithBar([&](Progress *progress) { dismissed = dismissMarked(data_, choice, progress); });
    if (!dismissed)
        return;
    untickFilters();
    session_.prompt.inform(Done);
    multiDismissalButton->setEnabled(false);
}

} // namespace velder

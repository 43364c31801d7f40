// The annual bonus form: nine choices and two buttons.
#include "payrun/paysheettools/annual_bonus_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheettools/annual_bonus.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Shows the choices for the bonus and passes them on as plain text; the parsing, checking and
// changing happen in calculateBonus. The lists are read once, while the form is built, and are not
// refreshed afterwards. Each press of "Bereken" gathers the current texts and runs the calculation
// at once, with the form staying open for another run. "Voltooi" merely closes it, so there is
// nothing left to save or undo at that point.
enum class Initial { First, Last };

QComboBox *list(const char *name, const QStringList &items, Initial initial, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    // For an empty list neither index selects anything, so the box's text stays empty and the
    // calculation later refuses the choice with a message.
    box->setCurrentIndex(initial == Initial::First ? 0 : int(items.size()) - 1);
    box->setMinimumWidth(260);
    return box;
}

} // namespace

AnnualBonusForm::AnnualBonusForm(DataModule &data, QWidget *parent) : QDialog(parent), data_(data)
{
    setObjectName(QStringLiteral("BonusBerekeningForm"));
    setWindowTitle(QStringLiteral("Bonus Berekening"));
    // Declared outside the guarded step so that the boxes below can be built from empty lists if
    // reading them fails.
    BonusLists lists;
    showingErrors(data.session().prompt, [&] { lists = bonusLists(data); });
    vanList = list("VanList", lists.accounts, Initial::First, this);
    naList = list("NaList", lists.accounts, Initial::First, this);
    tariefEdit = new QLineEdit(this);
    tariefEdit->setObjectName(QStringLiteral("TariefEdit"));
    bWerknemer = list("BWerknemer", lists.employees, Initial::First, this);
    eWerknemer = list("EWerknemer", lists.employees, Initial::Last, this);
    bWerkspan = list("BWerkspan", lists.workGroups, Initial::First, this);
    eWerkspan = list("EWerkspan", lists.workGroups, Initial::Last, this);
    bPerList = list("BPerList", lists.periods, Initial::First, this);
    // Starts on the first period like the box above it, unlike the employee and work group ends,
    // which start on the last item. Untouched, the range therefore covers one period only.
    ePerList = list("EPerList", lists.periods, Initial::First, this);

    calculateButton = new QPushButton(QStringLiteral("Bereken"), this);
    calculateButton->setObjectName(QStringLiteral("calculateButton"));
    connect(calculateButton, &QPushButton::clicked, this, &AnnualBonusForm::calculate);
    doneButton = new QPushButton(QStringLiteral("Voltooi"), this);
    doneButton->setObjectName(QStringLiteral("doneButton"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *choices = new QFormLayout;
    const std::pair<const char *, QWidget *> rows[] = {
        {"Totale hoeveelheid vanaf rekening", vanList},
        {"Dra oor na rekening", naList},
        {"Tarief van rekening", tariefEdit},
        {"Begin by werknemer", bWerknemer},
        {"Eindig by werknemer", eWerknemer},
        {"Begin by werkspan", bWerkspan},
        {"Eindig by werkspan", eWerkspan},
        {"Begin by periode", bPerList},
        {"Eindig by periode", ePerList}};
    for (const auto &[caption, control] : rows)
        choices->addRow(QString::fromLatin1(caption), control);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(calculateButton);
    buttons->addWidget(doneButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
}

void AnnualBonusForm::calculate()
{
    // The values are matched to the fields of BonusChoice by position. All nine are strings, so a
    // swapped pair would still compile and quietly exchange, say, source and target.
    const BonusChoice choice{
        vanList->currentText(),    naList->currentText(),     tariefEdit->text(),
        bWerknemer->currentText(), eWerknemer->currentText(), bWerkspan->currentText(),
        eWerkspan->currentText(),  bPerList->currentText(),   ePerList->currentText()};
    // The returned flag is not needed: calculateBonus has already told the user why it refused,
    // and the form stays open either way.
    showingErrors(data_.session().prompt, [&] { calculateBonus(data_, choice); });
}

void runAnnualBonus(DataModule &data, QWidget *parent)
{
    // The form lives on the stack for the length of the modal loop. The result of exec is ignored
    // because the changes were made while it was open.
    AnnualBonusForm form(data, parent);
    form.exec();
}

} // namespace velder

// The processing wizard's eight pages, built in the order of its notebook,
// and their English captions.
#include "payrun/processingwizard/processing_wizard_form.h"

#include "core/session.h"
#include "payrun/tax/tax_setting_rows_gui.h"
#include "platform/forms/pieces/form_pieces_gui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// The English captions ApplyEnglishCaptions gives, by object name.
const std::pair<const char *, const char *> WizardEnglishCaptions[] = {
    {"FirstEmployeeLabel", "Start with employee"},
    {"LastEmployeeLabel", "End with employee"},
    {"FirstTeamLabel", "Start with work group"},
    {"LastTeamLabel", "End with work group"},
    {"ChoicesText", "The following calculations are going to be performed.  Ensure that "
                    "everything you want calculated is checked and click on 'Next'"},
    {"bonusCheck", "Attendance bonus"},
    {"uifCheck", "UIF calculation"},
    {"payeCheck", "PAYE calculation"},
    {"roundDownCheck", "Rounding off"},
    {"leaveBalancesCheck", "Leave balances"},
    {"BonusText", "Enter the following information regarding attendance bonusses and click on "
                  "'Next'"},
    {"bonusFormulaBox", " Bonus formula "},
    {"FixedAmountChoice", "Quantity x Fixed amount"},
    {"PercentageChoice", "Quantity x Percentage of tariff"},
    {"payLaterCheck", "Calculate bonusses now, but pay later"},
    {"MinimumLabel", "Minimum quantity"},
    {"AmountLabel", "Fixed Amount"},
    {"PercentageLabel", "Percentage"},
    {"ProcessText", "Velder Lone is busy with the following calculations"},
    {"bonusCalculationLabel", "Attendance bonusses"},
    {"uifCalculationLabel", "UIF and formulas"},
    {"payeCalculationLabel", "PAYE"},
    {"roundingLabel", "Round off"},
    {"leaveBalancesLabel", "Leave balances"},
    {"ReportsText",
     "Select the reports you wish to print from the following list: and click on 'Next'"},
    {"coinAnalysisCheck", "Coin analysis"},
    {"summaryCheck", "Summary"},
    {"PaymentListsBox", " Payment lists "},
    {"eWalletCheck", "eWallet"},
    {"cashListCheck", "Cash list"},
    {"transmissionListCheck", "Transmission list"},
};

// Hands back the widget it was given, in its own type, so creating, naming and storing a control
// fit in one expression. The name matters beyond debugging: applyEnglishCaptions looks controls up
// by it, so renaming one here needs the same change in WizardEnglishCaptions.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label made this way can be given an English caption later, because it has an object name. A
// plain QLabel without a name keeps the text it was built with.
QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    return named(new QLabel(text, parent), name);
}

// The text is the caption before translation. A box whose name stands in WizardEnglishCaptions
// gets that entry's text instead when applyEnglishCaptions runs.
QCheckBox *checkBox(const char *name, const QString &text, QWidget *parent)
{
    return named(new QCheckBox(text, parent), name);
}

// Read-only stops typing but not setText, so the form can still fill the value in while the user
// can select and copy it.
QLineEdit *namedReadOnlyEdit(const char *name, QWidget *parent)
{
    QLineEdit *edit = named(new QLineEdit(parent), name);
    edit->setReadOnly(true);
    return edit;
}

// An up-down beside an edit of whole numbers.
QWidget *withUpDown(QLineEdit *edit, QWidget *parent)
{
    // The row layout belongs to this box, so adding the edit to it moves the edit under the box,
    // whatever parent it was created with. Hiding or disabling the returned box therefore takes
    // the edit and both arrows along.
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    // Each pair ties an arrow to the step it adds: up is +1, down is -1.
    for (const auto &[arrow, change] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto *button = new QToolButton(box);
        button->setArrowType(arrow);
        // The step is captured as a copy under its own name because a structured binding cannot be
        // captured plainly before C++20. The edit is the connection's context object, so the
        // connection ends when the edit is destroyed. Text that is not a whole number reads as 0:
        // an empty edit becomes 1 on the up arrow, while "7" becomes 6 on the down arrow.
        QObject::connect(button, &QToolButton::clicked, edit, [edit, change = change] {
            edit->setText(QString::number(edit->text().toInt() + change));
        });
        row->addWidget(button);
    }
    return box;
}

// The page starts without a parent and belongs to nobody until buildPages adds it to the notebook.
// Until then a search from the form does not find its controls.
QWidget *page(const char *name)
{
    return named(new QWidget, name);
}

} // namespace

// Must run before applyEnglishCaptions and before anything that uses the control members, since
// the builders called here are what create those controls.
void ProcessingWizardForm::buildPages()
{
    // Elements of a braced list are evaluated from left to right, so the pages are also created in
    // this order. The list has to stay as long as WizardPageCount: an extra entry does not
    // compile, and a missing one would leave a null page for the loop below.
    const std::array<QWidget *, WizardPageCount> built = {
        buildOptionsPage(), buildSkillsPage(), buildEtiHoursPage(), buildLeaveHoursPage(),
        buildChoicesPage(), buildBonusPage(),  buildProcessPage(),  buildReportsPage()};
    // Keeping the same order in the member as in the notebook lets one index serve both: 0 is the
    // options page, 4 the choices page, 7 the reports page.
    pages = built;
    for (QWidget *shown : pages)
        notebook->addWidget(shown);
}

// The range boxes are created without items here; filling them is left to other code of the form.
// The rounding and coin settings go through company_, which makes their controls itself.
QWidget *ProcessingWizardForm::buildOptionsPage()
{
    QWidget *options = page("Opsies");
    auto *form = new QFormLayout(options);
    // These object names equal the company fields that companyRanges reads for the reports: BKlok
    // and EKlok as whole numbers for the employees, BWspan and EWspan as text for the work groups.
    bKlok = named(new QComboBox(options), "BKlok");
    eKlok = named(new QComboBox(options), "EKlok");
    bWspan = named(new QComboBox(options), "BWspan");
    eWspan = named(new QComboBox(options), "EWspan");
    form->addRow(label("FirstEmployeeLabel", QStringLiteral("Begin met werknemer"), options),
                 bKlok);
    form->addRow(label("LastEmployeeLabel", QStringLiteral("Eindig met werknemer"), options),
                 eKlok);
    form->addRow(label("FirstTeamLabel", QStringLiteral("Begin met werkspan"), options), bWspan);
    form->addRow(label("LastTeamLabel", QStringLiteral("Eindig met werkspan"), options), eWspan);
    // Starts empty and hidden, so it takes no room until there is something to say. Word wrap
    // keeps a long message from widening the page, and a row with a single widget spans both the
    // caption and the field column.
    teamRangeNotice = label("TeamRangeNotice", QString(), options);
    teamRangeNotice->setWordWrap(true);
    teamRangeNotice->hide();
    form->addRow(teamRangeNotice);
    // A caption passed as a plain string becomes a label that the form layout makes itself,
    // without an object name. applyEnglishCaptions cannot find such a label, so these rows read
    // the same in either language.
    form->addRow(
        QStringLiteral("Afronding"),
        company_.comboBox(QStringLiteral("Afronding"),
                          {QStringLiteral("01c"), QStringLiteral("05c"), QStringLiteral("10c"),
                           QStringLiteral("50c"), QStringLiteral("R1"), QStringLiteral("R5"),
                           QStringLiteral("R10")},
                          options));
    form->addRow(
        QStringLiteral("Kleingeld grootste"),
        company_.comboBox(QStringLiteral("Kleingeld_grootste"),
                          {QStringLiteral("R10"), QStringLiteral("R20"), QStringLiteral("R50"),
                           QStringLiteral("R100"), QStringLiteral("R200")},
                          options));
    form->addRow(QStringLiteral("Afronding1"),
                 company_.display(QStringLiteral("Afronding1"), options));
    return options;
}

// The account list is created empty; this method settles just its place, the explanation beneath
// it and the percentage. The texts are English from the start and have no entries in the caption
// table.
QWidget *ProcessingWizardForm::buildSkillsPage()
{
    QWidget *skills = page("Skills");
    auto *layout = new QVBoxLayout(skills);
    layout->addWidget(
        new QLabel(QStringLiteral("Select the accounts  that are liable to SDL"), skills));
    rekList = named(new QListWidget(skills), "RekList");
    // The stretch of 1 gives the list the spare height of the page, while the texts and the
    // percentage row keep their natural size.
    layout->addWidget(rekList, 1);
    layout->addWidget(wrappedLabel(
        QStringLiteral("The selected income will add to the leviable amount while the selected "
                       "deductions will be subtracted reducing the leviable amount."),
        skills));
    // Starts at 1 percent as plain text. No validator is set here, so whoever reads the edit has
    // to deal with text that is not a number.
    skillsPercentEdit = named(new QLineEdit(QStringLiteral("1"), skills), "skillsPercentEdit");
    auto *percent = new QFormLayout;
    percent->addRow(QStringLiteral("Skills %"), skillsPercentEdit);
    layout->addLayout(percent);
    return skills;
}

// The page offers a choice of three and has one panel for each of the first two: a number to type,
// or a set of account boxes. Both panels are built visible, and nothing is hooked up here to
// switch between them.
QWidget *ProcessingWizardForm::buildEtiHoursPage()
{
    QWidget *eti = page("ETIHours");
    auto *layout = new QVBoxLayout(eti);
    auto *choices = named(new QGroupBox(QStringLiteral("ETI Hours"), eti), "etiHoursBox");
    auto *choiceLayout = new QVBoxLayout(choices);
    // The form owns the button group, not the page, because a QButtonGroup is no widget and has no
    // place in the layout. It supplies the ids by which the chosen radio button is read.
    etiHoursGroup = new QButtonGroup(this);
    const char *items[] = {"Fill ETI hours with specific account values",
                           "Fill ETI hours with a number", "Ignore"};
    // The id is the position in items: 0 takes hours from accounts, 1 takes a typed number, 2
    // ignores them. Changing the order of the texts changes what each id means to the code that
    // reads the group. No button is checked here, so checkedId() gives -1 until one is.
    for (int id = 0; id < 3; ++id) {
        auto *item = new QRadioButton(QString::fromLatin1(items[id]), choices);
        etiHoursGroup->addButton(item, id);
        choiceLayout->addWidget(item);
    }
    layout->addWidget(choices);
    // A panel of its own, so that the caption and the edit can be shown or hidden together.
    etiNumberPanel = named(new QWidget(eti), "etiNumberPanel");
    auto *number = new QFormLayout(etiNumberPanel);
    etiHoursEdit = named(new QLineEdit(etiNumberPanel), "etiHoursEdit");
    number->addRow(QStringLiteral("ETI hours"), etiHoursEdit);
    layout->addWidget(etiNumberPanel);
    etiAccountsPanel = named(new QWidget(eti), "etiAccountsPanel");
    auto *accounts = new QVBoxLayout(etiAccountsPanel);
    // Object names count from 1 while the array counts from 0, so etiAccounts[0] is named
    // "etiAccount1". The boxes get no caption here.
    for (int box = 0; box < int(etiAccounts.size()); ++box) {
        etiAccounts[box] = new QCheckBox(etiAccountsPanel);
        etiAccounts[box]->setObjectName(QStringLiteral("etiAccount%1").arg(box + 1));
        accounts->addWidget(etiAccounts[box]);
    }
    // The last box has a fixed meaning, piecework hours, and is the one box captioned here. Code
    // that puts account names on the boxes has to leave this one out.
    etiAccounts.back()->setText(QStringLiteral("PieceWHrs"));
    layout->addWidget(etiAccountsPanel);
    etiHoursPerDayEdit = namedReadOnlyEdit("etiHoursPerDayEdit", eti);
    auto *hours = new QFormLayout;
    hours->addRow(QStringLiteral("Hours per day"), etiHoursPerDayEdit);
    layout->addLayout(hours);
    layout->addStretch();
    return eti;
}

// Built like the account part of the ETI page, but with boxes of its own, so ticks on one page do
// not affect the other.
QWidget *ProcessingWizardForm::buildLeaveHoursPage()
{
    QWidget *leave = page("LeaveHrs");
    auto *layout = new QVBoxLayout(leave);
    layout->addWidget(new QLabel(
        QStringLiteral("Leave Hours is determined from the following accounts :"), leave));
    // Names run from "leaveAccount1" upwards, one ahead of the array index. The captions stay
    // empty except for the last box, which is set after the loop.
    for (int box = 0; box < int(leaveAccounts.size()); ++box) {
        leaveAccounts[box] = new QCheckBox(leave);
        leaveAccounts[box]->setObjectName(QStringLiteral("leaveAccount%1").arg(box + 1));
        layout->addWidget(leaveAccounts[box]);
    }
    leaveAccounts.back()->setText(QStringLiteral("PieceWork Hrs"));
    leaveHoursPerDayEdit = namedReadOnlyEdit("leaveHoursPerDayEdit", leave);
    auto *hours = new QFormLayout;
    hours->addRow(QStringLiteral("Hours per day"), leaveHoursPerDayEdit);
    layout->addLayout(hours);
    layout->addStretch();
    return leave;
}

// Lists the steps of the run as check boxes, followed by the leave options and the tax settings.
// Apart from leaveBalancesCheck the boxes made here start unticked.
QWidget *ProcessingWizardForm::buildChoicesPage()
{
    QWidget *choices = page("Keuse");
    auto *layout = new QVBoxLayout(choices);
    layout->addWidget(named(
        wrappedLabel(QStringLiteral("Die volgende berekeninge gaan gedoen word.  Maak seker alles "
                                    "wat u bereken wil h\u00EA is gemerk en kliek op 'Volgende'"),
                     choices),
        "ChoicesText"));
    bonusCheck = checkBox("bonusCheck", QStringLiteral("Attendance bonus calculations"), choices);
    uifCheck = checkBox("uifCheck", QStringLiteral("UIF + special functions"), choices);
    payeCheck = checkBox("payeCheck", QStringLiteral("PAYE"), choices);
    roundDownCheck =
        checkBox("roundDownCheck", QStringLiteral("Afronding na onder DO NOT USE"), choices);
    // Disabled, so the user cannot tick it; it stays unticked unless code sets it.
    roundDownCheck->setEnabled(false);
    leaveBalancesCheck =
        checkBox("leaveBalancesCheck", QStringLiteral("Berekening van verlofbalanse"), choices);
    // Ticked and disabled together: the user sees that leave balances are part of the run but
    // cannot leave them out. setChecked from code still works on a disabled box.
    leaveBalancesCheck->setChecked(true);
    leaveBalancesCheck->setEnabled(false);
    for (QCheckBox *box : {bonusCheck, uifCheck, payeCheck, roundDownCheck, leaveBalancesCheck})
        layout->addWidget(box);
    auto *hourly = new QHBoxLayout;
    // The check box, the edit and the label after them read as one sentence: "One hour leave for
    // every 17 hours worked". The trailing space in the caption and the stretch at the end of the
    // row hold the parts together as such.
    leaveFromHoursCheck =
        checkBox("leaveFromHoursCheck", QStringLiteral("One hour leave for every "), choices);
    leaveFactorEdit = named(new QLineEdit(QStringLiteral("17"), choices), "leaveFactorEdit");
    hourly->addWidget(leaveFromHoursCheck);
    hourly->addWidget(leaveFactorEdit);
    hourly->addWidget(new QLabel(QStringLiteral("hours worked"), choices));
    hourly->addStretch();
    layout->addLayout(hourly);
    // Holds the conversion tick and its hours per day, 9 to begin with, in one widget, so that
    // both can be shown or hidden in one step.
    leaveDaysPanel = named(new QWidget(choices), "leaveDaysPanel");
    auto *days = new QFormLayout(leaveDaysPanel);
    convertToDaysCheck = checkBox(
        "convertToDaysCheck", QStringLiteral("Convert HOURS leave to DAYS leave"), leaveDaysPanel);
    hoursPerDayEdit = named(new QLineEdit(QStringLiteral("9"), leaveDaysPanel), "hoursPerDayEdit");
    days->addRow(convertToDaysCheck);
    days->addRow(QStringLiteral("Hours per day/period --->"), hoursPerDayEdit);
    layout->addWidget(leaveDaysPanel);
    leaveIsIncrementCheck = checkBox(
        "leaveIsIncrementCheck", QStringLiteral("Leave earned equals Leave Increment"), choices);
    layout->addWidget(leaveIsIncrementCheck);
    // The panel is kept in no member; other code can reach it by its object name. Its rows come
    // from addTaxSettingRows, which gets the company binding and the prompt, so changes to those
    // settings belong there and not on this page.
    auto *taxSettingsPanel = named(new QWidget(choices), "taxSettingsPanel");
    auto *tax = new QFormLayout(taxSettingsPanel);
    addTaxSettingRows(tax, company_, session_.prompt, taxSettingsPanel);
    layout->addWidget(taxSettingsPanel);
    layout->addStretch();
    return choices;
}

// Collects the formula for the attendance bonus and the figures it needs. Both the fixed amount
// and the percentage are on view, whichever formula is chosen, as nothing here hides one of them.
QWidget *ProcessingWizardForm::buildBonusPage()
{
    QWidget *bonus = page("Bonus");
    auto *layout = new QVBoxLayout(bonus);
    layout->addWidget(named(
        wrappedLabel(QStringLiteral("Vul die volgende inligting oor bywoningsbonusse in en kliek "
                                    "op 'Volgende'"),
                     bonus),
        "BonusText"));
    auto *group =
        named(new QGroupBox(QStringLiteral(" Bereken bonus volgens: "), bonus), "bonusFormulaBox");
    auto *groupLayout = new QVBoxLayout(group);
    bonusFormulaGroup = new QButtonGroup(this);
    // Each pair is an object name and its Afrikaans caption. The names are the keys to the English
    // captions, so they have to match WizardEnglishCaptions exactly.
    const std::pair<const char *, const char *> formulas[] = {
        {"FixedAmountChoice", "Hoeveelheid x Vaste bedrag"},
        {"PercentageChoice", "Hoeveelheid x Persentasie van Tarief"}};
    // Id 0 is the fixed amount and id 1 the percentage, following the order of formulas. Neither
    // is checked here.
    for (int id = 0; id < 2; ++id) {
        auto *choice = named(new QRadioButton(QString::fromLatin1(formulas[id].second), group),
                             formulas[id].first);
        bonusFormulaGroup->addButton(choice, id);
        groupLayout->addWidget(choice);
    }
    layout->addWidget(group);
    auto *figures = new QFormLayout;
    minimumQuantityEdit = named(new QLineEdit(QStringLiteral("1"), bonus), "minimumQuantityEdit");
    // This edit goes without arrows because withUpDown works on whole numbers: "1.00" would read
    // as 0, and the up arrow would turn it into "1".
    fixedAmountEdit = named(new QLineEdit(QStringLiteral("1.00"), bonus), "fixedAmountEdit");
    percentageEdit = named(new QLineEdit(QStringLiteral("1"), bonus), "percentageEdit");
    figures->addRow(label("MinimumLabel", QStringLiteral("Minimum Hoeveelheid"), bonus),
                    withUpDown(minimumQuantityEdit, bonus));
    figures->addRow(label("AmountLabel", QStringLiteral("Vaste bedrag"), bonus), fixedAmountEdit);
    QWidget *percentage = withUpDown(percentageEdit, bonus);
    // The name goes to the wrapper, so the percentage and its arrows can be found as one control;
    // the edit inside keeps its own name.
    percentage->setObjectName(QStringLiteral("PercentageUpDown"));
    figures->addRow(label("PercentageLabel", QStringLiteral("Persentasie"), bonus), percentage);
    layout->addLayout(figures);
    payLaterCheck =
        checkBox("payLaterCheck", QStringLiteral("Bereken bonus nou, maar betaal later"), bonus);
    ignoreFixedAmountCheck =
        checkBox("ignoreFixedAmountCheck", QStringLiteral("Ignoreer vaste bedrag"), bonus);
    layout->addWidget(payLaterCheck);
    layout->addWidget(ignoreFixedAmountCheck);
    layout->addStretch();
    return bonus;
}

// Lays out one caption and one progress bar for each calculation. The bars are created at their
// default state; moving them is up to the code that runs the calculations.
QWidget *ProcessingWizardForm::buildProcessPage()
{
    QWidget *process = page("Verwerk");
    auto *layout = new QVBoxLayout(process);
    layout->addWidget(
        label("ProcessText", QStringLiteral("Velder Lone is now busy calculating"), process));
    auto *grid = new QGridLayout;
    // The first field points to the form's own label pointer, so the loop can store the new label
    // in the right member. It is null for a caption that the form does not need to reach again.
    struct Calculation {
        QLabel **member;
        const char *name;
        const char *text;
    };
    // The position in this table is both the grid row and the place in progressBars: PAYE is 2,
    // leave balances 4, SDL 6. Code that moves a bar by index depends on this order. The last two
    // rows have no member and no object name, so applyEnglishCaptions leaves their texts alone.
    const Calculation calculations[] = {
        {&bonusCalculationLabel, "bonusCalculationLabel", "Attendance bonus"},
        {&uifCalculationLabel, "uifCalculationLabel", "UIF calculation"},
        {&payeCalculationLabel, "payeCalculationLabel", "PAYE calculation"},
        {&roundingLabel, "roundingLabel", "Rounding"},
        {&leaveBalancesLabel, "leaveBalancesLabel", "Leave balances"},
        {nullptr, "", "Leave calculation"},
        {nullptr, "", "SDL Calculation"}};
    int row = 0;
    for (const Calculation &calculation : calculations) {
        QLabel *caption = label(calculation.name, QString::fromLatin1(calculation.text), process);
        if (calculation.member)
            *calculation.member = caption;
        auto *bar = new QProgressBar(process);
        // Appended in step with the rows, which keeps bar and caption at the same index. This
        // holds as long as the page is built once, since the list is not cleared first.
        progressBars.append(bar);
        grid->addWidget(caption, row, 0);
        grid->addWidget(bar, row, 1);
        ++row;
    }
    layout->addLayout(grid);
    // An empty, hidden label for a notice about the tax table. It sits below the bars, so showing
    // it does not shift them.
    taxTableNoticeLabel = wrappedLabel(QString(), process);
    taxTableNoticeLabel->setObjectName(QStringLiteral("taxTableNoticeLabel"));
    taxTableNoticeLabel->hide();
    layout->addWidget(taxTableNoticeLabel);
    layout->addStretch();
    return process;
}

// The ticks made here are read by showRunReports and the methods it calls, each time the reports
// are run.
QWidget *ProcessingWizardForm::buildReportsPage()
{
    QWidget *reports = page("Verslae");
    auto *layout = new QVBoxLayout(reports);
    layout->addWidget(named(wrappedLabel(QStringLiteral("Kies die verslae wat u wil druk uit die "
                                                        "volgende lys en kliek op 'Volgende'"),
                                         reports),
                            "ReportsText"));
    coinAnalysisCheck = checkBox("coinAnalysisCheck", QStringLiteral("Kleingeld"), reports);
    summaryCheck = checkBox("summaryCheck", QStringLiteral("Opsomming"), reports);
    // The user cannot change this tick, and showRunReports does not ask for it: the period summary
    // is shown on each run.
    summaryCheck->setEnabled(false);
    layout->addWidget(coinAnalysisCheck);
    layout->addWidget(summaryCheck);
    auto *lists =
        named(new QGroupBox(QStringLiteral(" Betalingslyste "), reports), "PaymentListsBox");
    auto *listLayout = new QVBoxLayout(lists);
    eWalletCheck = checkBox("eWalletCheck", QStringLiteral("eWallet"), lists);
    cashListCheck = checkBox("cashListCheck", QStringLiteral("Kontantlys"), lists);
    // The user cannot tick the cash list, but showPaymentLists still looks at the box, so a tick
    // set by code does bring up the list.
    cashListCheck->setEnabled(false);
    // This tick leads to showBankTransfers, which makes a list for each bank, whereas the other
    // payment lists yield one report each.
    transmissionListCheck =
        checkBox("transmissionListCheck", QStringLiteral("Oorplasingslys"), lists);
    chequeListCheck = checkBox("chequeListCheck", QStringLiteral("Tjeklys"), lists);
    cashWithoutNetCheck =
        checkBox("cashWithoutNetCheck", QStringLiteral("Kontantlys sonder Netto"), lists);
    payrollSummaryCheck = checkBox("payrollSummaryCheck", QStringLiteral("Payroll Summary"), lists);
    for (QCheckBox *box : {eWalletCheck, cashListCheck, transmissionListCheck, chequeListCheck,
                           cashWithoutNetCheck, payrollSummaryCheck})
        listLayout->addWidget(box);
    layout->addWidget(lists);
    layout->addStretch();
    return reports;
}

// Replaces the captions in place and keeps no copy of the old ones, so there is no way back to
// Afrikaans short of building the form again. The title and the three buttons are set through
// members; the rest goes through the table.
void ProcessingWizardForm::applyEnglishCaptions()
{
    setWindowTitle(QStringLiteral("Process"));
    backButton->setText(QStringLiteral("< Back"));
    nextButton->setText(QStringLiteral("Next >"));
    cancelButton->setText(QStringLiteral("Cancel"));
    // findChild searches the whole tree below the form, so the pages must already be in the
    // notebook. It returns the first match, which is why object names have to be unique within the
    // form. A name that matches nothing gives null, each cast of null gives null, and the entry is
    // passed over.
    for (const auto &[name, english] : WizardEnglishCaptions) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(name));
        const QString text = QString::fromLatin1(english);
        // The cast decides which setter applies. Check boxes and radio buttons are both
        // QAbstractButton, so "uifCheck" and "FixedAmountChoice" share a branch, while
        // "bonusFormulaBox" is a group box and takes a title. A control of another kind would be
        // left unchanged.
        if (auto *caption = qobject_cast<QLabel *>(control))
            caption->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(text);
        else if (auto *group = qobject_cast<QGroupBox *>(control))
            group->setTitle(text);
    }
}

} // namespace velder

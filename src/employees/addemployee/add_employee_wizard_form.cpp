// Lays out the add-employee wizard and hands its choices to the wizard's rules.
#include "employees/addemployee/add_employee_wizard_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/amount_field_check_gui.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/pieces/report_list_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace velder {

namespace {

// Gathers what one or more new employees share over six stacked pages and has them written when
// the last page is finished. The constructor opens the tables, orders the employee master by
// number and builds the pages in enum order, because the stack index doubles as the page. "Next >"
// runs nextPage, which asks the rules for a refusal before it moves on; the count chosen on the
// first page decides which of the two name pages comes last. The widgets hold the answers until
// choices and listRows read them. Closing runs done, which restores the browsing order while the
// tables are still open.
const QString NextCaption = QStringLiteral("Next >");
const QString FinishCaption = QStringLiteral("FINISH");
const QStringList RegisteredItems{QStringLiteral("Registered"), QStringLiteral("Not registered")};
// The positions in RegisteredItems, which radioGroup turns into button ids. They must change
// together with that list, or choices would read the registrations the wrong way round.
constexpr int RegisteredItem = 0;
constexpr int NotRegisteredItem = 1;
constexpr int MoreThanOneItem = 1;

// Where "< Back" goes from each page; the first page has nowhere to go.
const ByvoegPage PreviousPage[] = {ByvoegPage::Hoeveel,  ByvoegPage::Hoeveel,
                                   ByvoegPage::Werkspan, ByvoegPage::Geregistreer,
                                   ByvoegPage::Pos,      ByvoegPage::Pos};

// Indexed by the enum value, like PreviousPage. A page added to ByvoegPage needs an entry at the
// same position in both arrays, and its make call at the same place in the constructor.
QString pageName(ByvoegPage page)
{
    static const char *const Names[] = {"Hoeveel", "Werkspan", "Geregistreer",
                                        "Pos",     "Name",     "EnkelNaam"};
    return QString::fromLatin1(Names[int(page)]);
}

QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// A titled group of radio buttons, numbered from 0 in the order given.
QButtonGroup *radioGroup(QWidget *owner, QLayout *into, const QString &title,
                         const QStringList &items, int checked)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    // The group only ties the buttons together and takes no place in the layout, so `owner` keeps
    // it alive apart from the box.
    auto *group = new QButtonGroup(owner);
    for (int item = 0; item < items.size(); ++item) {
        auto *button = new QRadioButton(items[item]);
        group->addButton(button, item);
        layout->addWidget(button);
    }
    // `checked` must be one of the ids just given, since button() returns null for any other. The
    // group is exclusive by default, so one button stays checked from here on and checkedId()
    // gives a usable id without a test for "none".
    group->button(checked)->setChecked(true);
    into->addWidget(box);
    return group;
}

// A row without a number gets an empty first column. listRows depends on this: it reads the empty
// text back as "no number", so a placeholder such as "-" or "0" would come back as a typed number.
void addListRow(QTreeWidget *list, const NameEntry &row)
{
    new QTreeWidgetItem(list, {row.number ? QString::number(*row.number) : QString(), row.name});
}

// The table must be open. The walk leaves it at its end, so no caller may count on the row that
// was current before. An empty table gives an empty list.
QStringList columnValues(Table &table, const char *field)
{
    QStringList values;
    for (table.first(); !table.eof(); table.next())
        values.append(table.field(field).asString());
    return values;
}

// Empty text stands for "nothing selected", which lets the page checks treat a missing choice like
// any other text.
QString selectedText(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace

// Both ScopedOpen members are initialised before the body runs, so the employee master is open
// when its index is switched and the job titles are open when makePosPage reads them.
AddEmployeeWizardForm::AddEmployeeWizardForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), pageStack(new QStackedWidget), session_(session), data_(data),
      employeesOpen_(data.employees), jobsOpen_(data.jobTitles)
{
    data.employees.setIndexName(ByNumberIndex);
    setWindowTitle(QStringLiteral("Add employee"));
    // The order of these six calls fixes the page indexes. addPage appends to the stack and does
    // not compare the index with the enum value it is given, so a call moved here would make
    // page() report the wrong page.
    makeHoeveelPage();
    makeWerkspanPage();
    makeGeregistreerPage();
    makePosPage();
    makeNamePage();
    makeEnkelNaamPage();

    progressBar = new QProgressBar;
    progressBar->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageStack);
    layout->addWidget(progressBar);
    layout->addLayout(makeButtonRow());
    showPage(ByvoegPage::Hoeveel);
}

// Holds only while the stack has the pages in enum order; no separate record of the current page
// is kept.
ByvoegPage AddEmployeeWizardForm::page() const
{
    return static_cast<ByvoegPage>(pageStack->currentIndex());
}

// accept() and reject() both end here, so one override covers finishing and cancelling. The index
// is set back before the base class closes the dialog, while employeesOpen_ still holds the table;
// the members are destroyed later, with the form.
void AddEmployeeWizardForm::done(int result)
{
    showingErrors(session_.prompt, [this] { data_.employees.setIndexName(BrowsingIndex); });
    QDialog::done(result);
}

// Pages are added in ByvoegPage order, so a page's index is its enum value.
QVBoxLayout *AddEmployeeWizardForm::addPage(ByvoegPage page, const QString &heading)
{
    auto *widget = new QWidget;
    widget->setObjectName(pageName(page));
    auto *layout = new QVBoxLayout(widget);
    if (!heading.isEmpty())
        layout->addWidget(note(heading));
    pageStack->addWidget(widget);
    return layout;
}

void AddEmployeeWizardForm::makeHoeveelPage()
{
    QVBoxLayout *layout =
        addPage(ByvoegPage::Hoeveel, QStringLiteral("Select the number of employees to add"));
    hoevCheck = radioGroup(
        this, layout, QStringLiteral(" Number of employees "),
        {QStringLiteral("Single employee"), QStringLiteral("More than one employee")}, 0);
    layout->addStretch();
}

void AddEmployeeWizardForm::makeWerkspanPage()
{
    QVBoxLayout *layout =
        addPage(ByvoegPage::Werkspan, QStringLiteral("Select one of the following work groups"));
    werkspanList = new QListWidget;
    // The work groups are needed only to fill the list, which keeps its own texts, so the table is
    // held open just for this function and not for the life of the form.
    const ScopedOpen workGroupsOpen(data_.workgroups);
    werkspanList->addItems(columnValues(data_.workgroups, "Werkspan"));
    layout->addWidget(new QLabel(QStringLiteral("Work group")));
    layout->addWidget(werkspanList);
}

void AddEmployeeWizardForm::makeGeregistreerPage()
{
    QVBoxLayout *layout = addPage(ByvoegPage::Geregistreer);
    auto *groups = new QHBoxLayout;
    payeChoice =
        radioGroup(this, groups, QStringLiteral(" PAYE "), RegisteredItems, RegisteredItem);
    uifChoice = radioGroup(this, groups, QStringLiteral(" UIF "), RegisteredItems, RegisteredItem);
    // The one registration that starts as "Not registered"; the note further down tells the user
    // when to change it.
    vakbond = radioGroup(this, groups, QStringLiteral(" Deduct formula (See Help -->) "),
                         RegisteredItems, NotRegisteredItem);
    skillsDev = radioGroup(this, groups, QStringLiteral(" SDL "), RegisteredItems, RegisteredItem);
    layout->addLayout(groups);
    layout->addWidget(note(QStringLiteral("DEDUCT FORMULA")));
    layout->addWidget(note(QStringLiteral(
        "Select \"Registered\" only when a deduction exist that is a percentage of an earning. "
        "Eg. Pension , 7.5% of Basic Wage.")));
    layout->addWidget(note(QStringLiteral("PAYE")));
    layout->addWidget(
        note(QStringLiteral("PAYE will only deduct if earnings are above threshold.")));
    layout->addStretch();
}

void AddEmployeeWizardForm::makePosPage()
{
    QVBoxLayout *layout = addPage(
        ByvoegPage::Pos, QStringLiteral("Use number of hours in one paid period together with a "
                                        "hour tariff OR number of days in one pay period together "
                                        "with a day tariff."));
    posList = new QListWidget;
    posList->addItems(columnValues(data_.jobTitles, "Posbenaming"));
    hoevEdit = new QLineEdit;
    tariefEdit = new QLineEdit;
    betaalCombo = new QComboBox;
    betaalCombo->addItems({QStringLiteral("Bankoorplasing"), QStringLiteral("Kontantuitbetaling")});
    betaalCombo->setCurrentText(QStringLiteral("Kontantuitbetaling"));
    taalCombo = new QComboBox;
    taalCombo->addItems(
        {QStringLiteral("Afrikaans"), QStringLiteral("Engels"), QStringLiteral("Tswana")});
    verlofEdit = new QLineEdit;
    indiensPicker = new TypedDateEdit(session_.prompt, QDate::currentDate());

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Position"), posList);
    form->addRow(QStringLiteral("Hours"), hoevEdit);
    form->addRow(TariffField, tariefEdit);
    form->addRow(QStringLiteral("Method of payment"), betaalCombo);
    form->addRow(QStringLiteral("Language"), taalCombo);
    form->addRow(QStringLiteral("Leave increment"), verlofEdit);
    form->addRow(QStringLiteral("Date in service"), indiensPicker);
    layout->addLayout(form);
    layout->addWidget(note(QStringLiteral("Leave increment is the number of days leave per pay "
                                          "period.")));
    layout->addWidget(
        note(QStringLiteral("Leave inc = 0.29 weekly or 0.58 twoweekly or 1.25 monthly")));
    // Connected to the selection rather than to a click, so choosing a title with the keyboard
    // offers its rates too.
    connect(posList, &QListWidget::itemSelectionChanged, this, [this] { offerJobTitleRates(); });
    checkAmountWhenLeft(tariefEdit, TariffField, session_.prompt);
}

void AddEmployeeWizardForm::makeNamePage()
{
    QVBoxLayout *layout = addPage(
        ByvoegPage::Name,
        QStringLiteral("A number can be assigned to an employee by entering it before the "
                       "person's name, seperated by a space.  If not, the system will assign "
                       "number."));
    naamEdit = new QLineEdit;
    addButton = new QPushButton(QStringLiteral("Add"));
    // As the default button, "Add" takes ENTER from the name field, so a list can be typed without
    // the mouse. It works together with makeButtonRow, which keeps the moving buttons from
    // becoming the default when they get the focus.
    addButton->setDefault(true);
    // Nothing is typed or selected yet, and the signals connected below fire only on a change, so
    // both buttons must be disabled by hand at the start.
    addButton->setEnabled(false);
    removeButton = new QPushButton(QStringLiteral("Remove"));
    removeButton->setEnabled(false);
    naamList = reportList({QStringLiteral("No"), QStringLiteral("Name")});

    auto *name = new QFormLayout;
    name->addRow(QStringLiteral("Name"), naamEdit);
    layout->addLayout(name);
    layout->addWidget(note(QStringLiteral(
        "Enter the employee's name and click on 'Add' or press ENTER.  Edit the list until all "
        "employees are entered and click on 'Finish'")));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(naamList);

    connect(naamEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { addButton->setEnabled(!text.isEmpty()); });
    connect(naamList, &QTreeWidget::itemSelectionChanged, this,
            [this] { removeButton->setEnabled(!naamList->selectedItems().isEmpty()); });
    connect(addButton, &QPushButton::clicked, this, [this] { addTypedName(); });
    connect(removeButton, &QPushButton::clicked, this, [this] { removeName(); });
}

void AddEmployeeWizardForm::makeEnkelNaamPage()
{
    QVBoxLayout *layout =
        addPage(ByvoegPage::EnkelNaam,
                QStringLiteral("Enter the name and number of the employee.  If the number is left "
                               "blank, the next open number would be assigned."));
    enkelNaamEdit = new QLineEdit;
    nommerEdit = new QLineEdit;
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), enkelNaamEdit);
    form->addRow(QStringLiteral("Number"), nommerEdit);
    layout->addLayout(form);
    layout->addStretch();
}

// ENTER belongs to "Add", so the moving buttons never take it.
QLayout *AddEmployeeWizardForm::makeButtonRow()
{
    vorigeButton = new QPushButton(QStringLiteral("< Back"));
    volgendeButton = new QPushButton(NextCaption);
    cancelButton = new QPushButton(QStringLiteral("Cancel"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : {vorigeButton, volgendeButton, cancelButton}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(vorigeButton, &QPushButton::clicked, this, [this] { goBack(); });
    connect(volgendeButton, &QPushButton::clicked, this, [this] { goNext(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelWizard(); });
    return row;
}

// The single place that changes the page, so the "FINISH" caption and the state of "< Back" cannot
// drift from what is shown. Both name pages count as last, since either one ends the wizard.
void AddEmployeeWizardForm::showPage(ByvoegPage page)
{
    pageStack->setCurrentIndex(int(page));
    const bool last = page == ByvoegPage::Name || page == ByvoegPage::EnkelNaam;
    volgendeButton->setText(last ? FinishCaption : NextCaption);
    vorigeButton->setEnabled(page != ByvoegPage::Hoeveel);
}

// An exception must not leave a slot and pass through Qt's event loop, so whatever the checks or
// the writing throw is handled at this level. nextPage and the methods it calls can therefore
// throw freely.
void AddEmployeeWizardForm::goNext()
{
    showingErrors(session_.prompt, [this] { nextPage(); });
}

// showRefusal returns true when there was something to show, so true means "stay on this page".
// Pages without a check move on at once.
void AddEmployeeWizardForm::nextPage()
{
    Prompt &prompt = session_.prompt;
    switch (page()) {
    case ByvoegPage::Hoeveel:
        showPage(ByvoegPage::Werkspan);
        return;
    case ByvoegPage::Werkspan:
        if (!showRefusal(prompt, checkWorkGroupPage(selectedText(werkspanList))))
            showPage(ByvoegPage::Geregistreer);
        return;
    case ByvoegPage::Geregistreer:
        showPage(ByvoegPage::Pos);
        return;
    case ByvoegPage::Pos:
        leavePosPage();
        return;
    case ByvoegPage::Name:
        finishNames();
        return;
    case ByvoegPage::EnkelNaam:
        if (showRefusal(prompt, checkSinglePage(data_, enkelNaamEdit->text(), nommerEdit->text())))
            return;
        // accept() is reached only when the writing returns. If it throws, the wizard stays open
        // with the typed name and number still in their fields.
        addEnkelNaam(data_, choices(), enkelNaamEdit->text(), nommerEdit->text());
        accept();
        return;
    }
}

void AddEmployeeWizardForm::leavePosPage()
{
    // Must come before choices() reads the fields. Blank amounts are written back into the edits,
    // so the user sees the "0" that will be used: with hours "45" and an empty leave increment,
    // the fields then show "45" and "0".
    for (QLineEdit *edit : {hoevEdit, tariefEdit, verlofEdit})
        edit->setText(orZero(edit->text()));
    if (showRefusal(session_.prompt, checkJobPage(choices())))
        return;
    // The count from the first page is read here and not earlier, so going back and changing it
    // leads to the other name page on the next pass.
    showPage(hoevCheck->checkedId() == MoreThanOneItem ? ByvoegPage::Name : ByvoegPage::EnkelNaam);
}

// The list keeps the persons a failure left unwritten, so that "FINISH"
// again never writes anyone twice.
void AddEmployeeWizardForm::finishNames()
{
    // This copy is handed to addName by reference and shrinks as persons are written. The widget's
    // list stays as it was until fillList replaces it after a failure.
    std::vector<NameEntry> rows = listRows();
    if (showRefusal(session_.prompt, checkNamesPage(rows)))
        return;
    AddNameProgress progress;
    progress.passStarted = [this](int maximum) {
        progressBar->setRange(0, maximum);
        progressBar->setValue(0);
        progressBar->show();
    };
    // QProgressBar ignores a value above its maximum. With three persons the maximum is 2: the
    // first two steps give 1 and 2, and the third leaves the bar full.
    progress.written = [this] { progressBar->setValue(progressBar->value() + 1); };
    progress.passEnded = [this] { progressBar->hide(); };
    try {
        addName(data_, choices(), rows, progress);
    } catch (...) {
        // An exception can skip passEnded, so the bar is hidden here as well.
        progressBar->hide();
        // With rows 12, 15 and one without a number, a failure at the last leaves only that one in
        // `rows`, and the list then shows just him. The rethrow takes the error to goNext and
        // skips accept(), so the form stays open for another try.
        fillList(rows);
        throw;
    }
    accept();
}

// Both name pages lead back to the job page, whatever the count was. Nothing is cleared on the
// way, so earlier answers are still there when the user comes forward again.
void AddEmployeeWizardForm::goBack()
{
    showPage(PreviousPage[int(page())]);
}

void AddEmployeeWizardForm::cancelWizard()
{
    if (session_.prompt.ask(QStringLiteral("Leave wizard ?"), QuestionKind::Confirmation,
                            Buttons::YesNo) == Answer::Yes)
        reject();
}

// Choosing a job title makes its row current and offers its hours and tariff.
void AddEmployeeWizardForm::offerJobTitleRates()
{
    showingErrors(session_.prompt, [this] {
        // A cleared selection also arrives here, as an empty title. When no rates come back, the
        // typed hours and tariff are left alone; otherwise both are overwritten, including values
        // the user had changed.
        const auto rates = offeredJobTitleRates(data_.jobTitles, selectedText(posList));
        if (!rates)
            return;
        hoevEdit->setText(rates->hours);
        tariefEdit->setText(rates->tariff);
    });
}

void AddEmployeeWizardForm::addTypedName()
{
    showingErrors(session_.prompt, [this] {
        const NameEntry entry = parseNameEntry(naamEdit->text());
        // The list is passed along because its persons are not in the tables yet: a number used
        // twice within one run can be found only by comparing the rows.
        if (showRefusal(session_.prompt, checkNameEntry(data_, listRows(), entry))) {
            naamEdit->setFocus();
            // Selects the number before the blank, so typing replaces it and keeps the name. In
            // "12 Smith J" the blank is at position 2, which makes the selection "12".
            naamEdit->setSelection(0, int(naamEdit->text().indexOf(u' ')));
            return;
        }
        addListRow(naamList, entry);
        // Clearing also fires textChanged, which disables "Add" until the next name is begun.
        naamEdit->clear();
    });
}

// Deleting a QTreeWidgetItem takes it out of its tree, so no separate removal is needed. Nothing
// has been written for the row at this point; only the list changes.
void AddEmployeeWizardForm::removeName()
{
    const QList<QTreeWidgetItem *> selected = naamList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.first();
    if (askDefaultNo(session_.prompt,
                     pick(session_.english, QStringLiteral("Verwyder '%1' uit naamlys ?"),
                          QStringLiteral("Remove '%1' from the name list ?"))
                         .arg(row->text(0)),
                     QuestionKind::Warning) != Answer::No)
        delete row;
}

NewEmployeeChoices AddEmployeeWizardForm::choices() const
{
    NewEmployeeChoices chosen;
    chosen.workGroup = selectedText(werkspanList);
    // The order must match NewEmployeeChoices::registered: PAYE fills the LBS place, UIF the WVF
    // place, then Vakbond and SkillsDev. Swapping two entries would compile and store the
    // registrations under each other's names.
    const QButtonGroup *registrations[] = {payeChoice, uifChoice, vakbond, skillsDev};
    for (std::size_t i = 0; i < chosen.registered.size(); ++i)
        chosen.registered[i] = registrations[i]->checkedId() == RegisteredItem;
    chosen.jobTitle = selectedText(posList);
    chosen.hours = hoevEdit->text();
    chosen.tariff = tariefEdit->text();
    chosen.leaveIncrement = verlofEdit->text();
    chosen.paymentMethod = betaalCombo->currentText();
    chosen.language = taalCombo->currentText();
    chosen.engaged = indiensPicker->date();
    return chosen;
}

// Reads the rows back in the order shown. toInt() needs no check, because addListRow wrote the
// number with QString::number: 12 became "12" and becomes 12 again, while an empty text becomes no
// number.
std::vector<NameEntry> AddEmployeeWizardForm::listRows() const
{
    std::vector<NameEntry> rows;
    for (int index = 0; index < naamList->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *row = naamList->topLevelItem(index);
        const QString number = row->text(0);
        rows.push_back(
            {number.isEmpty() ? std::nullopt : std::optional<int>(number.toInt()), row->text(1)});
    }
    return rows;
}

void AddEmployeeWizardForm::fillList(const std::vector<NameEntry> &rows)
{
    naamList->clear();
    for (const NameEntry &row : rows)
        addListRow(naamList, row);
}

// The form is built inside the guard because its constructor opens and reads tables and can fail
// before anything is shown. exec() blocks until the wizard ends, and the form's ScopedOpen members
// are released as it goes out of scope.
void runAddEmployeeWizard(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        AddEmployeeWizardForm form(session, data, parent);
        form.exec();
    });
}

} // namespace velder

// Lays out the "ID_Scan" page and hands its menu and choices to the
// scanned-ID steps.
#include "employees/scans/scanned_ids_widget.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/addemployee/add_employee.h"
#include "employees/scans/scanned_id_enrolment.h"
#include "employees/scans/scanned_id_numbers.h"
#include "employees/scans/scanned_ids.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/show_errors.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

// Builds a page with an editable grid of scanned identity documents on the left and the choices
// shared by all new employees on the right. The constructor makes the grid, its menu and the
// choice controls; fillChoices later loads the lists and the starting values. Most menu entries go
// through run, which hands a free function and the data module to step_ and then reads the grid
// again. Enrolling takes its own path, because it first gathers the controls into a
// NewEmployeeChoices and switches the form's pay file flag around the work. Picking a job title
// feeds back into the hours and tariff fields.
const QString RegisteredChoice = QStringLiteral("Geregistreer");
const QString NotRegisteredChoice = QStringLiteral("Ongeregistreer");

const QStringList Instructions = {
    QStringLiteral("PROCEDURE TO SCAN SMART ID AND IMPORT DATA TO ENROLL"),
    QString(),
    QStringLiteral("1. Scan the ID cards with a phone app that reads PDF417 barcodes and save "
                   "the scans in one file."),
    QStringLiteral("2. Import the file: right-click the list, \"Import Scanned Data File\"."),
    QStringLiteral("3. \"Find those who are already enrolled\"."),
    QStringLiteral("4. \"Update those already enrolled \": their details are refreshed and they "
                   "leave the list."),
    QStringLiteral("5. Assign payroll numbers by hand or with \"Auto Assign Payroll Numbers\", "
                   "then \"Check if Payrollnrs assigned are available\"."),
    QStringLiteral("6. Enter call names - if left empty, VELDER LONE will use Surname + Initial."),
    QStringLiteral("7. Complete the choices on the right."),
    QStringLiteral("8. \"Enroll List to VELDER LONE\"."),
};

// The box goes into the given layout, while the button group is only a child of `owner` and has no
// place on screen. The title also becomes the box's object name, so changing a title changes the
// name the box is found by.
QButtonGroup *registrationGroup(QWidget *owner, QLayout *into, const QString &title,
                                bool registered)
{
    auto *box = new QGroupBox(title, owner);
    box->setObjectName(title);
    auto *layout = new QVBoxLayout(box);
    auto *group = new QButtonGroup(owner);
    for (const QString &item : {RegisteredChoice, NotRegisteredChoice}) {
        auto *button = new QRadioButton(item, box);
        group->addButton(button);
        layout->addWidget(button);
    }
    // The buttons stand in the order they were added, so index 0 is "Geregistreer" and index 1
    // "Ongeregistreer". Swapping the two captions in the loop above would reverse every starting
    // choice.
    group->buttons().at(registered ? 0 : 1)->setChecked(true);
    into->addWidget(box);
    return group;
}

// The caption itself carries the answer, as the buttons get no ids. A group with nothing checked
// counts as not registered.
bool isRegistered(const QButtonGroup *group)
{
    return group->checkedButton() && group->checkedButton()->text() == RegisteredChoice;
}

// The list keeps Qt's single selection, so the first selected item is the only one. No selection
// gives an empty string, which callers pass on as it is.
QString chosenItem(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Clearing first keeps a second call from doubling the entries, and it drops the selection too. In
// posList that loss of a selected row emits the selection signal, so offerJobTitleRates runs with
// an empty title. The table is left standing at its end.
void fillList(QListWidget *list, Table &table, const char *field)
{
    list->clear();
    for (table.first(); !table.eof(); table.next())
        list->addItem(table.field(field).asString());
}

} // namespace

ScannedIdsWidget::ScannedIdsWidget(Session &session, DataModule &data,
                                   std::function<void(const std::function<void()> &)> step,
                                   bool &showPayFileMessage, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), step_(std::move(step)),
      showPayFileMessage_(showPayFileMessage)
{
    model_ = new GridModel(PostCells{session.prompt}, this);
    // Each entry pairs a field with the heading shown over it, and two of them differ in meaning:
    // WorkGrp appears as "Payroll NrAvailable" and Occupation as "Call Name". An inactive scan
    // table is passed as null, so the page can still be built without it.
    model_->setTable(data.idScans.isActive() ? &data.idScans : nullptr,
                     {{QStringLiteral("Surname"), QStringLiteral("Surname")},
                      {QStringLiteral("FirstNames"), QStringLiteral("FirstNames")},
                      {QStringLiteral("Gender"), QStringLiteral("Gender")},
                      {QStringLiteral("Country"), QStringLiteral("Country")},
                      {QStringLiteral("IDNo"), QStringLiteral("IDNo")},
                      {QStringLiteral("Dob"), QStringLiteral("Dob"), GridColumn::Shown::Date},
                      {QStringLiteral("Payroll_no"), QStringLiteral("Payroll_no")},
                      {QStringLiteral("WorkGrp"), QStringLiteral("Payroll NrAvailable")},
                      {QStringLiteral("Occupation"), QStringLiteral("Call Name")}});
    model_->setEditable(true);
    tableScanGrid = new QTableView(this);
    tableScanGrid->setObjectName(QStringLiteral("TableScanGrid"));
    showGridModel(tableScanGrid, model_);
    tableScanGrid->horizontalHeader()->setStretchLastSection(true);
    // Must follow the creation of tableScanGrid, since the menu is attached to that view.
    buildMenu();

    auto *left = new QVBoxLayout;
    left->addWidget(buildInstructions());
    left->addWidget(tableScanGrid, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(buildChoices(), 1);
}

QWidget *ScannedIdsWidget::buildInstructions()
{
    auto *box = new QPlainTextEdit(Instructions.join(u'\n'), this);
    box->setObjectName(QStringLiteral("ScanInstructions"));
    box->setReadOnly(true);
    // Room for one text line per instruction and two to spare: the ten entries, the blank one
    // included, give twelve line heights. It is a maximum only, so the layout may make the box
    // smaller and the text then scrolls.
    box->setMaximumHeight(box->fontMetrics().lineSpacing() * (int(Instructions.size()) + 2));
    return box;
}

QWidget *ScannedIdsWidget::buildChoices()
{
    auto *panel = new QWidget(this);
    tariefEdit = new QLineEdit(panel);
    tariefEdit->setToolTip(QStringLiteral("Hourly or Daily Tariff"));
    hoevEdit = new QLineEdit(panel);
    hoevEdit->setToolTip(QStringLiteral("Working hours or days per pay period."));
    betaalCombo = new QComboBox(panel);
    betaalCombo->addItems({QStringLiteral("Bankoorplasing"), QStringLiteral("Kontantuitbetaling")});
    taalCombo = new QComboBox(panel);
    taalCombo->addItems(
        {QStringLiteral("Afrikaans"), QStringLiteral("Engels"), QStringLiteral("Tswana")});
    verlofEdit = new QLineEdit(panel);
    indiensPicker = new TypedDateEdit(session_.prompt, session_.now().date(),
                                      QStringLiteral("dd/MM/yyyy"), panel);
    posList = new QListWidget(panel);
    werkspanList = new QListWidget(panel);
    const std::pair<QWidget *, const char *> named[] = {
        {tariefEdit, "TariefEdit"}, {hoevEdit, "HoevEdit"},        {betaalCombo, "BetaalCombo"},
        {taalCombo, "TaalCombo"},   {verlofEdit, "VerlofEdit"},    {indiensPicker, "IndiensPicker"},
        {posList, "PosList"},       {werkspanList, "WerkspanList"}};
    for (const auto &[widget, name] : named)
        widget->setObjectName(QString::fromLatin1(name));
    // Fires on any change of selection, also one made by code such as the clearing in fillList,
    // and not just on a click.
    connect(posList, &QListWidget::itemSelectionChanged, this, [this] { offerJobTitleRates(); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Tariff"), tariefEdit);
    form->addRow(QStringLiteral("HrsPerPeriod"), hoevEdit);
    form->addRow(QStringLiteral("Pay Method"), betaalCombo);
    form->addRow(QStringLiteral("Language Preference"), taalCombo);
    form->addRow(QStringLiteral("Days Leave per pay period"), verlofEdit);
    form->addRow(QStringLiteral("Date Employed"), indiensPicker);
    form->addRow(QStringLiteral("Job Description"), posList);
    form->addRow(QStringLiteral("Work Group"), werkspanList);
    auto *layout = new QVBoxLayout(panel);
    layout->addLayout(form);
    auto *registrations = new QHBoxLayout;
    // Only the special deductions start as not registered; the other three start as registered.
    // The groups are told apart by their member pointers, which choices() lists in a fixed order.
    payeChoice = registrationGroup(panel, registrations, QStringLiteral("PAYE"), true);
    uifChoice = registrationGroup(panel, registrations, QStringLiteral("UIF"), true);
    vakbond = registrationGroup(panel, registrations, QStringLiteral("SPECIAL DEDUCTIONS"), false);
    skillsDev = registrationGroup(panel, registrations, QStringLiteral("SKILLS LEVY"), true);
    layout->addLayout(registrations);
    layout->addStretch();
    return panel;
}

void ScannedIdsWidget::buildMenu()
{
    scanMenu = new QMenu(this);
    scanMenu->setObjectName(QStringLiteral("ScanMenu"));
    // The captureless lambda around checkPayrollNumbers turns into the plain function pointer that
    // run takes, and drops any result. Enrolling cannot use run, because it needs the choices
    // besides the data module.
    const std::pair<const char *, std::function<void()>> entries[] = {
        {"Import Scanned Data File", [this] { run(importScannedDataFile); }},
        {"Find those who are already enrolled", [this] { run(findThoseEnrolled); }},
        {"Update those already enrolled ", [this] { run(updateThoseEnrolled); }},
        {"Auto Assign Payroll Numbers", [this] { run(autoAssignPayrollNumbers); }},
        {"Check if Payrollnrs assigned are available",
         [this] { run([](DataModule &data) { checkPayrollNumbers(data); }); }},
        {"Enroll List to VELDER LONE", [this] { enrollList(); }},
        {"Clear Table", [this] { run(clearScanTable); }},
    };
    // connect stores a copy of each action, so the local array may go once this method returns.
    // The actions capture only `this`, which is also the context object, so the connections end
    // with the widget.
    for (const auto &[caption, action] : entries)
        connect(scanMenu->addAction(QString::fromLatin1(caption)), &QAction::triggered, this,
                action);
    tableScanGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport, not of the whole
    // view. Mapping it from the view itself would shift the menu by the size of the headers.
    connect(tableScanGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        scanMenu->popup(tableScanGrid->viewport()->mapToGlobal(at));
    });
}

// The reload stands outside the step, so once step_ returns the grid also shows whatever an entry
// changed before it stopped with a shown error.
void ScannedIdsWidget::run(void (*entry)(DataModule &))
{
    step_([this, entry] { entry(data_); });
    reload();
}

void ScannedIdsWidget::reload()
{
    model_->reload();
}

// Sets only the lists, the pay method, the language and the date. The leave field and the
// registration buttons keep what they held from an earlier show.
void ScannedIdsWidget::fillChoices()
{
    fillList(werkspanList, data_.workgroups, "Werkspan");
    fillList(posList, data_.jobTitles, "Posbenaming");
    betaalCombo->setCurrentText(QStringLiteral("Kontantuitbetaling"));
    taalCombo->setCurrentText(QStringLiteral("Afrikaans"));
    indiensPicker->setDate(session_.now().date());
}

// Texts are handed over as typed, without parsing or checks here, and an unselected work group or
// job title arrives as an empty string.
NewEmployeeChoices ScannedIdsWidget::choices() const
{
    NewEmployeeChoices chosen;
    chosen.workGroup = chosenItem(werkspanList);
    // This order defines the meaning of each index in `registered`: 0 PAYE, 1 UIF, 2 special
    // deductions, 3 skills levy. The array must have at least as many entries as `registered`,
    // since the loop runs to the latter's size.
    const QButtonGroup *registrations[] = {payeChoice, uifChoice, vakbond, skillsDev};
    for (std::size_t i = 0; i < chosen.registered.size(); ++i)
        chosen.registered[i] = isRegistered(registrations[i]);
    chosen.jobTitle = chosenItem(posList);
    chosen.hours = hoevEdit->text();
    chosen.tariff = tariefEdit->text();
    chosen.leaveIncrement = verlofEdit->text();
    chosen.paymentMethod = betaalCombo->currentText();
    chosen.language = taalCombo->currentText();
    chosen.engaged = indiensPicker->date();
    return chosen;
}

// As in the add-employee wizard: the job's hours and tariff are offered.
void ScannedIdsWidget::offerJobTitleRates()
{
    showingErrors(session_.prompt, [this] {
        const auto rates = offeredJobTitleRates(data_.jobTitles, chosenItem(posList));
        // Without rates for the title the fields keep their text; with rates both are overwritten,
        // including anything typed by hand.
        if (!rates)
            return;
        hoevEdit->setText(rates->hours);
        tariefEdit->setText(rates->tariff);
    });
}

void ScannedIdsWidget::enrollList()
{
    // The choices are read before the step begins, so whatever the step does to the form cannot
    // alter them. The lambda holds them by reference, which relies on step_ running it before it
    // returns.
    const NewEmployeeChoices chosen = choices();
    showPayFileMessage_ = false;
    step_([this, &chosen] { enrollScannedList(data_, chosen); });
    showPayFileMessage_ = true;
    reload();
}

} // namespace velder

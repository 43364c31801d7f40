// Lays out "Import Employee" and hands its choices to the transfer's rules.
#include "employees/addemployee/employee_import_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/addemployee/transfer.h"
#include "payrolls/payroll_folders.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace velder {

namespace {

// Brings an employee over from another payroll in two steps: the user picks the payroll, then the
// employee and his new number, work group and job title. goNext opens the chosen payroll as
// source_ and fills the employee lookup from it; choosing a row there reveals the remaining
// controls. importChosen gathers these into one TransferChoices, has it checked and then imported,
// and closes the form. source_ exists only while the employee page is in use: goBack releases it
// and clears what was chosen from it.
enum Page { PayrollPage, EmployeePage };
// The column order of the lookup's model. fillEmployeeLookup must append its items in this order,
// as employeeChosen reads them by these positions.
enum LookupColumn { NumberColumn, NameColumn };

constexpr int LookupRows = 10;
constexpr int LookupWidth = 300;

// The lookup's choices: an empty one first, for "none".
QComboBox *lookupOver(Table &table, const char *field)
{
    // The blank entry sits at index 0, which is where clearChoices returns to, and its text is
    // empty, so choices() hands over an empty string for "none". The table must be open and is
    // left at its end.
    auto *lookup = new QComboBox;
    lookup->addItem(QString());
    for (table.first(); !table.eof(); table.next())
        lookup->addItem(table.field(QString::fromLatin1(field)).asString());
    return lookup;
}

QLabel *caption(const QString &text)
{
    return new QLabel(text);
}

} // namespace

// The work groups and job titles are opened in the initialiser list because makeEmployeePage fills
// its lookups from them. clearChoices comes last, since it touches widgets of the employee page
// and gives the form its starting state.
EmployeeImportForm::EmployeeImportForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), pageControl(new QTabWidget), session_(session), data_(data),
      workGroupsOpen_(data.workgroups), jobTitlesOpen_(data.jobTitles)
{
    setWindowTitle(QStringLiteral("Import Employee"));
    pageControl->addTab(makePayrollPage(), QStringLiteral("Payroll"));
    pageControl->addTab(makeEmployeePage(), QStringLiteral("Employee"));
    // The pages are reached by "Next" and "Back" only.
    pageControl->tabBar()->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageControl);
    layout->addLayout(makeButtonRow());
    clearChoices();
}

// Defined here, where SourcePayroll is a complete type, as a std::unique_ptr needs in order to
// delete it.
EmployeeImportForm::~EmployeeImportForm() = default;

QWidget *EmployeeImportForm::makePayrollPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    payrollList = new QListWidget;
    payrollList->addItems(payrollFolders(session_.dataRoot));
    layout->addWidget(caption(QStringLiteral("Select a Payroll")));
    layout->addWidget(payrollList);
    return page;
}

QWidget *EmployeeImportForm::makeEmployeePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    employeeLookup = new QComboBox;
    // A tree view serves as the drop-down so that number and name show side by side; a combo box's
    // own list shows one column. The closed box shows the name, through setModelColumn.
    auto *rows = new QTreeView;
    rows->setRootIsDecorated(false);
    rows->setMinimumWidth(LookupWidth);
    employeeLookup->setModel(new QStandardItemModel(0, 2, employeeLookup));
    employeeLookup->setView(rows);
    employeeLookup->setModelColumn(NameColumn);
    employeeLookup->setMaxVisibleItems(LookupRows);
    chosenNameLabel = new QLabel;
    auto *choice = new QHBoxLayout;
    choice->addWidget(employeeLookup);
    choice->addWidget(chosenNameLabel);
    choice->addStretch();
    layout->addWidget(caption(QStringLiteral("Select an employee to import.")));
    layout->addLayout(choice);
    layout->addWidget(makeEmployeeControls());
    layout->addStretch();
    // `activated` fires for the user's choice and not for setCurrentIndex, so filling or clearing
    // the lookup does not count as choosing an employee.
    connect(employeeLookup, &QComboBox::activated, this, [this](int row) { employeeChosen(row); });
    return page;
}

QWidget *EmployeeImportForm::makeEmployeeControls()
{
    // One parent for everything that makes sense only after an employee is chosen, so that a
    // single hide() or show() covers it all.
    employeeControls = new QWidget;
    auto *layout = new QVBoxLayout(employeeControls);
    numberEdit = new QLineEdit;
    checkNumberButton = new QPushButton(QStringLiteral("Check if the number is available"));
    auto *number = new QHBoxLayout;
    number->addWidget(numberEdit);
    number->addWidget(checkNumberButton);
    workgroupLookup = lookupOver(data_.workgroups, "Werkspan");
    jobTitleLookup = lookupOver(data_.jobTitles, "Posbenaming");
    transferDatePicker = new TypedDateEdit(session_.prompt, session_.now().date());
    createPayslipCheck = new QCheckBox(QStringLiteral("Create Payslip"));
    importLeaveCheck = new QCheckBox(QStringLiteral("Import Leave"));
    importAccountsCheck = new QCheckBox(QStringLiteral("Import Accounts"));
    importButton = new QPushButton(QStringLiteral("Import Employee"));

    layout->addWidget(caption(QStringLiteral("Enter a new number for the employee.")));
    layout->addLayout(number);
    layout->addWidget(caption(QStringLiteral("Select a workgroup for the employee.")));
    layout->addWidget(workgroupLookup);
    layout->addWidget(caption(QStringLiteral("Select a job title for the employee.")));
    layout->addWidget(jobTitleLookup);
    layout->addWidget(caption(QStringLiteral("Transfer Date")));
    layout->addWidget(transferDatePicker);
    for (QWidget *control :
         {static_cast<QWidget *>(createPayslipCheck), static_cast<QWidget *>(importLeaveCheck),
          static_cast<QWidget *>(importAccountsCheck), static_cast<QWidget *>(importButton)})
        layout->addWidget(control);

    // Leave and accounts are offered only together with a payslip, so their boxes follow its tick.
    connect(createPayslipCheck, &QCheckBox::toggled, this, [this](bool ticked) {
        importLeaveCheck->setVisible(ticked);
        importAccountsCheck->setVisible(ticked);
    });
    connect(checkNumberButton, &QPushButton::clicked, this, [this] { checkNumber(); });
    connect(importButton, &QPushButton::clicked, this, [this] { importChosen(); });
    return employeeControls;
}

QLayout *EmployeeImportForm::makeButtonRow()
{
    nextButton = new QPushButton(QStringLiteral("Next"));
    backButton = new QPushButton(QStringLiteral("Back"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : {backButton, nextButton, cancelButton}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(nextButton, &QPushButton::clicked, this, [this] { goNext(); });
    connect(backButton, &QPushButton::clicked, this, [this] { goBack(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void EmployeeImportForm::goNext()
{
    // The button is hidden on the employee page; the test keeps a stray call from opening a second
    // source payroll over the one in use.
    if (pageControl->currentIndex() != PayrollPage)
        return;
    showingErrors(session_.prompt, [this] {
        const QListWidgetItem *chosen = payrollList->currentItem();
        // With no row chosen the name is empty, and checkSourcePayroll is left to judge it like
        // any other.
        const QString name = chosen ? chosen->text() : QString();
        if (showRefusal(session_.prompt, checkSourcePayroll(session_, name)))
            return;
        // The page changes only after the payroll was opened and its employees were read. If
        // either throws, the user is still on the payroll page with "Next" in place.
        source_ = std::make_unique<SourcePayroll>(session_, name);
        fillEmployeeLookup();
        pageControl->setCurrentIndex(EmployeePage);
        nextButton->hide();
    });
}

void EmployeeImportForm::goBack()
{
    if (pageControl->currentIndex() != EmployeePage)
        return;
    pageControl->setCurrentIndex(PayrollPage);
    nextButton->show();
    // Releases the source payroll, so another one can be chosen. The lookup's rows came from it
    // and are removed right after, which also keeps the next fill from adding to them.
    source_.reset();
    clearChoices();
}

void EmployeeImportForm::fillEmployeeLookup()
{
    auto *rows = static_cast<QStandardItemModel *>(employeeLookup->model());
    rows->setHorizontalHeaderLabels(
        {QStringLiteral("Nommer"), QStringLiteral("Van & voorletters")});
    Table &employees = source_->employees();
    for (employees.first(); !employees.eof(); employees.next()) {
        auto *number = new QStandardItem(QString::number(employees.field("Nommer").asInteger()));
        // The number is stored a second time as an integer. setData without a role uses
        // Qt::UserRole + 1, the role employeeChosen reads, so that method need not parse the
        // displayed text.
        number->setData(int(employees.field("Nommer").asInteger()));
        rows->appendRow(
            {number, new QStandardItem(employees.field("Van & voorletters").asString())});
    }
    // A combo box that was empty selects its first row by itself when rows arrive. Without this
    // line an employee would appear chosen although employeeChosen had not run and the controls
    // were still hidden.
    employeeLookup->setCurrentIndex(-1);
}

// Everything the choice of an employee revealed goes, and the choices with it.
void EmployeeImportForm::clearChoices()
{
    auto *rows = static_cast<QStandardItemModel *>(employeeLookup->model());
    rows->removeRows(0, rows->rowCount());
    // Zero stands for "no employee chosen" until employeeChosen sets a number.
    chosenNumber_ = 0;
    chosenNameLabel->clear();
    numberEdit->clear();
    workgroupLookup->setCurrentIndex(0);
    jobTitleLookup->setCurrentIndex(0);
    for (QCheckBox *box : {createPayslipCheck, importLeaveCheck, importAccountsCheck})
        box->setChecked(false);
    // Hidden by hand because `toggled` fires only on a change: at construction the payslip box is
    // already unticked, so unticking it would not hide these two.
    importLeaveCheck->hide();
    importAccountsCheck->hide();
    employeeControls->hide();
}

// The same number is proposed.
void EmployeeImportForm::employeeChosen(int row)
{
    if (row < 0)
        return;
    const QAbstractItemModel *rows = employeeLookup->model();
    // Read from the model by row, in the role fillEmployeeLookup stored it under. An employee with
    // number 12 gives 12 here and "12" in the number field, which the user may overtype;
    // chosenNumber_ keeps the source number either way.
    chosenNumber_ = rows->index(row, NumberColumn).data(Qt::UserRole + 1).toInt();
    chosenNameLabel->setText(rows->index(row, NameColumn).data().toString());
    numberEdit->setText(QString::number(chosenNumber_));
    employeeControls->show();
}

// Only reports on the number as typed; the form's choices stay as they are.
void EmployeeImportForm::checkNumber()
{
    showingErrors(session_.prompt, [this] { showNumberAvailability(data_, numberEdit->text()); });
}

void EmployeeImportForm::importChosen()
{
    showingErrors(session_.prompt, [this] {
        // Taken once, so that the values checked are exactly the values imported.
        const TransferChoices chosen = choices();
        if (showRefusal(session_.prompt, checkImport(data_, *source_, chosen)))
            return;
        // A throw here skips both "Done" and accept(), so the form stays open with its choices and
        // the source payroll still loaded.
        importEmployee(data_, *source_, chosen);
        session_.prompt.inform(QStringLiteral("Done"));
        accept();
    });
}

// The source number and the new one travel apart: chosenNumber_ finds the employee in the other
// payroll, while the number field goes over as raw text for the rules to read.
TransferChoices EmployeeImportForm::choices() const
{
    TransferChoices chosen;
    chosen.sourceNumber = chosenNumber_;
    chosen.numberText = numberEdit->text();
    chosen.workGroup = workgroupLookup->currentText();
    chosen.jobTitle = jobTitleLookup->currentText();
    chosen.transferDate = transferDatePicker->date();
    chosen.createPayslip = createPayslipCheck->isChecked();
    chosen.importLeave = importLeaveCheck->isChecked();
    chosen.importAccounts = importAccountsCheck->isChecked();
    return chosen;
}

void runEmployeeImport(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        // Declared before the form and so released after it: the employee master stays open for as
        // long as the form can check numbers or import. The form opens the work groups and job
        // titles itself.
        const ScopedOpen employeesOpen(data.employees);
        EmployeeImportForm form(session, data, parent);
        form.exec();
    });
}

} // namespace velder

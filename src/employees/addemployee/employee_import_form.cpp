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

enum Page { PayrollPage, EmployeePage };
enum LookupColumn { NumberColumn, NameColumn };

constexpr int LookupRows = 10;
constexpr int LookupWidth = 300;

// The lookup's choices: an empty one first, for "none".
QComboBox *lookupOver(Table &table, const char *field)
{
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

EmployeeImportForm::EmployeeImportForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), PageControl(new QTabWidget), session_(session), data_(data),
      workGroupsOpen_(data.workgroups), jobTitlesOpen_(data.jobTitles)
{
    setWindowTitle(QStringLiteral("Import Employee"));
    PageControl->addTab(makePayrollPage(), QStringLiteral("Payroll"));
    PageControl->addTab(makeEmployeePage(), QStringLiteral("Employee"));
    // The pages are reached by "Next" and "Back" only.
    PageControl->tabBar()->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(makeButtonRow());
    clearChoices();
}

EmployeeImportForm::~EmployeeImportForm() = default;

QWidget *EmployeeImportForm::makePayrollPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    PayrollList = new QListWidget;
    PayrollList->addItems(payrollFolders(session_.DataRoot));
    layout->addWidget(caption(QStringLiteral("Select a Payroll")));
    layout->addWidget(PayrollList);
    return page;
}

QWidget *EmployeeImportForm::makeEmployeePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    EmployeeLookup = new QComboBox;
    auto *rows = new QTreeView;
    rows->setRootIsDecorated(false);
    rows->setMinimumWidth(LookupWidth);
    EmployeeLookup->setModel(new QStandardItemModel(0, 2, EmployeeLookup));
    EmployeeLookup->setView(rows);
    EmployeeLookup->setModelColumn(NameColumn);
    EmployeeLookup->setMaxVisibleItems(LookupRows);
    NameLabel = new QLabel;
    auto *choice = new QHBoxLayout;
    choice->addWidget(EmployeeLookup);
    choice->addWidget(NameLabel);
    choice->addStretch();
    layout->addWidget(caption(QStringLiteral("Select an employee to import.")));
    layout->addLayout(choice);
    layout->addWidget(makeEmployeeControls());
    layout->addStretch();
    connect(EmployeeLookup, &QComboBox::activated, this, [this](int row) { employeeChosen(row); });
    return page;
}

QWidget *EmployeeImportForm::makeEmployeeControls()
{
    EmployeeControls = new QWidget;
    auto *layout = new QVBoxLayout(EmployeeControls);
    NumberEdit = new QLineEdit;
    CheckNumberButton = new QPushButton(QStringLiteral("Check if the number is available"));
    auto *number = new QHBoxLayout;
    number->addWidget(NumberEdit);
    number->addWidget(CheckNumberButton);
    WorkgroupLookup = lookupOver(data_.workgroups, "Werkspan");
    JobTitleLookup = lookupOver(data_.jobTitles, "Posbenaming");
    TransferDatePicker = new TypedDateEdit(session_.prompt, session_.now().date());
    CreatePayslipCheck = new QCheckBox(QStringLiteral("Create Payslip"));
    ImportLeaveCheck = new QCheckBox(QStringLiteral("Import Leave"));
    ImportAccountsCheck = new QCheckBox(QStringLiteral("Import Accounts"));
    ImportButton = new QPushButton(QStringLiteral("Import Employee"));

    layout->addWidget(caption(QStringLiteral("Enter a new number for the employee.")));
    layout->addLayout(number);
    layout->addWidget(caption(QStringLiteral("Select a workgroup for the employee.")));
    layout->addWidget(WorkgroupLookup);
    layout->addWidget(caption(QStringLiteral("Select a job title for the employee.")));
    layout->addWidget(JobTitleLookup);
    layout->addWidget(caption(QStringLiteral("Transfer Date")));
    layout->addWidget(TransferDatePicker);
    for (QWidget *control :
         {static_cast<QWidget *>(CreatePayslipCheck), static_cast<QWidget *>(ImportLeaveCheck),
          static_cast<QWidget *>(ImportAccountsCheck), static_cast<QWidget *>(ImportButton)})
        layout->addWidget(control);

    connect(CreatePayslipCheck, &QCheckBox::toggled, this, [this](bool ticked) {
        ImportLeaveCheck->setVisible(ticked);
        ImportAccountsCheck->setVisible(ticked);
    });
    connect(CheckNumberButton, &QPushButton::clicked, this, [this] { checkNumber(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { importChosen(); });
    return EmployeeControls;
}

QLayout *EmployeeImportForm::makeButtonRow()
{
    NextButton = new QPushButton(QStringLiteral("Next"));
    BackButton = new QPushButton(QStringLiteral("Back"));
    CancelButton = new QPushButton(QStringLiteral("Cancel"));
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : {BackButton, NextButton, CancelButton}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    connect(NextButton, &QPushButton::clicked, this, [this] { goNext(); });
    connect(BackButton, &QPushButton::clicked, this, [this] { goBack(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void EmployeeImportForm::goNext()
{
    if (PageControl->currentIndex() != PayrollPage)
        return;
    showingErrors(session_.prompt, [this] {
        const QListWidgetItem *chosen = PayrollList->currentItem();
        const QString name = chosen ? chosen->text() : QString();
        if (showRefusal(session_.prompt, checkSourcePayroll(session_, name)))
            return;
        source_ = std::make_unique<SourcePayroll>(session_, name);
        fillEmployeeLookup();
        PageControl->setCurrentIndex(EmployeePage);
        NextButton->hide();
    });
}

void EmployeeImportForm::goBack()
{
    if (PageControl->currentIndex() != EmployeePage)
        return;
    PageControl->setCurrentIndex(PayrollPage);
    NextButton->show();
    source_.reset();
    clearChoices();
}

void EmployeeImportForm::fillEmployeeLookup()
{
    auto *rows = static_cast<QStandardItemModel *>(EmployeeLookup->model());
    rows->setHorizontalHeaderLabels(
        {QStringLiteral("Nommer"), QStringLiteral("Van & voorletters")});
    Table &employees = source_->employees();
    for (employees.first(); !employees.eof(); employees.next()) {
        auto *number = new QStandardItem(QString::number(employees.field("Nommer").asInteger()));
        number->setData(int(employees.field("Nommer").asInteger()));
        rows->appendRow(
            {number, new QStandardItem(employees.field("Van & voorletters").asString())});
    }
    EmployeeLookup->setCurrentIndex(-1);
}

// Everything the choice of an employee revealed goes, and the choices with it.
void EmployeeImportForm::clearChoices()
{
    auto *rows = static_cast<QStandardItemModel *>(EmployeeLookup->model());
    rows->removeRows(0, rows->rowCount());
    chosenNumber_ = 0;
    NameLabel->clear();
    NumberEdit->clear();
    WorkgroupLookup->setCurrentIndex(0);
    JobTitleLookup->setCurrentIndex(0);
    for (QCheckBox *box : {CreatePayslipCheck, ImportLeaveCheck, ImportAccountsCheck})
        box->setChecked(false);
    ImportLeaveCheck->hide();
    ImportAccountsCheck->hide();
    EmployeeControls->hide();
}

// The same number is proposed.
void EmployeeImportForm::employeeChosen(int row)
{
    if (row < 0)
        return;
    const QAbstractItemModel *rows = EmployeeLookup->model();
    chosenNumber_ = rows->index(row, NumberColumn).data(Qt::UserRole + 1).toInt();
    NameLabel->setText(rows->index(row, NameColumn).data().toString());
    NumberEdit->setText(QString::number(chosenNumber_));
    EmployeeControls->show();
}

void EmployeeImportForm::checkNumber()
{
    showingErrors(session_.prompt, [this] { showNumberAvailability(data_, NumberEdit->text()); });
}

void EmployeeImportForm::importChosen()
{
    showingErrors(session_.prompt, [this] {
        const TransferChoices chosen = choices();
        if (showRefusal(session_.prompt, checkImport(data_, *source_, chosen)))
            return;
        importEmployee(data_, *source_, chosen);
        session_.prompt.inform(QStringLiteral("Done"));
        accept();
    });
}

TransferChoices EmployeeImportForm::choices() const
{
    TransferChoices chosen;
    chosen.sourceNumber = chosenNumber_;
    chosen.numberText = NumberEdit->text();
    chosen.workGroup = WorkgroupLookup->currentText();
    chosen.jobTitle = JobTitleLookup->currentText();
    chosen.transferDate = TransferDatePicker->date();
    chosen.createPayslip = CreatePayslipCheck->isChecked();
    chosen.importLeave = ImportLeaveCheck->isChecked();
    chosen.importAccounts = ImportAccountsCheck->isChecked();
    return chosen;
}

void runEmployeeImport(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        const ScopedOpen employeesOpen(data.employees);
        EmployeeImportForm form(session, data, parent);
        form.exec();
    });
}

} // namespace velder

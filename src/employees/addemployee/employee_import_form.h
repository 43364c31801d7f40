// "Import Employee": the form that brings an employee over from another
// payroll.  Its first page lists the payrolls, its second the other
// payroll's employees and, once one is chosen, his new number, work group,
// job title, transfer date and what comes along with a payslip.
//
// The rules and the writing are transfer.h's; the form lays out the two
// pages, holds the other payroll's tables open between them and hands the
// choices over.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace velder {

class SourcePayroll;
class DataModule;
class TypedDateEdit;
struct Session;
struct TransferChoices;

class EmployeeImportForm : public QDialog {
    Q_OBJECT
public:
    EmployeeImportForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~EmployeeImportForm() override;

    QTabWidget *pageControl; // "Payroll", "Employee"
    QListWidget *payrollList;
    QComboBox *employeeLookup; // the other payroll's `Nommer` and `Van & voorletters`
    QLabel *chosenNameLabel;   // the chosen employee's name
    QWidget *employeeControls; // shown once an employee is chosen
    QLineEdit *numberEdit;
    QPushButton *checkNumberButton;
    QComboBox *workgroupLookup;
    QComboBox *jobTitleLookup;
    TypedDateEdit *transferDatePicker;
    QCheckBox *createPayslipCheck;
    QCheckBox *importLeaveCheck;
    QCheckBox *importAccountsCheck;
    QPushButton *importButton;
    QPushButton *nextButton;
    QPushButton *backButton;
    QPushButton *cancelButton;

    void goNext();
    void goBack();
    // The lookup list closed on the employee at `row`.
    void employeeChosen(int row);
    void checkNumber();
    void importChosen();

private:
    QWidget *makePayrollPage();
    QWidget *makeEmployeePage();
    QWidget *makeEmployeeControls();
    QLayout *makeButtonRow();
    void fillEmployeeLookup();
    void clearChoices();
    TransferChoices choices() const;

    Session &session_;
    DataModule &data_;
    ScopedOpen workGroupsOpen_;
    ScopedOpen jobTitlesOpen_;
    std::unique_ptr<SourcePayroll> source_; // while the "Employee" page shows
    int chosenNumber_ = 0;                  // the chosen employee's number there
};

// Opens the form modally over `parent` with the employee master open.
void runEmployeeImport(Session &session, DataModule &data, QWidget *parent);

} // namespace velder

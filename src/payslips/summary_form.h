// SummaryForm, "Summary of period": the accounts' debit and credit columns as
// the last summary left them, with their totals.  Shown with dialogKind 2 it
// runs the period summary; with dialogKind 1 it is the per-employee summary,
// stepping through the company's employee range ("EMPLOYEE SUMMARY").  The
// rules are in period_summary.h and employee_summary.h.
#pragma once

#include "core/scoped_open.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velder {

class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
struct Session;

// The session's dialogKind the form is shown with.
enum DialogKinds { PlainSummary = 0, EmployeeSummary = 1, PeriodSummaryRun = 2 };

class SummaryForm : public QDialog {
    Q_OBJECT
public:
    // `preview` shows the printed reports; the program's preview when empty.
    SummaryForm(Session &session, DataModule &data, ReportPreview preview = {},
                QWidget *parent = nullptr);

    RecordGridWidget *accountsGrid;
    NavigatorWidget *accountsNavigator;
    QLineEdit *debitTotalEdit;  // debit total
    QLineEdit *creditTotalEdit; // credit total
    QLabel *totalsLabel;
    QLabel *periodRangeLabel;                // the period range
    QLabel *employeeNameLabel;               // employee name
    QLabel *employeeNumberLabel;             // employee number
    QToolButton *runSummaryButton;           // runs the period summary
    QToolButton *printMainSummaryButton;     // prints the main summary
    QToolButton *printEmployeeSummaryButton; // prints the employee summary
    QPushButton *nextButton;                 // "Next"
    QPushButton *previousButton;             // "Previous"
    QPushButton *doneButton;                 // "Done"

    // What the form does with the dialogKind it is shown with; runs once, on
    // the first showing.
    void setUpForKind();
    void runSummary();
    void printMainSummary();
    void printEmployeeSummary();
    void nextEmployee();
    void previousEmployee();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setUpEmployeeSummary();
    void wknopsom();
    void showTotals(Money debit, Money credit);
    void runSafely(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    ReportPreview preview_;
    ScopedOpen accountsOpen_;
    ScopedOpen companyOpen_;
    std::optional<ScopedOpen> employeesOpen_; // in the per-employee summary
    GridModel *model_;
    bool activated_ = false;
};

} // namespace velder

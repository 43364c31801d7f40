// Emp201Form, "EMP201": the history of every payroll's EMP201 declarations
// and reconciliations, opened from the main window's first face without an
// open payroll.  Five pages: "EMP Detail" (the declarations, where the
// declared amounts and reasons are typed; filters, printout, deletion of the
// shown rows, the compare panel), "Annual Report", "Annual Summary",
// "Recon Detail" (the reconciliations, read-only) and "Recon Summary".  The
// annual pages show the lists of annual_report.h for the year of their
// picker; the Annual Report and Annual Summary pages keep one year, and a year
// chosen on the Recon Summary page becomes the Annual Report page's too.
#pragma once

#include "core/scoped_open.h"
#include "platform/report/report_preview_dialog.h"
#include "returns/emp201/annual_report.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velder {

class DeclarationPage;
class DocumentOpener;
class ListGrid;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
class YearPicker;
struct Session;

class Emp201Form : public QDialog {
public:
    // `preview` shows the printouts; the program's preview when empty.
    // `opener` hands the exported workbooks to the desktop.
    Emp201Form(Session &session, DataModule &data, DocumentOpener &opener,
               ReportPreview preview = {}, QWidget *parent = nullptr);

    QTabWidget *pages;
    DeclarationPage *empDetailPage;   // "EMP Detail"
    DeclarationPage *reconDetailPage; // "Recon Detail"
    RecordGridWidget *empDetailGrid;
    RecordGridWidget *reconDetailGrid;
    NavigatorWidget *empDetailNavigator;
    NavigatorWidget *reconDetailNavigator;
    QCheckBox *empYearCheckBox;
    QCheckBox *empMonthCheckBox;
    QCheckBox *empCodeCheckBox;
    QCheckBox *empPayrollCheckBox;
    QCheckBox *reconYearCheckBox;
    QCheckBox *reconReturnCheckBox;
    QCheckBox *reconCodeCheckBox;
    QCheckBox *reconPayrollCheckBox;
    QLineEdit *empYearEdit;
    QComboBox *empMonthCombo;
    QComboBox *empCodeCombo;
    QLineEdit *empPayrollEdit;
    QLineEdit *reconYearEdit;
    QComboBox *reconReturnCombo;
    QComboBox *reconCodeCombo;
    QLineEdit *reconPayrollEdit;
    QPushButton *printEmpDetailButton;   // "Print Report" of "EMP Detail"
    QPushButton *printReconDetailButton; // "Print Report" of "Recon Detail"
    QPushButton *deleteShownButton;      // "Delete Data In Table"
    QPushButton *compareTotalsButton;    // "Compare Payroll Totals"
    QFrame *comparePanel;
    YearPicker *compareYearPicker;
    QPushButton *cancelCompareButton; // "Cancel" of the compare panel
    QPushButton *exportCompareButton; // "Export" of the compare panel

    // "Annual Report"
    QWidget *annualReportPage;
    YearPicker *annualReportYearPicker;
    QPushButton *generateAnnualReportButton; // "Generate Report"
    QPushButton *exportAnnualReportButton;   // "Export To Excel"
    QLineEdit *marchCarryOverEdit;           // "CarryOver for March"
    QPushButton *monthlyReportButton;        // "Monthly Report"
    ListGrid *annualReportGrid;
    QFrame *monthPanel;
    QComboBox *fromMonthCombo;       // "From Month:"
    QComboBox *toMonthCombo;         // "To Month:"
    QPushButton *printMonthsButton;  // "Print"
    QPushButton *cancelMonthsButton; // "Cancel"
    // "Annual Summary"
    QWidget *annualSummaryPage;
    YearPicker *annualSummaryYearPicker;
    QPushButton *generateAnnualSummaryButton; // "Generate Report"
    QPushButton *printAnnualSummaryButton;    // "Print Report"
    ListGrid *annualSummaryGrid;
    // "Recon Summary"
    QWidget *reconSummaryPage;
    YearPicker *reconSummaryYearPicker;
    QPushButton *generateReconSummaryButton; // "Generate Report"
    QPushButton *printReconSummaryButton;    // "Print Report"
    ListGrid *reconSummaryGrid;

    void filterEMPDetail();
    void filterReconDetail();
    void printEmpDetail();
    void printReconDetail();
    void deleteShownRows();
    void showComparePanel();
    void exportAnnualReportWorkbook();
    void generateAnnualSummary();
    void printAnnualSummary();
    void generateReconSummary();
    void printReconSummary();
    void showMonthPanel();
    void printMonthlyReport();
    void exportCompareWorkbook();

    // The lists as last generated.
    const QList<AnnualReportRow> &annualReport() const { return annualReport_; }
    const QList<AnnualSummaryRow> &annualSummaryRows() const { return annualSummary_; }
    const QList<ReconSummaryRow> &reconSummaryRows() const { return reconSummary_; }

    // FormClose: both tables lose their filters.
    void done(int result) override;

private:
    QWidget *buildComparePanel();
    void setUpEmpDetail();
    void setUpReconDetail();
    void pageChanged(int page);
    void centre(QWidget *panel);
    // emp201_annual_pages_gui.cpp
    void setUpAnnualReport();
    void setUpAnnualSummary();
    void setUpReconSummary();
    void coupleYearPickers();
    QWidget *buildMonthPanel();
    void generateAnnualReport();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ReportPreview preview_;
    QString companyName_;
    ScopedOpen declarationsOpen_;
    ScopedOpen reconciliationsOpen_;
    QWidget *leftPage_ = nullptr;
    QList<AnnualReportRow> annualReport_;
    QList<AnnualSummaryRow> annualSummary_;
    QList<ReconSummaryRow> reconSummary_;
};

void runEmp201(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent);

} // namespace velder

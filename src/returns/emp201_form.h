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
#include "returns/annual_report.h"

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

    QTabWidget *PageControl1;
    DeclarationPage *TabSheet1; // "EMP Detail"
    DeclarationPage *TabSheet4; // "Recon Detail"
    RecordGridWidget *DBGrid1;
    RecordGridWidget *DBGrid4;
    NavigatorWidget *DBNavigator1;
    NavigatorWidget *DBNavigator4;
    QCheckBox *CheckBox1; // Year
    QCheckBox *CheckBox2; // Month
    QCheckBox *CheckBox3; // Code
    QCheckBox *CheckBox4; // Payroll
    QCheckBox *CheckBox5; // Year
    QCheckBox *CheckBox6; // Return
    QCheckBox *CheckBox7; // Code
    QCheckBox *CheckBox8; // Payroll
    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QLineEdit *Edit4;
    QPushButton *SpeedButton1;  // "Print Report" of "EMP Detail"
    QPushButton *SpeedButton6;  // "Print Report" of "Recon Detail"
    QPushButton *SpeedButton12; // "Delete Data In Table"
    QPushButton *SpeedButton13; // "Compare Payroll Totals"
    QFrame *Panel7;
    YearPicker *DatePicker4;
    QPushButton *BitBtn1; // "Cancel" of Panel7
    QPushButton *BitBtn2; // "Export" of Panel7

    // "Annual Report"
    QWidget *TabSheet2;
    YearPicker *DatePicker1;
    QPushButton *SpeedButton2; // "Generate Report"
    QPushButton *SpeedButton3; // "Export To Excel"
    QLineEdit *Edit5;          // "CarryOver for March"
    QPushButton *SpeedButton9; // "Monthly Report"
    ListGrid *DBGrid2;
    QFrame *Panel6;
    QComboBox *ComboBox5;       // "From Month:"
    QComboBox *ComboBox6;       // "To Month:"
    QPushButton *SpeedButton10; // "Print"
    QPushButton *SpeedButton11; // "Cancel"
    // "Annual Summary"
    QWidget *TabSheet3;
    YearPicker *DatePicker2;
    QPushButton *SpeedButton4; // "Generate Report"
    QPushButton *SpeedButton5; // "Print Report"
    ListGrid *DBGrid3;
    // "Recon Summary"
    QWidget *TabSheet5;
    YearPicker *DatePicker3;
    QPushButton *SpeedButton7; // "Generate Report"
    QPushButton *SpeedButton8; // "Print Report"
    ListGrid *DBGrid5;

    void FilterEMPDetail();
    void FilterReconDetail();
    void SpeedButton1Click();
    void SpeedButton6Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void BitBtn2Click();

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

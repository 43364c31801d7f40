// TFormEMP201, "EMP201": the history of every payroll's EMP201 declarations
// and reconciliations, opened from the main window's first face without an
// open payroll.  Five pages: "EMP Detail" (the declarations, where the
// declared amounts and reasons are typed; filters, printout, deletion of the
// shown rows, the compare panel), "Annual Report", "Annual Summary",
// "Recon Detail" (the reconciliations, read-only) and "Recon Summary".
#pragma once

#include "core/scoped_open.h"
#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velder {

class DeclarationPage;
class NavigatorWidget;
class RecordGridWidget;
class TFormdata;
class YearPicker;
struct Session;

class TFormEMP201 : public QDialog {
public:
    // `preview` shows the printouts; the program's preview when empty.
    TFormEMP201(Session &session, TFormdata &data, ReportPreview preview = {},
                QWidget *parent = nullptr);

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

    void FilterEMPDetail();
    void FilterReconDetail();
    void SpeedButton1Click();
    void SpeedButton6Click();
    void SpeedButton12Click();
    void SpeedButton13Click();

    // FormClose: both tables lose their filters.
    void done(int result) override;

private:
    QWidget *buildComparePanel();
    void setUpEmpDetail();
    void setUpReconDetail();
    void pageChanged(int page);

    Session &session_;
    TFormdata &data_;
    ReportPreview preview_;
    QString companyName_;
    ScopedOpen declarationsOpen_;
    ScopedOpen reconciliationsOpen_;
    QWidget *leftPage_ = nullptr;
};

void runEmp201(Session &session, TFormdata &data, QWidget *parent);

} // namespace velder

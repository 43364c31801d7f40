// The ETI form "ETI Monthly distribution" (`EtiForm`): the work place of the
// monthly employment tax incentive over the open payroll.  A panel above the
// pages holds the minimum wage, the employee navigator and the main steps;
// the pages hold the procedure, the accounts, the periods, the employees'
// month marks, the working tables, the summary, the corrections, the report
// and the help videos.
//
// Made and shown anew at each use of the main window's "Monthly ETI", over the
// views EtiTables opened.  Creating it reads the minimum wage from
// "ETIini.ini"; showing it reads the accounts' ETI values and the hours per
// day and copies the service dates into the master; closing it writes the
// minimum wage back.
#pragma once

#include "incentives/eti_month_ranges.h"
#include "incentives/eti_month_summary.h"
#include "incentives/eti_rule_sets.h"
#include "incentives/eti_settings.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace velder {

class DocumentOpener;
class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
struct GridColumn;
struct Session;
class Table;

class EtiForm : public QDialog {
    Q_OBJECT
public:
    EtiForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent = nullptr);
    ~EtiForm() override;

    // Called by the posting and by the rule sets.
    void AcceptNewEti();
    void ZeroBelowMinimumWage();

    // Read at each showing.
    const EtiAccountFlags &etiAccountFlags() const { return EtiAccountFlag; }
    double etiHoursPerDay() const { return EtiHoursPerDay; }
    const EtiMonthRanges &etiMonthRanges() const { return monthRanges_; }

    // The top panel.
    QLabel *Label40;
    QLabel *Label22;
    QLineEdit *Edit10; // "Minimum Wage pm     R"
    NavigatorWidget *DBNavigator1;
    QLineEdit *DBEdit1; // Nommer
    QLineEdit *DBEdit2; // Van & voorletters
    QPushButton *Button15; // "Disable ETI for workers with no ID"
    QPushButton *BitBtn2;  // "Prepare ETI data"
    QPushButton *BitBtn10; // "Process ETI 2026"
    QPushButton *BitBtn4;  // hidden "Reset": the working-table rebuild
    QPushButton *Button2;  // hidden "Ignore Working Hrs"
    QPushButton *BitBtn1;  // hidden "Help file"
    QLabel *Label3;
    QProgressBar *ProgressBar1;

    QTabWidget *PageControl1;
    QWidget *TabSheet3;  // "Procedure / Prosedure vir die Covid19 Periode"
    QWidget *TabSheet8;  // "ETI Account Setup"
    QWidget *TabSheet7;  // "Pay Periods"
    QWidget *TabSheet1;  // "Employees"
    QWidget *TabSheet2;  // "Per Period Information" (tab hidden)
    QWidget *TabSheet9;  // "Personal file summary"
    QWidget *TabSheet4;  // "Paysheet file summary" (tab hidden)
    QWidget *TabSheet6;  // "Summary all Employees"
    QWidget *TabSheet10; // "ETI Corrections and POST ETI"
    QWidget *TabSheet11; // "Report"
    QWidget *TabSheet12; // "Video Tutoriale"
    QWidget *TabSheet5;  // the notice (tab hidden)

    // The procedure page.
    QPlainTextEdit *Memo1;
    QPushButton *Button10;
    QPushButton *Button11;
    QPushButton *Button12;
    QPushButton *Button13;
    QPushButton *BitBtn7;
    // The employees page.
    QTableView *DBGrid1;
    QPushButton *BitBtn12; // "RESET"
    QPushButton *BitBtn6;  // "COPY"
    QComboBox *ComboBox3;  // From
    QComboBox *ComboBox4;  // To
    QPushButton *Button4;  // "Calc EMonth", disabled
    QPushButton *Button7;  // hidden older preparation
    // The personal file summary.
    RecordGridWidget *DBGrid11;
    QTableView *DBGrid12;
    // The summary of all employees.
    QTableView *DBGrid7;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QPushButton *BitBtn5; // "Summarize"
    QPushButton *Button1; // "CALC2"
    QPushButton *Button8;
    QPushButton *Button6;
    QPushButton *Button9;
    QPushButton *BitBtn13;
    QPlainTextEdit *Memo3;
    // Corrections and posting.
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QPushButton *BitBtn3;
    QWidget *Panel6;
    QComboBox *ComboBox2;
    QPushButton *BitBtn14;
    // The report.
    QComboBox *ComboBox1;
    QPushButton *Button3;
    QPushButton *BitBtn9;
    QPushButton *BitBtn8;
    QPushButton *Button5;
    QPushButton *Button14;
    QProgressBar *ProgressBar2;
    // The help videos.
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;
    QPushButton *SpeedButton3;
    QPushButton *SpeedButton4;
    QPlainTextEdit *Memo2;

    // Menus no control shows.
    QMenuBar *MainMenu1;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    QWidget *buildTopPanel();
    void buildPages();
    void buildMenus();
    QWidget *procedurePage();
    QWidget *accountsPage();
    QWidget *periodsPage();
    QWidget *employeesPage();
    QWidget *perPeriodPage();
    QWidget *personalSummaryPage();
    QWidget *paySheetSummaryPage();
    QWidget *allEmployeesPage();
    QWidget *correctionsPage();
    QWidget *reportPage();
    QWidget *videosPage();
    QWidget *noticePage();

    QPushButton *button(const QString &name, const QString &caption);
    QTableView *grid(Table &table, const QList<GridColumn> &columns, bool editable);
    // Runs a command and shows its error; then every grid shows the tables afresh.
    void run(const std::function<void()> &command);
    void showTables();

    void BitBtn2Click();
    void January1Click();
    void Button7Click();
    void BitBtn5Click();
    void Button1Click();
    void showYearTotals(const EtiYearTotals &totals);
    void runRuleSet(const EtiRuleSet &rules);
    void runRelief(const EtiReliefSet &relief);
    void Button4Click();
    void BitBtn4Click();
    void BitBtn12Click();
    void Button15Click();
    void BitBtn6Click();
    void Button2Click();
    void BitBtn3Click();
    void BitBtn14Click();
    // The report page's commands.
    void connectReportButtons();
    int chosenReportMonth() const;
    void Button3Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void Button5Click();
    void Button14Click();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    QList<GridModel *> models_;
    EtiAccountFlags EtiAccountFlag{};
    double EtiHoursPerDay = 0;
    EtiMonthRanges monthRanges_;
    bool shown_ = false;
};

} // namespace velder

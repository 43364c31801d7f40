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
#include "incentives/eti_settings.h"
#include "incentives/etiposting/eti_rule_sets.h"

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

struct EtiSetup;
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
    void acceptNewEti();
    void zeroBelowMinimumWage();

    // Read at each showing.
    const EtiAccountFlags &etiAccountFlags() const { return accountFlags_; }
    const EtiMonthRanges &etiMonthRanges() const { return monthRanges_; }

    // The top panel.
    QLabel *followProcedureLabel;
    QLabel *checkPeriodsLabel;
    QLineEdit *minimumWageEdit; // "Minimum Wage pm     R"
    NavigatorWidget *employeeNavigator;
    QLineEdit *employeeNumberEdit;       // Nommer
    QLineEdit *employeeNameEdit;         // Van & voorletters
    QPushButton *disableWithoutIdButton; // "Disable ETI for workers with no ID"
    QPushButton *prepareButton;          // "Prepare ETI data"
    QPushButton *processTaxYearButton;   // "Process ETI " and the tax year
    QPushButton *resetButton;            // hidden "Reset": the working-table rebuild
    QPushButton *ignoreHoursButton;      // hidden "Ignore Working Hrs"
    QPushButton *helpFileButton;         // hidden "Help file"
    QLabel *progressLabel;
    QProgressBar *progressBar;

    QTabWidget *pageTabs;
    QWidget *procedureTab;       // "Procedure / Prosedure vir die Covid19 Periode"
    QWidget *accountsTab;        // "ETI Account Setup"
    QWidget *periodsTab;         // "Pay Periods"
    QWidget *employeesTab;       // "Employees"
    QWidget *perPeriodTab;       // "Per Period Information" (tab hidden)
    QWidget *personalSummaryTab; // "Personal file summary"
    QWidget *paySheetSummaryTab; // "Paysheet file summary" (tab hidden)
    QWidget *allEmployeesTab;    // "Summary all Employees"
    QWidget *correctionsTab;     // "ETI Corrections and POST ETI"
    QWidget *reportTab;          // "Report"
    QWidget *videosTab;          // "Video Tutoriale"
    QWidget *noticeTab;          // the notice (tab hidden)

    // The procedure page.
    QPlainTextEdit *procedureMemo;
    QPushButton *enableRelief2021Button;
    QPushButton *enableRelief2020Button;
    QPushButton *enableR6000Button;
    QPushButton *enable2021Button;
    QPushButton *processFromMarch2022Button;
    // The employees page.
    QTableView *employeesGrid;
    QPushButton *resetMarksButton;    // "RESET"
    QPushButton *copyMarksButton;     // "COPY"
    QComboBox *copyFromComboBox;      // From
    QComboBox *copyToComboBox;        // To
    QPushButton *calcEMonthButton;    // "Calc EMonth", disabled
    QPushButton *prepareTablesButton; // hidden older preparation
    // The personal file summary.
    RecordGridWidget *summaryEmployeesGrid;
    QTableView *employeeMonthsGrid;
    // The summary of all employees.
    QTableView *monthSummaryGrid;
    QLineEdit *periodBasedTotalEdit;
    QLineEdit *monthlyBasedTotalEdit;
    QLineEdit *differenceEdit;
    QLineEdit *checkPostedEdit;
    QLineEdit *checkComputedEdit;
    QPushButton *summarizeButton; // "Summarize"
    QPushButton *calc2Button;     // "CALC2"
    QPushButton *r6000Button;
    QPushButton *relief2020Button;
    QPushButton *relief2021Button;
    QPushButton *process2021Button;
    QPlainTextEdit *notesMemo;
    // Corrections and posting.
    QLineEdit *firstMonthEdit;
    QLineEdit *lastMonthEdit;
    QLineEdit *firstEmployeeEdit;
    QLineEdit *lastEmployeeEdit;
    QRadioButton *newMonthRadioButton;
    QRadioButton *correctionRadioButton;
    QPushButton *postOrAdjustButton;
    QWidget *paySheetPostingPanel;
    QComboBox *postMonthComboBox;
    QPushButton *postFromPaySheetButton;
    // The report.
    QComboBox *reportMonthComboBox;
    QPushButton *generateReportButton;
    QPushButton *prepareAndReportButton;
    QPushButton *printReportButton;
    QPushButton *exportCsvButton;
    QPushButton *queryReportButton;
    QProgressBar *queryProgressBar;
    // The help videos.
    QPushButton *setupVideoButton;
    QPushButton *payRunVideoButton;
    QPushButton *procedureVideoButton;
    QPushButton *correctionsVideoButton;
    QPlainTextEdit *noticeMemo;

    // Menus no control shows.
    QMenuBar *olderCommandsMenuBar;
    QMenu *startDateMenu;
    QMenu *reportMenu;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void loadAndShow();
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

    QString processEtiCaption();
    QPushButton *button(const QString &name, const QString &caption);
    QTableView *grid(Table &table, const QList<GridColumn> &columns, bool editable);
    // Runs a command and shows its error; then every grid shows the tables afresh.
    void run(const std::function<void()> &command);
    void showTables();

    void prepareEtiData();
    void prepareEtiByMonth();
    void prepareEtiTables();
    void summarizeEti();
    void addUpEtiMonths();
    void showYearTotals(const EtiYearTotals &totals);
    void runRuleSet(const EtiRuleSet &rules);
    void runRelief(const EtiReliefSet &relief);
    void calculateEMonths();
    void resetWorkingTables();
    void resetMonthMarks();
    void disableEtiWithoutId();
    void copyMonthMarks();
    void ignoreWorkingHours();
    void postOrAdjustEti();
    void postEtiFromPaySheet();
    // The report page's commands.
    void connectReportButtons();
    int chosenReportMonth() const;
    void generateReport();
    void prepareAndGenerateReport();
    void printReport();
    void exportCsv();
    void exportQueryWorkbook();
    EtiSetup preparationSetup();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    QList<GridModel *> models_;
    EtiAccountFlags accountFlags_{};
    EtiMonthRanges monthRanges_;
    bool shown_ = false;
};

} // namespace velder

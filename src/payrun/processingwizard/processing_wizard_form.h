// The processing wizard ProcessingWizardForm ("Verwerk", in English "Process"),
// shown modally over the pay sheet by its Process command.  Page by page it
// collects the run's options into a RunOptions value, keeps them in the
// payroll's settings files ("VERWERK.INI", "PieceWorkSetup.ini",
// "EarningAccounts.ini", "skills.ini"), narrows the pay sheets to the chosen
// employees and work groups, runs the processing on "Verwerk" and the run's
// reports on "Verslae".
#pragma once

#include "core/scoped_open.h"
#include "data/data_module.h"
#include "payrun/processing/run_options.h"
#include "payrun/processing/run_selection.h"
#include "payrun/processingwizard/wizard_options.h"
#include "payrun/processingwizard/wizard_pages.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"
#include "setup/accounts/account_settings_files.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace velder {

struct Session;

class ProcessingWizardForm : public QDialog {
public:
    // `payrollName` heads the reports while the wizard shows;
    // `preview` shows the run's reports, the program's preview when empty.
    ProcessingWizardForm(Session &session, DataModule &data, const QString &payrollName,
                         QWidget *parent = nullptr, ReportPreview preview = {});
    ~ProcessingWizardForm() override;

    // The choices as the controls now hold them.
    RunOptions runOptions() const;
    // Whether the run works out rates 2 and 3 again (the Process command's question).
    void setOvertimeRates(bool recalculate) { overtimeRates_ = recalculate; }
    WizardPage currentPage() const;

    QStackedWidget *notebook;
    std::array<QWidget *, WizardPageCount> pages{}; // by WizardPage
    QPushButton *backButton;
    QPushButton *nextButton;
    QPushButton *cancelButton;

    // "Opsies"
    QComboBox *bKlok;
    QComboBox *eKlok;
    QComboBox *bWspan;
    QComboBox *eWspan;
    QLabel *teamRangeNotice; // shown when a kept work group is no longer listed
    // "Skills": pay accounts 1..20 and the skills percentage.
    QListWidget *rekList;
    QLineEdit *skillsPercentEdit;
    // "ETIHours": the choice, the number and the accounts: accounts 1..10 and
    // piecework last.
    QButtonGroup *etiHoursGroup;
    QWidget *etiNumberPanel;
    QWidget *etiAccountsPanel;
    QLineEdit *etiHoursEdit;
    std::array<QCheckBox *, 11> etiAccounts{};
    QLineEdit *etiHoursPerDayEdit;
    // "LeaveHrs": accounts 1..10 and piecework last.
    std::array<QCheckBox *, 11> leaveAccounts{};
    QLineEdit *leaveHoursPerDayEdit;
    // "Keuse"
    QCheckBox *bonusCheck;
    QCheckBox *uifCheck;
    QCheckBox *payeCheck;
    QCheckBox *roundDownCheck;
    QCheckBox *leaveBalancesCheck;
    QCheckBox *leaveFromHoursCheck; // one leave hour for every so many hours worked
    QLineEdit *leaveFactorEdit;
    QWidget *leaveDaysPanel;
    QCheckBox *convertToDaysCheck; // hours leave to days leave by the hours per day
    QLineEdit *hoursPerDayEdit;
    QCheckBox *leaveIsIncrementCheck; // leave earned equals the leave increment
    // "Bonus"
    QButtonGroup *bonusFormulaGroup;
    QLineEdit *minimumQuantityEdit;
    QLineEdit *fixedAmountEdit;
    QLineEdit *percentageEdit;
    QCheckBox *payLaterCheck;
    QCheckBox *ignoreFixedAmountCheck; // "Ignoreer vaste bedrag"
    // "Verwerk": the labels of the calculations and their progress bars.
    QLabel *bonusCalculationLabel;
    QLabel *uifCalculationLabel;
    QLabel *payeCalculationLabel;
    QLabel *roundingLabel;
    QLabel *leaveBalancesLabel;
    QList<QProgressBar *> progressBars;
    // Which year's table taxes a tax year that has none of its own yet.
    QLabel *taxTableNoticeLabel;
    // "Verslae"
    QCheckBox *coinAnalysisCheck;
    QCheckBox *summaryCheck;
    QCheckBox *eWalletCheck;
    QCheckBox *cashListCheck;
    QCheckBox *transmissionListCheck;
    QCheckBox *chequeListCheck;     // "Tjeklys"
    QCheckBox *cashWithoutNetCheck; // "Kontantlys sonder Netto"
    QCheckBox *payrollSummaryCheck; // "Payroll Summary"

    // The pay sheets the selection counted.
    int selectedPaySheets = 0;
    // The payroll's name for the report headers, while the wizard shows.
    PayrollNameDataset payrollNameForReports;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Building the pages (processing_wizard_pages_gui.cpp).
    void buildPages();
    QWidget *buildOptionsPage();
    QWidget *buildSkillsPage();
    QWidget *buildEtiHoursPage();
    QWidget *buildLeaveHoursPage();
    QWidget *buildChoicesPage();
    QWidget *buildBonusPage();
    QWidget *buildProcessPage();
    QWidget *buildReportsPage();
    void connectHandlers();
    void applyEnglishCaptions();

    void prepareOptions();
    void saveOnClose();
    void goNext();
    void goBack();
    void askToCancel();
    void bonusFormulaChosen();
    void chooseEtiHours();
    void leaveFromHoursToggled();
    void convertToDaysToggled();
    void leaveIsIncrementToggled();
    void coinAnalysisToggled();

    void loadOptions();
    void chooseTeamRange(const WizardOptions &options);
    void saveOptions();
    void loadAccountNames();
    void loadSkillsAccounts();
    void saveSkillsAccounts();
    void loadEtiSettings();
    void saveHoursAccounts();
    void keepRunRanges();
    void filterRunPaySheets();
    // The page's own step before Next leaves it; false keeps the page.
    bool leavePage(WizardPage page);
    bool readEtiNumber();
    bool readBonusFigures();
    void goTo(WizardPage page);
    // The tax year of the run, asked before "Verwerk"; false on Cancel.  A
    // tax year without a table of its own is told before anything is written.
    bool chooseTaxYear();
    void arriveOnProcessPage();
    void showEtiPanel();
    bool finished() const;
    void processPaySheets();
    // The run's reports (processing_wizard_reports_gui.cpp).
    void showRunReports();
    void showCoinLetter();
    void showPeriodSummary();
    void showPayrollSummary();
    void showPaymentLists();
    void showBankTransfers();

    Session &session_;
    DataModule &data_;
    // The tables the wizard reads; those the pay sheet has open stay open after it.
    ScopedOpen accounts_{data_.accounts};
    ScopedOpen companyOpen_{data_.company};
    ScopedOpen periods_{data_.periods};
    ScopedOpen workGroups_{data_.workgroups};
    ScopedOpen leave_{data_.leave};
    ScopedOpen paySheets_{data_.paySheet};
    QString payrollName_;
    FieldEditors company_;
    RunOptions figures_; // the numbers read from the pages' edits
    std::optional<QString> taxTableNotice_;
    bool overtimeRates_ = false;
    RunRanges ranges_;
    SdlSetup skills_;
    bool closed_ = false;
    ReportPreview preview_;
};

} // namespace velder

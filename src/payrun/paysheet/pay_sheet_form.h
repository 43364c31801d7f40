// The pay sheet PaySheetForm ("Doen Lone", in English "Do Wages"): the
// working screen of the open pay period.  It shows one row of the pay sheet
// (the data module's paySheet) at a time with the employee master linked to
// it: the period strip, the employee strip, ten earning and ten deduction
// lines on their amount face or their code face, the row's totals, the code
// panel and the menus.  Its life runs through PaySheetLife; the forms it
// opens come in through PaySheetHooks.
#pragma once

#include "payrun/paysheet/pay_sheet_hooks.h"
#include "payrun/paysheet/pay_sheet_keys.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "payrun/paysheet/pay_sheet_settings.h"
#include "payrun/paysheetperiods/past_period_view.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "platform/money/typed_amount.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace velder {

class LettersPage;
class MandatorySetupWidget;
class NavigatorWidget;
class PayPeriodsPage;
class ReferenceTableWidget;
class SarsCodePicker;
class Table;
class DataModule;
struct Session;

class PaySheetForm : public QDialog {
public:
    // Runs the life's open(); `payrollName` goes into the payroll caption.
    PaySheetForm(Session &session, DataModule &data, const PaySheetHooks &hooks,
                 const QString &payrollName, QWidget *parent = nullptr);
    ~PaySheetForm() override;

    PaySheetLife &life() { return life_; }
    FieldEditors &editors() { return sheet_; }

    QLineEdit *payrollNameEdit; // the payroll caption
    QLineEdit *nommer;
    QLineEdit *naam;
    QPushButton *displayTaxCodes;
    QComboBox *opstelling;
    QCheckBox *clockingBox; // "Klokkaart word gebruik"
    QPushButton *closeButton;
    QPushButton *processButton; // "Process"
    QStackedWidget *front;      // the pay sheet, or the code panel over it
    // "Hours + Leave", "Hours Worked", "Worker Setup", "Banking Details"
    QTabWidget *lowerPages;
    QWidget *workerSetup;
    QTabWidget *functionPanel;                         // shown over the sheet by its commands
    std::array<QCheckBox *, 10> payslipBalanceBoxes{}; // deduction lines 1..10
    QWidget *sheetPage;
    SarsCodePicker *codePanel;
    // Earning lines 1..10, then deduction lines 1..10.
    std::array<QLineEdit *, 20> descriptions{};
    std::array<QLineEdit *, 10> units{}; // earning lines 1..10
    // Earning lines 1..10, then deduction lines 1..10: ticked when the account
    // is not paid in kind.
    std::array<QCheckBox *, 20> accountBoxes{};
    // The button of the code of line 1..20 (earnings, then deductions).
    std::array<QToolButton *, 20> codeButtons{};
    QMenu *afrikaansProcedures;           // "Basiese loon prosedures"
    QMenu *englishProcedures;             // "Basic wage procedures"
    QMenu *reportMenu;                    // "Report"
    QMenu *navigation;                    // "Navigasie"
    QLineEdit *searchNumber;              // "Search number :"
    QLineEdit *searchName;                // "Search name :"
    QPushButton *previousPeriod;          // the left arrow of the period strip
    QPushButton *nextPeriod;              // the right arrow
    QLineEdit *leaveHours;                // the hours of "Leave This Period"
    PayPeriodsPage *periodsPage;          // "Opstelling" / "Periodes"
    MandatorySetupWidget *mandatorySetup; // "Opstelling" / "Verpligte opstelling"
    // "Opstelling" / "Werkspanne", "Poste", "Departemente" and "Graderings".
    QList<ReferenceTableWidget *> setupTables;
    QLabel *photo;                  // "Werknemer" / "Foto": the master's FotoKlein
    QList<QComboBox *> ratingBoxes; // "Evaluering": the eleven ratings, named by field
    // "Admin": the issued clothing and tools, named by their master flag.
    std::array<QCheckBox *, IssuedItemCount> clothingBoxes{};
    std::array<QCheckBox *, IssuedItemCount> toolBoxes{};
    QComboBox *updatePeriods; // "Two or more updates to the same period": step 1
    LettersPage *letters;     // "Admin" / "Briewe"
    // "Med Tax Credit", typed among the totals
    QLineEdit *medicalTaxCredit = nullptr;

    // The entry field of a quantity, rate or deduction amount.
    QLineEdit *entryField(const LineField &field) const;
    // "Display Tax codes": the code face when down, the amount face when up.
    void showTaxCodes(bool codes);
    bool showsTaxCodes() const;
    // Opens the code panel for line 1..20.
    void chooseCode(int line);
    // A double-click on a line description (1..20).
    void openAccountSetup(int line);
    void toEng();
    // Brings the function panel up on the page of that (Afrikaans) caption.
    void showFunctionPage(const QString &page);
    // Posts what was typed, moves the pay sheet by `move` and shows where it went.
    void moveEmployee(const std::function<void()> &move);
    // Moves the rows shown (the pay sheet, or a posted period's) to the
    // previous, next, first or last one; nothing moves past either end.
    void moveShown(void (Table::*move)());
    // "VorigePeriode" and "VolgendePeriode": the posted pay sheets of the
    // period before, read-only, and forward again to the current pay sheet.
    void periodBack();
    void periodForward();
    // Shows the current row afresh.
    void showCurrent();
    // The company's period, the employee and his letters with the row.
    void showBesideTheSheet();

    // "Process": the overtime rates, the negative-pay test and the statuses,
    // then the processing wizard over the pay sheet.
    void processCommand();
    // "Vaardigheidsheffing": the skills levy settings once the printer is chosen.
    void skillsLevyCommand();
    // "Update period": the period posted and the pay sheets reset, then the form closes.
    void updatePeriodCommand();
    // "Onthou om te rugsteun net voor Pos": the reminder to make a backup first.
    void backupReminder();
    // "Belasting aanpassing": the ranges in the print options, then TaxAdjustmentForm.
    void taxAdjustmentCommand();
    // "Pos belasting verskille alleenlik na die transaksie lêer".
    void postTaxDifferencesCommand();
    // The debt-accounts dialog as `caller` opens it (`line` 1..10 for a debt button).
    void openDebtAccounts(DebtCaller caller, int line = 0);
    // "&Berekeninge van 'n enkel persoon" (hidden): the
    // single-employee calculation, then the employee's debt balances.
    void singleEmployeeCalculation();

    // The current period's reports, "Rekening uitdrukke" and the pay-data
    // exports (pay_sheet_reports_gui.cpp).
    QComboBox *accountPrintBox = nullptr; // "Kies die verlangde rekening"
    // "Word gebruik moenie uithaal": the print options, the pay sheet back on
    // its employee; true when they were accepted.
    bool printOptionsAccepted();

    // What the pay sheet does before and after the forms that need it.
    void aroundEmployeeFile(const std::function<void()> &openForm);
    void aroundTariffIncrease(const std::function<void()> &openForm);
    void aroundPrintOptions(const std::function<void()> &openForm);
    void aroundSpeedEntries(const std::function<void()> &openForm);
    void aroundAttendanceRegister(const std::function<void()> &openForm);
    void aroundPostedSheet(const std::function<void()> &openForm);
    void aroundClockForm(const std::function<void()> &openForm);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPeriodStrip();
    QWidget *buildEmployeeStrip();
    QWidget *buildSearchFields(QWidget *parent);
    void buildNavigationMenu(QMenuBar *bar, QMenu *menu);
    void takePeriodStep(PeriodStep step);
    void showPastPeriod(bool past);
    void switchWeekSixCells(bool attached);
    QWidget *leavePage();
    QWidget *buildEarningLines();
    QWidget *buildDeductionLines();
    QList<QWidget *> codeControls(int account, const QString &resetField, const QString &lastField,
                                  QWidget *parent);
    QWidget *buildTotals();
    void showWhetherTheCreditApplies(QLabel *caption);
    QWidget *buildLowerPages();
    QWidget *dayCellsPage(int weeks, bool withTotals);
    void buildCodePanel();
    void buildFunctionPanel();
    QWidget *setupPage();
    void addSetupTablePages(QTabWidget *pages);
    void showSetupPage(QWidget *page);
    // Stores what the setup tables' pages hold, as leaving them does; a
    // refused choice brings its page back and gives false.
    bool leaveSetupTables();
    bool typingStoredOrDroppedForClose();
    QWidget *payslipBalancesPage();
    void showPayslipBalances();
    QWidget *tutorialsPage();
    QWidget *bankTransfersPage();
    QWidget *employeePage();
    QWidget *evaluationPage();
    QWidget *adminPage();
    QWidget *secondUpdatePage();
    void fillUpdatePeriods();
    QWidget *issuedItemsPage(std::array<QCheckBox *, IssuedItemCount> &boxes,
                             const std::array<QString, IssuedItemCount> &names, int first);
    QWidget *issuedNamesPage();
    void markIssuedChoice(bool issued);
    void showIssuedItems();
    void loadRatings();
    void unlockRatings(bool editing);
    NavigatorWidget *sideNavigator(QWidget *parent);
    void importPhoto();
    void removeShownPhoto();
    void panelToEnglish();
    void buildMenus();
    void addProcedures(QMenu *menu, bool english);
    // The "Payslip" menu of the five kinds; its entries are named as the
    // menu's handlers (0 Report, 1 Afrikaans, 2 English).
    void addPayslipMenu(QMenu *menu);
    QLineEdit *entry(const QString &field, QWidget *parent);
    QLineEdit *readOnly(QLineEdit *edit, const char *colour);
    void showAccountBoxes();
    void takeCode(const QString &code);
    void leaveAmountEntry(const QLineEdit *entry, ExtraDecimals extra);
    bool handleKey(QWidget *control, int key);
    void runHook(const PaySheetHook &hook, const QString &caption);
    void addDebtMenu(QMenu *menu);
    // "VelderBoer PieceWork Import" and "Import".
    void addImportMenus(QMenu *menu);
    // The menu's "Clock data processing", made when it has none yet.
    QMenu *clockDataMenu(QMenu *menu);
    // "Velder Boer", the clock-data menu's own entries and the clocking page.
    void addFarmProductFiles(QMenu *menu);
    void addClockDataMenu(QMenu *menu);
    QWidget *clockingPage();
    void addSingleEmployeeButton(QWidget *page);
    void addCurrentReportsMenu(QMenuBar *bar);
    QWidget *accountPrintsPage();
    void addReconciliationButton();
    void addExportButton(QWidget *page, PayDataExport file);
    // Runs a print over what was typed; an absent print is not available yet.
    void reportCommand(const QString &caption, bool available, const std::function<void()> &print);
    void payDataExportCommand(PayDataExport file, const QString &caption);
    // The bulk tools: their pages and the entries of "Spesiale formules en funksies".
    QWidget *messagesPage();
    QWidget *tariffsPage();
    QWidget *functionsPage();
    QWidget *statisticsPage();
    void addSpecialTools(QMenu *menu);
    void showFunctionSubPage(const QString &page, const QString &subPage);

    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    PaySheetHooks hooks_;
    PaySheetLife life_;
    FieldEditors sheet_;
    FieldEditors company_;
    FieldEditors periods_;
    FieldEditors master_;
    PastPeriodView past_;
    // The period strip's number and dates of the current period, and of the
    // posted period that takes their place while it shows.
    QList<QLabel *> currentPeriodFields_;
    QList<QLabel *> viewedPeriodFields_;
    QList<QWidget *> amountFace_;
    QList<QWidget *> codeFace_;
    bool shown_ = false;
    bool closed_ = false;
};

// Shows the pay sheet modally over the open payroll; a failure is said.
void runPaySheet(Session &session, DataModule &data, const PaySheetHooks &hooks,
                 const QString &payrollName, QWidget *parent);

} // namespace velder

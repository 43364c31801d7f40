// The employee form EmployeeForm: the editor of the employee master "AANSTEL"
// (the data module's employees) and the hub of the employee functions.
//
// A header with the name, the number, the navigator, the payroll's name and
// "Show only active employee's"; tabs of controls bound to the master's
// current record, the HR records that hang on it and the reference tables;
// menus whose entries either act here or open a form through the hooks.
// The form has no close box: it closes through its exit button or "E&xit",
// and closing posts whatever was typed.  While it exists, saving an employee
// copies his name, second number and payslip language to his pay-sheet row.
#pragma once

#include "core/scoped_open.h"
#include "employees/employeefile/employee_form_hooks.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

namespace velder {

struct GroupCorrection;
class GridModel;
class FingerprintsWidget;
class NavigatorWidget;
class ScannedIdsWidget;
class RecordGridWidget;
class Table;
class ReferenceTableWidget;
class DataModule;
struct Session;

class EmployeeForm : public QDialog {
public:
    EmployeeForm(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                 QWidget *parent = nullptr);
    ~EmployeeForm() override;

    // While set, making the pay file says what it did.
    bool showPayFileMessage = false;

    // Header
    QLineEdit *nameField;              // Van & voorletters, read-only until "&Edit or rename"
    QLineEdit *numberField;            // Nommer, read-only
    NavigatorWidget *backNavigator;    // first, prior
    NavigatorWidget *forwardNavigator; // next, last
    NavigatorWidget *postNavigator;    // post, cancel
    QLineEdit *payrollNameEdit;        // the payroll's name
    QCheckBox *onlyActiveBox;          // "Show only active employee's"
    QPushButton *exitButton;
    QTabWidget *pageTabs;
    // Bottom panel
    QLabel *idBirthWarning; // IDGebore, blinking
    QProgressBar *progressBar;
    // The two progress captions of the group runs: the employee, then the step.
    QLabel *progressEmployeeLabel;
    QLabel *progressStepLabel;
    QPushButton *updatePaySheetButton;  // copy to the pay sheet
    QPushButton *renumberAllButton;     // renumber all
    QPushButton *renumberCurrentButton; // renumber one
    QPushButton *dismissButton;         // dismissal
    QPushButton *createPayFileButton;   // "Skep Betaallêer"
    QPushButton *increaseButton;        // "Increase calculation"
    QComboBox *statusList;              // Aktief, shown by the name's "Edit"
    QWidget *otherInfoPanel;            // the "Promotions Warnings Training etc" tab's content
    QList<QComboBox *> equityFlags;
    QLineEdit *idSearch;           // on "Personal Info"
    QLineEdit *nameListIdSearch;   // on "Name List"
    ScannedIdsWidget *scanPage;    // "ID_Scan"
    FingerprintsWidget *biometric; // on "Promotions Warnings Training etc"
    // Pop-up menus
    QMenu *nameMenu;
    QMenu *numberMenu;
    QMenu *nameEditMenu; // right-click on the name
    QMenu *photoMenu;
    QMenu *equityMenu;
    QMenu *serviceMenu;
    // The branch-code panel of "Fill in Bank Branch Code for all Employees".
    QFrame *branchCodePanel;
    QComboBox *branchBankList;            // the banks
    QLineEdit *branchCodeEdit;            // the branch code
    QPushButton *fillBranchCodesButton;   // "Fill"
    QPushButton *cancelBranchCodesButton; // "Cancel"

    FieldEditors &editors() { return master_; }

    void updatePaySheet();
    void createPayFile();
    void createPayFileForCurrent();
    void makeIrp5PaySheets();
    // "Re&number current employee", "&Renumber all employees - make backup
    // beforehand" and "Consolidate workers with same ID".
    void renumberCurrent();
    void renumberAll();
    void consolidateSameId();
    void reappoint();
    void addNewEmployee();
    void editName();
    void showStatusList();
    // "Edit Table": the service periods become editable, on white.
    void unlockServiceTable();
    void showOtherInfo();
    void importPhoto();
    void deletePhoto();
    void setEquityFlagsWritable(bool writable);
    void jobTitleChosen();
    void showOnlyActive(bool onlyActive);
    void sortBy(const QString &indexName);
    // The ID search of "Personal Info" (an ID holding the text) and "Search
    // ID" of "Name List" (an ID that is the text).
    void searchById(const QString &text);
    void searchByExactId(const QString &text);
    // "Increase calculation": the tariff window in the master's direction.
    void calculateIncrease();
    // A tool of "Grou&p" over the master.
    void runGroupTool(const GroupCorrection &tool);
    // "Scale": the form's font and size times numerator / denominator,
    // "Increase" by 110/100 and "Decrease" by 90/100.
    void scaleBy(int numerator, int denominator);
    void enlarge() { scaleBy(110, 100); }
    void shrink() { scaleBy(90, 100); }
    // The branch-code panel: opened centred, "Fill" and "Cancel".
    void openBranchCodePanel();
    void fillBranchCodes();
    void cancelBranchCodes();
    // A South African ID number typed into "ID number" fills the date of
    // birth and the gender.
    void takeIdentityFacts(const QString &idNumber);
    // Warns once of an ID number typed with a wrong check digit; it is kept.
    void warnOfIdNumber(QLineEdit *edit);
    // Posts what was typed, moves the master by `move` and shows where it went.
    void moveEmployee(const std::function<void()> &move);
    // Shows the master's current record afresh in every control and grid.
    void showCurrent();
    // Shows the two progress captions (hidden again with empty texts).
    void showProgressCaptions(const QString &employee, const QString &step);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader();
    void buildBottom();
    void buildTabs();
    QGridLayout *buildFieldTab(const QString &tab, QWidget *page);
    QWidget *makeFieldControl(int index, QWidget *page);
    QWidget *buildNameListTab();
    void addPersonalExtras(QWidget *page, QGridLayout *grid);
    void addServiceExtras(QWidget *page, QGridLayout *grid);
    void addIrp5Extras(QWidget *page, QGridLayout *grid);
    QWidget *buildRecordsTab();
    QWidget *confidentialNotesPage(QWidget *parent);
    QWidget *buildSetupTab();
    QWidget *detailGrid(Table &table, QWidget *parent);
    void buildMenus();
    void addGroupTools(QMenu *group);
    template <typename Entries> void addEntries(QWidget *menu, const Entries &entries);
    void runEntry(void (EmployeeForm::*handler)(), EmployeeFormHook EmployeeFormHooks::*hook,
                  const QString &caption);
    void buildPopupMenus();
    void buildBranchCodePanel();
    void applyCaptions();
    void installKeyNavigation();
    void fillLookUps();
    void showSteps();
    void activate();
    void exitForm();
    void closeSteps();
    void postTyped();
    bool savedTyped();
    void blink();
    void runHook(const EmployeeFormHook &hook, const QString &caption);
    void notAvailable(const QString &caption);
    void run(const std::function<void()> &step);
    void runWithProgress(const std::function<void()> &step);
    // Saves what was typed, runs the step and shows the master afresh.
    void runOnSaved(const std::function<void()> &step);
    void searchWith(void (*find)(Table &, const QString &), const QString &text);
    bool handleKey(QWidget *control, int key);

    Session &session_;
    DataModule &data_;
    EmployeeFormHooks hooks_;
    FieldEditors master_;
    FieldEditors jobs_; // the job title's benefits on "Setup"
    struct LookUp {
        QComboBox *list;
        Table *view; // the reference table whose `field` the list offers
        QString field;
    };
    QList<LookUp> lookUps_;
    QList<GridModel *> detailGrids_;
    GridModel *serviceGrid_ = nullptr;
    // The employees' fingerprints, open while the form lives.
    std::optional<ScopedOpen> fingerprints_;
    QList<ReferenceTableWidget *> referenceEditors_;
    static constexpr int NameListNameColumn = 1; // shown whole
    GridModel *nameListModel_ = nullptr;
    RecordGridWidget *nameList_ = nullptr;
    QTimer *blinkTimer_;
    bool blinkRed_ = false;
    bool shown_ = false;
    bool closing_ = false;
};

} // namespace velder

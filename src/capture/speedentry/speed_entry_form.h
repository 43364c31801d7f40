// `SpeedEntryForm` "Spoed Inskrywings": the whole pay sheet in grids, one tab a
// subject (the register weeks, piecework hours, quantities, tariffs,
// earnings, deductions, summary, leave, multi-dismissal), under a filter bar
// whose filter every bulk command keeps to.  Opened from the pay sheet, which
// has the employee master follow its current row; closing drops the filter
// and numbers the rows in number order again.
#pragma once

#include "capture/speedentry/speed_entry_keys.h"
#include "capture/speedentry/speed_entry_life.h"
#include "capture/speedentry/speed_entry_tabs.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace velder {

class DocumentOpener;
class FtpTransport;
class GridModel;
class SecretStore;
struct ExchangeAccess;
class Progress;
class RecordGridWidget;
class Table;

class SpeedEntryForm : public QDialog {
    Q_OBJECT
public:
    // The life's open(); the pay sheet's views are opened where they are closed.
    // The exports hand their files to `opener`.
    SpeedEntryForm(Session &session, DataModule &data, DocumentOpener &opener,
                   QWidget *parent = nullptr);
    // The life's finish().
    ~SpeedEntryForm() override;

    // The life's close(), however the form is left; not before the typing a
    // refusal kept is stored (refused again, the form stays open).
    void done(int result) override;

    QTabWidget *tabPages;
    QProgressBar *progressBar;
    // The filter bar.
    QCheckBox *workGroupCheck; // "Werkspan"
    QComboBox *workGroupList;
    QCheckBox *payGroupCheck; // "Ontslag Groep"
    QLineEdit *payGroupEdit;
    QCheckBox *sexCheck; // "Geslag"
    QComboBox *sexList;
    QCheckBox *jobTitleCheck; // "Posnaam"
    QComboBox *jobTitleList;
    QCheckBox *payStatusCheck; // "Betaal"
    QComboBox *payStatusList;
    QComboBox *rekList;
    QLineEdit *hoursPerDayEdit;  // "Hours per day : conversion factor"
    QPushButton *byNumberButton; // "F3 = Numeries"
    QPushButton *byNameButton;   // "F4  = Alfabeties"
    QPushButton *voltooiButton;
    // The leave tab's posting and settings.
    QCheckBox *openingBalancesCheck; // "Post opening balances"
    QCheckBox *customDatesCheck;     // "Don't use pay period Dates"
    QDateEdit *customBeginEdit;
    QDateEdit *customEndEdit;
    QGroupBox *sickLeaveWayGroup;  // add to or replace the linked account's values
    QCheckBox *autoSickLeaveCheck; // "Auto Sick Leave Ajust"
    QComboBox *linkedAccountList;  // the linked account
    QCheckBox *convertToDaysCheck; // "Convert HOURS leave to DAYS leave"
    // The multi-dismissal tab's hidden memo and its "Stoor".
    QPlainTextEdit *memoEdit;
    QPushButton *saveMemoButton;
    // The multi-dismissal tab.
    QPushButton *resetDismissalButton; // "RESET"
    QPushButton *listMarkedButton;     // "LYS"
    QPushButton *selectAllButton;      // "SELECT ALL ..."
    QPushButton *multiDismissalButton; // "MULTI ONTSLAG"
    QComboBox *diensStatus;
    QDateEdit *dismissalDateEdit;
    QComboBox *equityReason;
    QLineEdit *aktief;

    RecordGridWidget *grid(const QString &name) const { return grids_.value(name); }
    // A right-click menu of a grid, as the grid shows it.
    QMenu *menuOf(const QString &gridName) const { return menus_.value(gridName); }

    void filterChanged();
    void sortByNumber();
    void sortByName();
    void fillPieceworkHoursColumn();
    void saveMemo();
    void pressKey(SpeedKey key);
    // The bulk commands: the account panel, the pay status, the tariffs menu,
    // the hours-worked column and the multi-dismissal tab.
    void carryBalances();
    void setAmountForAll();
    void setTariffForAll();
    void markAllPay();
    void markAllDoNotPay();
    void reverseAllPayStatus();
    void reversePayStatus();
    void postTariffs();
    void raiseTariffByAmount();
    // "Increase tariff1 - percentage wise": the tariff window over the pay
    // sheet in number order.
    void raiseTariffByPercentage();
    void hoursWorkedFromLines();
    void hoursWorkedAsNumber();
    void chooseHoursWorked();
    void resetDismissalMarks();
    void listMarked();
    void selectAllForDismissal();
    void dismissMarkedEmployees();
    // The file server and the password store that the cloud entries use;
    // runSpeedEntry gives the program's own.
    void setExchange(FtpTransport &ftp, SecretStore &secrets);
    void importFromCloud();       // "Import from Cloud"
    void importFromFile();        // "Import from File"
    void uploadToCloud();         // "Upload To Cloud"
    void exportNumbersAndNames(); // "Numbers and Names"
    // The leave tab: "Post to Leave File", its two choices and the grid's tools.
    void postToLeaveFile();
    void openingBalancesChanged();
    void customDatesChanged();
    void resetPage();
    void findAbsence();
    void findLeaveIncrement();
    void fillNormalHours();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildFilterBar();
    QWidget *buildAccountPanel();
    QWidget *buildBottomPanel();
    void buildTabs();
    QWidget *buildTab(int index);
    QWidget *buildDaySetup(QWidget *page);
    QWidget *buildLeaveControls(QWidget *page);
    QWidget *buildSickLeaveLink(QWidget *parent);
    QWidget *buildMultiDismissalControls(QWidget *page);
    RecordGridWidget *buildGrid(const SpeedGrid &grid, QWidget *page);
    void buildMenus();
    QMenu *registerMenu(QWidget *parent);
    void addRecordMoves(QMenu *menu);
    void attachMenu(const QString &gridName, QMenu *menu);
    void addPageExport(QMenu *menu, const QString &gridName, const QString &caption);
    QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent,
                               void (SpeedEntryForm::*handler)());
    void untickFilters();
    void showEmployeeState();
    void addCloudButtons(QVBoxLayout *layout, QWidget *parent);
    ExchangeAccess exchangeAccess();
    void fillLists();
    void showLeaveSettings(const SpeedLeaveSettings &settings);
    void showSickLeaveLink();
    void installKeys();
    void toEng();

    void tabChanged(int index);
    // The typing a refusal kept in a grid of `tab` stored (GridModel::storeTyping);
    // false where it is refused again.  True once the form closes, which stored it first.
    bool storeKeptTyping(int tab);
    void showTab(int index);
    void showGrids();
    Table &rowsOf(const SpeedGrid &grid);
    bool run(const std::function<void()> &step);
    // The progress bar is hidden at the end, or left showing as it stands.
    enum class BarAtEnd { Hidden, Full };
    void runWithBar(const std::function<void(Progress *)> &step, BarAtEnd atEnd = BarAtEnd::Hidden);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    SpeedEntryLife life_;
    QHash<QString, RecordGridWidget *> grids_;
    QHash<QString, GridModel *> models_;
    QHash<QString, QMenu *> menus_;
    QHash<QString, QList<GridColumn>> columns_;
    QList<QWidget *> sickLeaveLink_;
    QList<QWidget *> customDates_;
    QRadioButton *addToOldValues_ = nullptr;
    int shownTab_ = -1;
    bool shown_ = false;
    bool closed_ = false;
    FtpTransport *ftp_ = nullptr;
    SecretStore *secrets_ = nullptr;
};

// Opens the form modally over the pay sheet at the tab `speedEntryPage` names.
void runSpeedEntry(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                   QWidget *parent);

} // namespace velder

// The clock form ClockForm "5000A BIOMETRIC CLOCK DOWNLOAD": ten tabs, opening
// on "Procedure", over the pay sheet that its opener made (the data module's
// `paySheet`, whose current row is the worker of every per-employee command).
//
// Its life is ClockFormLife: the settings live in `settings()` and every
// control writes its change there at once, so a command reads the value shown.
// Its commands are ClockCommand values (clock_commands.h); the form makes a
// menu item or button for each of their items and runs `hooks[command]`.
#pragma once

#include "attendance/clock/clock_commands.h"
#include "attendance/clock/clock_form_life.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace velder {

class DocumentOpener;
class GridModel;
class RecordGridWidget;
class TypedTimeEdit;
class DataModule;
struct Session;

class ClockForm : public QDialog {
public:
    ClockForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent = nullptr,
              const SystemFormats &formats = SystemFormats::of());
    ~ClockForm() override;

    ClockFormLife &life() { return life_; }
    ClockSettings &settings() { return life_.settings; }
    ClockFormValues &values() { return life_.values; }
    Session &session() { return session_; }
    DataModule &data() { return data_; }
    DocumentOpener &opener() { return opener_; }

    // Runs the command's hook (one not filled says it is not available yet).
    void runCommand(ClockCommand command);
    // The commands' hooks, filled by wireClockCommands (clock_command_wiring_gui.h).
    ClockCommandHooks hooks;

    // The tab commands of the menus: they show a tab without clearing filters.
    void showTab(const QString &caption);
    // The current pay-sheet row's days, week cells and labels shown afresh.
    void showPaySheetRow();

    // The notifications grid from the list, and what was typed there into it.
    void showNotifications();
    void takeNotificationEdits();

    // Tab and grid controls the commands and tests reach by name.
    QTabWidget *tabPages = nullptr;
    QMenuBar *mainMenu = nullptr;
    QLineEdit *editFromClock = nullptr; // "From Clock num :"
    QLineEdit *editToClock = nullptr;   // "to"
    QLineEdit *editFilterDate = nullptr;
    QCheckBox *clockDataFilterCheck = nullptr; // "Filter the clock data table"
    QCheckBox *checkBoxDate = nullptr;         // "Filter Date"
    QCheckBox *workgroupFilterCheck = nullptr; // "Filter workgroup"
    QComboBox *comboBoxWorkgroup = nullptr;
    QLineEdit *editSearchNo = nullptr; // "Search no :"
    QLineEdit *editSearchNumber = nullptr;
    QLineEdit *editSearchName = nullptr;
    QComboBox *comboBoxStatus = nullptr;
    QCheckBox *checkBoxFiltered = nullptr;     // "Filtered"
    QCheckBox *separateHolidayCheck = nullptr; // "Keep holiday hours separate"
    QComboBox *holidayAccountBox = nullptr;    // "Select Holiday account"
    QLabel *labelHolidayAccount = nullptr;
    QLineEdit *editCounter = nullptr;           // "Counter"
    QPushButton *resetCounterButton = nullptr;  // "Reset Counter"
    QComboBox *printWeekBox = nullptr;          // "Weeknr to print"
    QProgressBar *processingProgress = nullptr; // Procedure tab
    QProgressBar *attendanceProgress = nullptr; // Attendance tab
    QDateEdit *dateFrom = nullptr;              // "Process data from selected date"
    QDateEdit *dateTo = nullptr;                // the TO date of "Reset to date"
    QDateEdit *dateShift = nullptr;             // "Set Shift for Selected Date"
    QTableWidget *notificationsGrid = nullptr;
    RecordGridWidget *punchGrid = nullptr;
    RecordGridWidget *paySheetGrid = nullptr;
    RecordGridWidget *registerGrid = nullptr;
    RecordGridWidget *detailGrid = nullptr;
    RecordGridWidget *daysGrid = nullptr;
    QTableWidget *weekGrid = nullptr;

    // The three groups that their buttons show or hide.
    QWidget *step9Instructions = nullptr;
    QWidget *step9Memo = nullptr;
    QWidget *allowanceExample = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // clock_form.cpp
    void buildMenus();
    QMenu *menuAt(const QString &place);
    void addCommands();
    void runSafely(const std::function<void()> &step);
    void showToday();
    void finish();
    void sayWarnings(const QStringList &warnings);

    // clock_form_pages_gui.cpp
    QWidget *procedurePage();
    QWidget *clockDataPage();
    QWidget *notificationsPage();
    QWidget *payPeriodPage();
    QWidget *attendancePage();
    QWidget *detailPage();
    QWidget *generalSetupPage();
    QWidget *mobileSetupPage();
    QWidget *pieceworkPage();
    QWidget *clockManualsPage();
    QWidget *commandButtons(const QString &tab, QWidget *page);
    QPushButton *helpButton(const QString &caption, const QString &videoKey, QWidget *page);
    QPushButton *toggleButton(const QString &caption, QWidget *group, QWidget *page);

    // clock_form_settings_gui.cpp: controls bound to a setting
    QLineEdit *settingEdit(const QString &key, QWidget *page);
    TypedTimeEdit *settingTime(const QString &key, QWidget *page);
    QComboBox *settingList(const QString &key, const QStringList &items, QWidget *page);
    QCheckBox *settingTick(const QString &key, const QString &caption, QWidget *page);

    // clock_form_handlers_gui.cpp
    void tabClicked();
    void filterClockData();
    void filterByDate();
    void filterWorkgroup();
    void statusFilterChanged();
    void searchNoChanged();
    void searchNumberChanged();
    void searchNameChanged();
    void fillPunchNames();
    void holidayColumns();
    void holidayAccountChosen();
    void editTable();
    void resetCounter();
    void showImportFormat();
    void saveNotifications();
    void clearNotifications();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ClockFormLife life_;
    QHash<QString, QMenu *> menus_;
    GridModel *punchModel_ = nullptr;
    GridModel *paySheetModel_ = nullptr;
    GridModel *registerModel_ = nullptr;
    GridModel *detailModel_ = nullptr;
    GridModel *daysModel_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace velder

// The older clock window OlderClockWindow "5000B BIOMETRIESE KLOK": four tabs,
// opening on "Attendance", over the pay sheet its opener made (the data
// module's `paySheet`, whose current row is the worker of every per-employee
// command).
//
// Its life is OlderClockLife: the settings live in `settings()` and every
// control writes its change there at once, so a command reads the value shown.
// The processing, resets and hours are OlderClockCommand values
// (older_clock_commands.h), run through `hooks[command]` (older_clock_hooks_gui.h).
#pragma once

#include "attendance/clock_window_parts_gui.h"
#include "attendance/imports/clock_imports.h"
#include "attendance/older/older_clock_commands.h"
#include "attendance/older/older_clock_life.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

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

namespace velder {

class DocumentOpener;
class GridModel;
class RecordGridWidget;
class TypedTimeEdit;
class DataModule;
struct Session;

// The printer-selection dialog over `parent`; false when it was cancelled.
bool choosePrinterByDialog(QWidget *parent);

class OlderClockWindow : public QDialog {
public:
    OlderClockWindow(Session &session, DataModule &data, DocumentOpener &opener,
                     QWidget *parent = nullptr, const SystemFormats &formats = SystemFormats::of());
    ~OlderClockWindow() override;

    OlderClockLife &life() { return life_; }
    ClockSettings &settings() { return life_.settings; }
    OlderClockValues &values() { return life_.values; }
    Session &session() { return session_; }
    DataModule &data() { return data_; }
    DocumentOpener &opener() { return opener_; }

    // The commands' hooks; one not filled says that it is not available yet.
    OlderClockCommandHooks hooks;
    void runCommand(OlderClockCommand command);
    // Every grid, the day cells and the counter show the tables afresh.
    void reloadGrids();
    void showTab(const QString &caption);
    // The printer dialog; false when it was cancelled (tests answer it).
    std::function<bool()> choosePrinter;

    // "Reset Counter", the clock-history export, and the clock's name.
    void resetCounter();
    void exportHistoryToExcel();
    void updateKlok();

    QTabWidget *tabPages = nullptr;
    QMenuBar *mainMenu = nullptr;
    QLabel *labelClock = nullptr;              // the clock's name
    QLineEdit *editCounter = nullptr;          // "Counter"
    QPushButton *resetCounterButton = nullptr; // "Reset Counter"
    QLineEdit *editFromClock = nullptr;        // "From Clock num :"
    QLineEdit *editToClock = nullptr;          // "to"
    QCheckBox *clockDataFilterCheck = nullptr; // "Filter the clock data table above"
    QCheckBox *workgroupFilterCheck = nullptr; // "Filter workgroup"
    QComboBox *comboBoxWorkgroup = nullptr;
    QComboBox *printWeekBox = nullptr; // "Weeknr to print"
    QLineEdit *editSearchNumber = nullptr;
    QLineEdit *editSearchName = nullptr;
    QComboBox *comboBoxStatus = nullptr;
    QCheckBox *checkBoxFiltered = nullptr;      // "Filtered"
    QProgressBar *processingProgress = nullptr; // Clock Data tab
    QProgressBar *attendanceProgress = nullptr; // Attendance tab
    QDateEdit *dateFrom = nullptr;              // "Process sel. Data"
    QDateEdit *dateTo = nullptr;                // "Reset to date"
    RecordGridWidget *punchGrid = nullptr;
    RecordGridWidget *paySheetGrid = nullptr;
    RecordGridWidget *registerGrid = nullptr;
    RecordGridWidget *detailGrid = nullptr;
    RecordGridWidget *weekPrintGrid = nullptr;
    RecordGridWidget *daysGrid = nullptr;
    QTableWidget *weekGrid = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // older_clock_window.cpp
    void buildMenus();
    void autocreateClockNumbers();
    QMenu *menuAt(const QString &place);
    QAction *commandItem(QMenu *menu, const QString &caption, OlderClockCommand command);
    QPushButton *commandButton(OlderClockCommand command, QWidget *page, bool hidden = false);
    void runSafely(const std::function<void()> &step);
    void showToday();
    void finish();

    // older_clock_pages_gui.cpp
    QWidget *clockDataPage();
    QWidget *attendancePage();
    QWidget *detailPage();
    QWidget *setupPage();
    QLineEdit *settingEdit(const QString &key, QWidget *page);
    TypedTimeEdit *settingTime(const QString &key, QWidget *page);
    QCheckBox *settingTick(const QString &key, const QString &caption, QWidget *page);

    // older_clock_handlers_gui.cpp
    void tabClicked();
    void filterClockData();
    void filterWorkgroup();
    void statusFilterChanged();
    void moveWorker(PaySheetMove step);
    void searchNumberChanged();
    void searchNameChanged();
    void fillPunchNames();
    void importing(const std::function<bool(ClockImports &)> &step);
    void editTable();
    void showDetail();
    void showPaySheetRow();

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    OlderClockLife life_;
    std::unique_ptr<ClockImports> imports_;
    QHash<QString, QMenu *> menus_;
    GridModel *punchModel_ = nullptr;
    GridModel *paySheetModel_ = nullptr;
    GridModel *registerModel_ = nullptr;
    GridModel *detailModel_ = nullptr;
    GridModel *weekPrintModel_ = nullptr;
    GridModel *daysModel_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace velder

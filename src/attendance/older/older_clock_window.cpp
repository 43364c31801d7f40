// The older clock window: its menus, tabs, life and the commands.
#include "attendance/older/older_clock_window.h"

#include "attendance/punches/clock_numbers.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/clockdriver/clock_driver.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The captions below double as keys: showTab finds a tab by comparing its text with them, and
// DetailTab and SetupTab also caption entries of the menu bar.
const QString ClockDataTab = QStringLiteral("Clock Data");
const QString AttendanceTab = QStringLiteral("Attendance");
const QString DetailTab = QStringLiteral("Detail");
const QString SetupTab = QStringLiteral("Setup");
const QString ClockDataMenuName = QStringLiteral("Clock_data_menu");
const QString AttendanceMenuName = QStringLiteral("Attendance_menu");

} // namespace

OlderClockWindow::OlderClockWindow(Session &session, DataModule &data, DocumentOpener &opener,
                                   QWidget *parent, const SystemFormats &formats)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      life_(session, data, formats)
{
    setObjectName(QStringLiteral("Form5000B"));
    setWindowTitle(QStringLiteral("5000B BIOMETRIESE KLOK"));
    choosePrinter = [this] { return choosePrinterByDialog(this); };
    QStringList warnings;
    runSafely([this, &warnings] { warnings = life_.open(); });
    // Made only after life_.open(), because it is handed the view and backup counter that live in
    // life_. life_ is declared before imports_, so it is also destroyed after it.
    imports_ = std::make_unique<ClockImports>(
        ClockImportPlace{session, life_.clockDetailsView, data.paySheet, life_.values.backupCounter,
                         formats, [this] { fillPunchNames(); }});

    auto *layout = new QVBoxLayout(this);
    mainMenu = new QMenuBar(this);
    layout->setMenuBar(mainMenu);
    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    tabPages->addTab(clockDataPage(), ClockDataTab);
    tabPages->addTab(attendancePage(), AttendanceTab);
    tabPages->addTab(detailPage(), DetailTab);
    tabPages->addTab(setupPage(), SetupTab);
    // Pages are numbered from 0 in the order they were added, so 1 is Attendance. Adding a page
    // before it means changing this number.
    tabPages->setCurrentIndex(1);
    // tabBarClicked comes from the user's mouse only, so setCurrentIndex, here or in showTab, does
    // not run tabClicked.
    connect(tabPages, &QTabWidget::tabBarClicked, this, [this] { tabClicked(); });
    layout->addWidget(new CurrentPeriodStrip(data_.company, session_.prompt, this));
    layout->addWidget(tabPages);
    // Has to follow the pages: focusOn copies the control pointers while the menus are built, and
    // they start out as nullptr.
    buildMenus();
    // Centred for when it is restored; placing it ends a maximized state, so
    // that comes last.
    resize(1100, 720);
    // Uses the size just set. On an available area of 1920 by 1040 at 0,0 the centres are 959,519
    // and 549,359, so the window goes to 410,160.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The warnings from life_.open() wait until here, so the window is fully built before a prompt
    // can appear.
    if (!warnings.isEmpty())
        session_.prompt.warn(warnings.join(QLatin1Char('\n')));
}

OlderClockWindow::~OlderClockWindow()
{
    // Covers a window destroyed without passing through done(). It runs in the destructor body,
    // while life_ and the other members still exist.
    finish();
}

void OlderClockWindow::runSafely(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

// The menu of a place, its sub-menus made on first use.
QMenu *OlderClockWindow::menuAt(const QString &place)
{
    // value() gives a null pointer for an unknown place, which leads on to making the menu.
    if (QMenu *menu = menus_.value(place))
        return menu;
    // The last slash splits parent from caption, and the recursion makes missing parents.
    // "Clock_data_menu/Reset to date" splits at 15 into the menu "Clock_data_menu" and its
    // sub-menu "Reset to date". A caption can therefore hold no slash itself.
    const qsizetype slash = place.lastIndexOf(QLatin1Char('/'));
    QMenu *menu = slash < 0 ? mainMenu->addMenu(place)
                            : menuAt(place.left(slash))->addMenu(place.mid(slash + 1));
    menu->setObjectName(place);
    menus_.insert(place, menu);
    return menu;
}

QAction *OlderClockWindow::commandItem(QMenu *menu, const QString &caption,
                                       OlderClockCommand command)
{
    QAction *action = menu->addAction(caption, this, [this, command] { runCommand(command); });
    // commandButton gives its button the same object name for the same command, so a search by
    // name has to state the type as well.
    action->setObjectName(olderClockCommandName(command));
    return action;
}

QPushButton *OlderClockWindow::commandButton(OlderClockCommand command, QWidget *page, bool hidden)
{
    auto *button = new QPushButton(olderClockCaption(command), page);
    button->setObjectName(olderClockCommandName(command));
    // A button hidden explicitly stays hidden when its page is shown.
    button->setVisible(!hidden);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    return button;
}

void OlderClockWindow::buildMenus()
{
    // Makes the two top menus, which fixes their order on the bar; the later menuAt calls get them
    // from menus_. Opening either one brings its tab forward.
    for (const auto &[name, tab] : {std::pair{ClockDataMenuName, ClockDataTab},
                                    std::pair{AttendanceMenuName, AttendanceTab}}) {
        // The lambda outlives the pairs of this loop, so it captures a copy of its own.
        const QString shown = tab;
        connect(menuAt(name), &QMenu::aboutToShow, this, [this, shown] { showTab(shown); });
    }
    // Builds a menu action that only leads the user to a control. The tab is switched first, so
    // that the control is on the visible page when it takes the focus.
    const auto focusOn = [this](QWidget *control) {
        return [this, control] {
            showTab(ClockDataTab);
            control->setFocus();
        };
    };
    QMenu *clockData = menuAt(ClockDataMenuName);
    commandItem(clockData, QStringLiteral("&Reset all data"), OlderClockCommand::ResetClockData);
    clockData->addAction(QStringLiteral("&Download from flashdrive"), this, [this] {
        importing([](ClockImports &imports) { return imports.downloadLog(1, false); });
    });
    clockData->addAction(QStringLiteral("&Load from clockdata harddisk"), this, [this] {
        importing([](ClockImports &imports) { return imports.loadBackup(false); });
    });
    clockData->addAction(QStringLiteral("&Fill names"), this, [this] { fillPunchNames(); });
    commandItem(clockData, QStringLiteral("Remove do&uble clockings"),
                OlderClockCommand::RemoveDoubleClockings);
    QMenu *toDate = menuAt(ClockDataMenuName + QStringLiteral("/Reset to date"));
    toDate->addAction(QStringLiteral("Select TO date"), this, focusOn(dateTo));
    commandItem(toDate, QStringLiteral("Reset to date"), OlderClockCommand::TrimToDate);
    commandItem(clockData, QStringLiteral("Reset and &Process"),
                OlderClockCommand::ResetAndProcess);
    QMenu *fromDate = menuAt(ClockDataMenuName + QStringLiteral("/Process sel. Data"));
    fromDate->addAction(QStringLiteral("Select FROM date"), this, focusOn(dateFrom));
    commandItem(fromDate, QStringLiteral("Process sel. data"), OlderClockCommand::ProcessFromDate);
    clockData->addAction(QStringLiteral("Reset &Counter"), this, [this] { resetCounter(); });
    QMenu *history = menuAt(ClockDataMenuName + QStringLiteral("/E&xport clock history to Excel"));
    history->addAction(QStringLiteral("Enter FROM clock number"), this, focusOn(editFromClock));
    history->addAction(QStringLiteral("Enter TO clock number"), this, focusOn(editToClock));
    history->addAction(QStringLiteral("Filter"), this, focusOn(clockDataFilterCheck));
    history->addAction(QStringLiteral("Export to Excel"), this, [this] { exportHistoryToExcel(); });

    QMenu *attendance = menuAt(AttendanceMenuName);
    attendance->addAction(QStringLiteral("Autocreate clock number"), this,
                          [this] { autocreateClockNumbers(); });
    commandItem(attendance,
                QStringLiteral("Determine working an overtime hours and deduct lunch hours"),
                OlderClockCommand::CalculateWorkingHours);
    commandItem(attendance, QStringLiteral("Determine overtime after working the full time"),
                OlderClockCommand::FullHoursBeforeOvertime);
    commandItem(attendance, QStringLiteral("Reset attendance register of all"),
                OlderClockCommand::ResetRegisterOfAll);
    commandItem(attendance,
                QStringLiteral("Reset attendance register of current person - NO WARNING"),
                OlderClockCommand::ResetRegisterOfWorker);
    attendance->addAction(QStringLiteral("ReadCoin and place in Magneetnr"), this, [this] {
        importing(
            [](ClockImports &imports) { return imports.readCoin(CoinNumberField::ClockNumber); });
    });
    attendance->addAction(QStringLiteral("Read Coin and place in Alfanr"), this, [this] {
        importing([](ClockImports &imports) {
            return imports.readCoin(CoinNumberField::SecondClockNumber);
        });
    });

    mainMenu->addAction(DetailTab, this, [this] { showTab(DetailTab); });
    QMenu *setup = menuAt(SetupTab);
    connect(setup, &QMenu::aboutToShow, this, [this] { showTab(SetupTab); });
    setup->addAction(QStringLiteral("EditTable"), this, [this] { editTable(); });
    // close() reaches done() through QDialog's reject(), so leaving by the menu also runs
    // finish().
    mainMenu->addAction(QStringLiteral("E&xit"), this, [this] { close(); });
}

void OlderClockWindow::autocreateClockNumbers()
{
    workgroupFilterCheck->setChecked(false);
    runSafely([this] {
        // The qualifier is needed: inside the class the plain name means this method, which would
        // call itself.
        velder::autocreateClockNumbers(session_.prompt, session_.databases, data_.paySheet);
    });
    reloadGrids();
}

void OlderClockWindow::runCommand(OlderClockCommand command)
{
    // Nothing here reloads the grids after a hook has run, so a hook that changes their tables has
    // to call reloadGrids itself.
    if (const auto &hook = hooks[command]) {
        runSafely(hook);
        return;
    }
    showNotBuiltYet(session_.prompt, olderClockCaption(command));
}

void OlderClockWindow::showTab(const QString &caption)
{
    // The text must match exactly; an unknown caption leaves the current tab as it is.
    for (int index = 0; index < tabPages->count(); ++index)
        if (tabPages->tabText(index) == caption)
            tabPages->setCurrentIndex(index);
}

void OlderClockWindow::reloadGrids()
{
    // All six models must be set before the first call, since none is checked for null.
    for (GridModel *model :
         {punchModel_, paySheetModel_, registerModel_, detailModel_, weekPrintModel_, daysModel_})
        model->reload();
    editCounter->setText(QString::number(values().backupCounter));
    showPaySheetRow();
}

// The clock's name from its driver; empty when none is set, the name is
// refused or the driver gives none.  A driver that breaks its buffer is
// reported.
void OlderClockWindow::updateKlok()
{
    // Cleared first, so that a failure below leaves no earlier name standing.
    labelClock->clear();
    QString driver;
    try {
        driver = clockDriverPath(session_.programFolder);
    } catch (const Error &) {
        return;
    }
    try {
        labelClock->setText(getClockDllHeader(driver));
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void OlderClockWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events also come when a minimized window is restored; the flag keeps those from
    // resetting the dates the user chose. It is set before the call, so a show event arriving
    // during showToday does not start it again.
    if (!shown_) {
        shown_ = true;
        showToday();
    }
}

void OlderClockWindow::showToday()
{
    updateKlok();
    // One reading of the session's clock serves both dates, so they cannot differ around midnight.
    const QDate today = session_.now().date();
    dateFrom->setDate(today);
    dateTo->setDate(today);
    printWeekBox->setCurrentIndex(0);
    runSafely([this] { life_.prepareShowing(); });
    // Comes last, so that the grids and the counter show what prepareShowing left behind.
    reloadGrids();
}

void OlderClockWindow::done(int result)
{
    // Runs before QDialog::done, which hides the window and emits finished(), so life_.close() has
    // been called by the time listeners hear of it.
    finish();
    QDialog::done(result);
}

void OlderClockWindow::finish()
{
    if (closed_)
        return;
    // Set before closing, so life_.close() is attempted once only: after done() has run, the
    // destructor's call returns at the check above, even if closing reported an error.
    closed_ = true;
    runSafely([this] { life_.close(); });
}

} // namespace velder

// The clock form: its menus, tabs, life and the commands.
#include "attendance/clock/clock_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

ClockForm::ClockForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent,
                     const SystemFormats &formats)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      life_(session, data, formats)
{
    setObjectName(QStringLiteral("Form5000A"));
    setWindowTitle(QStringLiteral("5000A BIOMETRIC CLOCK DOWNLOAD"));
    QStringList warnings;
    runSafely([this, &warnings] { warnings = life_.open(); });

    auto *layout = new QVBoxLayout(this);
    mainMenu = new QMenuBar(this);
    layout->setMenuBar(mainMenu);
    buildMenus();

    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    tabPages->addTab(procedurePage(), QStringLiteral("Procedure"));
    tabPages->addTab(clockDataPage(), QStringLiteral("Clock Data"));
    tabPages->addTab(notificationsPage(), QStringLiteral("Notifications"));
    tabPages->addTab(payPeriodPage(), QStringLiteral("Pay Period"));
    tabPages->addTab(attendancePage(), QStringLiteral("Attendance"));
    tabPages->addTab(detailPage(), QStringLiteral("Detail"));
    tabPages->addTab(generalSetupPage(), QStringLiteral("General Setup"));
    tabPages->addTab(mobileSetupPage(), QStringLiteral("Mobile Setup"));
    tabPages->addTab(pieceworkPage(), QStringLiteral("Piecework"));
    tabPages->addTab(clockManualsPage(), QStringLiteral("Clock Manuals"));
    connect(tabPages, &QTabWidget::tabBarClicked, this, [this] { tabClicked(); });
    layout->addWidget(new CurrentPeriodStrip(data_.company, session_.prompt, this));
    layout->addWidget(tabPages);
    addCommands();
    holidayColumns();
    resize(1100, 720);
    sayWarnings(warnings);
}

ClockForm::~ClockForm()
{
    finish();
}

void ClockForm::sayWarnings(const QStringList &warnings)
{
    if (!warnings.isEmpty())
        session_.prompt.warn(warnings.join(QLatin1Char('\n')));
}

void ClockForm::runSafely(const std::function<void()> &step)
{
    showingErrors(session_.prompt, step);
}

void ClockForm::buildMenus()
{
    const struct {
        const char *caption;
        const char *tab;
    } mainMenus[] = {{"Clock_data_menu", "Clock Data"},
                     {"Attendance_menu", "Attendance"},
                     {"Detail", "Detail"},
                     {"Setup", "General Setup"}};
    for (const auto &entry : mainMenus) {
        QMenu *menu = mainMenu->addMenu(QString::fromLatin1(entry.caption));
        menu->setObjectName(QString::fromLatin1(entry.caption));
        const QString tab = QString::fromLatin1(entry.tab);
        connect(menu, &QMenu::aboutToShow, this, [this, tab] { showTab(tab); });
        menus_.insert(QString::fromLatin1(entry.caption), menu);
    }
    QMenu *clockData = menus_.value(ClockDataMenu);
    clockData->addAction(QStringLiteral("&Fill names"), this, [this] { fillPunchNames(); });
    clockData->addAction(QStringLiteral("Import CSV File Format"), this,
                         [this] { showImportFormat(); });
    menuAt(QStringLiteral("Clock_data_menu/Reset to date"))
        ->addAction(QStringLiteral("Select TO date"), this, [this] {
            showTab(QStringLiteral("Clock Data"));
            dateTo->setFocus();
        });
    QMenu *processSelected = menuAt(QStringLiteral("Clock_data_menu/Process sel. Data"));
    processSelected->addAction(QStringLiteral("Select FROM date"))->setVisible(false);
    processSelected->menuAction()->setVisible(false);
    clockData->addAction(QStringLiteral("Reset &Counter"), this, [this] { resetCounter(); });
    QMenu *history = menuAt(QStringLiteral("Clock_data_menu/E&xport clock history to Excel"));
    history->addAction(QStringLiteral("Enter FROM clock number"), this, [this] {
        showTab(QStringLiteral("Clock Data"));
        editFromClock->setFocus();
    });
    history->addAction(QStringLiteral("Enter TO clock number"), this, [this] {
        showTab(QStringLiteral("Clock Data"));
        editToClock->setFocus();
    });
    history->addAction(QStringLiteral("Filter"), this, [this] {
        showTab(QStringLiteral("Clock Data"));
        clockDataFilterCheck->setFocus();
    });
    QMenu *setup = menus_.value(QStringLiteral("Setup"));
    setup->addAction(QStringLiteral("EditTable"), this, [this] { editTable(); });
    mainMenu->addAction(QStringLiteral("E&xit"), this, [this] { close(); });
}

// The menu of a place, its sub-menus made on first use.
QMenu *ClockForm::menuAt(const QString &place)
{
    if (QMenu *menu = menus_.value(place))
        return menu;
    const qsizetype slash = place.lastIndexOf(QLatin1Char('/'));
    QMenu *menu =
        slash < 0 ? new QMenu(this) : menuAt(place.left(slash))->addMenu(place.mid(slash + 1));
    menu->setObjectName(place);
    menus_.insert(place, menu);
    return menu;
}

// Menu items of the later commands; their buttons are made with their tabs.
void ClockForm::addCommands()
{
    for (const ClockCommandItem &item : clockCommandItems()) {
        if (!isMenuPlace(item.place))
            continue;
        QAction *action = menuAt(item.place)->addAction(item.caption);
        action->setObjectName(clockCommandName(item.command));
        action->setVisible(!item.hidden);
        const ClockCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
}

void ClockForm::runCommand(ClockCommand command)
{
    if (const auto &hook = hooks[command]) {
        runSafely(hook);
        return;
    }
    showNotBuiltYet(session_.prompt, clockCommandCaption(command));
}

void ClockForm::showTab(const QString &caption)
{
    for (int index = 0; index < tabPages->count(); ++index)
        if (tabPages->tabText(index) == caption)
            tabPages->setCurrentIndex(index);
}

void ClockForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        showToday();
    }
}

void ClockForm::showToday()
{
    const QDate today = session_.now().date();
    for (QDateEdit *picker : {dateFrom, dateTo, dateShift})
        picker->setDate(today);
    printWeekBox->setCurrentIndex(0);
    runSafely([this] { life_.prepareShowing(); });
    // The punches of the pay period are processed from its first day.
    if (values().bd.isValid())
        dateFrom->setDate(values().bd);
    daysModel_->reload();
    showTab(QStringLiteral("Procedure"));
    if (settings().ticked(QStringLiteral("AUTOCALC")))
        runCommand(ClockCommand::FillNormalHours);
}

void ClockForm::done(int result)
{
    finish();
    QDialog::done(result);
}

void ClockForm::finish()
{
    if (closed_)
        return;
    closed_ = true;
    takeNotificationEdits();
    runSafely([this] { life_.close(); });
}

} // namespace velder

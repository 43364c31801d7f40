// Every entry of the main window and of the setup hubs, opened through its real
// modal path in the running program and closed again, after which the window
// beneath takes the next click: no entry leaves the program frozen.  Every
// button and menu item of the main window runs its wired command, and every
// command is among the entries opened.  A payroll closed and opened again
// through the windows after another computer's restore is the restored one.
#include "employees/blacklist/blacklist_form.h"
#include "payrolls/backup/payroll_archive.h"
#include "platform/db/table/table.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/zip/zip_archive.h"
#include "returns/history/history_page_gui.h"
#include "returns/journal/journal_dialog.h"
#include "returns/journal/registration_file_page_gui.h"
#include "shell/birthdays_closed.h"
#include "shell/login/login_dialog.h"
#include "shell/mainwindow/main_entries.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program_run_gui.h"
#include "shell/modal_steps.h"
#include "shell/openpayroll/open_payroll_dialog.h"
#include "support/every_item_runs_its_command_gui.h"
#include "support/payroll_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

namespace velder {

std::ostream &operator<<(std::ostream &out, MainCommand command)
{
    return out << "command " << static_cast<int>(command);
}

namespace {

// The main window's entry of that component name.
const MainEntry *entryNamed(const QString &name)
{
    for (std::span<const MainEntry> entries :
         {firstFaceButtons(), secondFaceButtons(), hiddenButtons(), reportPopupOnlyItems()})
        for (const MainEntry &entry : entries)
            if (name == QLatin1String(entry.name))
                return &entry;
    for (const MainMenuItem &item : mainMenuItems())
        if (name == QLatin1String(item.entry.name))
            return &item.entry;
    return nullptr;
}

// The command a button or menu item of the main window runs: its own, or that
// of the button it presses.
std::optional<MainCommand> commandOf(const QObject &item)
{
    const MainEntry *entry = entryNamed(item.objectName());
    if (entry && entry->does == MainEntry::Does::PressButton)
        entry = entryNamed(QString::fromLatin1(entry->button));
    return entry ? entry->command : std::nullopt;
}

// The first button (else menu item) that runs the command.
const char *firstEntryOf(MainCommand command)
{
    for (std::span<const MainEntry> entries :
         {firstFaceButtons(), secondFaceButtons(), hiddenButtons(), reportPopupOnlyItems()})
        for (const MainEntry &entry : entries)
            if (entry.command == command)
                return entry.name;
    for (const MainMenuItem &item : mainMenuItems())
        if (item.entry.command == command)
            return item.entry.name;
    return nullptr;
}

// What an entry is reached by: the command of the main window's entry, or a
// component name (the main window's entries that open no form and the report
// items, each its own kind) or a hub's button caption.
struct Control {
    Control(MainCommand command) : name(firstEntryOf(command)) {}
    Control(const char *name) : name(name) {}
    const char *name;
};

// One entry: its control, what it opens (the window's title, or the prompt's
// boxes joined by '|'), the buttons of the hub it opens, the caption of the
// button that closes that window (Esc when none), whether that button asks
// for the password first, and the answer to a question asked before anything
// opens.
struct Entry {
    Control control;
    const char *opens;
    std::span<const Entry> buttons = {};
    const char *closeButton = nullptr;
    bool confirmsLogin = false;
    std::optional<Answer> answer = std::nullopt;
};

class ModalEntries : public ::testing::Test {
protected:
    ModalEntries()
        : run(fixture.prompt, *fixture.databases, fixture.secrets),
          startDirectory(QDir::currentPath())
    {
        EXPECT_TRUE(run.start({}, fixture.dataRoot));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(run.mainForm.get()));
    }
    ~ModalEntries() override
    {
        run.mainForm->close();
        QDir::setCurrent(startDirectory);
    }

    // Opens the entries of the main window in turn: each opens, so the one
    // before gave the window back.
    void openEach(std::span<const Entry> entries)
    {
        for (const Entry &entry : entries)
            open(entry, [this, &entry] { press(entry.control.name); });
    }

    // One step per button of a hub: the hub is the modal window again and
    // its button opens what it should.
    std::vector<WindowStep> hubSteps(std::span<const Entry> buttons)
    {
        std::vector<WindowStep> steps;
        for (const Entry &entry : buttons)
            steps.push_back([this, &entry](QWidget *hub) {
                EXPECT_EQ(QApplication::activeModalWidget(), hub) << entry.control.name;
                QPushButton *button = buttonCaptioned(hub, entry.control.name);
                if (button)
                    open(entry, [button] { clickThroughWindow(button); });
            });
        return steps;
    }

    void open(const Entry &entry, const std::function<void()> &press)
    {
        SCOPED_TRACE(entry.control.name);
        if (entry.answer)
            fixture.prompt.queueAnswer(*entry.answer);
        const WindowStep close = [&entry](QWidget *window) {
            if (!entry.closeButton)
                return pressEsc(window);
            QPushButton *button = buttonCaptioned(window, entry.closeButton);
            if (!button)
                return;
            if (entry.confirmsLogin)
                openAndClose([button] { clickThroughWindow(button); }, {signIn}, {});
            else
                clickThroughWindow(button);
        };
        const std::size_t before = fixture.prompt.shown().size();
        QString opened = openAndClose(press, hubSteps(entry.buttons), close);
        if (opened.isEmpty()) {
            QStringList texts;
            for (std::size_t i = before; i < fixture.prompt.shown().size(); ++i)
                texts.append(fixture.prompt.shown()[i].text);
            opened = texts.join(u'|');
        }
        EXPECT_EQ(opened.toStdString(), entry.opens);
    }

    // The way a person reaches the entry: a click on its button or menu item.
    // Hidden buttons, which only hidden menus lead to, are pressed directly.
    void press(const char *name)
    {
        MainWindow &form = *run.mainForm;
        if (auto *button = form.findChild<QPushButton *>(name)) {
            if (button->isVisible())
                clickThroughWindow(button);
            else
                button->click();
            return;
        }
        QAction *action = form.findChild<QAction *>(name);
        ASSERT_NE(action, nullptr);
        QMenuBar *bar = form.menuBar();
        if (bar->actions().contains(action))
            return clickThroughWindow(bar, bar->actionGeometry(action).center());
        // The menu opens on the click and stays up for the click on its item.
        if (form.reportsMenu->actions().contains(action))
            clickThroughWindow(bar, bar->actionGeometry(form.reportsMenu->menuAction()).center());
        else
            clickThroughWindow(form.findChild<QPushButton *>("reportsButton")); // "Reports"
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        clickThroughWindow(menu, menu->actionGeometry(action).center());
    }

    // Opens the fixture's payroll through "&Select a payroll to work in".
    void openPayroll()
    {
        const auto chooseAndOpen = [](QWidget *window) {
            auto *dialog = qobject_cast<OpenPayrollDialog *>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->stelList->setCurrentItem(dialog->stelList->topLevelItem(0));
            openAndClose([dialog] { clickThroughWindow(dialog->okButton); }, {signIn}, {});
        };
        openAndClose([this] { press("selectPayrollButton"); }, {chooseAndOpen}, {});
        ASSERT_TRUE(run.mainForm->payrollFaceShown());
    }

    static void signIn(QWidget *window)
    {
        auto *login = qobject_cast<LoginDialog *>(window);
        ASSERT_NE(login, nullptr);
        QTest::keyClicks(login->wagwoord, PayrollFixture::UserPassword);
        clickThroughWindow(login->okBtn);
    }

    // A click on the tab that shows `page`.
    static void showTab(QTabWidget *tabs, QWidget *page)
    {
        QTabBar *bar = tabs->tabBar();
        clickThroughWindow(bar, bar->tabRect(tabs->indexOf(page)).center());
        EXPECT_EQ(tabs->currentWidget(), page);
    }

    PayrollFixture fixture;
    ProgramRun run;
    BirthdaysClosed birthdays;
    QString startDirectory;
};

const Entry AccountsSetupButtons[] = {
    {"Account Name Setup", "Account Name"},
    {"SDL Setup", "SDL Setup"},
    {"UIF Setup", "UIF Setup"},
    {"PAYE Setup", "PAYE Setup"},
    {"ETI Account Setup", "ETI Setup"},
    {"ETI Calc Setup", "ETI Calc Setup"},
    {"New Period Reset", "Period Reset"},
    {"Account Type Setup", "Account Type Setup"},
};

// Every button but "Setup Tutorials", which only switches the hub's captions.
const Entry SetupButtons[] = {
    {"General Setup", "General Setup"},
    {"Job Titles Setup", "Job Titles"},
    {"Pay Periods Setup", "Pay Periods"},
    {"Overtime Calculation", "Overtime Calculation"},
    {"Mandatory Setup", "Mandatory Setup"},
    {"Piecework Setup", "Piecework Setup"},
    {"Accounts Setup", "Accounts Setup", AccountsSetupButtons},
    {"Leave Setup", "Leave Setup"},
};

TEST_F(ModalEntries, EveryEntryOpensAndGivesTheWindowBack)
{
    const Entry withoutPayroll[] = {
        {"selectPayrollButton", "Open"},
        {MainCommand::CreatePayroll, "Skep van 'n nuwe loonstelsel"},
        {MainCommand::DeletePayroll, "Select the company to delete"},
        {MainCommand::Backup, "Backup/Restore"},
        {MainCommand::FixKeyViolations, "Key Violation Checker"},
        {"rebuildDataButton",
         "The table repair program \"DTUTIL32.EXE\" is not available. Use \"Fix key "
         "violation errors\" on the main menu to check and repair the tables."},
        {MainCommand::Emp201, "EMP201"},
        {"feedbackItem", "Terugvoering"},
    };
    // "&Year End" closes the payroll only when run; "&Black list" closes it first.
    const Entry withPayroll[] = {
        {MainCommand::CompanyInformation, "OPSTELLING"},
        {"WagwoordButton", "User access levels", {}, "OK", true},
        {MainCommand::Setup, "Setup", SetupButtons},
        {MainCommand::EnrolmentAndPersonalData, "VELDER LONE - EMPLOYEE INFORMATION", {}, "Exit"},
        {MainCommand::WageRun, "No paysheets available - please enrol employees"},
        {MainCommand::ProcessClockData, "No available employees - please enrol employees"},
        {MainCommand::UifDeclaration, "UIF Declaration"},
        {MainCommand::Irp5Submissions, "Joernale, Besigtig en Redigering van Geskiedenis"},
        {MainCommand::MonthlyEti, "ETI Monthly distribution"},
        {"reportsButton", "reportsPopup"},
        {MainCommand::ExcelExport, "Export To Excel", {}, "Close"},
        {MainCommand::Piecework, "Piecework and Costing", {}, "Close"},
        {"mainSummaryItem", "Report options", {}, "Close"},
        {"summaryPerEmployeeItem", "Report options", {}, "Close"},
        {"detailedEmployeeReportItem", "Report options", {}, "Close"},
        {"summaryPerAccountItem", "Report options", {}, "Close"},
        {"daysAndHoursWorkedItem", "Report options", {}, "Close"},
        {"sickLeaveItem", "Report options", {}, "Close"},
        {MainCommand::AttendanceRegisters, "Bywoningsregisters", {}, "Done"},
        {MainCommand::DeductionTransactions, "Doen Lone"},
        {MainCommand::ExcelSummary, "Excel Summary", {}, "Cancel"},
        {"UserButton", "Security"},
        {MainCommand::Interview, "Onderhoud Voering", {}, "OK"},
        {MainCommand::Planning, "Mannekrag Beplanning", {}, "OK"},
        {MainCommand::PersonnelRecords, "Personeel Rekords", {}, "Voltooi"},
        {MainCommand::ConfidentialRecords, "VERTROULIKE INLIGTING TOV WERKNEMERS", {}, "OK"},
        {MainCommand::Evaluation, "Evaluering van Personeel", {}, "OK"},
        {MainCommand::AttendanceRegister, "Bywoningsregister", {}, "Voltooi"},
        {MainCommand::LabourAllocation, "Toedelings", {}, "Voltooi"},
        {MainCommand::WeekHours, "Ure", {}, "Voltooi"},
        {MainCommand::LoanConsolidation, "Accounts"},
        {MainCommand::ServiceContracts, "Service contracts", {}, "Done"},
        {MainCommand::DuplicatePayroll,
         "Make Duplicate Payroll for the IRP5 Reconciliation - are you sure?",
         {},
         nullptr,
         false,
         Answer::No},
        {"newsButton", "News"},
        {"feedbackItem", "Terugvoering"},
        {MainCommand::YearEnd, "Year End Procedure"},
        {MainCommand::Blacklist, "FormSwartlys", {}, "Uitgang"},
        {MainCommand::Emp201, "EMP201"},
    };
    openEach(withoutPayroll);
    openPayroll();
    openEach(withPayroll);

    std::set<MainCommand> opened;
    for (std::span<const Entry> entries :
         {std::span<const Entry>(withoutPayroll), std::span<const Entry>(withPayroll)})
        for (const Entry &entry : entries) {
            auto *item =
                run.mainForm->findChild<QObject *>(QString::fromLatin1(entry.control.name));
            if (const auto command = item ? commandOf(*item) : std::nullopt)
                opened.insert(*command);
        }
    for (int command = 0; command < int(MainCommand::Count); ++command)
        EXPECT_TRUE(opened.contains(MainCommand(command)))
            << MainCommand(command) << " is not opened";
}

TEST_F(ModalEntries, EveryButtonAndMenuItemRunsItsWiredCommand)
{
    run.session.accessLevel = 5; // admitted everywhere
    expectEveryItemRunsItsCommand<MainCommand>(*run.mainForm, run.mainForm->commands, commandOf);
}

// The report commands past the main summary make "Begindag.ini" first.
TEST_F(ModalEntries, ReportsPastTheMainSummaryMakeTheRegistersSettings)
{
    openPayroll();
    const QString settings = QDir(fixture.payrollFolder).filePath(QStringLiteral("Begindag.ini"));
    const Entry entries[] = {{"mainSummaryItem", "Report options", {}, "Close"},
                             {"daysAndHoursWorkedItem", "Report options", {}, "Close"}};
    open(entries[0], [this] { press("mainSummaryItem"); });
    EXPECT_FALSE(QFile::exists(settings));
    open(entries[1], [this] { press("daysAndHoursWorkedItem"); });
    EXPECT_TRUE(QFile::exists(settings));
}

TEST_F(ModalEntries, BlackListClosesTheOpenPayrollFirst)
{
    openPayroll();
    const WindowStep payrollClosed = [this](QWidget *window) {
        EXPECT_NE(dynamic_cast<BlacklistForm *>(window), nullptr);
        EXPECT_FALSE(run.mainForm->payrollFaceShown());
    };
    const WindowStep leave = [](QWidget *window) {
        clickThroughWindow(buttonCaptioned(window, QStringLiteral("Uitgang")));
    };
    EXPECT_EQ(openAndClose([this] { press("blacklistItem"); }, {payrollClosed}, leave),
              "FormSwartlys");
}

// Another computer restores the payroll, in a process of its own, while it
// is open here: after "Back to MAIN MENU", opened again through the window
// it is the restored payroll that shows, that the clerk's views read and
// store into, and that the backup made at this opening holds.
TEST_F(ModalEntries, APayrollOpenedAgainAfterAnotherComputersRestoreIsTheRestoredOne)
{
    const PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    const QString archive = fixture.root.filePath(QStringLiteral("Toetsplaas.ZIP"));
    writePayrollArchive(*fixture.databases, place, archive);
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("FirmaNaam").setString(QStringLiteral("Renamed since the backup"));
        company->post();
    }
    openPayroll();
    EXPECT_EQ(run.mainForm->windowTitle(), QStringLiteral("Renamed since the backup"));
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        int code = 1;
        try {
            restorePayrollArchive(*fixture.openDatabases(), place, archive, swapFolder);
            code = 0;
        } catch (...) {
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restore failed";

    press("mainMenuButton");
    ASSERT_FALSE(run.mainForm->payrollFaceShown());
    openPayroll();
    EXPECT_NE(run.mainForm->windowTitle(), QStringLiteral("Renamed since the backup"));
    Table &company = run.data->company;
    company.open();
    company.first();
    company.edit();
    company.field("FirmaNaam").setString(QStringLiteral("Stored after the restore"));
    EXPECT_NO_THROW(company.post());
    const QStringList backups =
        QDir(fixture.programFolder)
            .entryList({QStringLiteral("*_autobk_*.zip")}, QDir::Files, QDir::Time);
    ASSERT_FALSE(backups.isEmpty());
    EXPECT_FALSE(zipEntryBytes(QDir(fixture.programFolder).filePath(backups.first()),
                               PayrollFixture::PayrollName + QStringLiteral("/velder.db"),
                               qint64(1) << 30)
                     ->contains("Renamed since the backup"))
        << "the backup made at the second opening holds the payroll it replaced";
}

// The journal's "Payment history" and "ITReg" pages inside the journal the
// main window opens: "Redigeer" asks the login over the journal and opens the
// history to edits once signed in; "Create ITReg file" asks before it writes.
TEST_F(ModalEntries, JournalPagesWorkInsideTheModalJournal)
{
    openPayroll();
    const auto history = [](QWidget *window) {
        auto *journal = dynamic_cast<JournalDialog *>(window);
        ASSERT_NE(journal, nullptr);
        HistoryPage *page = journal->historyPage;
        showTab(journal->pageTabs, page);
        const QString login =
            openAndClose([page] { clickThroughWindow(page->editButton); }, {signIn}, {});
        EXPECT_FALSE(login.isEmpty());
        EXPECT_TRUE(page->gridModel->editable());
        EXPECT_TRUE(page->historyNavigator->isVisible());
    };
    const auto registration = [this](QWidget *window) {
        auto *journal = dynamic_cast<JournalDialog *>(window);
        ASSERT_NE(journal, nullptr);
        RegistrationFilePage *page = journal->registrationFilePage;
        showTab(journal->pageTabs, journal->pageTabs->widget(JournalDialog::CertificatePage));
        showTab(journal->irp5StepTabs, page);
        fixture.prompt.queueAnswer(Answer::No);
        clickThroughWindow(page->createFileButton);
        EXPECT_EQ(fixture.prompt.texts().last(), "Generate ITREG file - Are you sure ?");
    };
    EXPECT_EQ(openAndClose([this] { press("submissionsButton"); }, {history, registration}),
              "Joernale, Besigtig en Redigering van Geskiedenis");
}

} // namespace
} // namespace velder

// Every entry of the main window and of the setup hubs, opened through its real
// modal path in the running program and closed again, after which the window
// beneath takes the next click: no entry leaves the program frozen.
#include "employees/blacklist/blacklist_form.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "returns/history/history_page_gui.h"
#include "returns/journal/journal_dialog.h"
#include "returns/journal/registration_file_page_gui.h"
#include "shell/birthdays_closed.h"
#include "shell/login/login_dialog.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program_run_gui.h"
#include "shell/modal_steps.h"
#include "shell/openpayroll/open_payroll_dialog.h"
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
#include <span>

namespace velder {
namespace {

// One entry: its control (the main window's component name, a hub's button
// caption), what it opens (the window's title, or the prompt's boxes joined by
// '|'), the buttons of the hub it opens, the caption of the button that
// closes that window (Esc when none), whether that button asks for the
// password first, and the answer to a question asked before anything opens.
struct Entry {
    const char *control;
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
            open(entry, [this, &entry] { press(entry.control); });
    }

    // One step per button of a hub: the hub is the modal window again and
    // its button opens what it should.
    std::vector<WindowStep> hubSteps(std::span<const Entry> buttons)
    {
        std::vector<WindowStep> steps;
        for (const Entry &entry : buttons)
            steps.push_back([this, &entry](QWidget *hub) {
                EXPECT_EQ(QApplication::activeModalWidget(), hub) << entry.control;
                QPushButton *button = buttonCaptioned(hub, entry.control);
                if (button)
                    open(entry, [button] { clickThroughWindow(button); });
            });
        return steps;
    }

    void open(const Entry &entry, const std::function<void()> &press)
    {
        SCOPED_TRACE(entry.control);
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
        {"createPayrollButton", "Skep van 'n nuwe loonstelsel"},
        {"deletePayrollButton", "Select the company to delete"},
        {"backupButton", "Backup/Restore"},
        {"fixKeyViolationsButton", "Key Violation Checker"},
        {"rebuildDataButton",
         "The table repair program \"DTUTIL32.EXE\" is not available. Use \"Fix key "
         "violation errors\" on the main menu to check and repair the tables."},
        {"emp201Button", "EMP201"},
        {"feedbackItem", "Terugvoering"},
    };
    // "&Year End" closes the payroll only when run; "&Black list" closes it first.
    const Entry withPayroll[] = {
        {"OpstelButton", "OPSTELLING"},
        {"WagwoordButton", "User access levels", {}, "OK", true},
        {"setupButton", "Setup", SetupButtons},
        {"ByvoegButton", "VELDER LONE - EMPLOYEE INFORMATION", {}, "Exit"},
        {"LoneButton", "No paysheets available - please enrol employees"},
        {"clockDataButton", "No available employees - please enrol employees"},
        {"IRP5Button", "UIF Declaration"},
        {"submissionsButton", "Joernale, Besigtig en Redigering van Geskiedenis"},
        {"monthlyEtiButton", "ETI Monthly distribution"},
        {"reportsButton", "reportsPopup"},
        {"excelExportButton", "Export To Excel", {}, "Close"},
        {"pieceworkButton", "Piecework and Costing", {}, "Close"},
        {"mainSummaryItem", "Report options", {}, "Close"},
        {"summaryPerEmployeeItem", "Report options", {}, "Close"},
        {"detailedEmployeeReportItem", "Report options", {}, "Close"},
        {"summaryPerAccountItem", "Report options", {}, "Close"},
        {"daysAndHoursWorkedItem", "Report options", {}, "Close"},
        {"sickLeaveItem", "Report options", {}, "Close"},
        {"attendanceRegistersItem", "Bywoningsregisters", {}, "Done"},
        {"deductionTransactionsItem", "Doen Lone"},
        {"excelSummaryItem", "Excel Summary", {}, "Cancel"},
        {"UserButton", "Security"},
        {"OnderhoudButton", "Onderhoud Voering", {}, "OK"},
        {"BeplanButton", "Mannekrag Beplanning", {}, "OK"},
        {"personnelRecordsButton", "Personeel Rekords", {}, "Voltooi"},
        {"confidentialRecordsButton", "VERTROULIKE INLIGTING TOV WERKNEMERS", {}, "OK"},
        {"EvalueerButton", "Evaluering van Personeel", {}, "OK"},
        {"RegisterButton", "Bywoningsregister", {}, "Voltooi"},
        {"ToedelingButton", "Toedelings", {}, "Voltooi"},
        {"UreButton", "Ure", {}, "Voltooi"},
        {"KonsolButton", "Accounts"},
        {"serviceContractsButton", "Service contracts", {}, "Done"},
        {"duplicatePayrollButton",
         "Make Duplicate Payroll for the IRP5 Reconciliation - are you sure?",
         {},
         nullptr,
         false,
         Answer::No},
        {"newsButton", "News"},
        {"feedbackItem", "Terugvoering"},
        {"JaarafsluitButton", "Year End Procedure"},
        {"blacklistItem", "FormSwartlys", {}, "Uitgang"},
        {"emp201Button", "EMP201"},
    };
    openEach(withoutPayroll);
    openPayroll();
    openEach(withPayroll);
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

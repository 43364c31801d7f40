// The main window driven through its real buttons and menu items: access
// refusals, placeholders, faces, status panels, links and its two windows.
#include "core/program_settings.h"
#include "platform/ini/ini_file.h"
#include "shell/mainwindow/main_window.h"
#include "support/payroll_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velder {

// Stands in for the desktop's browser: keeps the addresses it was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses stay in the order they came and repeats are kept, so a test can compare the whole
    // list and notice a missing or extra opening.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by its name, given as the string "open", and passes a QUrl.
    // Renaming it or changing its parameter still compiles but breaks the link test.
    void open(const QUrl &url) { opened.append(url); }
};

namespace {

// Each test gets a fresh fixture and a window of its own over that fixture's session, so levels,
// language and prompts set in one test don't reach the next.
class MainWindowTest : public ::testing::Test {
protected:
    // The window is shown at once because some first-face buttons stay disabled until the first
    // show, and click() on a disabled button does nothing.
    MainWindowTest() : form(*fixture.session) { form.show(); }

    // Presses a button or triggers a menu item by its component name.
    void press(const char *name)
    {
        // Buttons are searched before actions. FAIL() leaves only this helper, so after an unknown
        // name the calling test goes on to its own checks.
        if (auto *button = form.findChild<QAbstractButton *>(name))
            button->click();
        else if (auto *action = form.findChild<QAction *>(name))
            action->trigger();
        else
            FAIL() << "no control " << name;
    }

    // The fixture is declared before the window because members are built in order and destroyed
    // in reverse: the session exists before the window takes it and outlives it.
    PayrollFixture fixture;
    MainWindow form;
};

// Each row presses one control at a level it refuses and checks the kind and wording of the box,
// or that none appears.
TEST_F(MainWindowTest, EntriesRefuseLevelsTheyDoNotAdmitWithTheirOwnBox)
{
    const struct {
        const char *control;
        // Levels are not a simple scale where a higher number admits more: "LoneButton" is refused
        // at 4 here, yet the next test presses it at level 1 and is admitted.
        int level;
        // Only some refusals follow the language: "WagwoordButton" answers in Afrikaans or
        // English, while "ByvoegButton" gives the same Afrikaans text for both values.
        bool eng;
        std::optional<ShownKind> kind; // nothing: no box at all
        const char *text;
    } cases[] = {
        {"mainSummaryItem", 2, false, std::nullopt, ""},
        {"sickLeaveItem", 2, true, std::nullopt, ""},
        {"LoneButton", 4, false, ShownKind::Error, "Password too low"},
        {"clockDataButton", 2, false, ShownKind::Error, "Password too low"},
        {"deductionTransactionsItem", 4, false, ShownKind::Error, "Password too low"},
        {"ByvoegButton", 1, false, ShownKind::Error, "Te lae wagwoord"},
        {"ByvoegButton", 1, true, ShownKind::Error, "Te lae wagwoord"},
        {"IRP5Button", 4, true, ShownKind::Error, "Te lae wagwoord"},
        {"IRP5Button", 1, false, ShownKind::Error, "Te lae wagwoord"},
        {"IRP5Button", 2, true, ShownKind::Error, "Te lae wagwoord"},
        {"submissionsButton", 1, false, ShownKind::Error, "Te lae wagwoord"},
        {"submissionsButton", 2, true, ShownKind::Error, "Te lae wagwoord"},
        {"submissionsButton", 4, false, ShownKind::Error, "Te lae wagwoord"},
        {"WagwoordButton", 4, false, ShownKind::Error, "Toegangsvlak te laag"},
        {"WagwoordButton", 3, true, ShownKind::Error, "Access level too low"},
        {"changePasswordsItem", 1, true, ShownKind::Error, "Access level too low"},
        {"OpstelButton", 1, false, std::nullopt, ""},
        {"OpstelButton", 2, true, std::nullopt, ""},
        {"JaarafsluitButton", 3, false, ShownKind::Inform, "Te lae wagwoord"},
        {"consolidateLoansItem", 2, false, ShownKind::Inform, "Te lae wagwoord"},
        {"personnelRecordsButton", 3, false, ShownKind::Inform, "Te lae wagwoord"},
        {"BeplanButton", 2, false, ShownKind::Inform, "Te lae wagwoord"},
        {"EvalueerButton", 3, false, ShownKind::Error, "Te lae wagwoord"},
        {"OnderhoudButton", 3, false, ShownKind::Error, "Te lae wagwoord"},
        {"confidentialRecordsButton", 3, false, ShownKind::Inform, "Te lae wagwoord"},
    };
    form.showPayrollFace(PayrollFixture::PayrollName);
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " at level " << c.level);
        // Level and language change on the session while the same window stays open, so an entry
        // has to read them when it is pressed, not when the window is built.
        fixture.session->accessLevel = c.level;
        fixture.session->english = c.eng;
        // The prompt keeps the boxes of all earlier rows, so a row is judged by how far the count
        // grows, not by the total.
        const size_t before = fixture.prompt.shown().size();

        press(c.control);

        const auto &shown = fixture.prompt.shown();
        // Leaving here keeps back() from reading an earlier row's box, or an empty list when the
        // first row runs.
        if (!c.kind) {
            EXPECT_EQ(shown.size(), before);
            continue;
        }
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().kind, *c.kind);
        EXPECT_EQ(shown.back().text, c.text);
    }
}

TEST_F(MainWindowTest, AdmittedEntriesSayWhatIsNotBuiltYet)
{
    const struct {
        const char *control;
        int level;
        const char *text;
    } cases[] = {
        {"LoneButton", 1, "Wage Run + Dismissals: this function is not available yet."},
        {"wageRunItem", 5, "Wage Run + Dismissals: this function is not available yet."},
        {"OpstelButton", 4, "Company Information: this function is not available yet."},
        {"summaryPerAccountItem", 4, "Summary per Account: this function is not available yet."},
        {"createPayrollButton", 1, "Create a new payroll: this function is not available yet."},
        {"backupButton", 1, "Backup / Restore: this function is not available yet."},
        {"selectPayrollItem", 1,
         "Select a payroll to work in: this function is not available yet."},
        {"rebuildDataButton", 1,
         "The table repair program \"DTUTIL32.EXE\" is not available. Use \"Fix key violation "
         "errors\" on the main menu to check and repair the tables."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        fixture.session->accessLevel = c.level;
        const size_t before = fixture.prompt.shown().size();

        press(c.control);

        ASSERT_EQ(fixture.prompt.shown().size(), before + 1);
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Inform);
        EXPECT_EQ(fixture.prompt.shown().back().text, c.text);
    }
    // Checked once after all the presses: the session must hold report kind 4 at the end, so
    // entries pressed after the report item must leave it alone.
    EXPECT_EQ(fixture.session->reportKind, 4);
}

// The same two functions are reached by a button and by a menu item. One of each pair is pressed
// without hooks, the other with them, so both routes are covered.
TEST_F(MainWindowTest, UserAndPasswordEntriesRunTheLoginAndUsersHooks)
{
    form.showPayrollFace(PayrollFixture::PayrollName);
    fixture.session->accessLevel = 5;
    press("changeUserItem");
    press("WagwoordButton");
    // The full list is compared, so exactly two boxes may have appeared, in the order of the
    // presses.
    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{"User: this function is not available yet.",
                           "Change Passwords: this function is not available yet."}));

    QStringList ran;
    // The hooks hold a reference to the local list, while the window that stores them outlives
    // this test body, so nothing may run them after it ends.
    form.setLoginHook([&] { ran << "login"; });
    form.setUsersHook([&] { ran << "users"; });
    press("UserButton");
    press("changePasswordsItem");
    fixture.session->accessLevel = 4;
    press("WagwoordButton"); // refused before the hook
    EXPECT_EQ(ran, (QStringList{"login", "users"}));
}

TEST_F(MainWindowTest, StatusPanelIsWrittenOnlyWhenItsValueChanges)
{
    const struct {
        const char *name;
        int panel;
        // A pointer to a member function fits here because std::function takes the window as its
        // first argument; that lets one table drive different setters.
        std::function<void(MainWindow &, const QString &)> set;
        std::function<QString(const Session &)> kept;
    } cases[] = {
        {"Stelsel", 2, &MainWindow::setStelsel, [](const Session &s) { return s.payrollName; }},
        {"Gebruiker", 1, &MainWindow::setGebruiker, [](const Session &s) { return s.Gebruiker; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.set(form, "Plaas A");
        EXPECT_EQ(form.statusPanel(c.panel)->text(), "Plaas A");
        EXPECT_EQ(c.kept(*fixture.session), "Plaas A");

        // Text placed straight on the label shows whether the setter writes. Setting "Plaas A"
        // again leaves "by hand" in place, so the comparison is with the kept value, not the
        // label; "Plaas B" differs and overwrites it.
        form.statusPanel(c.panel)->setText("by hand");
        c.set(form, "Plaas A");
        EXPECT_EQ(form.statusPanel(c.panel)->text(), "by hand");

        c.set(form, "Plaas B");
        EXPECT_EQ(form.statusPanel(c.panel)->text(), "Plaas B");
    }
    EXPECT_EQ(form.statusPanel(0)->width(), 330);
    EXPECT_EQ(form.statusPanel(1)->width(), 150);
    EXPECT_EQ(form.statusPanel(2)->width(), 150);
}

TEST_F(MainWindowTest, ReportsMenuAppearsWithTheFirstPayrollAndStays)
{
    // A menu's place in the menu bar is shown or hidden through its action; the menu widget itself
    // is visible only while popped up.
    QAction *reports = form.reportsMenu->menuAction();
    EXPECT_FALSE(reports->isVisible());
    EXPECT_TRUE(form.mainPanel->isVisible());

    form.showPayrollFace(PayrollFixture::PayrollName);
    EXPECT_TRUE(form.buttonPanel->isVisible());
    EXPECT_FALSE(form.mainPanel->isVisible());
    EXPECT_EQ(form.payrollNameLabel->text(), PayrollFixture::PayrollName);
    EXPECT_TRUE(reports->isVisible());

    // Going back swaps the panels again but leaves the reports menu visible, so its visibility
    // does not simply follow the face on show.
    press("mainMenuButton"); // "&Back to MAIN MENU"
    EXPECT_TRUE(form.mainPanel->isVisible());
    EXPECT_TRUE(reports->isVisible());
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

// This builds its own window instead of using the shared test class, whose constructor already
// shows the window and would hide the state before the first show.
TEST(MainWindowShowTest, FourFirstFaceButtonsWaitForTheFirstShow)
{
    PayrollFixture fixture;
    MainWindow form(*fixture.session);
    const char *names[] = {"selectPayrollButton", "rebuildDataButton", "backupButton",
                           "emp201Button"};
    for (const char *name : names)
        EXPECT_FALSE(form.findChild<QPushButton *>(name)->isEnabled()) << name;
    // The fifth button is the counterexample: it is enabled before the show, so the wait applies
    // to the named four and not to the whole face.
    EXPECT_TRUE(form.findChild<QPushButton *>("createPayrollButton")->isEnabled());
    form.show();
    for (const char *name : names)
        EXPECT_TRUE(form.findChild<QPushButton *>(name)->isEnabled()) << name;
}

TEST(MainWindowLinkTest, LinksOpenTheMakersAddressAndTheAnnouncementEndsTheProgram)
{
    PayrollFixture fixture;
    // The address is stored before the window is built, so it is in the settings whenever the
    // window reads them.
    IniFile(QDir(fixture.programFolder).filePath(ProgramSettings::FileName))
        .writeString("Web", "Address", "https://maker.example.com");
    UrlRecorder browser;
    // The handler applies to the whole process and points at a local object, so it is removed
    // below before that object goes out of scope.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    MainWindow form(*fixture.session);
    form.show();

    auto *webAddressLink = form.findChild<QLabel *>("webAddressLink");
    // The signal is emitted directly, which spares finding the link's position in the label. This
    // link must leave the window open; the announcement link after it must close it.
    emit webAddressLink->linkActivated("https://maker.example.com");
    EXPECT_TRUE(form.isVisible());
    emit form.findChild<QLabel *>("AnnouncementLink")->linkActivated("https://maker.example.com");
    QDesktopServices::unsetUrlHandler("https");

    // Two entries prove that the announcement link still opened its address as well as closing the
    // window.
    EXPECT_EQ(browser.opened,
              (QList<QUrl>{QUrl("https://maker.example.com"), QUrl("https://maker.example.com")}));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainWindowTest, FeedbackAndNewsOpenAsModalWindowsThatTheirButtonCloses)
{
    const struct {
        const char *control;
        const char *caption;
        const char *closeButton;
        const char *text;
    } cases[] = {
        {"feedbackItem", "Terugvoering", "Gaan Terug", "messageText"},
        {"newsButton", "News", "EXIT", "newsText"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        QString caption;
        QStringList lines;
        // The timer must be set before the press, because the press does not return until the
        // modal window closes. The window's own event loop then fires it, and without it the test
        // would wait forever.
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            // Caption and text are copied out before the closing click, since the window may be
            // gone once the press returns.
            caption = window->windowTitle();
            lines = window->findChild<QPlainTextEdit *>(c.text)->toPlainText().split(u'\n');
            for (auto *button : window->findChildren<QPushButton *>())
                if (button->text() == c.closeButton)
                    button->click();
        });
        press(c.control);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (caption == "Terugvoering") {
            // The count is asserted first so that reading the second line cannot run past the end
            // of a shorter text.
            ASSERT_EQ(lines.size(), 8);
            EXPECT_EQ(lines[1], "Velder Lone, besoek Velder Lone se Forum.");
        }
    }
}

// The pictures are written beside the test program, replacing those of the last run. Only the
// saving is checked, not how they look; that is left to a person.
TEST_F(MainWindowTest, BothFacesAreRenderedForALookAtThem)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    EXPECT_EQ(form.windowTitle(), "Main Menu");
    EXPECT_EQ(form.findChild<QLabel *>("VersionLabel")->text(), "2026m");
    EXPECT_TRUE(form.grab().save(folder.filePath("main_window_first_face.png")));

    form.showPayrollFace(PayrollFixture::PayrollName);
    // Both status panels are filled so that the second picture shows them with a payroll and a
    // user in place.
    form.setStelsel(PayrollFixture::PayrollName);
    form.setGebruiker("TOETS");
    EXPECT_TRUE(form.grab().save(folder.filePath("main_window_second_face.png")));
}

} // namespace
} // namespace velder

#include "main_window_test.moc"

// The open-payroll dialog driven offscreen: the list of payrolls, opening with
// the login and closing again, the automatic backup's failure, the backups of
// the chosen payroll restored over it, and a server login that may do neither.
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/backup/payroll_archive.h"
#include "platform/db/databases.h"
#include "platform/ini/ini_file.h"
#include "shell/birthdays_closed.h"
#include "shell/login_support.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program_run_gui.h"
#include "shell/openpayroll/open_payroll_dialog.h"
#include "support/outside_login.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"
#include "support/scripted_prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the open-payroll dialog offscreen over a fixture's payroll and checks the widgets, the
// tables, the ini files and the current directory afterwards. The base fixture moves into the data
// root, builds the dialog from the session, the data module and the main form, and answers the
// login while "Open" is pressed. A derived fixture puts backup files into the program folder for
// the restore tests. Lists are compared as "first column|second column" text, and messages through
// the prompt that recorded them.
QStringList rows(const QTreeWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        texts.append(item->text(0) + u'|' + item->text(1));
    }
    return texts;
}

QString canonical(const QString &path)
{
    // Resolves symbolic links, so that one folder reached by two spellings compares equal. A path
    // that does not exist gives an empty string.
    return QFileInfo(path).canonicalFilePath();
}

class OpenPayrollDialogTest : public ::testing::Test {
protected:
    // Members are initialised before the body runs, so startDirectory holds the directory from
    // before the move into the data root.
    OpenPayrollDialogTest() : mainForm(*fixture.session), startDirectory(QDir::currentPath())
    {
        mainForm.setDataModule(*fixture.data);
        QDir::setCurrent(fixture.dataRoot);
    }
    // The current directory belongs to the whole process; left unrestored, it would carry over
    // into the next test.
    ~OpenPayrollDialogTest() override { QDir::setCurrent(startDirectory); }

    std::unique_ptr<OpenPayrollDialog> showDialog()
    {
        auto dialog =
            std::make_unique<OpenPayrollDialog>(*fixture.session, *fixture.data, mainForm);
        dialog->show();
        return dialog;
    }

    // Chooses the test payroll and presses "Open", answering the login.
    static bool open(OpenPayrollDialog &dialog, const std::optional<QString> &password)
    {
        dialog.stelList->setCurrentItem(dialog.stelList->topLevelItem(0));
        // The result is answerLogin's and does not tell whether the payroll opened: it is expected
        // to be true for a refused login (std::nullopt) as well.
        return answerLogin(password, [&dialog] { dialog.okButton->click(); });
    }

    // The state shared by a payroll that was closed and one whose login was refused: back in the
    // data root, the main menu's title, empty status panels and the users table shut.
    void expectClosed()
    {
        EXPECT_EQ(canonical(QDir::currentPath()), canonical(fixture.dataRoot));
        EXPECT_FALSE(mainForm.payrollFaceShown());
        EXPECT_EQ(mainForm.statusPanel(1)->text(), "");
        EXPECT_EQ(mainForm.statusPanel(2)->text(), "");
        EXPECT_EQ(mainForm.windowTitle(), "Main Menu");
        EXPECT_FALSE(fixture.data->users.isActive());
    }

    // Adds a FIRMA row with only its name filled in, behind the row the fixture already has.
    void addCompanyRow(const QString &name)
    {
        auto company = fixture.openTable("FIRMA");
        company->append();
        company->field("FirmaNaam").setString(name);
        company->post();
    }

    // Must stay declared before mainForm, which is constructed from its session.
    PayrollFixture fixture;
    MainWindow mainForm;
    QString startDirectory;
    BirthdaysClosed birthdays;
};

TEST_F(OpenPayrollDialogTest, ListsOnlyPayrollFoldersWithTheirCompanyName)
{
    const QDir root(fixture.dataRoot);
    for (const char *name : {"Halfweg", ".Versteek", "Tweede"})
        root.mkdir(name);
    fixture.databases->createTable(root.filePath("Halfweg"), *fixture.databases->registry().find(
                                                                 "FIRMA", DatabaseKind::Payroll));
    fixture.databases->createRegisteredTables(root.filePath(".Versteek"), DatabaseKind::Payroll);
    fixture.databases->createRegisteredTables(root.filePath("Tweede"), DatabaseKind::Payroll);

    const auto dialog = showDialog();
    EXPECT_EQ(dialog->windowTitle(), "Open");
    EXPECT_EQ(rows(dialog->stelList), (QStringList{"Toetsplaas|Toetsplaas Boerdery", "Tweede|"}));
    // Nothing is chosen yet, so neither button has a payroll to work on.
    EXPECT_FALSE(dialog->okButton->isEnabled());
    EXPECT_FALSE(dialog->showBackupsButton->isEnabled());

    dialog->stelList->setCurrentItem(dialog->stelList->topLevelItem(1));
    EXPECT_EQ(dialog->selectedPayrollLabel->text(), "Tweede");
    EXPECT_TRUE(dialog->okButton->isEnabled());
    EXPECT_TRUE(dialog->showBackupsButton->isEnabled());
}

TEST_F(OpenPayrollDialogTest, OpenShowsThePayrollWithOneCompanyRowAndCloseUndoesIt)
{
    // With the fixture's own row this makes three company rows, which opening must bring down to
    // one.
    addCompanyRow("Tweede ry");
    addCompanyRow("Derde ry");
    const auto dialog = showDialog();

    EXPECT_TRUE(open(*dialog, PayrollFixture::UserPassword));

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(fixture.payrollFolder));
    EXPECT_TRUE(mainForm.payrollFaceShown());
    EXPECT_EQ(mainForm.windowTitle(), "Toetsplaas Boerdery");
    EXPECT_EQ(mainForm.statusPanel(1)->text(), PayrollFixture::UserName);
    EXPECT_EQ(mainForm.statusPanel(2)->text(), PayrollFixture::PayrollName);
    EXPECT_EQ(IniFile(QDir(fixture.dataRoot).filePath("Autobackup.ini"))
                  .readString("AUTOBACKUP", "STELSEL"),
              PayrollFixture::PayrollName);
    {
        auto company = fixture.openTable("FIRMA");
        // Of the three rows the fixture's own survives, not "Tweede ry" or "Derde ry". The count
        // is asserted first because the name is read from the current row.
        ASSERT_EQ(company->recordCount(), 1);
        EXPECT_EQ(company->field("FirmaNaam").asString(), "Toetsplaas Boerdery");
    }
    // step 9d: the period's birthdays
    EXPECT_EQ(birthdays.shown(), 1);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Auto backup complete"});
    // step 9e: the payroll's name for reports
    EXPECT_TRUE(fixture.data->payrollNameForReports.isActive());
    EXPECT_EQ(fixture.data->payrollNameForReports.recordCount(), 1);
    EXPECT_EQ(fixture.data->payrollNameForReports.stelselNaam(), PayrollFixture::PayrollName);

    // Opened here so that closing the payroll has a table to shut; otherwise the check that it is
    // inactive would prove nothing.
    fixture.data->employees.open();
    mainForm.findChild<QPushButton *>("mainMenuButton")->click(); // "&Back to MAIN MENU"
    expectClosed();
    EXPECT_FALSE(fixture.data->employees.isActive());
    EXPECT_FALSE(fixture.data->payrollNameForReports.isActive());
    EXPECT_EQ(fixture.session->accessLevel, 5);
}

TEST_F(OpenPayrollDialogTest, OpeningMakesTheLowestOpenPeriodCurrentWhenNoneIs)
{
    // Period 1 is always posted, so with current 0 the lowest open period is 2, although 3 is open
    // too. Number 9 has no row and is treated like 0. Number 1 has a row and is kept even though
    // it is posted. With 1 and 2 both posted there is nothing to choose, and 0 stays.
    const struct {
        const char *name;
        int current;
        QString secondMark;
        QString expected; // Periode|BPerDatum|EPerDatum after opening
    } cases[] = {
        {"no current period", 0, "NEE", "2|2025-04-01|2025-04-30"},
        {"a number without its row", 9, "NEE", "2|2025-04-01|2025-04-30"},
        {"a current period is kept", 1, "NEE", "1|2025-01-01|2025-01-31"},
        {"every period posted", 0, "JA", "0|2025-01-01|2025-01-31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto periods = fixture.openTable("PERIODES");
            // The cases share one payroll, so the rows of the case before must go first.
            periods->emptyTable();
            appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), "JA");
            appendPeriod(*periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), c.secondMark);
            // Period 3 is left out when period 2 is posted, or it would be the open period that
            // the last case must not find.
            if (c.secondMark != u"JA")
                appendPeriod(*periods, 3, QDate(2025, 5, 1), QDate(2025, 5, 31));
            auto company = fixture.openTable("FIRMA");
            company->edit();
            company->field("Periode").setInteger(c.current);
            // January matches no row in PERIODES. Dates from April in the result therefore come
            // from period 2, and dates from January show that the company row was left alone.
            company->field("BPerDatum").setDate(QDate(2025, 1, 1));
            company->field("EPerDatum").setDate(QDate(2025, 1, 31));
            company->post();
        }
        const auto dialog = showDialog();
        EXPECT_TRUE(open(*dialog, PayrollFixture::UserPassword));
        auto company = fixture.openTable("FIRMA");
        EXPECT_EQ(QStringList({company->field("Periode").asString(),
                               company->field("BPerDatum").asDate().toString(Qt::ISODate),
                               company->field("EPerDatum").asDate().toString(Qt::ISODate)})
                      .join(u'|'),
                  c.expected);
        // Closes the payroll again so that the next case opens from the main menu.
        mainForm.findChild<QPushButton *>("mainMenuButton")->click();
    }
}

// The backup's message appears although the login is refused, so the automatic backup does not
// depend on the login succeeding.
TEST_F(OpenPayrollDialogTest, RefusedLoginClosesThePayrollAndLeavesTheDialogOpen)
{
    const auto dialog = showDialog();

    EXPECT_TRUE(open(*dialog, std::nullopt));

    expectClosed();
    EXPECT_TRUE(dialog->isVisible());
    // no birthdays and no payroll name for a payroll that did not open
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Auto backup complete"});
    EXPECT_FALSE(fixture.data->payrollNameForReports.isActive());
}

TEST_F(OpenPayrollDialogTest, FailedAutomaticBackupIsShownAndTheOpenGoesOn)
{
    // A folder in the archive's place keeps it from being written.
    QDir(fixture.programFolder).mkdir("Toetsplaas_autobk_10.zip");
    const auto dialog = showDialog();

    EXPECT_TRUE(open(*dialog, PayrollFixture::UserPassword));

    // Asserted rather than expected, since the next lines index the first message.
    ASSERT_EQ(fixture.prompt.shown().size(), 1u);
    EXPECT_EQ(fixture.prompt.shown()[0].kind, ShownKind::Error);
    EXPECT_TRUE(fixture.prompt.shown()[0].text.startsWith("Exception: "));
    // The key is still empty, so the failed backup stored nothing under it.
    EXPECT_EQ(IniFile(QDir(fixture.programFolder).filePath("Autobackup.ini"))
                  .readString("AUTOBACKUP", "TELLER"),
              "");
    EXPECT_TRUE(mainForm.payrollFaceShown());
}

TEST_F(OpenPayrollDialogTest, TheProgramsSelectEntryClosesThePayrollAndShowsTheDialog)
{
    ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
    ASSERT_TRUE(run.start({}, fixture.dataRoot));
    // Puts the payroll's face up first, so that the entry has something to close.
    run.mainForm->showPayrollFace(PayrollFixture::PayrollName);
    bool shown = false;
    // Queued before the click because the click runs the dialog's event loop and returns only once
    // the dialog is closed. The timer fires inside that loop, finds the visible dialog among the
    // top-level windows and cancels it; if none is found, shown stays false.
    QTimer::singleShot(0, run.mainForm.get(), [&shown] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<OpenPayrollDialog *>(window);
                dialog && dialog->isVisible()) {
                shown = true;
                dialog->cancelButton->click();
            }
    });

    run.mainForm->findChild<QPushButton *>("selectPayrollButton")->click();

    EXPECT_TRUE(shown);
    EXPECT_FALSE(run.mainForm->payrollFaceShown());
    run.mainForm->close();
}

// Adds one real archive of the complete payroll and five files that are no archives. By name only
// toetsplaas.z01 counts as a backup of this payroll, so it is listed but fails when restored; the
// other four test the name filter.
class PayrollBackupsTest : public OpenPayrollDialogTest {
protected:
    PayrollBackupsTest()
    {
        // Written before a test changes the payroll, so the archive holds all three employees.
        writePayrollArchive(*fixture.databases, {fixture.dataRoot, PayrollFixture::PayrollName},
                            QDir(fixture.programFolder).filePath("Toetsplaas.ZIP"));
        for (const char *name : {"toetsplaas.z01", "Toetsplaas_1.ZIP", "Toetsplaas_autobk_10.zip",
                                 "Toetsplaas.txt", "Ander.ZIP"}) {
            QFile file(QDir(fixture.programFolder).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not an archive");
        }
    }

    // Opens the table anew for each count, so a restore that replaced the table is seen.
    int employees() { return fixture.openTable("AANSTEL")->recordCount(); }
};

TEST_F(PayrollBackupsTest, ShowBackupsListsThePayrollsZFilesOnly)
{
    const auto dialog = showDialog();
    dialog->stelList->setCurrentItem(dialog->stelList->topLevelItem(0));
    dialog->showBackupsButton->click();

    // The constructor has just written the files, so their date is today's, in the default
    // locale's short format.
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The match ignores case in both name and extension. Toetsplaas_1.ZIP and the automatic backup
    // are left out because their names go on after the payroll's.
    EXPECT_EQ(rows(dialog->backupsList),
              (QStringList{"toetsplaas.z01|" + today, "Toetsplaas.ZIP|" + today}));
    EXPECT_TRUE(dialog->backupsPanel->isVisible());
    EXPECT_FALSE(dialog->okButton->isEnabled());
    EXPECT_FALSE(dialog->restoreButton->isEnabled());
}

TEST_F(PayrollBackupsTest, RestoreAsksTwiceAndRestoresEachTickedArchive)
{
    const QString sure = "Restore selected company - are you sure?";
    const QString final = "Final warning : The existing company or payroll will be replaced by "
                          "the selected backup - are you sure?";
    // A No at either question leaves the two employees as they are. After two times Yes the first
    // archive, toetsplaas.z01, fails with an exception message, and Toetsplaas.ZIP is still
    // restored, which brings back the third employee.
    const struct {
        QList<Answer> answers;
        QStringList texts;
        int employees;
    } cases[] = {
        {{Answer::No}, {sure}, 2},
        {{Answer::Yes, Answer::No}, {sure, final}, 2},
        {{Answer::Yes, Answer::Yes}, {sure, final, "Exception: "}, 3},
    };
    // Two employees instead of the archive's three make a restore visible in the count.
    fixture.openTable("AANSTEL")->deleteRecord();
    const auto dialog = showDialog();
    dialog->stelList->setCurrentItem(dialog->stelList->topLevelItem(0));
    dialog->showBackupsButton->click();
    for (int row = 0; row < dialog->backupsList->topLevelItemCount(); ++row)
        dialog->backupsList->topLevelItem(row)->setCheckState(0, Qt::Checked);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.texts.size());
        // The prompt keeps the messages of all rounds, so each round compares only those added
        // after this point.
        const qsizetype before = fixture.prompt.texts().size();
        for (Answer answer : c.answers)
            fixture.prompt.queueAnswer(answer);
        // Setting a check state in code does not emit itemClicked, so the signal is sent by hand
        // as a user's click would send it.
        emit dialog->backupsList->itemClicked(dialog->backupsList->topLevelItem(0), 0);
        ASSERT_TRUE(dialog->restoreButton->isEnabled());

        dialog->restoreButton->click();

        QStringList texts = fixture.prompt.texts().mid(before);
        // "Exception: " is 11 characters long; what follows depends on how the archive could not
        // be read.
        if (texts.size() > 2) // the unreadable archive's reason follows "Exception: "
            texts[2] = texts[2].left(11);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(employees(), c.employees);
        // Declining leaves the button disabled, so each round has to click the list again before
        // it can restore; after the completed restore it is enabled.
        EXPECT_EQ(dialog->restoreButton->isEnabled(), c.employees == 3);
    }
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

// A login outside the role that owns the server's database, through the
// dialog: opening and restoring each say in words what the office must grant
// it, before any question, and the payroll stays shut and as it was.
TEST_F(OpenPayrollDialogTest, ALoginOutsideTheOwnersRoleIsToldBeforeOpeningOrRestoring)
{
    if (!fixture.server.address())
        GTEST_SKIP() << "no private database server (VELDER_TEST_SERVER)";
    writePayrollArchive(*fixture.databases, {fixture.dataRoot, PayrollFixture::PayrollName},
                        QDir(fixture.programFolder).filePath("Toetsplaas.ZIP"));
    const OutsideLogin clerk(*fixture.server.address(), true);
    // The same registry and program folder as the fixture's, reached with the clerk's login
    // instead of the fixture's.
    Databases theirs(fixture.programFolder, fixture.databases->registry(), clerk.address());
    // A prompt of its own keeps the clerk's messages apart from the fixture's.
    ScriptedPrompt prompt;
    Session session(prompt, theirs);
    session.dataRoot = fixture.dataRoot;
    session.programFolder = fixture.programFolder;
    DataModule data(session);
    MainWindow theirForm(session);
    theirForm.setDataModule(data);
    OpenPayrollDialog dialog(session, data, theirForm);
    dialog.show();
    dialog.stelList->setCurrentItem(dialog.stelList->topLevelItem(0));
    // The three arguments are filled in together in one pass, so the "%1" put in place of %2
    // survives as a new placeholder. The later arg() calls replace it with "open a payroll" or
    // "restore a backup".
    const QString refusal = QStringLiteral("The user %1 may not %2 on the database server %3: ")
                                .arg(clerk.address().user, "%1", clerk.address().name());

    dialog.okButton->click();
    dialog.showBackupsButton->click();
    dialog.backupsList->topLevelItem(0)->setCheckState(0, Qt::Checked);
    emit dialog.backupsList->itemClicked(dialog.backupsList->topLevelItem(0), 0);
    dialog.restoreButton->click();

    // Exactly two messages, one for each refused action, so neither of the two restore questions
    // was asked.
    ASSERT_EQ(prompt.shown().size(), 2u) << prompt.texts().join(u'\n').toStdString();
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(refusal.arg("open a payroll")));
    EXPECT_TRUE(prompt.shown()[1].text.startsWith(refusal.arg("restore a backup")));
    EXPECT_EQ(prompt.count(ShownKind::Error), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(theirForm.payrollFaceShown());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(fixture.dataRoot));
    // Counted through the fixture's own login: all three employees are still there.
    EXPECT_EQ(fixture.openTable("AANSTEL")->recordCount(), 3);
}

} // namespace
} // namespace velder

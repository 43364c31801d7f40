// Start-up: the English switch, the data root, the single-copy guard and the
// shut-down that removes the marker.
#include "data/data_module.h"
#include "platform/taxtables/tax_table.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/program_run_gui.h"
#include "shell/mainwindow/single_copy.h"
#include "shell/mainwindow/splash_form.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The fixture tests build a ProgramRun on the fixture's prompt, databases and secrets, call start
// with the arguments and a working directory, and look at what the run then holds. Answers must be
// queued on the prompt before start, because the guard asks its question inside that call. The
// marker in the program folder outlives a run object, so a started run is ended through its main
// window before another begins, and leaveMarker plants a marker to play a copy that is already
// open. The splash gauge and an unwritable marker are tested without the fixture.
class StartupTest : public ::testing::Test {
protected:
    QString markerPath() const
    {
        return QDir(fixture.programFolder).filePath(computerName() + QStringLiteral("_Open.lck"));
    }

    void leaveMarker() const
    {
        // The file gets the same bytes that a real start writes, and it is closed when the QFile
        // goes out of scope, so it is complete before the test calls start.
        QFile marker(markerPath());
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write("Open\r\n");
    }

    // gtest makes a new StartupTest for each test, so the list of shown prompts starts empty each
    // time but grows over the runs within one test.
    PayrollFixture fixture;
};

TEST_F(StartupTest, OnlyTheFirstArgumentSwitchesToEnglishInAnyCase)
{
    const char *const English[] = {"Program loading . . . Please wait",
                                   "PROGRAM DISPLAYS BEST AT 1024 X 768 PIXELS"};
    // These are the texts without the switch; the loading line is English here too and differs
    // only in its wording.
    const char *const Afrikaans[] = {"Loading . . . Please Wait", "Velder Lone"};
    // In {"x", "/ENG"} the switch stands second and must be ignored; the empty list checks that
    // start copes without a first argument.
    const struct {
        QStringList arguments;
        bool eng;
        const char *const *texts; // the splash's loading line and panel
    } cases[] = {
        {{"/eng"}, true, English},
        {{"/ENG", "x"}, true, English},
        {{"x", "/ENG"}, false, Afrikaans},
        {{}, false, Afrikaans},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
        ASSERT_TRUE(run.start(c.arguments, fixture.dataRoot));
        EXPECT_EQ(run.session.english, c.eng);
        // Built from the flag that start set, not from c.eng, so the texts follow the program's
        // own decision.
        const SplashForm splash(run.session.english);
        EXPECT_EQ(splash.loadingLabel->text(), c.texts[0]);
        EXPECT_EQ(splash.resolutionNote->text(), c.texts[1]);
        // Ends this run before the next case starts; a marker still lying there would make the
        // next start ask a question for which no answer is queued.
        run.mainForm->close();
    }
}

TEST(SplashTest, GaugeRunsFromZeroToAHundredInSteps)
{
    SplashForm splash(false);
    EXPECT_EQ(splash.progress->minimum(), 0);
    EXPECT_EQ(splash.progress->maximum(), 100);
    EXPECT_EQ(splash.progress->value(), 0);
    // One step is a fifth of the range: 0 becomes 20 of 100.
    splash.advanceSplashGauge();
    EXPECT_EQ(splash.progress->value(), 20);
}

TEST_F(StartupTest, DataRootIsTheWorkingDirectoryWithoutItsTrailingSeparator)
{
    // The backslash of "C:\" must go on whatever platform the test runs, and a path without a
    // trailing separator must come back unchanged.
    const struct {
        const char *workingDirectory;
        const char *dataRoot;
    } cases[] = {{"C:\\", "C:"}, {"/home/pay/", "/home/pay"}, {"/home/pay", "/home/pay"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.workingDirectory);
        ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
        ASSERT_TRUE(run.start({}, QString::fromLatin1(c.workingDirectory)));
        EXPECT_EQ(run.session.dataRoot, c.dataRoot);
        run.mainForm->close();
    }
}

// A new payroll, a year end or a restore cut off leaves its work folder, with
// copies of employees' personal data, in the data root.
TEST_F(StartupTest, WorkFoldersLeftByACrashAreGoneAtTheNextStart)
{
    const QDir root(fixture.dataRoot);
    for (const QString name :
         {".new-Plaas-1a2b3c4d", ".restore-Toetsplaas", ".replaced-Toetsplaas"}) {
        // Each work folder gets a subfolder with a file in it, so removing them must reach into
        // the contents and not just take an empty folder.
        ASSERT_TRUE(root.mkpath(name + QStringLiteral("/Toetsplaas")));
        QFile personal(root.filePath(name + QStringLiteral("/Toetsplaas/velder.db")));
        ASSERT_TRUE(personal.open(QIODevice::WriteOnly));
        personal.write("ID numbers");
    }

    ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
    ASSERT_TRUE(run.start({}, fixture.dataRoot));

    // Names with a leading dot are hidden on Unix, so without QDir::Hidden a leftover folder would
    // not be listed and the test would pass wrongly. The one name expected also shows that the
    // real payroll was kept.
    EXPECT_EQ(root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{PayrollFixture::PayrollName});
    EXPECT_TRUE(fixture.prompt.shown().empty());
    run.mainForm->close();
}

// The tax tables a clerk put into the program folder's "taxtables" are read
// at the start: a good one is offered in the tax-year lists, a wrong one is
// named and the program goes on with its own tables.
TEST_F(StartupTest, TheInstallationsTaxTablesAreReadAtTheStart)
{
    const QString folder = installedTaxTablesFolder(fixture.programFolder);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("RSA_2028.txt"));
    // The order matters: the second case still ends at 2029 only because the first has loaded its
    // tables, which outlive the run that read them.
    const struct {
        const char *text;
        QStringList shown;
        const char *lastYear; // a wrong file keeps the tables read before
    } cases[] = {
        {"country RSA\nyears 2028 2028\nbracket 0 0 10\n", {}, "2029"},
        {"country RSA\nyears 2028 2028\nbracket 0 0 ten\n",
         {path + " line 3: not a number: ten"},
         "2029"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        // Closed by hand because start reads the same path while this QFile is still in scope, and
        // the text might otherwise still be in its buffer.
        file.close();
        // Both cases share one prompt, so only messages from this index on belong to this start.
        const std::size_t before = fixture.prompt.shown().size();

        ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
        ASSERT_TRUE(run.start({}, fixture.dataRoot));

        QStringList shown;
        for (std::size_t at = before; at < fixture.prompt.shown().size(); ++at)
            shown.append(fixture.prompt.shown()[at].text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(taxYearChoices().last(), c.lastYear);
        run.mainForm->close();
    }
    // The tables belong to the whole process, not to the run. Reading the folder again without the
    // file brings the last choice back from 2029 to 2028, so later tests do not see the added
    // year.
    QFile::remove(path);
    readInstalledTaxTables(fixture.programFolder);
    EXPECT_EQ(taxYearChoices().last(), "2028");
}

TEST_F(StartupTest, MarkerIsWrittenAtStartAndRemovedWhenTheProgramExits)
{
    ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);
    ASSERT_TRUE(run.start({}, fixture.dataRoot));
    QFile marker(markerPath());
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), "Open\r\n");
    // An open handle could keep Windows from deleting the marker when the program exits.
    marker.close();

    // The tables are opened first so that the isActive checks after the exit prove something; a
    // table never opened would be inactive anyway.
    run.data->pointAtFolder(fixture.payrollFolder);
    run.data->users.open();
    run.data->accessRights.open();
    run.mainForm->findChild<QPushButton *>("exitButton")->click(); // "Close payroll and E&xit "

    EXPECT_FALSE(run.mainForm->isVisible());
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_FALSE(run.data->users.isActive());
    EXPECT_FALSE(run.data->accessRights.isActive());
    EXPECT_TRUE(fixture.prompt.shown().empty());
}

TEST_F(StartupTest, SecondCopyClosedAtTheQuestionMakesNothingAfterTheGuard)
{
    leaveMarker();
    fixture.prompt.queueAnswer(Answer::Close);
    ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);

    // Close makes start return false, and the null members below show that it stopped at the guard
    // before making any of them.
    EXPECT_FALSE(run.start({}, fixture.dataRoot));

    ASSERT_EQ(fixture.prompt.shown().size(), 1u);
    EXPECT_EQ(fixture.prompt.shown()[0].text,
              "Please wait. The programme is already open in the background.");
    EXPECT_EQ(fixture.prompt.shown()[0].buttons, Buttons::IgnoreClose);
    EXPECT_EQ(run.data, nullptr);
    EXPECT_EQ(run.ageAnalysis, nullptr);
    EXPECT_EQ(run.upgradeStatus, nullptr);
    EXPECT_EQ(run.wageRun, nullptr);
    EXPECT_EQ(run.skuldDialog, nullptr);
    EXPECT_TRUE(QFile::exists(markerPath())) << "the other copy's marker stays";
}

TEST_F(StartupTest, IgnoringTheQuestionRunsWithoutAMarker)
{
    leaveMarker();
    fixture.prompt.queueAnswer(Answer::Ignore);
    ProgramRun run(fixture.prompt, *fixture.databases, fixture.secrets);

    ASSERT_TRUE(run.start({}, fixture.dataRoot));
    // leaveMarker put a file here, so its absence shows that after Ignore the old marker is gone
    // and no new one stands in its place.
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_NE(run.skuldDialog, nullptr);
    EXPECT_TRUE(run.mainForm->isVisible());

    run.mainForm->close();
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(fixture.prompt.shown().size(), 1u);
}

TEST(SingleCopyMarkerTest, MarkerThatCannotBeWrittenIsReportedAndTheProgramGoesOn)
{
    ScriptedPrompt prompt;
    // The parent folder is missing as well, and QFile creates no folders, so opening the marker
    // for writing must fail.
    const QString folder = QDir::temp().filePath(QStringLiteral("no-such-folder-for-velder/inner"));
    SingleCopyMarker marker(folder);

    EXPECT_TRUE(marker.claim(prompt));

    ASSERT_EQ(prompt.count(ShownKind::Error), 1);
    // Only the path and the colon are compared; the cause that follows is left open.
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(QDir::toNativeSeparators(marker.path()) + ": "))
        << prompt.shown()[0].text.toStdString();
}

} // namespace
} // namespace velder

// Two clerks on one payroll, each in a process of his own, on the SQLite files
// and on a database server alike: an update tried while the other clerk
// updates gets the in-use message and posts nothing twice, and a clerk's edit
// while the other updates, also one a step of his own stores, is refused at
// once with his typing kept, landing in neither period, but stored once the
// update's work is committed, and a clerk's step under way keeps an update
// from starting.
// On a server also: hours captured for different employees both land, and an
// update whose session the server ends says so once.
#include "payrun/posting/post_period.h"
#include "payrun/posting/two_clerks_support.h"

#include <QDir>
#include <QFile>

namespace velder {
namespace {

// The clerk's hours in the employee's empty cell, typed and not yet stored.
void typeHours(Table &sheet, int number)
{
    sheet.open();
    ASSERT_TRUE(sheet.locate({QStringLiteral("Nommer")}, {number}));
    sheet.edit();
    sheet.field("Hoev2").setFloat(33);
}

const char *const ServerOnly = "two writers at once need a database server (VELDER_TEST_SERVER)";

TEST_F(TwoClerksTest, HoursCapturedForDifferentEmployeesBothLand)
{
    if (!onServer())
        GTEST_SKIP() << ServerOnly;
    const pid_t child = inChild([this] {
        Clerk second(fixture);
        await(toChild[0]); // the first clerk's row is written, not yet committed
        second.captureHours(2, 7.5, [] {});
        return true;
    });
    ASSERT_GT(child, 0);
    {
        Clerk first(fixture);
        first.captureHours(1, 9, [&] {
            signal(toChild[1]);
            EXPECT_EQ(exitCode(child), 0) << "the second clerk's write waited or failed";
        });
    }
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Hoev1"),
                        QStringLiteral("WHERE Nommer <= 3")),
              (QStringList{"1|9", "2|7.5", "3|20"}));
}

TEST_F(TwoClerksTest, ASecondUpdateGetsTheInUseMessageAndNothingIsDoubled)
{
    const pid_t child = pausedUpdate();
    ASSERT_GT(child, 0);
    {
        Clerk other(fixture);
        other.prompt.queueAnswer(Answer::Yes); // asked before the payroll is held
        EXPECT_FALSE(updateKilledPayroll(*other.data));
        ASSERT_FALSE(other.prompt.shown().empty());
        EXPECT_EQ(other.prompt.shown().back().text, payrollInUse().message());
    }
    signal(toChild[1]);
    EXPECT_EQ(exitCode(child), 0);
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(postedState(fixture), WhollyUpdated);
}

// Hours typed into empty cells while the other clerk updates the period land
// neither in the posted period nor in the next one's pay sheets, and nothing
// of the update is undone.
TEST_F(TwoClerksTest, HoursTypedWhileAnotherUpdatesLandInNeitherPeriod)
{
    ASSERT_NO_FATAL_FAILURE(editWhileHeld(pausedUpdate(), "Hoev2"));
    EXPECT_EQ(postedState(fixture), WhollyUpdated);
    for (const char *sheets : {"BSTAAT", "Bstaat1"})
        EXPECT_EQ(tableRows(fixture, QString::fromLatin1(sheets), QStringLiteral("COUNT(*)"),
                            QStringLiteral("WHERE Hoev2 = 33")),
                  QStringList{"0"})
            << sheets;
}

// Hours typed into an empty cell for the period on screen and stored after
// the other clerk's update ended: refused, naming the period the pay sheet
// now holds, with the typing kept; stored again (as a form stores: a new
// edit of the row as it stands), they go into that period.
TEST_F(TwoClerksTest, HoursTypedBeforeAnotherUpdatesAreRefusedAfterItWithTheTypingKept)
{
    ASSERT_NO_FATAL_FAILURE(typeAroundAnotherUpdate(true));
}

// The same where the row was shown before the update and the edit begins at
// the store, as a form stores.
TEST_F(TwoClerksTest, HoursOnARowShownBeforeAnotherUpdatesAreRefusedAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(typeAroundAnotherUpdate(false));
}

// Hours typed on a pay sheet and stored by a step of the clerk's own (in a
// transaction) while the other clerk updates: refused at once with the
// in-use message, the typing kept through the step's end; stored again after
// the update, refused for the period it moved to, and then stored there.
TEST_F(TwoClerksTest, HoursStoredByAStepWhileAnotherUpdatesKeepTheTyping)
{
    const pid_t child = pausedUpdate();
    ASSERT_GT(child, 0);
    const int number = KilledPayrollSize / 2;
    Clerk clerk(fixture);
    Table &sheet = clerk.data->paySheet;
    ASSERT_NO_FATAL_FAILURE(typeHours(sheet, number));
    try {
        Transaction step(*clerk.databases);
        sheet.post();
        step.commit();
        ADD_FAILURE() << "hours were stored while the other clerk updated";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), payrollInUse().message());
    }
    EXPECT_EQ(sheet.state(), DatasetState::Edit);
    EXPECT_EQ(sheet.field("Hoev2").asFloat(), 33);
    signal(toChild[1]);
    ASSERT_EQ(exitCode(child), 0);
    EXPECT_THROW(sheet.post(), ChangedElsewhere);
    sheet.post();
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Periode"),
                        QStringLiteral("WHERE Hoev2 = 33")),
              QStringList{QStringLiteral("%1|2").arg(number)});
    EXPECT_EQ(postedState(fixture), WhollyUpdated);
}

// The updater's prompt, whose message that the period was posted stays open
// until the parent gives the word.
class PausingAtPostedPrompt : public ScriptedPrompt {
public:
    PausingAtPostedPrompt(int told, int waitFor) : told_(told), waitFor_(waitFor) {}
    void inform(const QString &text, const QString &caption) override
    {
        ScriptedPrompt::inform(text, caption);
        char byte = 'p';
        if (text == periodPostedText(1, 2, false) &&
            (write(told_, &byte, 1) != 1 || read(waitFor_, &byte, 1) != 1))
            _exit(3);
    }

private:
    int told_;
    int waitFor_;
};

// The update lets go of the payroll once its work is committed: while its
// message that the period was posted is open, the other clerk's hours store,
// in the new period.
TEST_F(TwoClerksTest, HoursStoreWhileTheUpdatesLastMessageIsOpen)
{
    const pid_t child = pausedChild(inChild([this] {
        Clerk updater(fixture, std::make_unique<PausingAtPostedPrompt>(toParent[1], toChild[0]));
        updater.prompt.queueAnswer(Answer::Yes);
        return updateKilledPayroll(*updater.data);
    }));
    const int number = KilledPayrollSize / 2;
    {
        Clerk clerk(fixture);
        ASSERT_NO_FATAL_FAILURE(typeHours(clerk.data->paySheet, number));
        try {
            clerk.data->paySheet.post();
        } catch (const Error &error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
    ASSERT_GT(child, 0);
    signal(toChild[1]);
    EXPECT_EQ(exitCode(child), 0);
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Periode"),
                        QStringLiteral("WHERE Hoev2 = 33")),
              QStringList{QStringLiteral("%1|2").arg(number)});
    EXPECT_EQ(postedState(fixture), WhollyUpdated);
}

TEST_F(TwoClerksTest, AClerksStepUnderWayKeepsAnUpdateFromStarting)
{
    const pid_t child = inChild([this] {
        Clerk updater(fixture);
        updater.prompt.queueAnswer(Answer::Yes); // asked before the payroll is held
        await(toChild[0]);                       // the clerk's hours are written, not yet committed
        return !updateKilledPayroll(*updater.data) && !updater.prompt.shown().empty() &&
               updater.prompt.shown().back().text == payrollInUse().message();
    });
    ASSERT_GT(child, 0);
    {
        Clerk clerk(fixture);
        clerk.captureHours(1, 9, [&] {
            signal(toChild[1]);
            EXPECT_EQ(exitCode(child), 0) << "the update started or waited";
        });
    }
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer, Hoev1"),
                        QStringLiteral("WHERE Nommer = 1")),
              QStringList{"1|9"});
    EXPECT_EQ(tableRows(fixture, QStringLiteral("PERIODES"), QStringLiteral("Periodenr, Opdateer")),
              QStringList{"1|NEE"});
}

// The server ends the update's session halfway, as it does when it is
// stopped: one message, naming the server, and nothing of the update saved.
TEST_F(TwoClerksTest, AnUpdateWhoseSessionTheServerEndsSaysSoOnce)
{
    if (!onServer())
        GTEST_SKIP() << ServerOnly;
    const QString told = QDir(fixture.root.path()).filePath(QStringLiteral("told.txt"));
    const pid_t child = pausedUpdate([&told](Clerk &updater, bool updated) {
        QStringList messages;
        for (const Shown &shown : updater.prompt.shown())
            if (shown.kind != ShownKind::Ask)
                messages.append(shown.text);
        QFile file(told);
        return !updated && file.open(QIODevice::WriteOnly) &&
               file.write(messages.join(u'\n').toUtf8()) >= 0;
    });
    ASSERT_GT(child, 0);
    {
        // as the server's administrator, whom a clerk's login need not be
        Connection administrator(*TestDatabases::privateServer());
        Statement ending(administrator,
                         QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                        "WHERE datname = ?"));
        ending.bind(1, fixture.server.address()->database);
        ASSERT_TRUE(ending.step());
    }
    signal(toChild[1]);
    EXPECT_EQ(exitCode(child), 0);
    QFile file(told);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("The connection to the database server %1 was lost; nothing of the "
                             "step was saved.")
                  .arg(fixture.server.address()->name()));
    fixture.databases = fixture.openDatabases();
    EXPECT_EQ(tableRows(fixture, QStringLiteral("PERIODES"), QStringLiteral("Periodenr, Opdateer")),
              QStringList{"1|NEE"});
}

} // namespace
} // namespace velder

// The fingerprint tools: starting the outside programs, and taking the
// enrolment program's hand-over only for the employee it was started for.
#include "core/scoped_open.h"
#include "employees/scans/fingerprints.h"
#include "platform/error.h"
#include "platform/launcher/launcher.h"
#include "support/payroll_fixture.h"
#include "support/recording_launcher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

const QString Replaced = QStringLiteral(
    "Die bestaande vingerafdrukke word verwyder en gaan vervang word met nuwe afdrukke - is u "
    "seker?");
const QDateTime LoadedAt(QDate(2026, 4, 14), QTime(9, 30));

class FingerprintsTest : public ::testing::Test {
protected:
    FingerprintsTest()
    {
        fixture.session->clock = [] { return LoadedAt; };
        launcher.provide(EnrolmentProgram);
        launcher.provide(FinderProgram);
        standOn(1);
    }

    void standOn(int employee) { data.employees.locate({QStringLiteral("Nommer")}, {employee}); }

    // What the enrolment program leaves: prints "<tag>1".."<tag>4" and images.
    void writeHandOver(const QString &tag)
    {
        auto handOver = fixture.openTable(QStringLiteral("fingerprint"), DatabaseKind::DataRoot);
        handOver->emptyTable();
        handOver->append();
        for (int finger = 1; finger <= 4; ++finger) {
            handOver->field(QStringLiteral("Print%1").arg(finger))
                .setString(tag + QString::number(finger));
            handOver->field(QStringLiteral("Image%1").arg(finger))
                .setBytes((tag + QStringLiteral("-image%1").arg(finger)).toLatin1());
        }
        handOver->post();
    }

    int handOverRows()
    {
        return fixture.openTable(QStringLiteral("fingerprint"), DatabaseKind::DataRoot)
            ->recordCount();
    }

    // The employee's stored prints, "Print1".."Print4" then the images' bytes.
    std::optional<QStringList> printsOf(int employee)
    {
        auto prints = fixture.openTable(QStringLiteral("fingerprints"));
        if (!prints->locate({QStringLiteral("No")}, {employee}))
            return std::nullopt;
        QStringList values;
        for (int finger = 1; finger <= 4; ++finger)
            values.append(prints->field(QStringLiteral("Print%1").arg(finger)).asString());
        for (int finger = 1; finger <= 4; ++finger)
            values.append(QString::fromLatin1(
                prints->field(QStringLiteral("Image%1").arg(finger)).asBytes()));
        return values;
    }

    void assign()
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::Yes);
        enrolment.assign();
    }

    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    ScopedOpen employeesOpen{data.employees};
    RecordingLauncher launcher;
    FingerprintEnrolment enrolment{data, &launcher};
};

TEST_F(FingerprintsTest, AssignStartsTheEnrolmentProgramOnlyAfterTwoYesAnswers)
{
    for (const auto &answers : {std::vector{Answer::No}, std::vector{Answer::Yes, Answer::No}}) {
        writeHandOver(QStringLiteral("stale"));
        for (Answer answer : answers)
            fixture.prompt.queueAnswer(answer);
        enrolment.assign();
        EXPECT_TRUE(launcher.calls().empty());
        EXPECT_EQ(handOverRows(), 1);
    }
    assign();
    EXPECT_EQ(fixture.prompt.texts().mid(3),
              QStringList({Replaced, QStringLiteral("LAASTE WAARSKUWING : ") + Replaced}));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_EQ(launcher.calls(), (std::vector<LaunchCall>{{false, EnrolmentProgram, {}, {}}}));
    EXPECT_EQ(handOverRows(), 0);

    enrolment.find();
    EXPECT_EQ(launcher.calls().back(), (LaunchCall{false, FinderProgram, {}, {}}));
}

TEST_F(FingerprintsTest, LoadAfterAssignTakesThePrintsOnceWithoutPictureFiles)
{
    assign();
    writeHandOver(QStringLiteral("adams"));
    enrolment.load();
    const QStringList adams = {"adams1",       "adams2",       "adams3",       "adams4",
                               "adams-image1", "adams-image2", "adams-image3", "adams-image4"};
    EXPECT_EQ(printsOf(1), adams);
    auto prints = fixture.openTable(QStringLiteral("fingerprints"));
    ASSERT_TRUE(prints->locate({QStringLiteral("No")}, {1}));
    EXPECT_EQ(prints->field("Datumtyd").asDateTime(), LoadedAt);
    EXPECT_EQ(handOverRows(), 0);
    for (const QString &folder : {fixture.payrollFolder, fixture.dataRoot, QDir::currentPath()})
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.bmp")}, QDir::Files).isEmpty())
            << folder.toStdString();
    EXPECT_EQ(fixture.prompt.count(ShownKind::Warn), 0);

    // A hand-over no Assign of his asked for never reaches him.
    writeHandOver(QStringLiteral("someone"));
    enrolment.load();
    EXPECT_EQ(fixture.prompt.texts().last(),
              "No new fingerprints for Adams J - press Assign first");
    EXPECT_EQ(printsOf(1), adams);
}

TEST_F(FingerprintsTest, LoadRefusesPrintsAssignedToAnotherEmployeeOrNotYetWritten)
{
    {
        auto prints = fixture.openTable(QStringLiteral("fingerprints"));
        prints->append();
        prints->field("No").setInteger(2);
        prints->field("Print1").setString(QStringLiteral("botha1"));
        prints->post();
    }
    assign();
    enrolment.load(); // the program has written nothing yet
    EXPECT_EQ(fixture.prompt.texts().last(),
              "No new fingerprints for Adams J - press Assign first");
    writeHandOver(QStringLiteral("adams"));
    standOn(2);
    enrolment.load();
    EXPECT_EQ(fixture.prompt.texts().last(),
              "No new fingerprints for Botha P - press Assign first");
    EXPECT_EQ(printsOf(2)->join(u'|'), "botha1|||||||");
    EXPECT_EQ(handOverRows(), 1);

    standOn(1);
    enrolment.load();
    EXPECT_EQ(printsOf(1)->first(), "adams1");
}

TEST_F(FingerprintsTest, ClearLeavesTheEmployeeOneEmptyRow)
{
    for (int employee : {2, 1}) {
        if (employee == 1) {
            assign();
            writeHandOver(QStringLiteral("adams"));
            enrolment.load();
        }
        standOn(employee);
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::Yes);
        enrolment.clear();
        EXPECT_EQ(printsOf(employee), QStringList(8, QString())) << employee;
        auto prints = fixture.openTable(QStringLiteral("fingerprints"));
        prints->setFilter(Filter::where(QStringLiteral("No"), Filter::Equal, employee));
        prints->setFiltered(true);
        EXPECT_EQ(prints->recordCount(), 1) << employee;
    }
    EXPECT_EQ(fixture.prompt.texts().mid(fixture.prompt.texts().size() - 2),
              QStringList({"Die bestaande vingerafdrukke word verwyder - is u seker?",
                           "LAASTE WAARSKUWING : Die bestaande vingerafdrukke word permanent "
                           "verwyder - is u seker?"}));
}

TEST_F(FingerprintsTest, MissingProgramIsNamedAndNothingIsAssigned)
{
    RecordingLauncher none;
    FingerprintEnrolment withoutPrograms{data, &none};
    FingerprintEnrolment withoutLauncher{data, nullptr};
    for (FingerprintEnrolment *tools : {&withoutPrograms, &withoutLauncher}) {
        fixture.prompt.queueAnswer(Answer::Yes);
        fixture.prompt.queueAnswer(Answer::Yes);
        for (const auto &[start, program] :
             {std::pair{&FingerprintEnrolment::assign, EnrolmentProgram},
              std::pair{&FingerprintEnrolment::find, FinderProgram}}) {
            try {
                (tools->*start)();
                ADD_FAILURE() << program.toStdString();
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), programMissing(program).message());
            }
        }
        writeHandOver(QStringLiteral("adams"));
        tools->load();
        EXPECT_EQ(printsOf(1), std::nullopt);
    }
}

// The real launcher starts the program by its absolute path in the program
// folder, without arguments, and does not wait for it.
TEST_F(FingerprintsTest, EnrolmentProgramStartsFromTheProgramFolder)
{
    const QString program = QDir(fixture.programFolder).filePath(EnrolmentProgram);
    const QString started = QDir(fixture.root.path()).filePath(QStringLiteral("started"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$0 $#\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                     .arg(started)
                     .toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    ProcessLauncher processes(fixture.programFolder);
    FingerprintEnrolment tools{data, &processes};
    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::Yes);
    tools.assign();
    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(started) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile record(started);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(record.readAll()).trimmed(), program + QStringLiteral(" 0"));
}

} // namespace
} // namespace velder

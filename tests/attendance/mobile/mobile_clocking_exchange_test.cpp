// The mobile clocking exchanges against a real FTP server on this computer
// that requires TLS with a certificate from a test CA.
#include "attendance/clock/clock_form.h"
#include "attendance/clock_hooks_support.h"
#include "attendance/mobile/mobile_clocking_exchange.h"
#include "attendance/mobile/mobile_clocking_hooks_gui.h"
#include "attendance/open_clock_support.h"
#include "core/servers/file_server.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "platform/text/cp1252.h"
#include "support/ftp_test_server.h"
#include "support/smtp_test_server.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace velder {
namespace {

// Moves mobile clocking data through a TLS FTP server on loopback and checks both ends: files on
// the server's disk, and the tables, kept copies, notifications and messages of the program.
// LoopbackFileServer makes the certificates and folders, starts the server and writes matching
// settings. MobileExchangeTest joins it to an open pay period and calls the exchange functions
// directly, while MobileClockFormTest runs them as form commands. The server's root is an ordinary
// directory, so a test plays the app by writing a file there. Two transports derived from
// CurlFtpTransport change one step, a get or a put, and leave the rest real.
const QString Domain = QStringLiteral("velder.example");
const QString Folder = QStringLiteral("plaas-01");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// WriteOnly truncates, so writing the app's file a second time replaces what the server held. A
// failed ASSERT leaves this helper only, not the calling test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A get that lets the app add `later` to the server's file after the first fetch.
class AppStillClocking : public CurlFtpTransport {
public:
    void get(const FtpServer &server, const QString &remoteName, const QString &localPath) override
    {
        CurlFtpTransport::get(server, remoteName, localPath);
        // Only the first fetch is followed by an append. The local copy from that fetch lacks the
        // new line, while a second fetch finds the file grown and then at rest; appending on every
        // get would keep the two from ever agreeing.
        if (gets++ == 0) {
            QFile file(serverFile);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(later);
        }
    }

    QString serverFile;
    QByteArray later;
    int gets = 0;
};

// A server that refuses every upload, so the app's file is never emptied.
class UploadRefused : public CurlFtpTransport {
public:
    // Throws before anything is sent, so the server's file keeps its bytes. Fetches are inherited
    // unchanged and still work.
    void put(const FtpServer &, const QString &, const QString &) override
    {
        throw Error(QStringLiteral("550 Permission denied."));
    }
};

// The file server on loopback, set up in the program folder as the company
// dialog's "Upload Setup" would, with the client's folder and the shared files.
struct LoopbackFileServer {
    // The order matters: the certificates and the root folder must exist before the server starts
    // on them, and the settings need the port, which is read from the running server.
    LoopbackFileServer(const QString &programFolder, SecretStore &secrets)
    {
        const QString failure = makeTestCertificates(certificates.path());
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        QDir().mkpath(clientFolder());
        QDir().mkpath(filesFolder());
        server = std::make_unique<FtpTestServer>(root(), certificates.path(), true);
        EXPECT_TRUE(server->started());
        writeFileServerSettings(programFolder,
                                {QStringLiteral("localhost"), QString::number(server->port()),
                                 FtpTestUser, Domain, false, testCaPath(certificates.path())});
        // The password goes to the secret store and not into the settings, which is what
        // expectNoPasswordInFiles later checks on disk.
        secrets.write(FileServerPasswordKey, FtpTestPassword);
        setUploadFolder(programFolder, Folder);
    }

    // Static, so that MobileExchangeTest::setFolder can overwrite the setting later with an empty
    // or unacceptable folder while the server keeps its real one.
    static void setUploadFolder(const QString &programFolder, const QString &folder)
    {
        IniFile(QDir(programFolder).filePath(QStringLiteral("Upload.ini")))
            .writeString(QStringLiteral("Upload"), QStringLiteral("Folder"), folder);
    }

    QString root() const { return certificates.filePath(QStringLiteral("root")); }
    // With the constants above this is public_html/velder.example/clientuploads/plaas-01 below the
    // root, the same steps a client must take with CWD to reach it.
    QString clientFolder() const
    {
        return QDir(root()).filePath(
            QStringLiteral("public_html/%1/clientuploads/%2").arg(Domain, Folder));
    }
    QString filesFolder() const
    {
        return QDir(root()).filePath(QStringLiteral("public_html/%1/files").arg(Domain));
    }
    QString appFile() const
    {
        return QDir(clientFolder()).filePath(PayrollFixture::PayrollName + "_PayAttendance.txt");
    }

    // Holds the server's root as well as the certificates. It is declared before the server and so
    // destroyed after it, which keeps the directory in place for as long as the server object
    // lives.
    QTemporaryDir certificates;
    std::unique_ptr<FtpTestServer> server;
};

class MobileExchangeTest : public testing::Test {
protected:
    MobileExchangeTest()
    {
        // A fixed time makes the names of the kept copies predictable: 4 March 2024 at 16:30 gives
        // the stamp 20240304_163000. It also makes two downloads in one test fall in the same
        // second, which brings out the numbered name of the second copy.
        clock.payroll.session.clock = [] { return QDateTime(QDate(2024, 3, 4), QTime(16, 30)); };
    }

    QString clientFolder() const { return files.clientFolder(); }
    QString filesFolder() const { return files.filesFolder(); }
    QString appFile() const { return files.appFile(); }
    QString programFolder() const { return clock.payroll.fixture.programFolder; }
    QString dataRoot() const { return clock.payroll.fixture.dataRoot; }
    QString payrollFolder() const { return clock.payroll.fixture.payrollFolder; }
    QString payroll() const { return PayrollFixture::PayrollName; }
    Session &session() { return clock.payroll.session; }
    // Joins the fixture's session and secrets to the unchanged transport. Tests that need another
    // transport write the same three parts in braces with their own in the middle.
    MobileClockingAccess access() { return {session(), curl, secrets}; }
    QStringList texts() const { return clock.prompt.texts(); }

    void setFolder(const QString &folder)
    {
        LoopbackFileServer::setUploadFolder(programFolder(), folder);
    }

    // Takes the directory names from the recorded commands in the order they were sent: "CWD
    // files" gives "files". The record runs on through a test, so a check after several steps
    // looks at its beginning only.
    QStringList enteredDirectories() const
    {
        QStringList entered;
        for (const QString &command : server->commands())
            if (command.startsWith(QLatin1String("CWD ")))
                entered.append(command.mid(4));
        return entered;
    }

    // The underscore before the star keeps out a file without a stamp. Sorting by name puts
    // "..._163000.txt" before "..._163000_2.txt", because a full stop sorts before an underscore,
    // so index 1 is the later copy.
    QStringList localCopies() const
    {
        return QDir(payrollFolder())
            .entryList({payroll() + "_PayAttendance_*"}, QDir::Files, QDir::Name);
    }

    // Each punch as "clock date time name status".
    QStringList punches()
    {
        // Walks the view with its own cursor and leaves it past the last row, so a caller that
        // needs a current record must move there again.
        QStringList rows;
        Table &table = clock.life.clockDetailsView;
        for (table.first(); !table.eof(); table.next())
            rows.append(QStringList{table.field("Magneetnr").asString(),
                                    table.field("Datum").asDate().toString(Qt::ISODate),
                                    table.field("Tyd").asTime().toString(Qt::ISODate),
                                    table.field("Naam").asString(),
                                    table.field("Status").asString()}
                            .join(u' '));
        return rows;
    }

    // No file the program wrote holds the server's password.
    void expectNoPasswordInFiles()
    {
        for (const QString &folder : {dataRoot(), programFolder()}) {
            // Hidden files and subfolders are searched too, so a password left in a settings file,
            // a log or a copy at any depth of the two folders is found.
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                EXPECT_FALSE(bytesOf(path).contains(FtpTestPassword.toUtf8()))
                    << path.toStdString();
            }
        }
    }

    // The declaration order is needed: `files` is built from the program folder of `clock` and
    // writes to `secrets`, and `server` is only another name for the pointer inside `files`.
    OpenClock clock;
    MemorySecretStore secrets;
    LoopbackFileServer files{clock.payroll.fixture.programFolder, secrets};
    std::unique_ptr<FtpTestServer> &server = files.server;
    CurlFtpTransport curl;
};

// A folder of the data root that the program takes for a payroll.
void makePayrollFolder(const QString &folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    sqlite3 *db = nullptr;
    // sqlite3_open creates the database file when there is none, so the folder has to be made
    // first.
    ASSERT_EQ(sqlite3_open(QDir(folder).filePath(Databases::FileName).toUtf8().constData(), &db),
              SQLITE_OK);
    // Two empty tables are enough for the folder to count: in the upload test "Other" stays in the
    // payroll list, while "Gone", which has no folder, is dropped.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE FIRMA(Nr); CREATE TABLE AANSTEL1(Nr);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Closed here so that the program later opens the file with no other connection to it left
    // over.
    sqlite3_close(db);
}

TEST_F(MobileExchangeTest, UploadPutsThePayrollListAndTheWorkerListWhole)
{
    // With no folder set, the upload has to stop at the message before it connects, which is why
    // the server's command record must still be empty.
    setFolder({});
    EXPECT_FALSE(uploadWorkerList(access(), clock.data.paySheet));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Do Upload Setup first.")});
    EXPECT_TRUE(server->commands().isEmpty());

    setFolder(Folder);
    makePayrollFolder(QDir(dataRoot()).filePath("Other"));
    const QString list = QDir(dataRoot()).filePath("PayrollC.txt");
    // Of these two names only "Other" has a folder. The expected list drops "Gone", keeps "Other"
    // and adds the open payroll after it.
    writeBytes(list, "Gone\r\nOther\r\n");
    clock.goTo(1);
    clock.data.paySheet.edit();
    // A comma inside a name would split the comma-separated worker line in the wrong place. It is
    // expected to become a space, so "Smith, J" is written as "Smith  J" with two spaces.
    clock.data.paySheet.field("Naam").setString("Smith, J");
    clock.data.paySheet.post();
    // Leaves the cursor on employee 2. The upload has to read every row for the worker list, and
    // the check on "Nommer" below shows that it puts the cursor back.
    clock.goTo(2);

    ASSERT_TRUE(uploadWorkerList(access(), clock.data.paySheet));
    const QByteArray payrolls = "Other\r\n" + payroll().toUtf8() + "\r\n";
    const QByteArray workers = "1,Smith  J,Boord\r\n2,Botha P,O'Brien\r\n5,Cloete M,Pakhuis\r\n";
    EXPECT_EQ(bytesOf(list), payrolls);
    EXPECT_EQ(bytesOf(QDir(clientFolder()).filePath("PayrollC.txt")), payrolls);
    EXPECT_EQ(bytesOf(QDir(payrollFolder()).filePath(payroll() + "_PayWorkers.txt")), workers);
    EXPECT_EQ(bytesOf(QDir(clientFolder()).filePath(payroll() + "_PayWorkers.txt")), workers);
    EXPECT_EQ(clock.data.paySheet.field("Nommer").asInteger(), 2);
    EXPECT_EQ(texts().last(), QStringLiteral("Done"));

    // An old modification time marks the list. After a second upload with the same payrolls the
    // mark must remain, which shows that an unchanged list is not written again, though the server
    // still holds it whole.
    const QDateTime written(QDate(2024, 1, 1), QTime(8, 0));
    {
        QFile file(list);
        // setFileTime needs an open file, and ReadWrite opens it without truncating the list.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(uploadWorkerList(access(), clock.data.paySheet));
    EXPECT_EQ(bytesOf(list), payrolls);
    EXPECT_EQ(QFileInfo(list).lastModified(), written);
    EXPECT_EQ(bytesOf(QDir(clientFolder()).filePath("PayrollC.txt")), payrolls);

    // With the server gone the upload must fail with exactly one more message, not one for each
    // file it could not send.
    server->stop();
    const auto said = texts().size();
    EXPECT_FALSE(uploadWorkerList(access(), clock.data.paySheet));
    ASSERT_EQ(texts().size(), said + 1);
    EXPECT_TRUE(texts().last().startsWith("Error Uploading.")) << texts().last().toStdString();
    expectNoPasswordInFiles();
}

TEST_F(MobileExchangeTest,
       AppDownloadAddsPunchesAndNotificationsOfThePaySheetThenEmptiesTheServerCopy)
{
    // The fifth field decides: C becomes a punch, A a notification, and X is passed over without
    // being counted. Employee 99 is not on the pay sheet and is the one skipped record; the line
    // with two fields is not counted either. That leaves 2 added and 1 skipped.
    writeBytes(appFile(), "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n"
                          "x,1,Adams J,y,A,2024/03/02,,,Sick,Doctor, two days\r\n"
                          "x,1,Adams J,y,X,2024/03/01,07:00:00,IN,,\r\n"
                          "x,99,Nobody,y,C,2024/03/01,08:00:00,IN,,\r\n"
                          "x,1\r\n");
    ASSERT_TRUE(downloadAppRecords(access(), clock.life));

    // The seconds are dropped on the way in: 07:58:31 is stored as 07:58:00.
    EXPECT_EQ(punches(), QStringList{"1 2024-03-01 07:58:00 Adams J IN"});
    // Reads the notifications back from disk, so the test covers the saved file as well as the
    // list in memory, whose size is checked further down.
    const NotificationsRead saved =
        readNotifications(clock.life.notificationsPath(), pinnedFormats());
    ASSERT_EQ(saved.notifications.size(), 1);
    // The notes run to the end of the line, so the comma in "Doctor, two days" stays part of them.
    const Notification &sick = saved.notifications[0];
    EXPECT_EQ(QVariantList({sick.date, sick.number, sick.name, sick.attendance, sick.notes}),
              QVariantList({QDate(2024, 3, 2), 1, "Adams J", "Sick", "Doctor, two days"}));
    EXPECT_EQ(clock.life.notifications.size(), 1);
    EXPECT_EQ(texts(),
              QStringList{"Done\n2 record(s) added; 1 skipped (employee not on the pay sheet)."});
    EXPECT_EQ(bytesOf(appFile()), QByteArray());
    EXPECT_EQ(localCopies(), QStringList{payroll() + "_PayAttendance_20240304_163000.txt"});
    EXPECT_EQ(enteredDirectories().mid(0, 4),
              (QStringList{"public_html", Domain, "clientuploads", Folder}));

    const QByteArray badDate = "x,1,Adams J,y,C,2024/03/05,08:00:00,IN,,\r\n"
                               "x,1,Adams J,y,A,2024/13/05,,,Sick,\r\n";
    writeBytes(appFile(), badDate);
    EXPECT_FALSE(downloadAppRecords(access(), clock.life));
    EXPECT_EQ(punches().size(), 1);
    EXPECT_EQ(clock.life.notifications.size(), 1);
    EXPECT_EQ(bytesOf(appFile()), badDate);
    ASSERT_EQ(localCopies().size(), 2);
    EXPECT_EQ(bytesOf(QDir(payrollFolder()).filePath(localCopies()[1])), badDate);
    EXPECT_TRUE(texts().last().contains("Line 2")) << texts().last().toStdString();
    expectNoPasswordInFiles();
}

TEST_F(MobileExchangeTest, LinesTheAppAddsWhileTheFileIsReadAreBroughtInBeforeItIsEmptied)
{
    AppStillClocking still;
    still.serverFile = appFile();
    // Appended once the first fetch is complete. If the file were emptied on the strength of that
    // fetch, this punch would be lost on both sides, so it has to be found and added first.
    still.later = "x,2,Botha P,y,C,2024/03/01,08:10:00,OUT,,\r\n";
    writeBytes(appFile(), "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n");
    ASSERT_TRUE(downloadAppRecords({session(), still, secrets}, clock.life));
    EXPECT_EQ(punches(), (QStringList{"1 2024-03-01 07:58:00 Adams J IN",
                                      "2 2024-03-01 08:10:00 Botha P OUT"}));
    EXPECT_EQ(bytesOf(appFile()), QByteArray());
    EXPECT_EQ(texts(),
              QStringList{"Done\n2 record(s) added; 0 skipped (employee not on the pay sheet)."});
    // The kept copy must hold the grown file, because it accounts for everything that was removed
    // from the server. value(0) gives an empty name when there is no copy, so the comparison fails
    // instead of reading past the list.
    EXPECT_EQ(bytesOf(QDir(payrollFolder()).filePath(localCopies().value(0))),
              "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n" + still.later);
}

TEST_F(MobileExchangeTest, AServerCopyThatWasNotEmptiedGivesOnlyItsNewLinesNextTime)
{
    UploadRefused refused;
    const QByteArray first = "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n"
                             "x,1,Adams J,y,A,2024/03/02,,,Sick,\r\n";
    writeBytes(appFile(), first);
    // The download still succeeds when only the emptying fails: the records are in, and the
    // message tells the user that the server's file remains.
    ASSERT_TRUE(downloadAppRecords({session(), refused, secrets}, clock.life));
    EXPECT_TRUE(texts().last().contains("was not emptied")) << texts().last().toStdString();
    EXPECT_EQ(bytesOf(appFile()), first);

    // The server now holds two lines that were already added and one new one. Only the new punch
    // may come in, so the count is 1 and the notification is not doubled.
    const QByteArray later = first + "x,2,Botha P,y,C,2024/03/01,08:10:00,OUT,,\r\n";
    writeBytes(appFile(), later);
    ASSERT_TRUE(downloadAppRecords(access(), clock.life));
    EXPECT_EQ(punches(), (QStringList{"1 2024-03-01 07:58:00 Adams J IN",
                                      "2 2024-03-01 08:10:00 Botha P OUT"}));
    EXPECT_EQ(clock.life.notifications.size(), 1);
    EXPECT_EQ(texts().last(),
              "Done\n1 record(s) added; 0 skipped (employee not on the pay sheet).");
    EXPECT_EQ(bytesOf(appFile()), QByteArray());
    // Both downloads carry the same stamp, so the second copy gets "_2" instead of overwriting the
    // first. It holds the whole file as fetched, including the lines that were not added again.
    EXPECT_EQ(localCopies(), (QStringList{payroll() + "_PayAttendance_20240304_163000.txt",
                                          payroll() + "_PayAttendance_20240304_163000_2.txt"}));
    EXPECT_EQ(bytesOf(QDir(payrollFolder()).filePath(localCopies()[1])), later);
}

// A refused file is kept, but its lines were not added: once they can be read
// they come in.
TEST_F(MobileExchangeTest, TheCopyOfARefusedFileIsNotTakenAsAdded)
{
    UploadRefused refused;
    const QByteArray first = "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n";
    writeBytes(appFile(), first);
    ASSERT_TRUE(downloadAppRecords({session(), refused, secrets}, clock.life));

    const QByteArray later = first + "x,2,Botha P,y,C,2024/13/01,08:10:00,OUT,,\r\n"
                                     "x,5,Cloete M,y,C,2024/03/01,08:20:00,IN,,\r\n";
    writeBytes(appFile(), later);
    EXPECT_FALSE(downloadAppRecords(access(), clock.life));
    EXPECT_TRUE(texts().last().contains("Line 2")) << texts().last().toStdString();
    // A refused copy has "_not_imported" in its name, which sets it apart from copies whose lines
    // were added.
    EXPECT_EQ(
        bytesOf(QDir(payrollFolder())
                    .filePath(payroll() + "_PayAttendance_20240304_163000_2_not_imported.txt")),
        later);

    // Makes the same bytes readable without touching the file: once employee 2 is numbered 7, the
    // line with the bad date belongs to nobody on the pay sheet and is skipped. Employee 5's punch
    // can then come in, which would not happen if the refused copy counted as added.
    clock.goTo(2);
    clock.data.paySheet.edit();
    clock.data.paySheet.field("Nommer").setInteger(7);
    clock.data.paySheet.post();
    ASSERT_TRUE(downloadAppRecords(access(), clock.life));
    EXPECT_EQ(punches(), (QStringList{"1 2024-03-01 07:58:00 Adams J IN",
                                      "5 2024-03-01 08:20:00 Cloete M IN"}));
    EXPECT_EQ(texts().last(),
              "Done\n1 record(s) added; 1 skipped (employee not on the pay sheet).");
    EXPECT_EQ(bytesOf(appFile()), QByteArray());
}

TEST_F(MobileExchangeTest, MobileDownloadFetchesABareNameFromTheSharedFilesIntoTheDownloadFolder)
{
    writeBytes(QDir(filesFolder()).filePath("sss.txt"), "12,2024/03/01 07:58:00,IN,10.3,20.4\r\n");
    // An empty name falls back to sss.txt. The directories entered end in "files", so the shared
    // folder is used and not the client's own.
    ASSERT_TRUE(downloadAuthorisedFile(access(), QString()));
    EXPECT_EQ(bytesOf(QDir(exchangeDownloadFolder(programFolder())).filePath("sss.txt")),
              "12,2024/03/01 07:58:00,IN,10.3,20.4\r\n");
    EXPECT_EQ(enteredDirectories(), (QStringList{"public_html", Domain, "files"}));
    EXPECT_EQ(texts(), QStringList{"Done"});

    const auto commands = server->commands().size();
    // Three ways of leaving the shared folder: a step up with a backslash, a path from the root,
    // and steps up hidden in the middle of a path. They are turned down on the name alone, so the
    // number of server commands does not change.
    for (const QString &name :
         {QStringLiteral("..\\x"), QStringLiteral("/x"), QStringLiteral("a/../../x.txt")}) {
        EXPECT_FALSE(downloadAuthorisedFile(access(), name));
        EXPECT_TRUE(texts().last().startsWith("\"" + name + "\" is not fetched"))
            << texts().last().toStdString();
    }
    EXPECT_EQ(server->commands().size(), commands);

    server->stop();
    const auto said = texts().size();
    EXPECT_FALSE(downloadAuthorisedFile(access(), QStringLiteral("sss.txt")));
    ASSERT_EQ(texts().size(), said + 1);
    EXPECT_TRUE(texts().last().startsWith("Connection failed!")) << texts().last().toStdString();
    expectNoPasswordInFiles();
}

TEST_F(MobileExchangeTest, AFolderOrPayrollThatIsNoPlainNameSendsNothing)
{
    // "../other" would reach the folder of another client and "a/b" a nested one. The message must
    // quote the folder so that the user can see which setting to correct.
    for (const QString &folder : {QStringLiteral("../other"), QStringLiteral("a/b")}) {
        setFolder(folder);
        EXPECT_FALSE(uploadWorkerList(access(), clock.data.paySheet));
        EXPECT_TRUE(texts().last().contains(folder)) << texts().last().toStdString();
    }
    EXPECT_TRUE(server->commands().isEmpty());
}

class MobileClockFormTest : public ClockHooksTest {
protected:
    std::unique_ptr<ClockForm> openMobileForm()
    {
        // Queued before the form opens, because the question comes up while it is being shown.
        prompt.queueAnswer(Answer::No); // "Fill normal hours?" on showing
        auto form = openForm();
        // The hooks work with the fixture's transport and secrets. Those are members, so they
        // outlive the form that a test holds in a local variable.
        addMobileClockingHooks(*form, curl, secrets);
        return form;
    }

    // Declared before `files`, whose constructor writes the password into it.
    MemorySecretStore secrets;
    LoopbackFileServer files{payroll.fixture.programFolder, secrets};
    CurlFtpTransport curl;
};

TEST_F(MobileClockFormTest, TheAppDownloadShowsTheNewNotificationsAndPunches)
{
    writeBytes(files.appFile(), "x,1,Adams J,y,C,2024/03/01,07:58:31,IN,,\r\n"
                                "x,2,Botha P,y,A,2024/03/02,,,Leave,\r\n");
    auto form = openMobileForm();
    // New notifications go below the existing ones, so the old row count is also the index of the
    // first new row.
    const int before = form->notificationsGrid->rowCount();
    form->runCommand(ClockCommand::DownloadMobileAppRecords);
    ASSERT_EQ(form->notificationsGrid->rowCount(), before + 1);
    EXPECT_EQ(form->notificationsGrid->item(before, 3)->text(), QStringLiteral("Leave"));
    EXPECT_EQ(form->punchGrid->model()->rowCount(), 1);
    EXPECT_TRUE(prompt.texts().last().startsWith("Done")) << prompt.texts().last().toStdString();
}

TEST_F(MobileClockFormTest, TheDownloadedFileIsImportedAgainstTheMobileSetupTabsReferencePoint)
{
    writeBytes(QDir(files.filesFolder()).filePath("punches.txt"),
               "12,2024/03/01 07:58:00,IN,10.3,20.4\r\n");
    auto form = openMobileForm();
    form->settings().set("FILENAME", "punches.txt");
    form->settings().set("LATITUDE", "10.0");
    form->settings().set("LONGITUDE", "20.0");
    // The import moves the counter on by one, and after 99 it starts again: the edit box must show
    // 1 and not 100.
    form->values().backupCounter = 99;
    form->runCommand(ClockCommand::DownloadMobileFile);

    // Points the chooser at the place where the download has just put the file, so the import
    // reads what the first command fetched.
    prompt.queueFile(
        QDir(exchangeDownloadFolder(payroll.fixture.programFolder)).filePath("punches.txt"));
    prompt.queueAnswer(Answer::No); // "Fill in the names?"
    form->runCommand(ClockCommand::ImportMobileFile);
    Table &punches = form->life().clockDetailsView;
    punches.first();
    EXPECT_EQ(punches.field("Magneetnr").asString(), "12");
    // The distance is taken straight from the differences in degrees: 10.3 - 10.0 = 0.3 and 20.4 -
    // 20.0 = 0.4, and the root of 0.09 + 0.16 is 0.5.
    EXPECT_DOUBLE_EQ(punches.field("Distance").asFloat(), 0.5);
    EXPECT_EQ(form->editCounter->text(), "1");
    EXPECT_EQ(form->punchGrid->model()->rowCount(), 1);
    EXPECT_EQ(prompt.texts().last(), "Done");
}

TEST_F(MobileClockFormTest, MobileNumbersAreMadeForTheWholePaySheet)
{
    auto employees = payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    for (employees->first(); !employees->eof(); employees->next()) {
        employees->edit();
        // Gives each employee a different number, since employees who share one are left out.
        // Employee 5 gets 0821234565, which becomes +27821234565 once the leading 0 gives way to
        // +27.
        employees->field("Cell").setString("082123456" + employees->field("Nommer").asString());
        employees->post();
    }
    auto form = openMobileForm();
    // With the filter on, the grid could be limited to one workgroup. The command must switch it
    // off so that the numbers are made for the whole pay sheet.
    form->workgroupFilterCheck->setChecked(true);
    // Queued after openMobileForm, which queues a No of its own; answers are used up in the order
    // they were queued.
    prompt.queueAnswer(Answer::Yes);
    form->runCommand(ClockCommand::MobileNumbersAsClockNumbers);
    EXPECT_FALSE(form->workgroupFilterCheck->isChecked());
    QStringList numbers;
    for (const QVariantList &row : payroll.data.paySheet.valuesOfRows({"Alfanommer"}))
        numbers.append(row[0].toString());
    EXPECT_EQ(numbers, (QStringList{"+27821234561", "+27821234562", "+27821234565"}));
}

} // namespace
} // namespace velder

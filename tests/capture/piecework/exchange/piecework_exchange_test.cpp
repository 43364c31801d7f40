// The open bundles to the capture app and its quantities back, through a
// recording file server.
#include "capture/hours_exchange.h"
#include "capture/piecework/bundle_fixture.h"
#include "capture/piecework/bundles/bundle_list.h"
#include "capture/piecework/exchange/piecework_exchange.h"
#include "core/servers/file_server.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "platform/text/cp1252.h"
#include "support/ftp_test_server.h"
#include "support/recording_ftp_transport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Sends bundles and their workers out as text files and reads quantities back, checking both the
// remote files and the stored lines. The fixture holds two open bundles, 7 and 9, and a posted
// one, 8, and most tests swap the server for a recording transport whose remote files and failures
// they set themselves. Which bundles take part depends on the filter on the bundle table as well
// as on their being open, so a test that changes the filter changes the outcome. Messages to the
// user are collected by the fixture's prompt and compared in order.
class PieceworkExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        setFolder(QStringLiteral("plaas-01"));
        writeFileServerSettings(
            session().programFolder,
            {QStringLiteral("ftp.velder.test"), {}, QStringLiteral("plaas-01"), {}, false, {}});
        secrets.write(FileServerPasswordKey, QStringLiteral("lêer-wagwoord"));
        bundles.addBundle(7, [this](Table &t) {
            t.field("Workgroup").setString(QStringLiteral("A"));
            t.field("CostingAccount").setString(QStringLiteral("Orchard"));
            t.field("Activity").setString(QStringLiteral("Picking"));
            t.field("Date").setDate(day);
        });
        // The last value is the worker number. Worker 12 recurs in all three bundles, so a
        // quantity can only find its line by bundle and worker together.
        bundles.addLines({{{}, "1", {}, 12}, {{}, "1", {}, 13}});
        bundles.addBundle(8, [](Table &t) { t.field("Posted").setBool(true); });
        bundles.addLines({{{}, "1", {}, 12}});
        bundles.addBundle(9);
        bundles.addLines({{{}, "1", {}, 12}});
        // The table still stands on bundle 9, added last, so this is the line of 9.
        Table &lines = data().pieceworkBundleLines;
        lines.first();
        lines.edit();
        lines.field("Name").setString(QStringLiteral("Smith, J"));
        lines.post();
        // Moving to bundle 7 brings its lines into view; the edits below would otherwise fall on
        // bundle 9 again.
        data().pieceworkBundles.first();
        lines.first();
        lines.edit();
        lines.field("Name").setString(QStringLiteral("Smith J"));
        // The only quantity present at the start; a download must replace it, and a failed one
        // must leave it at 40.
        lines.field("Qty").setFloat(40);
        lines.post();
    }

    void setFolder(const QString &folder)
    {
        IniFile(QDir(session().programFolder).filePath(QStringLiteral("Upload.ini")))
            .writeString(QStringLiteral("Upload"), QStringLiteral("Folder"), folder);
    }

    Session &session() { return *bundles.fixture.session; }
    DataModule &data() { return bundles.data; }
    ExchangeAccess access() { return {session(), ftp, secrets}; }
    QString payroll() const { return PayrollFixture::PayrollName; }
    QString quantityName() const { return payroll() + "_PieceWork.txt"; }
    QStringList remoteLines(const QString &name) const
    {
        // A file that is missing and one that is empty both give an empty list. The empty part
        // after the last line break is dropped.
        return QString::fromLatin1(ftp.remote.value(name))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // `Qty` of each bundle's lines, "bundle/worker=qty" joined by " ".
    QString quantities()
    {
        QStringList shown;
        Table &all = data().pieceworkBundles;
        // Takes in the posted bundle too, so a wrong change to it would show. The filter stays at
        // All afterwards, and a test that needs another must set it again.
        filterBundles(all, BundleFilter::All);
        Table &lines = data().pieceworkBundleLines;
        for (all.first(); !all.eof(); all.next())
            for (lines.first(); !lines.eof(); lines.next())
                shown << QStringLiteral("%1/%2=%3")
                             .arg(all.field("No").asInteger())
                             .arg(lines.field("WorkerNo").asInteger())
                             .arg(lines.field("Qty").asString());
        return shown.join(u' ');
    }

    BundleFixture bundles;
    RecordingFtpTransport ftp;
    MemorySecretStore secrets;
    QDate day{2026, 3, 9};
};

TEST_F(PieceworkExchange, UploadSendsThePayrollListAndTheUnpostedBundlesAsShown)
{
    const QString listed = QDir(session().programFolder).filePath(PayrollListName);
    // The payroll is in the list already, so the upload must not add it a second time.
    writeAnsiLines(listed, {QStringLiteral("Ander"), payroll()});
    uploadPiecework(access(), data());
    EXPECT_EQ(remoteLines(PayrollListName), (QStringList{QStringLiteral("Ander"), payroll()}));
    // Bundle 8 is posted and left out. Bundle 9 has nothing but its number, and its empty fields
    // keep their commas.
    EXPECT_EQ(remoteLines(payroll() + "_Worklist.txt"),
              (QStringList{"7,A,Orchard,Picking,2026/03/09", QStringLiteral("9,,,,")}));
    // Bundle, worker, name and quantity; a line without a quantity ends in a comma.
    EXPECT_EQ(remoteLines(payroll() + "_WorkerList.txt"),
              (QStringList{QStringLiteral("7,12,Smith J,40"), QStringLiteral("7,13,,"),
                           QStringLiteral("9,12,Smith, J,")}));
    EXPECT_EQ(bundles.prompt.texts(), QStringList{QStringLiteral("Done")});

    // This time the payroll is missing from the list, and the upload has to add it behind the name
    // already there.
    writeAnsiLines(listed, {QStringLiteral("Ander")});
    // Only bundle 8 is shown now, and it is not open, so nothing is left to send.
    filterBundles(data().pieceworkBundles, BundleFilter::Posted);
    uploadPiecework(access(), data());
    EXPECT_EQ(remoteLines(PayrollListName), (QStringList{QStringLiteral("Ander"), payroll()}));
    // The first upload left lines in both files, so finding none shows that the old contents were
    // replaced and not left standing.
    EXPECT_EQ(remoteLines(payroll() + "_Worklist.txt"), QStringList());
    EXPECT_EQ(remoteLines(payroll() + "_WorkerList.txt"), QStringList());
}

TEST_F(PieceworkExchange, UploadReachesARealServerAndAStoppedOneSaysSo)
{
    const QString root = QDir(session().programFolder).filePath(QStringLiteral("ftp-root"));
    // The site from the settings and the upload folder both form part of the remote path. It is
    // made beforehand, so the upload finds its folder in place.
    const QString exchange =
        QDir(root).filePath(QStringLiteral("public_html/velder.example/clientuploads/plaas-01"));
    ASSERT_TRUE(QDir().mkpath(exchange));
    FtpTestServer running(root, {}, false);
    ASSERT_TRUE(running.started());
    // The port is known only once the server runs, so the settings are written after it has
    // started.
    writeFileServerSettings(session().programFolder, {QStringLiteral("localhost"),
                                                      QString::number(running.port()),
                                                      FtpTestUser,
                                                      QStringLiteral("velder.example"),
                                                      true,
                                                      {}});
    secrets.write(FileServerPasswordKey, FtpTestPassword);
    CurlFtpTransport curl;
    const ExchangeAccess real{session(), curl, secrets};
    uploadPiecework(real, data());
    EXPECT_EQ(bundles.prompt.texts(), QStringList{QStringLiteral("Done")});
    QFile workers(QDir(exchange).filePath(payroll() + "_WorkerList.txt"));
    ASSERT_TRUE(workers.open(QIODevice::ReadOnly));
    // Compared as raw bytes, because remoteLines() would hide a missing line break at the end:
    // each record, the last included, ends in CR LF.
    EXPECT_EQ(workers.readAll(), "7,12,Smith J,40\r\n7,13,,\r\n9,12,Smith, J,\r\n");

    running.stop();
    uploadPiecework(real, data());
    // Asserted before the second text is read, as an index past the end would be invalid. The
    // first text is the "Done" of the upload that worked.
    ASSERT_EQ(bundles.prompt.texts().size(), 2);
    EXPECT_TRUE(bundles.prompt.texts()[1].startsWith(UploadErrorText));
}

TEST_F(PieceworkExchange, AFailedPutOrAnEmptyFolderSaysSo)
{
    // The transport is told which step fails by its verb and file name. One message in all means
    // that no "Done" follows the error.
    ftp.failing = {QStringLiteral("put ") + payroll() + "_Worklist.txt"};
    uploadPiecework(access(), data());
    ASSERT_EQ(bundles.prompt.texts().size(), 1);
    EXPECT_TRUE(bundles.prompt.texts()[0].startsWith(UploadErrorText));

    setFolder({});
    uploadPiecework(access(), data());
    downloadPiecework(access(), data());
    // The first text belongs to the failed put above; the upload and the download each add one of
    // their own.
    EXPECT_EQ(bundles.prompt.texts().mid(1), QStringList(2, EnterUploadFolderText));
}

TEST_F(PieceworkExchange, DownloadSetsTheQuantitiesOfTheShownOpenLinesThenEmptiesTheFile)
{
    // The second field is the bundle, the third the worker and the fifth the quantity. The record
    // of two fields is passed over, as are posted bundle 8, unknown bundle 6 and worker 14, who
    // has no line in 7. Worker 13 comes twice and the later 2 replaces the 1; a sixth field does
    // no harm.
    ftp.remote.insert(quantityName(), "x,7,12,y,35.5\r\n"
                                      "7,13\r\n"
                                      "x,8,12,y,5\r\n"
                                      "x,6,12,y,5\r\n"
                                      "x,9,12,y,5\r\n"
                                      "x,7,14,y,5\r\n"
                                      "x,7,13,y,1\r\n"
                                      "x,7,13,y,2,extra\r\n");
    downloadPiecework(access(), data());
    EXPECT_EQ(quantities(), QStringLiteral("7/12=35.5 7/13=2 8/12= 9/12=5"));
    EXPECT_EQ(ftp.remote.value(quantityName()), QByteArray());
    // A download that works says nothing, unlike an upload with its "Done".
    EXPECT_EQ(bundles.prompt.texts(), QStringList());

    ftp.remote.insert(quantityName(), "x,7,12,y,1\r\n");
    // Bundle 7 is open but no longer shown, so the 1 sent for worker 12 must not replace his 35.5.
    filterBundles(data().pieceworkBundles, BundleFilter::Posted);
    downloadPiecework(access(), data());
    EXPECT_EQ(quantities(), QStringLiteral("7/12=35.5 7/13=2 8/12= 9/12=5"));
}

TEST_F(PieceworkExchange, ABadRecordNamesItsLineAndChangesNothing)
{
    // The first record is good and would set 3. That the quantity is still 40 afterwards shows
    // that one bad record holds back those before it too.
    const QByteArray records = "x,7,12,y,3\r\nx,7a,12,y,3\r\n";
    ftp.remote.insert(quantityName(), records);
    EXPECT_THROW(
        {
            try {
                downloadPiecework(access(), data());
            } catch (const Error &error) {
                EXPECT_TRUE(error.message().startsWith(QStringLiteral("Line 2 of ")));
                // Thrown on so that EXPECT_THROW sees it; caught here only for its message to be
                // checked.
                throw;
            }
        },
        Error);
    EXPECT_EQ(quantities(), QStringLiteral("7/12=40 7/13= 8/12= 9/12="));
    // The file is emptied only after its records were taken, so here they must all still be there.
    EXPECT_EQ(ftp.remote.value(quantityName()), records);
}

TEST_F(PieceworkExchange, AFailedFetchReadsNoEarlierCopy)
{
    // An earlier copy in the payroll folder, under the name of the file to be fetched. Were it
    // read after the failed fetch, worker 12 would have 1 and not 40.
    writeAnsiLines(QDir(session().payrollFolder).filePath(quantityName()),
                   {QStringLiteral("x,7,12,y,1")});
    ftp.failing = {QStringLiteral("get ") + quantityName()};
    downloadPiecework(access(), data());
    ASSERT_EQ(bundles.prompt.texts().size(), 1);
    EXPECT_TRUE(bundles.prompt.texts()[0].startsWith(DownloadErrorText));
    EXPECT_EQ(quantities(), QStringLiteral("7/12=40 7/13= 8/12= 9/12="));
}

} // namespace
} // namespace velder

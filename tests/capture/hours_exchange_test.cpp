// The exchange folder as the speed entries use it, through a recording file
// server: the upload list and its files, the name list and its upload, the
// cloud import's form, and the speed entries' four entries.
#include "capture/hours_exchange.h"
#include "capture/imports/hours_sheet_support.h"
#include "capture/imports/import_hours_form.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "core/servers/file_server.h"
#include "platform/db/table/filter.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "platform/text/cp1252.h"
#include "support/recording_document_opener.h"
#include "support/recording_ftp_transport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace velder {
namespace {

QByteArray exchangeFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

class HoursExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUp(QStringLiteral("plaas-01"), QStringLiteral("ftp.velder.test"));
        secrets.write(FileServerPasswordKey, QStringLiteral("lêer-wagwoord"));
    }

    void setUp(const QString &folder, const QString &host)
    {
        const QString program = payroll.session.programFolder;
        IniFile(QDir(program).filePath(QStringLiteral("Upload.ini")))
            .writeString(QStringLiteral("Upload"), QStringLiteral("Folder"), folder);
        writeFileServerSettings(program, {host, {}, QStringLiteral("plaas-01"), {}, false, {}});
    }

    ExchangeAccess access() { return {payroll.session, ftp, secrets}; }
    QString payrollName() const { return PayrollFixture::PayrollName; }
    QString listPath() const
    {
        return QDir(payroll.session.payrollFolder).filePath(payrollName() + "_NameList.csv");
    }
    QString logPath() const
    {
        return QDir(payroll.session.dataRoot).filePath(QStringLiteral("NameListLogFile.txt"));
    }
    QStringList said() const { return payroll.prompt.texts(); }

    SpeedEntryPayroll payroll;
    RecordingFtpTransport ftp;
    MemorySecretStore secrets;
    QTemporaryDir dir;
};

TEST_F(HoursExchange, WithoutAFolderOrAServerTheListAndTheUploadSaySetItUp)
{
    const std::pair<const char *, const char *> cases[] = {{"", "ftp.velder.test"},
                                                           {"plaas-01", ""}};
    writeAnsiLines(listPath(), {QStringLiteral("NameList,x")});
    for (const auto &[folder, host] : cases) {
        SCOPED_TRACE(host);
        setUp(QString::fromLatin1(folder), QString::fromLatin1(host));
        EXPECT_FALSE(loadUploadList(access()));
        uploadNameList(access());
    }
    EXPECT_EQ(said(), QStringList(4, ExchangeNotSetUpText));
    EXPECT_EQ(ftp.calls, QStringList());
}

TEST_F(HoursExchange, TheListIsFetchedIntoItsOwnFolderAndRefusedNamesAreNeverFetched)
{
    ftp.remote.insert(UploadListName, "Week 1.csv, 2024/03/08, 10:00:00\r\nweek2.xlsx\r\n");
    EXPECT_EQ(loadUploadList(access()),
              QStringList({"Week 1.csv, 2024/03/08, 10:00:00", "week2.xlsx"}));
    EXPECT_TRUE(QFile::exists(
        QDir(exchangeDownloadFolder(payroll.session.programFolder)).filePath(UploadListName)));
    EXPECT_FALSE(QFile::exists(QDir(payroll.session.programFolder).filePath(UploadListName)));
    EXPECT_EQ(ftp.lastServer.password, QStringLiteral("lêer-wagwoord"));
    EXPECT_EQ(exchangeDirectories(ftp.lastServer),
              QStringList({"public_html", "ftp.velder.test", "clientuploads", "plaas-01"}));
    EXPECT_EQ(ftp.lastServer.security, FtpSecurity::RequireTls);

    for (const char *item :
         {"../x.csv", "..\\Taxtables.dll, 2024/03/08", "C:\\x.csv", "x.exe", "a/b.csv"}) {
        SCOPED_TRACE(item);
        EXPECT_FALSE(downloadSelectedFile(access(), QString::fromLatin1(item)));
        EXPECT_TRUE(said().last().contains(QLatin1String("is not fetched")))
            << said().last().toStdString();
    }
    EXPECT_FALSE(downloadSelectedFile(access(), QString()));
    EXPECT_EQ(said().last(), SelectFileText);
    EXPECT_EQ(ftp.calls, QStringList{"get LogFile.txt"});
}

TEST_F(HoursExchange, TheNameListHoldsTheFilteredRowsByteForByte)
{
    auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {5});
    paySheet->edit();
    paySheet->field("Naam").setString(QStringLiteral("Cloëte M"));
    paySheet->post();
    Table &shown = payroll.data.paySheet;
    shown.setFilter(Filter::where(QStringLiteral("Werkspan"), Filter::Equal, "O'Brien"));
    shown.setFiltered(true);
    RecordingDocumentOpener opener;
    exportNameList(payroll.session, payroll.data, opener);
    EXPECT_EQ(exchangeFileBytes(listPath()),
              "NameList," + payrollName().toLatin1() +
                  "\r\nNumber,Name,Workgroup\r\n2,Botha P,O'Brien\r\n5,Clo\xEBte M,O'Brien\r\n");
    EXPECT_EQ(opener.opened, QStringList{listPath()});

    shown.setFilter(Filter::where(QStringLiteral("Werkspan"), Filter::Equal, "Z"));
    EXPECT_EQ(nameListLines(shown, QStringLiteral("Plaas")),
              QStringList({"NameList,Plaas", "Number,Name,Workgroup"}));
}

// Names and work groups typed as formulas are text when the list opens in the spreadsheet program.
TEST_F(HoursExchange, TheNameListNeverRunsANameAsAFormula)
{
    auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {5});
    paySheet->edit();
    paySheet->field("Naam").setString(QStringLiteral("=1+1"));
    paySheet->field("Werkspan").setString(QStringLiteral("-x"));
    paySheet->post();
    Table &shown = payroll.data.paySheet;
    shown.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::Equal, 5));
    shown.setFiltered(true);

    EXPECT_EQ(nameListLines(shown, QStringLiteral("@Plaas")),
              QStringList({"NameList,'@Plaas", "Number,Name,Workgroup", "5,'=1+1,'-x"}));
}

TEST_F(HoursExchange, UploadPutsTheListThenLogsAndPutsTheLog)
{
    uploadNameList(access());
    EXPECT_EQ(said(), QStringList{NoNameListText});

    writeAnsiLines(listPath(), {QStringLiteral("NameList,x")});
    ftp.failing = QStringList{"put " + payrollName() + "_NameList.csv"};
    uploadNameList(access());
    EXPECT_TRUE(said().last().startsWith(UploadFailedText));
    EXPECT_FALSE(QFile::exists(logPath()));

    ftp.failing.clear();
    writeAnsiLines(logPath(), {QStringLiteral("Ander_NameList.csv, 2024/03/01, 09:00:00")});
    payroll.session.clock = [] { return QDateTime(QDate(2024, 3, 8), QTime(14, 5, 9)); };
    uploadNameList(access());
    const QString line = payrollName() + "_NameList.csv, 2024/03/08, " +
                         QLocale().toString(QTime(14, 5, 9), QLocale::LongFormat);
    EXPECT_EQ(readAnsiLines(logPath()),
              QStringList({"Ander_NameList.csv, 2024/03/01, 09:00:00", line}));
    EXPECT_EQ(ftp.remote.value(payrollName() + "_NameList.csv"), QByteArray("NameList,x\r\n"));
    EXPECT_EQ(ftp.remote.value(NameListLogName), exchangeFileBytes(logPath()));
    EXPECT_EQ(ftp.calls.mid(1), QStringList({"put " + payrollName() + "_NameList.csv",
                                             "put " + QString(NameListLogName)}));
    EXPECT_EQ(said().last(), UploadedText);
}

TEST_F(HoursExchange, TheFormImportsTheChosenFileAndAFailedFetchImportsNothing)
{
    ASSERT_TRUE(writeHoursSheets(dir.path(), QStringLiteral("week"),
                                 u'[' + sheetRow("3", {{3, "8"}}) + u']'));
    ftp.remote.insert(UploadListName, "week.xlsx, 2024/03/08, 10:00:00\r\n");
    ftp.remote.insert(QStringLiteral("week.xlsx"), exchangeFileBytes(dir.filePath("week.xlsx")));

    ImportHoursForm form(access(), payroll.data);
    form.show();
    ASSERT_EQ(form.filesList->count(), 1);
    form.importButton->click();
    EXPECT_EQ(said(), QStringList{SelectFileText});
    form.filesList->setCurrentRow(0);
    form.importButton->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(payroll.stored(QStringLiteral("1M"))[2], "8");

    // The same name again, now failing to arrive: the older copy stays unread.
    ASSERT_TRUE(writeHoursSheets(dir.path(), QStringLiteral("week"),
                                 u'[' + sheetRow("3", {{3, "4"}}) + u']'));
    ftp.remote.insert(QStringLiteral("week.xlsx"), exchangeFileBytes(dir.filePath("week.xlsx")));
    ftp.failing = QStringList{"get week.xlsx"};
    auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {3});
    paySheet->edit();
    paySheet->field("1M").setFloat(6);
    paySheet->post();
    ImportHoursForm again(access(), payroll.data);
    again.show();
    again.filesList->setCurrentRow(0);
    again.importButton->click();
    EXPECT_TRUE(said().last().startsWith(ServerProblemText));
    EXPECT_NE(again.result(), QDialog::Accepted);
    EXPECT_EQ(payroll.stored(QStringLiteral("1M"))[2], "6");
}

TEST_F(HoursExchange, TheSpeedEntriesOfferTheImportsTheUploadAndTheNameList)
{
    RecordingDocumentOpener opener;
    SpeedEntryForm form(payroll.session, payroll.data, opener);
    form.setExchange(ftp, secrets);
    form.show();

    ASSERT_TRUE(writeHoursSheets(dir.path(), QStringLiteral("file"),
                                 u'[' + sheetRow("1", {{4, "3.5"}}) + u']'));
    payroll.prompt.queueFile(dir.filePath(QStringLiteral("file.csv")));
    form.findChild<QPushButton *>(QStringLiteral("ImportFile"))->click();
    EXPECT_EQ(said(), QStringList({"Open", "Done"}));
    EXPECT_EQ(payroll.stored(QStringLiteral("1T"))[0], "3.5");
    payroll.prompt.queueFile(std::nullopt);
    form.findChild<QPushButton *>(QStringLiteral("ImportFile"))->click();
    EXPECT_EQ(said(), QStringList({"Open", "Done", "Open"}));
    // Noise that claims to be a workbook is refused by its name, not taken as an empty sheet.
    const QString noise = dir.filePath(QStringLiteral("noise.xlsx"));
    QFile noiseFile(noise);
    ASSERT_TRUE(noiseFile.open(QIODevice::WriteOnly));
    noiseFile.write(QByteArray("\x9B\x13\xF0\x00\x7F\x02,\x81\x04", 9));
    noiseFile.close();
    payroll.prompt.queueFile(noise);
    form.findChild<QPushButton *>(QStringLiteral("ImportFile"))->click();
    EXPECT_EQ(said().mid(3),
              QStringList({"Open", "Cannot read the sheet " + QDir::toNativeSeparators(noise) +
                                       ": it is neither a workbook nor comma-separated text"}));

    QMenu *excel = nullptr;
    for (QAction *action : form.menuOf(QStringLiteral("weeks1And2Grid"))->actions())
        if (action->text() == QStringLiteral("Export to Excel"))
            excel = action->menu();
    ASSERT_NE(excel, nullptr);
    excel->actions().first()->trigger();
    EXPECT_EQ(opener.opened, QStringList{listPath()});

    form.findChild<QPushButton *>(QStringLiteral("UploadCloud"))->click();
    EXPECT_EQ(said().last(), UploadedText);
    setUp(QString(), QStringLiteral("ftp.velder.test"));
    form.findChild<QPushButton *>(QStringLiteral("ImportCloud"))->click();
    EXPECT_EQ(said().last(), ExchangeNotSetUpText);
}

TEST_F(HoursExchange, ImportFromCloudOpensTheListModallyOverTheSpeedEntries)
{
    ftp.remote.insert(UploadListName, "week.xlsx, 2024/03/08, 10:00:00\r\n");
    RecordingDocumentOpener opener;
    SpeedEntryForm form(payroll.session, payroll.data, opener);
    form.setExchange(ftp, secrets);
    form.show();
    QStringList listed;
    QTimer::singleShot(0, [&listed] {
        auto *import = dynamic_cast<ImportHoursForm *>(QApplication::activeModalWidget());
        if (!import)
            return;
        for (int row = 0; row < import->filesList->count(); ++row)
            listed.append(import->filesList->item(row)->text());
        import->reject();
    });
    form.findChild<QPushButton *>(QStringLiteral("ImportCloud"))->click();
    EXPECT_EQ(listed, QStringList{"week.xlsx, 2024/03/08, 10:00:00"});
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace velder

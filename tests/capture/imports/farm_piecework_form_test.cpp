// The farm product's piecework import over a recording file server.
#include "capture/imports/farm_piecework_cloud.h"
#include "capture/imports/farm_piecework_form.h"
#include "core/servers/file_server.h"
#include "data/data_module.h"
#include "platform/secrets/memory_secret_store.h"
#include "platform/text/cp1252.h"
#include "support/payroll_fixture.h"
#include "support/recording_ftp_transport.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class FarmPieceworkImport : public ::testing::Test {
protected:
    FarmPieceworkImport()
    {
        writeFileServerSettings(
            fixture.programFolder,
            {QStringLiteral("ftp.velder.test"), {}, QStringLiteral("plaas"), {}, false, {}});
        Table &company = fixture.data->company;
        company.open();
        company.edit();
        company.field("Periode").setInteger(5);
        company.post();
        Table &sheets = fixture.data->paySheet;
        sheets.open();
        sheets.append();
        sheets.field("Nommer").setInteger(12);
        sheets.post();
        ftp.remote.insert(listName(), "oes.txt,2026-03-09\r\n");
        ftp.remote.insert(QStringLiteral("oes.txt"), "12,3,Picking,40,2.5\r\n");
    }

    void writeFolder() { writeAnsiLines(folderFile(), {QStringLiteral("plaas-01"), "ignored"}); }
    QString folderFile() const { return QDir(fixture.programFolder).filePath("UploadFolder.txt"); }
    QString listName() const { return PayrollFixture::PayrollName + "_5_BoerLogFile.txt"; }
    std::unique_ptr<FarmPieceworkForm> shownForm()
    {
        auto form = std::make_unique<FarmPieceworkForm>(
            ExchangeAccess{*fixture.session, ftp, secrets}, *fixture.data);
        form->show();
        return form;
    }
    QStringList listed(FarmPieceworkForm &form)
    {
        QStringList items;
        for (int i = 0; i < form.filesList->count(); ++i)
            items << form.filesList->item(i)->text();
        return items;
    }

    PayrollFixture fixture;
    RecordingFtpTransport ftp;
    MemorySecretStore secrets;
};

TEST_F(FarmPieceworkImport, TheChosenFileIsFetchedImportedAndTheFormCloses)
{
    writeFolder();
    const auto form = shownForm();
    EXPECT_EQ(listed(*form), QStringList{QStringLiteral("oes.txt,2026-03-09")});
    EXPECT_EQ(ftp.lastServer.folder, QStringLiteral("plaas-01"));

    form->importButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{SelectFileText});
    EXPECT_TRUE(form->isVisible());

    form->filesList->setCurrentRow(0);
    form->importButton->click();
    EXPECT_EQ(fixture.prompt.texts().mid(1), QStringList{QStringLiteral("Done")});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(ftp.calls, (QStringList{"get " + listName(), QStringLiteral("get oes.txt")}));
    EXPECT_EQ(fixture.data->paySheet.field("Beskr3").asString(), QStringLiteral("Picking"));
}

TEST_F(FarmPieceworkImport, AMissingFolderFileOrAFailedFetchShowsNoList)
{
    auto form = shownForm();
    const QString path = QDir::toNativeSeparators(folderFile());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"File " + path + " not found. Contact support if File " + path +
                          "does not exists."});
    EXPECT_EQ(listed(*form), QStringList());
    EXPECT_EQ(ftp.calls, QStringList());

    writeFolder();
    form = shownForm(); // leaves a local copy of the list
    ftp.failing = {"get " + listName()};
    form = shownForm();
    EXPECT_EQ(listed(*form), QStringList());
    EXPECT_TRUE(fixture.prompt.texts().last().startsWith(FarmListFailedText));
}

TEST_F(FarmPieceworkImport, AFailedFileFetchImportsNoEarlierCopy)
{
    writeFolder();
    const auto form = shownForm();
    form->filesList->setCurrentRow(0);
    form->importButton->click(); // leaves a local copy of the file
    fixture.data->paySheet.edit();
    fixture.data->paySheet.field("Beskr3").setString(QStringLiteral("Typed"));
    fixture.data->paySheet.post();
    ftp.failing = {QStringLiteral("get oes.txt")};
    const auto again = shownForm();
    again->filesList->setCurrentRow(0);
    again->importButton->click();
    EXPECT_TRUE(fixture.prompt.texts().last().startsWith(ServerProblemText));
    EXPECT_EQ(fixture.data->paySheet.field("Beskr3").asString(), QStringLiteral("Typed"));
    EXPECT_TRUE(again->isVisible());
}

} // namespace
} // namespace velder

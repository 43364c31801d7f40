// The backup wizard driven offscreen: its pages and buttons, a backup and a
// restore of the test payroll, and the mail to support.
#include "payrolls/backup/backup_form.h"
#include "platform/db/databases.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/memory_secret_store.h"
#include "support/payroll_fixture.h"
#include "support/recording_mail_transport.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace velder {
namespace {

class BackupFormTest : public ::testing::Test {
protected:
    std::unique_ptr<BackupForm> openForm()
    {
        auto form = std::make_unique<BackupForm>(*fixture.session, transport, secrets, nullptr,
                                                 QStringList{drive.path()});
        QObject::connect(form.get(), &QDialog::finished,
                         [this](int result) { results.append(result); });
        return form;
    }

    static QString page(const BackupForm &form)
    {
        return form.pageStack->currentWidget()->objectName();
    }

    static void tick(QTreeWidget *list, const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.first()->setCheckState(0, Qt::Checked);
    }

    // From the start page to the backup page with the payrolls ticked.
    void chooseBackup(BackupForm &form, const QStringList &payrolls)
    {
        form.voortButton->click();
        form.voortButton->click();
        for (const QString &payroll : payrolls)
            tick(form.stelselList, payroll);
        form.voortButton->click();
        form.voortButton->click();
        ASSERT_EQ(page(form), "BackupPage");
    }

    // The payroll backed up, then one employee lost; a new wizard on the
    // list of archives to restore.
    std::unique_ptr<BackupForm> backUpLoseAnEmployeeAndListTheArchives()
    {
        {
            auto form = openForm();
            chooseBackup(*form, {PayrollFixture::PayrollName});
            fixture.prompt.queueAnswer(Answer::No);
            form->voortButton->click();
        }
        fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();
        EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 2);
        auto form = openForm();
        form->voortButton->click();
        form->restoreChoice->setChecked(true);
        form->voortButton->click();
        form->voortButton->click();
        EXPECT_EQ(page(*form), "BackupsPage");
        return form;
    }

    PayrollFixture fixture;
    RecordingMailTransport transport;
    MemorySecretStore secrets;
    QTemporaryDir drive;
    QList<int> results; // of the forms that closed
};

TEST_F(BackupFormTest, PagesAndButtonsFollowTheChoices)
{
    auto form = openForm();
    EXPECT_EQ(form->windowTitle(), "Backup/Restore");
    EXPECT_EQ(page(*form), "StartPage");
    EXPECT_EQ(form->voortButton->text(), "Next");
    EXPECT_FALSE(form->terugButton->isEnabled());
    EXPECT_FALSE(form->diskList->isEnabled());
    ASSERT_EQ(form->stelselList->topLevelItemCount(), 1);
    EXPECT_EQ(form->stelselList->topLevelItem(0)->text(0), PayrollFixture::PayrollName);

    form->voortButton->click();
    EXPECT_EQ(page(*form), "KeusePage");
    EXPECT_EQ(form->voortButton->text(), "Continue");
    EXPECT_FALSE(form->terugButton->isEnabled());
    form->voortButton->click();
    form->voortButton->click();
    EXPECT_EQ(page(*form), "StelselPage");
    EXPECT_TRUE(form->terugButton->isEnabled());

    tick(form->stelselList, PayrollFixture::PayrollName);
    form->voortButton->click();
    form->driveChoice->setChecked(true);
    EXPECT_TRUE(form->diskList->isEnabled());
    form->voortButton->click();
    EXPECT_EQ(page(*form), "WaarPage");
    form->diskList->setCurrentRow(0);
    form->voortButton->click();
    EXPECT_EQ(page(*form), "BackupPage");
    EXPECT_EQ(form->voortButton->text(), "Finish");

    form->terugButton->click();
    form->terugButton->click();
    EXPECT_EQ(page(*form), "StelselPage");
    form->terugButton->click();
    form->restoreChoice->setChecked(true);
    form->voortButton->click();
    EXPECT_EQ(page(*form), "WaarPage");
    form->terugButton->click();
    EXPECT_EQ(page(*form), "KeusePage");

    fixture.prompt.queueAnswer(Answer::No);
    form->cancelButton->click();
    EXPECT_TRUE(results.isEmpty());
    fixture.prompt.queueAnswer(Answer::Yes);
    form->cancelButton->click();
    EXPECT_EQ(results, QList<int>{QDialog::Rejected});
    EXPECT_EQ(
        fixture.prompt.texts(),
        (QStringList{"First select a payroll before proceeding",
                     "First select the drive where the backup is to be made",
                     "Cancel backup / restore process?", "Cancel backup / restore process?"}));
}

TEST_F(BackupFormTest, RestoreThroughTheWizardBringsThePayrollBack)
{
    auto form = backUpLoseAnEmployeeAndListTheArchives();
    ASSERT_EQ(form->backupList->topLevelItemCount(), 1);
    EXPECT_FALSE(form->backupList->topLevelItem(0)->text(1).isEmpty());
    tick(form->backupList, "Toetsplaas.ZIP");
    form->voortButton->click();
    ASSERT_EQ(page(*form), "RestorePage");
    fixture.prompt.queueAnswer(Answer::Yes);
    form->voortButton->click();

    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_EQ(results, (QList<int>{QDialog::Accepted, QDialog::Accepted}));
    const QString archive = QDir::toNativeSeparators(
        QDir(fixture.programFolder).absoluteFilePath(QStringLiteral("Toetsplaas.ZIP")));
    const QStringList texts = fixture.prompt.texts();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "Backup complete:\n" + archive);
    EXPECT_EQ(texts[1], "Do you want to forward the backup to Velder Lone Support?");
    EXPECT_TRUE(texts[2].startsWith("Dit vervang stelsel Toetsplaas met die rugsteun van "));
    EXPECT_EQ(texts[3], "Restore completed");
    // Enter neither sends the backup nor restores it.
    EXPECT_EQ(fixture.prompt.shown()[1].defaultAnswer, Answer::No);
    EXPECT_EQ(fixture.prompt.shown()[2].defaultAnswer, Answer::No);
}

// An archive highlighted on the list is not ticked: the wizard says so and
// stays open, and nothing is restored until one is ticked.
TEST_F(BackupFormTest, RestoreWithNoArchiveTickedIsRefused)
{
    auto form = backUpLoseAnEmployeeAndListTheArchives();
    results.clear();
    form->backupList->setCurrentItem(form->backupList->topLevelItem(0));
    const qsizetype said = fixture.prompt.texts().size();
    form->voortButton->click();
    EXPECT_EQ(page(*form), "BackupsPage");

    tick(form->backupList, "Toetsplaas.ZIP");
    form->voortButton->click();
    ASSERT_EQ(page(*form), "RestorePage");
    form->terugButton->click();
    form->backupList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    form->voortButton->click();
    EXPECT_EQ(page(*form), "BackupsPage");

    EXPECT_EQ(fixture.prompt.texts().mid(said),
              QStringList(2, "First select a payroll before proceeding"));
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 2);
}

TEST_F(BackupFormTest, MailToSupportAttachesTheLastTickedPayrollsArchive)
{
    ASSERT_TRUE(QDir(fixture.dataRoot).mkdir("Tweede"));
    fixture.databases->createRegisteredTables(QDir(fixture.dataRoot).filePath("Tweede"),
                                              DatabaseKind::Payroll);
    IniFile(QDir(fixture.programFolder).filePath("Method.ini")).writeString("Email", "Method", "0");
    IniFile(QDir(fixture.programFolder).filePath("Gmail.ini"))
        .writeString("Email", "Username", "boer@example.org");

    auto form = openForm();
    chooseBackup(*form, {PayrollFixture::PayrollName, "Tweede"});
    fixture.prompt.queueAnswer(Answer::Yes);
    form->voortButton->click();
    ASSERT_EQ(page(*form), "StuurEpos");
    form->senderNameEdit->setText("Jan");
    form->problemMemo->setPlainText("Payslips wrong");
    form->voortButton->click();
    EXPECT_EQ(page(*form), "EposBoodskap");
    form->voortButton->click();

    ASSERT_EQ(transport.sends().size(), 2u);
    EXPECT_EQ(transport.sends()[0].message.attachmentPath,
              QDir(fixture.programFolder).filePath("Tweede.ZIP"));
    EXPECT_EQ(transport.sends()[0].message.body, "Jan : Payslips wrong");
    EXPECT_EQ(results, QList<int>{QDialog::Accepted});
    EXPECT_EQ(fixture.prompt.texts().last(), "Sent CC");
}

} // namespace
} // namespace velder

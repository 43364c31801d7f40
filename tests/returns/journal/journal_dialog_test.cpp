// The journal dialog driven offscreen: the two entries' pages, what its
// create, show and close handlers read and write, the viewers, the procedure
// documents and the "Tax Period" page.
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_settings.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/journal_dialog.h"
#include "support/absent_secret_store.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Opens the journal dialog without its modal loop, so a test can set the stage, act on the widgets
// and read the results in a straight line. Much of what is checked happens at the edges of the
// dialog's life: opening reads the tables, the INI files and the help file and writes the year
// keys, and closing stores the chosen period and the UIF mailbox. For that reason the tests change
// session, tables and settings before open(), and read stored values after close() or after
// leaving a page.
class JournalDialogTest : public ::testing::Test {
protected:
    // With the help file in place an ordinary opening shows no message, which lets tests expect an
    // empty prompt list.
    JournalDialogTest() : mail(fixture.programFolder, secrets) { writeHelpFile("Stap 1"); }

    // Made and shown as the entries do, without the modal loop.
    std::unique_ptr<JournalDialog> open(bool uifPages = false)
    {
        // Ownership goes to the test. A dialog held in a local variable is destroyed before the
        // fixture's members that it was given.
        auto dialog =
            std::make_unique<JournalDialog>(*fixture.session, *fixture.data, opener, mail);
        if (uifPages)
            dialog->showUifPages();
        else
            dialog->showIrp5Pages();
        // show() returns at once, unlike exec(), so the test keeps control while the dialog is up.
        dialog->show();
        return dialog;
    }

    // Returns void because ASSERT_TRUE needs it; a failed open ends this helper but not the test
    // that called it. The file is closed on return, before a dialog reads it.
    void writeFile(const QString &folder, const char *name, const QByteArray &bytes)
    {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeHelpFile(const QByteArray &text)
    {
        writeFile(fixture.programFolder, "IRP5.hlp", text);
    }

    // Gives a new IniFile for the payroll folder's settings on each call.
    IniFile processSettings() const { return IniFile(processSettingsPath(fixture.payrollFolder)); }

    // The order matters: mail is built from fixture and secrets, so it must follow them.
    PayrollFixture fixture;
    AbsentSecretStore secrets;
    MailSettings mail;
    RecordingDocumentOpener opener;
};

TEST_F(JournalDialogTest, EachEntryShowsItsOwnPages)
{
    auto irp5 = open();
    EXPECT_EQ(irp5->pageTabs->currentIndex(), JournalDialog::CertificatePage);
    EXPECT_EQ(irp5->irp5StepTabs->tabText(irp5->irp5StepTabs->currentIndex()), "Tax Period");
    // Goes through every tab, so a page added later has to fit the rule: this entry hides the UIF
    // page alone, and the UIF entry below shows it alone.
    for (int page = 0; page < irp5->pageTabs->count(); ++page)
        EXPECT_EQ(irp5->pageTabs->isTabVisible(page), page != JournalDialog::UifPage);
    EXPECT_EQ(irp5->windowTitle(), "Joernale, Besigtig en Redigering van Geskiedenis");
    irp5->close();

    auto uif = open(true);
    EXPECT_EQ(uif->windowTitle(), "UIF Declaration");
    EXPECT_EQ(uif->pageTabs->currentIndex(), JournalDialog::UifPage);
    for (int page = 0; page < uif->pageTabs->count(); ++page)
        EXPECT_EQ(uif->pageTabs->isTabVisible(page), page == JournalDialog::UifPage);
    EXPECT_EQ(uif->uifTabs->tabText(uif->uifTabs->currentIndex()), "UIFDeclaration");
    EXPECT_EQ(uif->uifDeclarationTabs->tabText(uif->uifDeclarationTabs->currentIndex()),
              "Create and Send UIF File");
}

TEST_F(JournalDialogTest, OptionsMenuShowsOnlyWithThePaymentHistory)
{
    // Set before open(), since the captions take their language while the dialog is being made and
    // shown.
    fixture.session->english = true;
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Journals, Viewing and editing of payment history");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("firstDayLabel"))->text(),
              "First day of financial year");
    // The menu's action is asked because a QMenu itself counts as visible only while it is popped
    // up.
    EXPECT_FALSE(dialog->optionsMenu->menuAction()->isVisible());
    dialog->pageTabs->setCurrentIndex(JournalDialog::HistoryPage);
    EXPECT_TRUE(dialog->optionsMenu->menuAction()->isVisible());
    dialog->pageTabs->setCurrentIndex(JournalDialog::WarningsPage);
    EXPECT_FALSE(dialog->optionsMenu->menuAction()->isVisible());
}

TEST_F(JournalDialogTest, LeavingCreatorInfoPostsTheCompanyRecord)
{
    auto dialog = open();
    dialog->pageTabs->setCurrentIndex(JournalDialog::CreatorPage);
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("FirmaNaam"));
    ASSERT_NE(name, nullptr);
    // Changing the text alone stores nothing; the switch to another page below is what posts the
    // record.
    name->setText(QStringLiteral("Nuwe Naam Bk"));
    dialog->pageTabs->setCurrentIndex(JournalDialog::WarningsPage);
    // Read through a table from the fixture and not from the edit box, so the name must really
    // have been posted.
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("FirmaNaam").asString(),
              "Nuwe Naam Bk");
}

TEST_F(JournalDialogTest, ReconciliationPeriodComesFromTheSettingsAndGoesBackOnClosing)
{
    // Without a key the default 202602 is shown. 201602 is not in the list, so the box and the
    // label stay empty, and closing then writes the empty text over the stored period.
    const struct {
        const char *stored; // nothing: no key
        const char *shown;
        const char *label;
    } cases[] = {{nullptr, "202602", "FEBRUARY RETURN"},
                 {"202508", "202508", "AUGUST RETURN"},
                 {"201602", "", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        IniFile ini = processSettings();
        if (c.stored)
            ini.writeString(CertificateSection, QStringLiteral("RECONPER"),
                            QString::fromLatin1(c.stored));
        else
            ini.deleteKey(CertificateSection, QStringLiteral("RECONPER"));
        auto dialog = open();
        EXPECT_EQ(dialog->reconPeriodBox->currentText(), c.shown);
        EXPECT_EQ(dialog->returnNameLabel->text(), c.label);
        dialog->close();
        // The default "-" tells a missing key from an empty one: in the third case the key must
        // exist and be empty.
        EXPECT_EQ(
            ini.readString(CertificateSection, QStringLiteral("RECONPER"), QStringLiteral("-")),
            c.shown);
        EXPECT_EQ(ini.readString(QStringLiteral("FileName"), QStringLiteral("CREATE")), "IRP5.26F");
    }
}

TEST_F(JournalDialogTest, CreationClearsExitPayrollAndWritesTheYearKeys)
{
    // The flag and the key below start with the opposite of what is expected, so the checks can't
    // pass by accident.
    fixture.session->exitPayroll = true;
    processSettings().writeString(CertificateSection, QStringLiteral("SIBWM2022A"),
                                  QStringLiteral("99"));
    auto dialog = open();
    EXPECT_FALSE(fixture.session->exitPayroll);
    EXPECT_EQ(processSettings().readString(CertificateSection, QStringLiteral("SIBWM2022A")), "0");
    EXPECT_EQ(processSettings().readString(CertificateSection, QStringLiteral("LEGGER16A")),
              "IRP5.17A");
}

TEST_F(JournalDialogTest, ShowingGivesThePaySheetTheAccountsSarsCodes)
{
    // Cleared first, so that any code found later must have been filled in while the dialog
    // opened.
    for (AccountSettings &account : fixture.session->accountSettings)
        account.sarsCode.clear();
    auto dialog = open();
    auto accounts = fixture.openTable(QStringLiteral("REKENING"));
    int number = 0;
    // Accounts are matched by position: the first record belongs to account 1, and ++number moves
    // on once per record. The loop also stops at the end of a short table, which the count after
    // it then reports.
    for (accounts->first(); !accounts->eof() && number < AccountCount; accounts->next())
        EXPECT_EQ(fixture.session->account(++number).sarsCode, accounts->field("Kode").asString())
            << number;
    EXPECT_EQ(number, AccountCount);
    // Guards against an empty success: if the table held only blank codes, the comparisons above
    // would pass with nothing loaded.
    EXPECT_FALSE(fixture.session->account(11).sarsCode.isEmpty());
}

TEST_F(JournalDialogTest, MailSettingsFillTheUifControls)
{
    // Written before the dialog opens, which is when the UIF controls are filled.
    IniFile(QDir(fixture.programFolder).filePath(QStringLiteral("Method.ini")))
        .writeInteger(QStringLiteral("Email"), QStringLiteral("Method"), CustomMethod);
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    // Together with the suffix set below this decides the file name: 1916733/3 gives 19167333, and
    // 004 becomes the extension.
    company->field("WVFNommer").setString(QStringLiteral("1916733/3"));
    company->post();
    processSettings().writeString(QStringLiteral("WVF TEKSLEER"), QStringLiteral("AGTERVOEGSEL"),
                                  QStringLiteral("004"));

    auto dialog = open(true);
    EXPECT_EQ(dialog->senderEdit->text(), "Email");
    // No mailbox and no previous return were stored, so these two show their defaults.
    EXPECT_EQ(dialog->uifMailboxEdit->text(), MailSettings::DefaultUifMailbox);
    EXPECT_EQ(dialog->previousReturnEdit->text(), "GEEN");
    EXPECT_EQ(dialog->uifFileEdit->text(), QDir(fixture.payrollFolder).filePath("19167333.004"));
    dialog->uifMailboxEdit->setText(QStringLiteral("uif@labour.example"));
    // Closing is what saves the edited mailbox; mail would otherwise still answer with its
    // default.
    dialog->close();
    EXPECT_EQ(mail.uifMailbox(), "uif@labour.example");
}

TEST_F(JournalDialogTest, HelpFileIsShownOrMissedAndTheDialogOpens)
{
    auto dialog = open();
    EXPECT_EQ(dialog->helpMemo->toPlainText(), "Stap 1");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    dialog->close();

    QFile::remove(QDir(fixture.programFolder).filePath(QStringLiteral("IRP5.hlp")));
    // The new dialog is complete before the assignment destroys the old one, so for a moment both
    // exist.
    dialog = open();
    EXPECT_TRUE(dialog->isVisible());
    // The whole list is compared, which also shows that the first opening, with the file present,
    // added nothing.
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Hulplêer kan nie gevind word nie!"});
}

// Started with /ENG, the dialog's caption, its buttons and the missing help
// file speak English; without it, Afrikaans.
TEST_F(JournalDialogTest, SpeaksTheProgramsLanguage)
{
    const struct {
        bool eng;
        const char *title;
        const char *helpMissing;
        QStringList buttons;
    } cases[] = {
        {false,
         "Joernale, Besigtig en Redigering van Geskiedenis",
         "Hulplêer kan nie gevind word nie!",
         {"Besigtig IRP5 lêer", "Besigtig WVF /  UIF lêer", "Skep SARS lêer", "Druk sertifikate",
          "Skep Uitstaande Betaallêers", "Verwerk betaal geskiedenis", "Rekonsiliasie",
          "Besigtig sertifikate"}},
        {true,
         "Journals, Viewing and editing of payment history",
         "Help file not found!",
         {"View IRP5 file", "View UIF file", "Create SARS file", "Print certificates",
          "Create Outstanding Pay Sheets", "Process payment history", "Reconciliation",
          "View certificates"}},
    };
    // Removed once for both cases, so that each opening has to show the missing-file message in
    // its own language.
    QFile::remove(QDir(fixture.programFolder).filePath(QStringLiteral("IRP5.hlp")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        fixture.session->english = c.eng;
        const auto dialog = open();
        QStringList shown;
        // findChildren searches all levels, so buttons on pages that are not in front are found
        // too.
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            shown.append(button->text());
        EXPECT_EQ(dialog->windowTitle(), c.title);
        for (const QString &caption : c.buttons)
            EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
        // The message of the earlier case is still in the list, hence only the last one is
        // compared.
        EXPECT_EQ(fixture.prompt.texts().last(), c.helpMissing);
        dialog->close();
    }
}

TEST_F(JournalDialogTest, ViewersShowTheFileOrTheErrorWithAnEmptyMemo)
{
    // The line ends in CR LF, while the memo is expected to show the text without a trailing empty
    // line.
    writeFile(fixture.payrollFolder, "FOUTE.TXT", "3030 - Mandatory field\r\n");
    writeFile(fixture.payrollFolder, "IRP5.26F", "\"2010\",\"Plaas\"\r\n");
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->edit();
    company->field("WVFNommer").setString(QStringLiteral("1916733/3")); // names the UIF file
    company->post();
    auto dialog = open();
    dialog->pageTabs->setCurrentIndex(JournalDialog::ProcedurePage);
    // Despite the button's name, the click loads FOUTE.TXT into the memo.
    QTest::mouseClick(dialog->clearWarningsButton, Qt::LeftButton);
    EXPECT_EQ(dialog->warningsMemo->toPlainText(), "3030 - Mandatory field");

    dialog->pageTabs->setCurrentIndex(JournalDialog::TextFilesPage);
    // A bare file name is enough here; it is found in the payroll folder.
    dialog->textFileEdit->setText(QStringLiteral("IRP5.26F"));
    QTest::mouseClick(dialog->viewIrp5FileButton, Qt::LeftButton);
    EXPECT_EQ(dialog->textFileMemo->toPlainText(), "\"2010\",\"Plaas\"");

    // the UIF file has not been written
    QTest::mouseClick(dialog->viewUifFileButton, Qt::LeftButton);
    // The failed view must not leave the previous file's text standing. The name in the edit box
    // does stay, as it changes only when a UIF file was really shown.
    EXPECT_EQ(dialog->textFileMemo->toPlainText(), "");
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(dialog->textFileEdit->text(), "IRP5.26F");
    // Puts a file at exactly the path the dialog worked out from the company's number, so the same
    // button now succeeds and the edit box takes over the full path.
    QFile::copy(QDir(fixture.payrollFolder).filePath("IRP5.26F"), dialog->uifFileEdit->text());
    QTest::mouseClick(dialog->viewUifFileButton, Qt::LeftButton);
    EXPECT_EQ(dialog->textFileMemo->toPlainText(), "\"2010\",\"Plaas\"");
    EXPECT_EQ(dialog->textFileEdit->text(), dialog->uifFileEdit->text());
}

TEST_F(JournalDialogTest, ProcedureButtonAsksForTheDataRootsDocument)
{
    auto dialog = open();
    dialog->pageTabs->setCurrentIndex(JournalDialog::ProcedurePage);
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("procedureFebruary2026Button"));
    // An ASSERT, since the lines below use the pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "IRP5 Procedure February 2026");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(opener.opened,
              QStringList{QDir(fixture.dataRoot).filePath("IRP5_PROSEDURE_FEB26.pdf")});
    EXPECT_TRUE(fixture.prompt.texts().isEmpty()); // a missing one does nothing more
}

TEST_F(JournalDialogTest, ChoosingATaxYearSetsThePeriodShown)
{
    // The stored August return decides where the period will end once a tax year is chosen.
    processSettings().writeString(CertificateSection, QStringLiteral("RECONPER"),
                                  QStringLiteral("202608"));
    auto dialog = open();
    dialog->taxYearBox->setCurrentText(QStringLiteral("2027"));
    // setCurrentText() does not emit activated(), which Qt sends only for a choice made by the
    // user, so the test emits it itself.
    emit dialog->taxYearBox->activated(dialog->taxYearBox->currentIndex());

    EXPECT_EQ(fixture.data->company.field("Belastingjaar").asInteger(), 2027);
    // A tax year starts on 1 March of the year before it: 2027 runs from March 2026, and the
    // August return ends it on 31 August 2026 instead of the end of February.
    EXPECT_EQ(fixture.data->payrollCreator.field("FindatumEerste").asDate(), QDate(2026, 3, 1));
    EXPECT_EQ(fixture.data->payrollCreator.field("FindatumLaaste").asDate(), QDate(2026, 8, 31));
    // The label must show the date as the table's field formats it, so the test does not depend on
    // a date format.
    EXPECT_EQ(dialog->lastDayDisplay->text(),
              fixture.data->payrollCreator.field("FindatumLaaste").asString());
    EXPECT_TRUE(dialog->life().returnState.augustReturn);
    EXPECT_EQ(processSettings().readString(CertificateSection, QStringLiteral("LEGGER")),
              "IRP5.26F");
    EXPECT_FALSE(dialog->endOfAugustButton->isEnabled());
}

// The list offers every year a table answers and the year after the last,
// which sets its own days, and the returns of those years: a payroll of the
// next tax year certifies it.
TEST_F(JournalDialogTest, TheTaxYearListReachesTheYearAfterTheLastTable)
{
    // Collects the texts of a combo box in list order; used for both the tax years and the return
    // periods.
    const auto items = [](const QComboBox *box) {
        QStringList texts;
        for (int item = 0; item < box->count(); ++item)
            texts.append(box->itemText(item));
        return texts;
    };
    auto dialog = open();
    const QStringList years = items(dialog->taxYearBox);
    EXPECT_EQ(years.first(), "2014");
    EXPECT_EQ(years.last(), "2028");
    // 2014 to 2028 inclusive is 15 years, so together with the two ends this catches a skipped or
    // repeated year.
    EXPECT_EQ(years.size(), 15);

    dialog->taxYearBox->setCurrentText(QStringLiteral("2028"));
    emit dialog->taxYearBox->activated(dialog->taxYearBox->currentIndex());

    EXPECT_EQ(fixture.data->company.field("Belastingjaar").asInteger(), 2028);
    EXPECT_EQ(fixture.data->payrollCreator.field("FindatumEerste").asDate(), QDate(2027, 3, 1));
    // No period is stored in this test, so the default February return applies. 2028 is a leap
    // year, which makes the last day the 29th.
    EXPECT_EQ(fixture.data->payrollCreator.field("FindatumLaaste").asDate(), QDate(2028, 2, 29));
    EXPECT_EQ(dialog->lastDayDisplay->text(),
              fixture.data->payrollCreator.field("FindatumLaaste").asString());

    // Its returns are offered too: tax year 2027's February return, 2028's
    // August and February ones.
    EXPECT_EQ(items(dialog->reconPeriodBox).mid(10),
              (QStringList{"202602", "202608", "202702", "202708", "202802"}));
}

TEST_F(JournalDialogTest, NamibiaButtonPreviewsTheCertificates)
{
    auto dialog = open();
    QStringList shown;
    // Takes the place of the preview and records only the title of the first layout. value(0)
    // returns an empty layout when there is none, so a document without layouts fails the
    // comparison below and does not crash.
    dialog->previewCertificates = [&shown](const PositionedDocument &document) {
        shown.append(document.layouts.value(0).title);
    };
    // Brings the button's tab to the front before the click. This works because the button's
    // direct parent is the tab page, which is what setCurrentWidget needs.
    dialog->irp5DetailTabs->setCurrentWidget(dialog->namibiaMedicalAidButton->parentWidget());
    QTest::mouseClick(dialog->namibiaMedicalAidButton, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"FR_NamIrp5MA"});
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder

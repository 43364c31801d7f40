// The company dialog driven offscreen: what it reads on opening and writes on
// closing, the typing it posts on leaving, its navigators, logo, signature,
// test mail and raw table editor.
#include "data/data_module.h"
#include "data/table_catalogue.h"
#include "platform/db/schema/schema_registry.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/ini/ini_file.h"
#include "platform/mail/mail_setup.h"
#include "platform/secrets/memory_secret_store.h"
#include "setup/company/company_dialog.h"
#include "setup/company/company_record_widget.h"
#include "setup/company/company_settings.h"
#include "setup/company/mail_setup_widget.h"
#include "setup/company/signature_widget.h"
#include "setup/company/table_editor_widget.h"
#include "setup/company/upload_setup_widget.h"
#include "support/absent_secret_store.h"
#include "support/payroll_fixture.h"
#include "support/recording_mail_transport.h"
#include "support/typing_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace velder {
namespace {

class CompanyDialogTest : public ::testing::Test {
protected:
    CompanyDialogTest() { fixture.session->payrollName = PayrollFixture::PayrollName; }

    CompanyDialog &open() { return openOn(secrets); }

    CompanyDialog &openOn(SecretStore &store)
    {
        dialog = std::make_unique<CompanyDialog>(*fixture.session, *fixture.data, transport, store);
        return *dialog;
    }

    QString setting(const char *file, const char *section, const char *key)
    {
        return IniFile(QDir(fixture.programFolder).filePath(QString::fromLatin1(file)))
            .readString(QString::fromLatin1(section), QString::fromLatin1(key), "(none)");
    }

    void write(const char *file, const char *section, const char *key, const char *value)
    {
        IniFile(QDir(fixture.programFolder).filePath(QString::fromLatin1(file)))
            .writeString(QString::fromLatin1(section), QString::fromLatin1(key),
                         QString::fromLatin1(value));
    }

    template <typename Editor> Editor *editor(const char *field)
    {
        return dialog->company->findChild<Editor *>(QString::fromLatin1(field));
    }

    static void press(NavigatorWidget *navigator, NavigatorButton button)
    {
        navigator->button(button)->click();
    }

    QString picture(const char *name)
    {
        const QString path = fixture.root.filePath(QString::fromLatin1(name));
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    std::unique_ptr<Table> stored(const char *table)
    {
        return fixture.openTable(QString::fromLatin1(table));
    }

    PayrollFixture fixture;
    RecordingMailTransport transport;
    MemorySecretStore secrets;
    std::unique_ptr<CompanyDialog> dialog;
};

TEST_F(CompanyDialogTest, OpensOnTheStoredSettingsAndClosesTheTablesWithIt)
{
    write("Upload.ini", "Upload", "Folder", "toetsplaas-01");
    write("Method.ini", "Email", "Method", "1");
    write("CoustomEmail.ini", "Email", "Method", "2");
    secrets.write(QStringLiteral("CoustomEmail/Password"), QStringLiteral("bediener-wagwoord"));
    open();
    dialog->pageTabs->setCurrentWidget(dialog->mailPage);

    EXPECT_EQ(dialog->windowTitle(), "OPSTELLING");
    EXPECT_EQ(dialog->uploadFolder->text(), "toetsplaas-01");
    EXPECT_EQ(dialog->mailPage->methodList->currentText(), "Custom Email");
    EXPECT_EQ(dialog->mailPage->tlsList->currentText(), "sslvTLSv1_2");
    EXPECT_EQ(dialog->mailPage->customPassword->text(), "bediener-wagwoord");
    EXPECT_EQ(dialog->mailPage->customPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->mailPage->supportMailbox->text(), MailSettings::DefaultSupportMailbox);
    QLineEdit *name = editor<QLineEdit>("FirmaNaam");
    EXPECT_EQ(name->text(), "Toetsplaas Boerdery");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(editor<QComboBox>("Bankier")->count(), 29);
    EXPECT_TRUE(fixture.data->paySheet.isActive());

    dialog.reset();
    for (Table *table : {&fixture.data->company, &fixture.data->paySheet, &fixture.data->periods})
        EXPECT_FALSE(table->isActive()) << table->name().toStdString();

    fixture.session->english = true;
    open();
    EXPECT_EQ(dialog->windowTitle(), "Setup");
    EXPECT_EQ(dialog->closeButton->text(), "Done");
    EXPECT_EQ(dialog->company->browseLogoButton->text(), "Browse photo");
}

// The new-payroll wizard and the company dialog offer the same banks, and the
// company record keeps each name whole, so the list shows it chosen again.
TEST(CompanyBanks, EveryBankFitsTheCompanyRecord)
{
    const std::optional<TableDef> company = tableCatalogue().find(QStringLiteral("FIRMA"));
    ASSERT_TRUE(company.has_value());
    const std::optional<int> bank = company->fieldIndex(QStringLiteral("Bankier"));
    ASSERT_TRUE(bank.has_value());
    const int width = company->fields[*bank].size;
    for (const QString &name : companyBanks())
        EXPECT_LE(name.size(), width) << name.toStdString();
}

// Opening the dialog and its company page reads no secret: the store may ask
// the desktop to make a keyring.  The settings pages read theirs when they are
// opened, and a dialog closed without them writes none; the mail page, only
// looked at, writes none either, and a changed password alone is written.
TEST_F(CompanyDialogTest, OnlyTheSettingsPagesReachForThePasswordStore)
{
    class CountingSecretStore : public MemorySecretStore {
    public:
        std::optional<QString> read(const QString &key) override
        {
            ++reads;
            return MemorySecretStore::read(key);
        }
        void write(const QString &key, const QString &value) override
        {
            ++writes;
            MemorySecretStore::write(key, value);
        }
        int reads = 0;
        int writes = 0;
    } store;
    store.MemorySecretStore::write(FileServerPasswordKey, QStringLiteral("lêer-wagwoord"));
    openOn(store);
    dialog->closeButton->click();
    EXPECT_EQ(store.reads, 0);
    EXPECT_EQ(store.writes, 0);

    for (const char *key : {"Gmail/Password", "CoustomEmail/Password"})
        store.MemorySecretStore::write(QString::fromLatin1(key), QStringLiteral("pos-wagwoord"));
    openOn(store);
    dialog->pageTabs->setCurrentWidget(dialog->mailPage);
    EXPECT_EQ(dialog->mailPage->gmailPassword->text(), QStringLiteral("pos-wagwoord"));
    dialog->closeButton->click();
    EXPECT_EQ(store.writes, 0);

    openOn(store);
    dialog->pageTabs->setCurrentWidget(dialog->mailPage);
    QLineEdit *custom = dialog->mailPage->customPassword;
    custom->selectAll();
    QTest::keyClicks(custom, QStringLiteral("nuwe-pos"));
    dialog->closeButton->click();
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.MemorySecretStore::read(QStringLiteral("CoustomEmail/Password")),
              QStringLiteral("nuwe-pos"));

    openOn(store);
    dialog->pageTabs->setCurrentWidget(dialog->upload);
    EXPECT_GT(store.reads, 0);
    EXPECT_EQ(dialog->upload->serverPassword->text(), QStringLiteral("lêer-wagwoord"));
    dialog->closeButton->click();
    EXPECT_EQ(store.writes, 1);

    openOn(store);
    dialog->pageTabs->setCurrentWidget(dialog->upload);
    dialog->upload->serverPassword->setText(QStringLiteral("nuwe-wagwoord"));
    dialog->closeButton->click();
    EXPECT_EQ(store.MemorySecretStore::read(FileServerPasswordKey),
              QStringLiteral("nuwe-wagwoord"));
}

TEST_F(CompanyDialogTest, ClosingWritesEverySettingButNoPassword)
{
    open();
    dialog->pageTabs->setCurrentWidget(dialog->mailPage);
    dialog->pageTabs->setCurrentWidget(dialog->upload);
    MailSetupWidget &mail = *dialog->mailPage;
    dialog->uploadFolder->setText(QStringLiteral("toetsplaas-01"));
    mail.gmailUser->setText(QStringLiteral("boer@example.org"));
    mail.gmailPassword->setText(QStringLiteral("app-wagwoord"));
    mail.server->setText(QStringLiteral("smtp.velder.test"));
    mail.customPassword->setText(QStringLiteral("bediener-wagwoord"));
    mail.uifMailbox->setText(QStringLiteral("uif@labour.test"));
    dialog->upload->serverHost->setText(QStringLiteral("ftp.velder.test"));
    dialog->upload->serverAccount->setText(QStringLiteral("plaas-01"));
    dialog->upload->serverPassword->setText(QStringLiteral("lêer-wagwoord"));
    dialog->closeButton->click();

    EXPECT_EQ(setting("Upload.ini", "Upload", "Folder"), "toetsplaas-01");
    EXPECT_EQ(setting("Method.ini", "Email", "Method"), "-1");
    EXPECT_EQ(setting("Emails.ini", "Email", "UIF"), "uif@labour.test");
    EXPECT_EQ(setting("Gmail.ini", "Email", "Username"), "boer@example.org");
    EXPECT_EQ(setting("CoustomEmail.ini", "Email", "Server"), "smtp.velder.test");
    EXPECT_EQ(setting("CoustomEmail.ini", "Email", "Method"), "0");
    EXPECT_EQ(setting("Velder.ini", "FileServer", "Host"), "ftp.velder.test");
    EXPECT_EQ(setting("Velder.ini", "FileServer", "Account"), "plaas-01");
    EXPECT_EQ(setting("Velder.ini", "FileServer", "Security"), "TLS");
    for (const QString &name : QDir(fixture.programFolder).entryList({"*.ini"}, QDir::Files)) {
        QFile file(QDir(fixture.programFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_FALSE(text.contains("wagwoord")) << name.toStdString();
    }
    EXPECT_EQ(secrets.read(QStringLiteral("Gmail/Password")), "app-wagwoord");
    EXPECT_EQ(secrets.read(QStringLiteral("CoustomEmail/Password")), "bediener-wagwoord");
    EXPECT_EQ(secrets.read(FileServerPasswordKey), QStringLiteral("lêer-wagwoord"));
    // Opened again, the page shows what was kept.
    open();
    dialog->pageTabs->setCurrentWidget(dialog->upload);
    EXPECT_EQ(dialog->upload->serverHost->text(), "ftp.velder.test");
    EXPECT_EQ(dialog->upload->serverPassword->text(), QStringLiteral("lêer-wagwoord"));
    EXPECT_FALSE(dialog->upload->plainFtp->isChecked());
}

// A computer without a password store: nothing of the store shows on opening,
// a typed password is said once not to be kept, and the rest is stored.
TEST_F(CompanyDialogTest, WithoutAPasswordStoreATypedPasswordIsSaidOnceNotToBeKept)
{
    AbsentSecretStore absent;
    openOn(absent);
    dialog->pageTabs->setCurrentWidget(dialog->mailPage);
    EXPECT_EQ(fixture.prompt.texts(), QStringList());
    EXPECT_EQ(dialog->mailPage->gmailPassword->text(), QString());

    dialog->mailPage->gmailUser->setText(QStringLiteral("boer@example.org"));
    dialog->mailPage->gmailPassword->setText(QStringLiteral("app-wagwoord"));
    dialog->mailPage->customPassword->setText(QStringLiteral("bediener-wagwoord"));
    dialog->uploadFolder->setText(QStringLiteral("toetsplaas-01"));
    dialog->closeButton->click();

    EXPECT_EQ(fixture.prompt.texts(), QStringList{PasswordNotKeptText});
    EXPECT_EQ(fixture.prompt.count(ShownKind::Warn), 1);
    EXPECT_EQ(setting("Gmail.ini", "Email", "Username"), "boer@example.org");
    EXPECT_EQ(setting("Upload.ini", "Upload", "Folder"), "toetsplaas-01");

    // Nothing typed: closing says nothing.
    openOn(absent);
    dialog->closeButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{PasswordNotKeptText});
}

TEST_F(CompanyDialogTest, EachNavigatorPostsAndCancelsItsOwnRecord)
{
    open();
    CompanyRecordWidget &page = *dialog->company;
    editor<QLineEdit>("LBSnommer")->setText(QStringLiteral("7230767891"));
    editor<QComboBox>("Diplomatic")->setCurrentText(QStringLiteral("N"));
    editor<QLineEdit>("Adreslyn1")->setText(QStringLiteral("12"));
    press(page.companyNavigator, NavigatorButton::Post);

    const auto company = stored("FIRMA");
    EXPECT_EQ(company->field("LBSnommer").asString(), "7230767891");
    EXPECT_EQ(company->field("Diplomatic").asString(), "N");
    EXPECT_TRUE(stored("Skepper")->isEmpty());

    press(page.creatorNavigator, NavigatorButton::Post);
    EXPECT_EQ(stored("Skepper")->field("Adreslyn1").asString(), "12");

    editor<QLineEdit>("Telefoon")->setText(QStringLiteral("021 555 0101"));
    press(page.restNavigator, NavigatorButton::Cancel);
    EXPECT_EQ(editor<QLineEdit>("Telefoon")->text(), QString());
    editor<QLineEdit>("TradeClass")->setText(QStringLiteral("twaalf"));
    press(page.restNavigator, NavigatorButton::Post);
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_TRUE(stored("FIRMA")->field("TradeClass").isNull());
}

TEST_F(CompanyDialogTest, LeavingKeepsTheTypingUnlessThePersonDropsIt)
{
    const struct {
        const char *way;
        std::optional<Answer> answer; // to "Save the changes?"; nothing: not asked
        bool stored;
    } cases[] = {
        {"Done", std::nullopt, true},
        {"close box, Yes", Answer::Yes, true},
        {"close box, No", Answer::No, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        dialog.reset(); // the closed dialog's tables close with it
        const auto company = stored("FIRMA");
        company->edit();
        company->field("UIFRefNo").clear();
        company->post();
        stored("Skepper")->emptyTable();
        const qsizetype shownBefore = fixture.prompt.texts().size();
        open().show();
        editor<QLineEdit>("UIFRefNo")->setText(QStringLiteral("U230767891"));
        editor<QLineEdit>("Adreslyn1")->setText(QStringLiteral("12"));
        if (c.answer) {
            fixture.prompt.queueAnswer(*c.answer);
            dialog->close();
        } else {
            dialog->closeButton->click();
        }

        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                  c.answer ? QStringList{"Stoor die veranderinge?"} : QStringList());
        EXPECT_EQ(stored("FIRMA")->field("UIFRefNo").asString(), c.stored ? "U230767891" : "");
        const auto creator = stored("Skepper");
        EXPECT_EQ(creator->isEmpty(), !c.stored);
        if (c.stored) {
            EXPECT_EQ(creator->field("Adreslyn1").asString(), "12");
        }
    }

    dialog.reset();
    open().show();
    dialog->close();
    EXPECT_FALSE(dialog->isVisible()) << "nothing typed: nothing asked";
}

TEST_F(CompanyDialogTest, ARefusedPostKeepsTheDialogOpenOnWhatWasTyped)
{
    const std::function<void()> leave[] = {
        [this] { dialog->closeButton->click(); },
        [this] {
            fixture.prompt.queueAnswer(Answer::Yes);
            dialog->close();
        },
    };
    for (const auto &way : leave) {
        dialog.reset();
        open().show();
        editor<QLineEdit>("TradeClass")->setText(QStringLiteral("twaalf"));
        way();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
        EXPECT_EQ(editor<QLineEdit>("TradeClass")->text(), "twaalf");
        EXPECT_TRUE(stored("FIRMA")->field("TradeClass").isNull());
    }
}

// A wrong number is said when its field is left and again when the dialog
// would post it; nothing is stored until it is put right, and then as text.
TEST_F(CompanyDialogTest, AWrongNumberIsNeverStored)
{
    const struct {
        const char *field;
        int tab;
        const char *wrong;
        const char *right;
        const char *fault;
    } cases[] = {
        {"LBSnommer", 0, "7230767892", "7230767891",
         "Die LBS-nommer \"7230767892\" is ongeldig: sy kontrolesyfer klop nie."},
        {"SDLRefNo", 0, "7230767891", "L230767891",
         "Die SDL-verwysingsnommer \"7230767891\" moet L wees, gevolg deur 9 syfers."},
        {"UIFRefNo", 0, "U230767892", "U230767891",
         "Die SAID se WVF-nommer \"U230767892\" is ongeldig: sy kontrolesyfer klop nie."},
        {"Banktak", 1, "051001051001", "051001",
         "Die bank se takkode \"051001051001\" moet 6 syfers wees."},
        {"Bankrek", 1, "12345678902222222222", "62000000001",
         "Die bankrekeningnommer \"12345678902222222222\" mag net syfers hê, hoogstens 11."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        dialog.reset();
        const QVariant before = stored("FIRMA")->field(c.field).storedValue();
        open().show();
        dialog->company->innerTabs->setCurrentIndex(c.tab);
        QLineEdit *edit = editor<QLineEdit>(c.field);
        const qsizetype shownBefore = fixture.prompt.texts().size();

        typeAndLeave(edit, QString::fromLatin1(c.wrong));
        dialog->closeButton->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                  QStringList(2, QString::fromUtf8(c.fault)));
        EXPECT_EQ(stored("FIRMA")->field(c.field).storedValue(), before);

        typeAndLeave(edit, QString::fromLatin1(c.right));
        dialog->closeButton->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored("FIRMA")->field(c.field).storedValue(),
                  QVariant(QString::fromLatin1(c.right)));
    }

    // A wrong number stored before does not hold the dialog when nothing was typed.
    dialog.reset();
    const auto company = stored("FIRMA");
    company->edit();
    company->field("LBSnommer").setString(QStringLiteral("7230767892"));
    company->post();
    open().show();
    dialog->closeButton->click();
    EXPECT_FALSE(dialog->isVisible());
}

// A Namibian payroll keeps its social security number in the same field.
TEST_F(CompanyDialogTest, TheUifNumberIsCheckedWhereItIsTyped)
{
    const struct {
        const char *tables;
        const char *typed;
        const char *shown; // "" for nothing
    } cases[] = {
        {"R.S.A.", "123456/7",
         "Die WVF verwysingsnommer \"123456/7\" is ongeldig: sy kontrolesyfer klop nie."},
        {"R.S.A.", "1916733/3", ""},
        {"Namibia", "12345678", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.reset();
        const auto company = stored("FIRMA");
        company->edit();
        company->field("BelastingTabelle").setString(QString::fromLatin1(c.tables));
        company->post();
        const qsizetype shownBefore = fixture.prompt.texts().size();
        open().show();
        dialog->company->innerTabs->setCurrentIndex(1);
        QLineEdit *uifNumber = editor<QLineEdit>("WVFNommer");
        typeAndLeave(uifNumber, QString::fromLatin1(c.typed));
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                  *c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList());
        EXPECT_EQ(uifNumber->text(), c.typed);
    }
}

TEST_F(CompanyDialogTest, LogoIsStoredAndClearedOnTheCompanyRow)
{
    open();
    const QString bitmap = picture("logo.bmp");
    fixture.prompt.queueFile(bitmap);
    dialog->company->browseLogoButton->click();
    QFile file(bitmap);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored("FIRMA")->field("FirmaLogo").asBytes(), file.readAll());
    EXPECT_FALSE(dialog->company->logoView->pixmap().isNull());

    fixture.prompt.queueAnswer(Answer::No);
    dialog->company->clearLogoButton->click();
    EXPECT_FALSE(stored("FIRMA")->field("FirmaLogo").isNull());
    fixture.prompt.queueAnswer(Answer::Yes);
    dialog->company->clearLogoButton->click();
    EXPECT_TRUE(stored("FIRMA")->field("FirmaLogo").isNull());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Kies Firma Logo...", "Is u seker ?", "Is u seker ?"}));
    EXPECT_EQ(fixture.prompt.defaultAnswerOf("Is u seker ?"), Answer::No);
}

TEST_F(CompanyDialogTest, SignatureImportIsCopiedAndRecordedAndClearRemovesIt)
{
    open();
    SignatureWidget &signature = *dialog->company->signature;
    const QString settings = QDir(fixture.programFolder)
                                 .filePath(PayrollFixture::PayrollName + "/SignatureSettings.ini");
    const QString copy = QDir(fixture.programFolder)
                             .filePath(PayrollFixture::PayrollName + "/EmployerSignature.png");
    signature.useSignature->setChecked(true);
    fixture.prompt.queueFile(picture("handtekening.png"));
    signature.importButton->click();

    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_FALSE(signature.pictureLabel->pixmap().isNull());
    EXPECT_EQ(IniFile(settings).readString("Signature", "Path"), copy);
    EXPECT_EQ(IniFile(settings).readString("Signature", "UseSignature"), "1");

    dialog.reset();
    open();
    EXPECT_TRUE(dialog->company->signature->useSignature->isChecked());
    EXPECT_FALSE(dialog->company->signature->pictureLabel->pixmap().isNull());
    dialog->company->signature->clearButton->click();
    EXPECT_EQ(IniFile(settings).readString("Signature", "Path", "(none)"), "(none)");
    EXPECT_EQ(IniFile(settings).readString("Signature", "UseSignature"), "0");
    EXPECT_FALSE(dialog->company->signature->useSignature->isChecked());
    EXPECT_TRUE(dialog->company->signature->pictureLabel->pixmap().isNull());
}

TEST_F(CompanyDialogTest, TestMailSendsTheTypedAccountNotTheStoredOne)
{
    write("Gmail.ini", "Email", "Username", "gestoor@example.org");
    open();
    dialog->mailPage->gmailUser->setText(QStringLiteral("getik@example.org"));
    dialog->mailPage->gmailPassword->setText(QStringLiteral("app-wagwoord"));
    dialog->mailPage->gmailTestButton->click();
    dialog->mailPage->tlsList->setCurrentIndex(0);
    dialog->mailPage->customTestButton->click();

    ASSERT_EQ(transport.sends().size(), 2u);
    EXPECT_EQ(transport.sends()[0].userName, "getik@example.org");
    EXPECT_EQ(transport.sends()[0].password, "app-wagwoord");
    EXPECT_EQ(transport.sends()[1].tlsCode, "1");
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Sent Test Email.", "Sent Test Email."}));
}

TEST_F(CompanyDialogTest, RawTableEditorOpensOnlyForLevelFiveWithTheExactPassword)
{
    const struct {
        int level;
        const char *typed; // nullptr: not asked
        bool unlocks;
    } cases[] = {
        {5, "MOLVADE", true},
        {5, "molvade", false},
        {4, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "level 4");
        fixture.session->accessLevel = c.level;
        open();
        TableEditorWidget &tables = *dialog->tables;
        EXPECT_EQ(tables.editButton->isEnabled(), c.typed != nullptr);
        if (c.typed) {
            fixture.prompt.queueInput(QString::fromLatin1(c.typed));
            tables.editButton->click();
        }
        EXPECT_EQ(tables.unlocked(), c.unlocks);
        EXPECT_EQ(tables.tableList->isEnabled(), c.unlocks);
    }
    EXPECT_EQ(fixture.prompt.shown().front().caption, "Password Dialog");
    EXPECT_EQ(fixture.prompt.shown().front().text, "Enter password:");
}

TEST_F(CompanyDialogTest, RawTableEditsPassTheRecordRulesAndLeavingThePageLocksIt)
{
    open();
    TableEditorWidget &tables = *dialog->tables;
    dialog->pageTabs->setCurrentWidget(&tables);
    fixture.prompt.queueInput(QStringLiteral("MOLVADE"));
    tables.editButton->click();
    const int firma = tables.tableList->findText(QStringLiteral("Firma"));
    tables.tableList->setCurrentIndex(firma);
    emit tables.tableList->activated(firma);

    GridModel &grid = *tables.model();
    int column = 0;
    while (grid.headerData(column, Qt::Horizontal, Qt::DisplayRole) != "BelastingTabelle")
        ++column;
    ASSERT_TRUE(grid.setData(grid.index(0, column), QString(), Qt::EditRole));
    press(tables.navigator, NavigatorButton::Post);
    EXPECT_EQ(stored("FIRMA")->field("BelastingTabelle").asString(), "R.S.A.");

    dialog->pageTabs->setCurrentIndex(0);
    EXPECT_FALSE(tables.unlocked());
    EXPECT_EQ(tables.tableList->currentIndex(), -1);
    EXPECT_FALSE(tables.tableList->isEnabled());
    EXPECT_FALSE(tables.navigator->button(NavigatorButton::Post)->isEnabled());
    EXPECT_TRUE(tables.navigator->button(NavigatorButton::Next)->isEnabled());
}

} // namespace
} // namespace velder

// The new-payroll wizard offscreen: its pages to acceptance, the name field's
// typing rule, the trading name's way into the payroll, its English texts,
// and the logo that is saved at once.
#include "payrolls/create/create_payroll.h"
#include "payrolls/create/create_payroll_dialog.h"
#include "payrolls/open/open_payroll.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/yearend/year_end.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/ini/ini_file.h"
#include "support/payroll_fixture.h"
#include "support/tax_year_periods.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SkepDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<Table> templateCompany()
    {
        return fixture.openTable(TemplateCompanyTable, DatabaseKind::ProgramFolder);
    }

    QString companyName(const QString &folder)
    {
        Table firma(*fixture.databases, QStringLiteral("FIRMA"));
        firma.setDatabaseFolder(folder);
        firma.open();
        return firma.field("FirmaNaam").asString();
    }

    static void type(QWidget *target, QChar c)
    {
        // Qt's key codes of printable ASCII are their upper-case characters.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

    PayrollFixture fixture;
    int closed = 0;
};

TEST_F(SkepDialogTest, PagesLeadToAcceptanceAndMakeThePayroll)
{
    CreatePayrollDialog wizard(*fixture.session, [this] { ++closed; });
    wizard.show();
    const struct {
        const char *tab;
        bool back, next, accept;
        std::function<void()> fill;
    } pages[] = {
        {"Loonstelsel", false, true, false,
         [&] { wizard.payrollNameEdit->setText(QStringLiteral("LONE2027")); }},
        {"Maatskappy", true, true, false,
         [&] {
             wizard.findChild<QLineEdit *>("LBSnommer")->setText(QStringLiteral("7230767891"));
         }},
        {"Adres", true, true, false, [] {}},
        {"Bank", true, true, false,
         [&] { wizard.findChild<QComboBox *>("Bankier")->setCurrentText("Capitec Bank"); }},
        {"Logo", true, true, false, [] {}},
        {"Periodes", true, true, false,
         [&] {
             wizard.firstDayEdit->setDate(QDate(2027, 3, 1));
             wizard.lastDayEdit->setDate(QDate(2027, 3, 31));
             wizard.lineOnePaidPer->setCurrentText(QStringLiteral("Hour"));
         }},
        {"Wagwoord", true, false, true,
         [&] {
             wizard.wagwoord->setText(QStringLiteral("Geheim1"));
             wizard.repeatedPasswordEdit->setText(QStringLiteral("Geheim1"));
             wizard.userNameEdit->setText(QStringLiteral("Sarie"));
         }},
    };
    for (int page = 1; page <= CreatePayrollDialog::PageCount; ++page) {
        const auto &expected = pages[page - 1];
        SCOPED_TRACE(expected.tab);
        ASSERT_EQ(wizard.page(), page);
        for (int tab = 0; tab < CreatePayrollDialog::PageCount; ++tab)
            EXPECT_EQ(wizard.pageTabs->isTabVisible(tab), tab == page - 1);
        EXPECT_EQ(wizard.pageTabs->tabText(wizard.pageTabs->currentIndex()), expected.tab);
        EXPECT_EQ(wizard.backButton->isEnabled(), expected.back);
        EXPECT_EQ(wizard.nextButton->isEnabled(), expected.next);
        EXPECT_EQ(wizard.okBtn->isEnabled(), expected.accept);
        EXPECT_TRUE(wizard.cancelBtn->isEnabled());
        expected.fill();
        wizard.nextButton->click();
    }
    wizard.backButton->click();
    EXPECT_EQ(wizard.page(), 6);
    wizard.nextButton->click();

    wizard.okBtn->click();

    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Nuwe stelsel is suksesvol geskep"});
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.statusLabel->text(), "");
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(payrollFolders(fixture.dataRoot).contains("LONE2027"));
    Table firma(*fixture.databases, QStringLiteral("FIRMA"));
    firma.setDatabaseFolder(QDir(fixture.dataRoot).filePath("LONE2027"));
    firma.open();
    EXPECT_EQ(firma.field("LBSnommer").asString(), "7230767891");
    EXPECT_EQ(firma.field("Bankier").asString(), "Capitec Bank");
    EXPECT_EQ(firma.field("EPerDatum").asDate(), QDate(2027, 3, 31));
}

// Nothing is chosen for the clerk: "OK" refuses until he says how pay line 1
// is paid, and the payroll then keeps it as Overtime Calculation's Save
// would, its normal hours per period those of its pay frequency.
TEST_F(SkepDialogTest, NoPayrollIsMadeUntilTheClerkSaysHowLineOneIsPaid)
{
    CreatePayrollDialog wizard(*fixture.session, [this] { ++closed; });
    wizard.payrollNameEdit->setText(QStringLiteral("WEEK27"));
    while (wizard.page() < CreatePayrollDialog::PageCount - 1)
        wizard.nextButton->click();
    EXPECT_EQ(wizard.lineOnePaidPer->currentIndex(), -1);
    EXPECT_EQ(wizard.lineOnePaidPer->currentText(), QString());
    wizard.findChild<QComboBox *>("BetaalPeriode")->setCurrentText(QStringLiteral("Weekliks"));
    wizard.nextButton->click();
    wizard.wagwoord->setText(QStringLiteral("Geheim1"));
    wizard.repeatedPasswordEdit->setText(QStringLiteral("Geheim1"));
    wizard.okBtn->click();

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Kies eers hoe TimeWork (Account 1) betaal word (bladsy Periodes)."});
    EXPECT_NE(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(payrollFolders(fixture.dataRoot).contains("WEEK27"));

    wizard.lineOnePaidPer->setCurrentText(QStringLiteral("Period"));
    wizard.okBtn->click();
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    const QString folder = QDir(fixture.dataRoot).filePath(QStringLiteral("WEEK27"));
    const IniFile reset(QDir(folder).filePath(QStringLiteral("RESET.INI")));
    EXPECT_EQ(reset.readString("OverTimeCalc", "TimeWorkPaidPer"), "Period");
    EXPECT_EQ(reset.readString("OverTimeCalc", "NormalHoursPerPeriod"), "45");
    EXPECT_EQ(reset.readString("RESET", "DEELTAL"), "45");
}

TEST_F(SkepDialogTest, AForbiddenCharacterWarnsAndTheNameStaysAsTyped)
{
    for (const QString &typed : {QStringLiteral("AB,"), QStringLiteral("TEST 1")}) {
        SCOPED_TRACE(typed.toStdString());
        const qsizetype shownBefore = fixture.prompt.texts().size();
        CreatePayrollDialog wizard(*fixture.session, [] {});
        for (QChar c : typed)
            type(wizard.payrollNameEdit, c);
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore), QStringList{"Gebruik slegs A-Z en 0-9"});
        EXPECT_EQ(wizard.payrollNameEdit->text(), typed);
    }

    CreatePayrollDialog wizard(*fixture.session, [] {});
    for (QChar c : QStringLiteral("ABCDEFGHI"))
        type(wizard.payrollNameEdit, c);
    EXPECT_EQ(wizard.payrollNameEdit->text(), "ABCDEFGH");
    EXPECT_EQ(fixture.prompt.texts().size(), 2);
}

TEST_F(SkepDialogTest, TradingNameGoesWithThePayrollIntoTheOpenListAndTheNextYear)
{
    const QString tradingName = QStringLiteral("Karoo Vrugte (Edms) Bpk");
    CreatePayrollDialog wizard(*fixture.session, [] {});
    wizard.payrollNameEdit->setText(QStringLiteral("KAROO27"));
    EXPECT_EQ(wizard.tradingName->maxLength(), 70);
    wizard.tradingName->setText(tradingName);
    while (wizard.page() < CreatePayrollDialog::PageCount)
        wizard.nextButton->click();
    wizard.firstDayEdit->setDate(QDate(2027, 3, 1));
    wizard.lastDayEdit->setDate(QDate(2027, 3, 31));
    wizard.lineOnePaidPer->setCurrentText(QStringLiteral("Hour"));
    wizard.wagwoord->setText(QStringLiteral("Geheim1"));
    wizard.repeatedPasswordEdit->setText(QStringLiteral("Geheim1"));
    wizard.userNameEdit->setText(QStringLiteral("Sarie"));
    wizard.okBtn->click();
    ASSERT_EQ(wizard.result(), QDialog::Accepted);

    const QString folder = QDir(fixture.dataRoot).filePath(QStringLiteral("KAROO27"));
    EXPECT_EQ(companyName(folder), tradingName);
    QStringList listed;
    for (const PayrollChoice &choice : listPayrolls(*fixture.databases, fixture.dataRoot))
        listed.append(choice.name + " " + choice.firmaNaam);
    EXPECT_TRUE(listed.contains("KAROO27 " + tradingName)) << listed.join('|').toStdString();

    fixture.session->payrollFolder = folder;
    fixture.session->payrollName = QStringLiteral("KAROO27");
    fixture.data->pointAtFolder(folder);
    makeNextYearsFirstCurrent(*fixture.databases, folder);
    for (int i = 0; i < 3; ++i)
        fixture.prompt.queueAnswer(Answer::Yes);
    const auto period = confirmYearEnd(*fixture.session, *fixture.data, "KAROO28");
    ASSERT_TRUE(period);
    performYearEnd(*fixture.session, *fixture.data, "KAROO28", *period);
    EXPECT_EQ(companyName(QDir(fixture.dataRoot).filePath(QStringLiteral("KAROO28"))), tradingName);
}

TEST_F(SkepDialogTest, EnglishChangesOnlyItsOwnTexts)
{
    fixture.session->english = true;
    CreatePayrollDialog wizard(*fixture.session, [] {});
    EXPECT_EQ(wizard.windowTitle(), "Create a new company");
    EXPECT_EQ(wizard.okBtn->text(), "OK");
    EXPECT_EQ(wizard.cancelBtn->text(), "Cancel");
    EXPECT_EQ(wizard.backButton->text(), "Terug");
    EXPECT_EQ(wizard.nextButton->text(), "Volgende");
    EXPECT_EQ(wizard.pageTabs->tabText(0), "Loonstelsel");
    QStringList labels;
    for (const QLabel *label : wizard.findChildren<QLabel *>())
        labels.append(label->text());
    for (const char *text :
         {"Name of new company", "Example of a company name:  WAGE2019",
          "Don't use any full stops or commas", "The company must not already exist",
          "See the manual for more information about grouping employees into companies",
          "Herhaal wagwoord hieronder om dit te bevestig"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
}

TEST_F(SkepDialogTest, LogoIsSavedAtOnceWhileCancelDropsThePageEdits)
{
    const QString picture = fixture.root.filePath(QStringLiteral("logo.bmp"));
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(picture, "BMP"));
    {
        CreatePayrollDialog wizard(*fixture.session, [] {});
        fixture.prompt.queueFile(picture);
        wizard.browseLogoButton->click();
        EXPECT_FALSE(wizard.companyLogo->pixmap().isNull());
        wizard.findChild<QLineEdit *>("Adreslyn1")->setText(QStringLiteral("Posbus 12"));
        wizard.cancelBtn->click();
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
    }
    auto company = templateCompany();
    ASSERT_EQ(company->recordCount(), 1);
    EXPECT_FALSE(company->field("FirmaLogo").isNull());
    EXPECT_TRUE(company->field("Adreslyn1").isNull());

    CreatePayrollDialog wizard(*fixture.session, [] {});
    fixture.prompt.queueAnswer(Answer::Yes);
    wizard.clearLogoButton->click();
    EXPECT_EQ(fixture.prompt.texts().back(), "Is u seker ?");
    EXPECT_TRUE(wizard.companyLogo->pixmap().isNull());
    company->refresh();
    EXPECT_TRUE(company->field("FirmaLogo").isNull());
}

// The wizard opens with none of the last payroll's particulars: what a clerk
// types after a click is all a field holds, and what he did not retype stays
// out of the new payroll; the tax tables carry over.  A number still wrong
// (the SDL reference, typed in the wizard as in Company Information) is said
// on OK with its page shown, and nothing is made until it is right.
TEST_F(SkepDialogTest, TheLastPayrollsParticularsStartEmptyAndTypedNumbersAreChecked)
{
    {
        auto company = templateCompany();
        if (company->isEmpty())
            company->append();
        else
            company->edit();
        for (const auto &[field, value] :
             {std::pair{"LBSnommer", "7230767891"}, std::pair{"Banktak", "051001"},
              std::pair{"Bankrek", "0701234567"}, std::pair{"Bankier", "Capitec Bank"},
              std::pair{"Telefoon", "021 000 0000"}, std::pair{"Epos", "ou@firma.test"},
              std::pair{"MaatskappyNo", "2001/000001/07"}, std::pair{"BelastingTabelle", "R.S.A."}})
            company->field(field).setString(QString::fromLatin1(value));
        company->post();
    }
    CreatePayrollDialog wizard(*fixture.session, [this] { ++closed; });
    wizard.show();
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    wizard.payrollNameEdit->setText(QStringLiteral("LONE2027"));
    // Page 2 holds the PAYE and SDL references, page 3 the telephone.
    const struct {
        int page;
        const char *field;
        const char *typed;
    } typing[] = {{2, "LBSnommer", "7123456784"},
                  {2, "SDLRefNo", "L12345678"},
                  {3, "Telefoon", "021 555 0101"}};
    for (const auto &each : typing) {
        while (wizard.page() < each.page)
            wizard.nextButton->click();
        auto *edit = wizard.findChild<QLineEdit *>(QString::fromLatin1(each.field));
        EXPECT_EQ(edit->text(), QString()) << each.field;
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, QString::fromLatin1(each.typed));
        EXPECT_EQ(edit->text(), each.typed);
    }
    EXPECT_EQ(wizard.findChild<QComboBox *>("Bankier")->currentText(), QString());
    EXPECT_EQ(wizard.findChild<QComboBox *>("BelastingTabelle")->currentText(), "R.S.A.");

    wizard.wagwoord->setText(QStringLiteral("Geheim1"));
    wizard.repeatedPasswordEdit->setText(QStringLiteral("Geheim1"));
    wizard.lineOnePaidPer->setCurrentText(QStringLiteral("Hour"));
    while (wizard.page() < CreatePayrollDialog::PageCount)
        wizard.nextButton->click();
    wizard.okBtn->click();

    const QString sdlFault =
        QStringLiteral("Die SDL-verwysingsnommer \"L12345678\" moet L wees, gevolg deur 9 syfers.");
    EXPECT_EQ(fixture.prompt.texts().last(), sdlFault);
    EXPECT_EQ(wizard.page(), 2);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(payrollFolders(fixture.dataRoot).contains("LONE2027"));

    wizard.findChild<QLineEdit *>("SDLRefNo")->setText(QStringLiteral("L123456784"));
    while (wizard.page() < CreatePayrollDialog::PageCount)
        wizard.nextButton->click();
    wizard.okBtn->click();
    ASSERT_EQ(closed, 1);
    Table firma(*fixture.databases, QStringLiteral("FIRMA"));
    firma.setDatabaseFolder(QDir(fixture.dataRoot).filePath("LONE2027"));
    firma.open();
    EXPECT_EQ(firma.field("LBSnommer").asString(), "7123456784");
    EXPECT_EQ(firma.field("SDLRefNo").asString(), "L123456784");
    EXPECT_EQ(firma.field("Telefoon").asString(), "021 555 0101");
    for (const char *notRetyped : {"Banktak", "Bankrek", "Bankier", "Epos", "MaatskappyNo"})
        EXPECT_EQ(firma.field(notRetyped).asString(), QString()) << notRetyped;
    EXPECT_EQ(firma.field("BelastingTabelle").asString(), "R.S.A.");
}

} // namespace
} // namespace velder

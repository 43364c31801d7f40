// The print options: "VERWERK.INI"'s keys, the pay-group range its readers
// take, and the dialog driven offscreen.
#include "payslips/print/layouts/payslip_print_gui.h"
#include "payslips/print/print_options_dialog.h"

#include "platform/ini/ini_file.h"
#include "support/payroll_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PrintOptionsTest : public testing::Test {
protected:
    PrintOptionsTest()
    {
        for (Table *table :
             {&data().company, &data().periods, &data().workgroups, &data().paySheet})
            table->open();
    }

    DataModule &data() { return *fixture.data; }
    IniFile processFile() const
    {
        return IniFile(QDir(fixture.payrollFolder).filePath(QStringLiteral("VERWERK.INI")));
    }
    std::unique_ptr<PrintOptionsDialog> showDialog()
    {
        auto dialog = std::make_unique<PrintOptionsDialog>(*fixture.session, data());
        dialog->show();
        return dialog;
    }
    void setFormat(const QString &format)
    {
        Table &company = data().company;
        company.first();
        company.edit();
        company.field("Koevert").setString(format);
        company.post();
    }

    PayrollFixture fixture;
};

TEST_F(PrintOptionsTest, WithoutTheFileOnlyDelNettoIsOnAndClosingStoresTheControls)
{
    auto dialog = showDialog();
    EXPECT_FALSE(dialog->direkCheck->isChecked());
    EXPECT_FALSE(dialog->balancesCheck->isChecked());
    EXPECT_FALSE(dialog->signatureCheck->isChecked());
    EXPECT_TRUE(dialog->netCheck->isChecked());
    EXPECT_FALSE(dialog->jtdCheck->isChecked());
    EXPECT_EQ(dialog->bandHeightEdit->text(), u"22");

    dialog->balancesCheck->setChecked(true);
    dialog->netCheck->setChecked(false);
    dialog->bandHeightEdit->setText(QStringLiteral("30"));
    dialog->payGroupsCheck->click();
    dialog->startGroupEdit->setText(QStringLiteral("2"));
    dialog->endGroupEdit->setText(QStringLiteral("3"));
    dialog->close();

    const IniFile file = processFile();
    const std::pair<const char *, const char *> expected[] = {
        {"TEKSSTAAT/METODE", "0"},    {"TEKSSTAAT/BALANSE", "1"}, {"A4STAAT/SIGNATURE", "0"},
        {"TEKSSTAAT/DELNETTO", "0"},  {"TEKSSTAAT/JTD", "0"},     {"TEKSSTAAT/2OPA4", "30"},
        {"BETAALGROEP/GEBRUIK", "1"}, {"BETAALGROEP/BEGIN", "2"}, {"BETAALGROEP/EIND", "3"}};
    for (const auto &[key, value] : expected) {
        const QStringList parts = QString::fromLatin1(key).split(u'/');
        EXPECT_EQ(file.readString(parts[0], parts[1], QStringLiteral("missing")),
                  QString::fromLatin1(value))
            << key;
    }
    EXPECT_EQ(payGroupRange(fixture.payrollFolder).first, 2);
    EXPECT_EQ(payGroupRange(fixture.payrollFolder).last, 3);
    EXPECT_FALSE(dialog->options()) << "closed without Accept";
}

TEST_F(PrintOptionsTest, PrintDirectlyShowsOnlyForTheTextFormats)
{
    const std::pair<const char *, bool> cases[] = {
        {"A5 Teksstaat", true}, {"A6 Teksstaat", true}, {"A4 Loonstaat", false}};
    for (const auto &[format, shown] : cases) {
        setFormat(QString::fromLatin1(format));
        auto dialog = showDialog();
        EXPECT_EQ(dialog->direkCheck->isVisible(), shown) << format;
    }
    setFormat(QStringLiteral("A4 Loonstaat"));
    auto dialog = showDialog();
    dialog->koevertList->setCurrentText(QStringLiteral("A6 Teksstaat"));
    EXPECT_TRUE(dialog->direkCheck->isVisible());
    dialog->koevertList->setCurrentText(QStringLiteral("URB Formaat"));
    EXPECT_FALSE(dialog->direkCheck->isVisible());
}

TEST_F(PrintOptionsTest, PayGroupsTickedOrClearedEmptyBothEdits)
{
    auto dialog = showDialog();
    EXPECT_FALSE(dialog->startGroupEdit->isEnabled());
    for (const bool ticked : {true, false, true}) {
        dialog->startGroupEdit->setText(QStringLiteral("4"));
        dialog->endGroupEdit->setText(QStringLiteral("5"));
        dialog->payGroupsCheck->click();
        EXPECT_EQ(dialog->startGroupEdit->isEnabled(), ticked);
        EXPECT_TRUE(dialog->startGroupEdit->text().isEmpty());
        EXPECT_TRUE(dialog->endGroupEdit->text().isEmpty());
    }
}

TEST_F(PrintOptionsTest, AcceptGivesTheOptionRow)
{
    struct Case {
        bool used;
        const char *first;
        const char *last;
        int begin;
        int end;
    };
    const Case cases[] = {{false, "", "", -9999, 9999}, {true, "2", "3", 2, 3}};
    for (const Case &c : cases) {
        auto dialog = showDialog();
        if (c.used)
            dialog->payGroupsCheck->click();
        dialog->startGroupEdit->setText(QString::fromLatin1(c.first));
        dialog->endGroupEdit->setText(QString::fromLatin1(c.last));
        dialog->leaveCheck->setChecked(true);
        dialog->acceptButton->click();
        ASSERT_TRUE(dialog->options());
        EXPECT_EQ(dialog->options()->firstPayGroup, c.begin);
        EXPECT_EQ(dialog->options()->lastPayGroup, c.end);
        EXPECT_TRUE(dialog->options()->hideAvailableLeave);
        EXPECT_TRUE(dialog->options()->deleteNetOnTop) << "DELNETTO's default";
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(PrintOptionsTest, APayGroupThatIsNoNumberKeepsTheDialogOpenAndIsNeverStoredInUse)
{
    auto dialog = showDialog();
    dialog->payGroupsCheck->click();
    dialog->startGroupEdit->setText(QStringLiteral("x"));
    dialog->endGroupEdit->setText(QStringLiteral("3"));
    dialog->acceptButton->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->options());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{QStringLiteral("'x' is not a valid pay group number")});

    dialog->close();
    EXPECT_EQ(processFile().readString(QStringLiteral("BETAALGROEP"), QStringLiteral("GEBRUIK")),
              u"0");
    EXPECT_EQ(payGroupRange(fixture.payrollFolder).first, NoFirstPayGroup);
}

TEST_F(PrintOptionsTest, ClosingCopiesTheShownPeriodsDates)
{
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    periods->append();
    periods->field("Periodenr").setInteger(1);
    periods->field("Begindatum").setDate(QDate(2026, 3, 1));
    periods->field("Einddatum").setDate(QDate(2026, 3, 31));
    periods->post();
    data().periods.refresh();
    auto dialog = showDialog();
    dialog->close();
    Table &company = data().company;
    company.refresh();
    EXPECT_EQ(company.field("BPerDatum").asDate(), QDate(2026, 3, 1));
    EXPECT_EQ(company.field("EPerDatum").asDate(), QDate(2026, 3, 31));
}

TEST_F(PrintOptionsTest, PayslipsPrintOnlyAfterAccept)
{
    const auto pressWhenShown = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<PrintOptionsDialog *>(window);
                    dialog && dialog->isVisible())
                    accept ? dialog->acceptButton->click() : void(dialog->close());
        });
    };
    for (const bool accept : {false, true}) {
        bool printed = false;
        pressWhenShown(accept);
        runPayslips(*fixture.session, data(), PayslipKind::OnePerPage, nullptr,
                    [&printed](const PositionedDocument &) { printed = true; });
        EXPECT_EQ(printed, accept);
    }
}

} // namespace
} // namespace velder

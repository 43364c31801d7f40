// The UI-19 options dialog driven offscreen: the checks of "Print" in their
// order, the options it hands back, and the employer's fields kept in the
// payroll's "EmployerID.ini" however it closes.
#include "platform/ini/ini_file.h"
#include "returns/uif/ui19/employer_id_file.h"
#include "returns/uif/ui19/ui19_options_dialog.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Clicks through the real dialog on a fresh payroll fixture for each case, so neither typed fields
// nor saved employer details leak from one case into the next. The first test fills the fields,
// presses Print and looks at the prompt's texts, the dialog's visibility and options(). The second
// closes the dialog in three ways and then reads the stored file and a second dialog. In both,
// options() holds a value only after a Print that passed its checks.
TEST(Ui19OptionsDialog, PrintChecksInOrderAndHandsBackTheOptions)
{
    // The rows pin the order by being wrong twice: without a month the "x" is wrong too, yet only
    // the month is reported. The range 10 to 5 also shows that numbers are compared, since as text
    // "10" sorts before "5".
    const struct {
        const char *name;
        int month; // -1: none chosen
        const char *from;
        const char *to;
        QStringList shown; // nothing: the options go back
    } cases[] = {
        {"no month", -1, "x", "5", {QStringLiteral("Please select month first.")}},
        {"a from that is no number",
         0,
         "x",
         "9999",
         {QStringLiteral("Fill out the fields with valid numbers.")}},
        {"a to that is no number",
         0,
         "1",
         "9.5",
         {QStringLiteral("Fill out the fields with valid numbers.")}},
        {"from after to",
         0,
         "10",
         "5",
         {QStringLiteral(
             "The from employee number cannot be bigger than the to employee number.")}},
        {"a range of one", 11, "5", "5", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fixture;
        Ui19OptionsDialog dialog(*fixture.session);
        dialog.show();
        // The defaults are checked before the case overwrites them.
        EXPECT_EQ(dialog.monthCombo->count(), 12);
        EXPECT_EQ(dialog.fromEmployeeEdit->text(), "1");
        EXPECT_EQ(dialog.toEmployeeEdit->text(), "9999");
        // An index of -1 clears the choice of a combo box.
        dialog.monthCombo->setCurrentIndex(c.month);
        dialog.fromEmployeeEdit->setText(QString::fromLatin1(c.from));
        dialog.toEmployeeEdit->setText(QString::fromLatin1(c.to));
        dialog.employerIdEdit->setText(QStringLiteral("7001015009081"));
        dialog.employerNameEdit->setText(QStringLiteral("J Smit"));

        QTest::mouseClick(dialog.printButton, Qt::LeftButton);

        // The whole list is compared, so a second message after the first refusal would fail here.
        EXPECT_EQ(fixture.prompt.texts(), c.shown);
        EXPECT_EQ(dialog.isVisible(), !c.shown.isEmpty());
        if (c.shown.isEmpty()) {
            // An ASSERT, because the lines below dereference the optional.
            ASSERT_TRUE(dialog.options());
            // Index 11 is February: the months run from March, the first of the tax year.
            EXPECT_EQ(dialog.options()->Month, "Feb");
            EXPECT_EQ(dialog.options()->fromEmployee, "5");
            EXPECT_EQ(dialog.options()->toEmployee, "5");
            EXPECT_EQ(dialog.options()->employerId, "7001015009081");
            EXPECT_EQ(dialog.options()->employerName, "J Smit");
        } else {
            EXPECT_FALSE(dialog.options());
        }
    }
}

// The employer's fields live in the payroll folder, which the year end
// carries to the new year, whether the program folder has a folder of the
// payroll's name or not.
TEST(Ui19OptionsDialog, EmployerFieldsAreKeptInThePayrollFolderHoweverItCloses)
{
    const struct {
        const char *name;
        std::function<void(Ui19OptionsDialog &)> close;
    } cases[] = {
        {"Cancel",
         [](Ui19OptionsDialog &dialog) { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); }},
        {"the close box", [](Ui19OptionsDialog &dialog) { dialog.close(); }},
        {"Print",
         [](Ui19OptionsDialog &dialog) {
             // Print refuses without a month; the range can stay at its default of 1 to 9999.
             dialog.monthCombo->setCurrentIndex(0);
             QTest::mouseClick(dialog.printButton, Qt::LeftButton);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fixture;
        // Old values are stored first, so the case shows both that the dialog loads them and that
        // closing replaces them.
        writeEmployerIdentity(fixture.payrollFolder, {QStringLiteral("1"), QStringLiteral("Oud")});
        {
            Ui19OptionsDialog dialog(*fixture.session);
            dialog.show();
            EXPECT_EQ(dialog.employerIdEdit->text(), "1");
            EXPECT_EQ(dialog.employerNameEdit->text(), "Oud");
            dialog.employerIdEdit->setText(QStringLiteral("7001015009081"));
            dialog.employerNameEdit->setText(QStringLiteral("J Smit"));
            // The dialog is still alive after this call, so its state can be checked before the
            // block destroys it.
            c.close(dialog);
            EXPECT_FALSE(dialog.isVisible());
            // The cast compares the text; == on two plain character pointers would compare
            // addresses.
            EXPECT_EQ(dialog.options().has_value(), QLatin1String(c.name) == "Print");
        }
        const IniFile ini(QDir(fixture.payrollFolder).filePath(QStringLiteral("EmployerID.ini")));
        EXPECT_EQ(ini.readString(QStringLiteral("ID"), QStringLiteral("EMPLOYER")),
                  "7001015009081");
        EXPECT_EQ(ini.readString(QStringLiteral("ID"), QStringLiteral("EMPLOYERNAME")), "J Smit");
        EXPECT_FALSE(QFile::exists(
            QDir(fixture.programFolder)
                .filePath(fixture.session->payrollName + QStringLiteral("/EmployerID.ini"))));
        // A new dialog on the same session must find what the first one stored.
        Ui19OptionsDialog again(*fixture.session);
        EXPECT_EQ(again.employerIdEdit->text(), "7001015009081");
        EXPECT_EQ(again.employerNameEdit->text(), "J Smit");
        EXPECT_TRUE(fixture.prompt.texts().isEmpty());
    }
}

} // namespace
} // namespace velder

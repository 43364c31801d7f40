// The SDL and ETI hours editors and their settings files.
#include "platform/ini/ini_file.h"
#include "setup/accountsetup/eti_calc_setup_form.h"
#include "setup/accountsetup/sdl_setup_form.h"
#include "support/payroll_fixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class AccountSettingsFiles : public ::testing::Test {
protected:
    IniFile payrollFile(const char *name) const
    {
        return IniFile(QDir(fixture.payrollFolder).filePath(QString::fromLatin1(name)));
    }

    PayrollFixture fixture;
};

TEST_F(AccountSettingsFiles, SdlEditorStartsFromDefaultsAndWritesEveryKey)
{
    payrollFile("skills.ini").writeBool("REKENINGE", "REK12", true);
    SdlSetupForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.skillsPercent->text(), "1");
    for (QCheckBox *box : form.accounts)
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(form.accounts[1]->text(), "Overtime");

    form.skillsPercent->setText(QStringLiteral("1,5"));
    form.accounts[2]->setChecked(false);
    form.saveButton->click();

    const IniFile skills = payrollFile("skills.ini");
    EXPECT_EQ(skills.readString("SkillSPer", "PER"), "1,5");
    for (int key = 0; key < 20; ++key)
        EXPECT_EQ(skills.readString("REKENINGE", QStringLiteral("REK%1").arg(key)),
                  key < 10 && key != 2 ? "1" : "0")
            << key;
}

// The hours per day it shows are Setup > Overtime Calculation's day, never a
// monthly salary's 195 hours a unit of line 1: saving never writes them,
// neither where none were saved nor over what was saved meanwhile.
TEST_F(AccountSettingsFiles, EtiHoursEditorWritesItsDefaultsBackButNotTheHoursPerDay)
{
    EtiCalcSetupForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.etiHours->checkedId(), 2);
    EXPECT_EQ(form.hoursPerDay->text(), "9");
    EXPECT_TRUE(form.hoursPerDay->isReadOnly());
    form.accounts[0]->setChecked(true);
    form.pieceWHrs->setChecked(true);
    form.saveButton->click();
    EXPECT_EQ(payrollFile("RESET.INI").readString("RESET", "DEELTAL", "none"), "none");

    payrollFile("RESET.INI").writeString("OverTimeCalc", "TimeWorkPaidPer", "Period");
    payrollFile("RESET.INI").writeString("RESET", "DEELTAL", "195");
    payrollFile("RESET.INI").writeString("REGISTER", "UREPERDAG", "8,5");
    EtiCalcSetupForm again(*fixture.session, *fixture.data);
    EXPECT_EQ(again.hoursPerDay->text(), "8,5");
    payrollFile("RESET.INI").writeString("RESET", "DEELTAL", "8");
    again.saveButton->click();
    EXPECT_EQ(payrollFile("RESET.INI").readString("RESET", "DEELTAL"), "8");
    EXPECT_EQ(payrollFile("PieceWorkSetup.ini").readString("ETICol", "Option"), "2");
    const IniFile earnings(QDir(fixture.programFolder).filePath("EarningAccounts.ini"));
    EXPECT_EQ(earnings.readString("Verdienste", "1"), "1");
    EXPECT_EQ(earnings.readString("Verdienste", "2"), "0");
    EXPECT_EQ(earnings.readString("Verdienste", "11"), "1");
}

} // namespace
} // namespace velder

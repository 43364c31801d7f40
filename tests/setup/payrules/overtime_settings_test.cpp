// The overtime, mandatory and leave forms offscreen: what "Save", closing
// and OK store in the company record, the accounts and the settings files.
#include "platform/ini/ini_file.h"
#include "setup/payrules/leave_setup_form.h"
#include "setup/payrules/mandatory_setup_form.h"
#include "setup/payrules/mandatory_setup_widget.h"
#include "setup/payrules/overtime_calc_form.h"
#include "support/payroll_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace velder {
namespace {

// GoogleTest builds a new `SettingsForms` for each test, so no test sees another's payroll through
// these members. The cases looped over inside one test do share it: what one case saves is what
// the next case's form opens on, unless the loop resets it first. Results are read back from the
// settings files and from newly opened tables, not from the form under test.
class SettingsForms : public ::testing::Test {
protected:
    IniFile settingsFile(const QString &name) const
    {
        return IniFile(QDir(fixture.payrollFolder).filePath(name));
    }
    // Reads through its own handle on REKENING, so it gives what a form has posted there, not what
    // a form still holds. The result of `locate` is not looked at, so pass only an account the
    // fixture holds, as 1 to 3 are.
    QString unitOf(int account)
    {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        accounts->locate({QStringLiteral("No")}, {account});
        return accounts->field(QStringLiteral("Eenh")).asString();
    }

    PayrollFixture fixture;
    // Declared after `fixture` because members are initialised in order of declaration: the
    // reference is taken through `fixture.data`, which must exist by then.
    DataModule &data = *fixture.data;
};

// A save with nothing chosen keeps the basis, account 1's unit and the factor
// (`DEELTAL`, the hours per day every step reads) as they were.
TEST_F(SettingsForms, OvertimeSaveStoresFactorBasisAndUnits)
{
    // With 8 hours a day and 195 a period typed every time, the basis alone decides `DEELTAL`:
    // index 2 stores the period's 195, index 1 the day's 8, index 0 a plain 1. The row of -1 must
    // stay last but one behind nothing else than the "Hour" row, since it expects exactly what
    // that row left in the file.
    const struct {
        int basis;
        QString factor;
        QString unitOfAccount1;
    } cases[] = {{2, "195", "Period"}, {1, "8", "Day"}, {0, "1", "Hour"}, {-1, "1", "Hour"}};
    for (const auto &c : cases) {
        OvertimeCalcForm form(*fixture.session, data);
        // An index of -1 empties the combo box, which is how the last case saves with no basis
        // chosen.
        form.timeWorkPaidPer->setCurrentIndex(c.basis);
        form.hoursPerDay->setText("8");
        form.hoursPerPeriod->setText("195");
        form.saveButton->click();
        const IniFile reset = settingsFile("RESET.INI");
        EXPECT_EQ(reset.readString("RESET", "DEELTAL"), c.factor);
        EXPECT_EQ(reset.readString("OverTimeCalc", "TimeWorkPaidPer"), c.unitOfAccount1);
        // The day's hours are kept under their own key whatever the basis, so 8 is still there
        // when `DEELTAL` holds 195 or 1.
        EXPECT_EQ(reset.readString("REGISTER", "UREPERDAG"), "8");
        EXPECT_EQ(unitOf(1), c.unitOfAccount1);
        EXPECT_EQ(unitOf(2), "Hour");
        EXPECT_EQ(unitOf(3), "Hour");
    }
    // By now each form is destroyed, and none may leave the shared company table open behind it.
    EXPECT_FALSE(data.company.isActive());
}

// Opened as the Setup menu opens it: hours that every step would refuse as
// `DEELTAL` are refused by "Save", the form stays open and nothing is stored.
TEST_F(SettingsForms, OvertimeSaveRefusesHoursThatAreNoNumberAndStaysOpen)
{
    const IniFile before = settingsFile("RESET.INI");
    const QString factor = before.readString("RESET", "DEELTAL");
    const QString basis = before.readString("OverTimeCalc", "TimeWorkPaidPer");
    bool stayedOpen = false;
    // `runOvertimeCalculation` does not return while the form is open, so the steps are queued
    // first and run from the form's own event loop. Capturing by reference is sound because
    // `stayedOpen` outlives that call.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<OvertimeCalcForm *>(QApplication::activeModalWidget());
        if (!form)
            return ADD_FAILURE() << "the form is not shown modally";
        form->timeWorkPaidPer->setCurrentIndex(1); // "Day"
        form->hoursPerDay->clear();
        // Key events pass through whatever validator the box has, as a clerk's typing does;
        // `setText` would go past it.
        QTest::keyClicks(form->hoursPerDay, QStringLiteral("abc"));
        form->saveButton->click();
        // Must be read before Cancel is clicked, since after that the form is closed in any case.
        // Cancel then ends the modal loop, without which the call below would not return.
        stayedOpen = form->isVisible();
        form->cancelButton->click();
    });
    runOvertimeCalculation(*fixture.session, data, nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"The normal hours per day must be a number above 0, not \"abc\". "
                          "Nothing was saved."});
    const IniFile after = settingsFile("RESET.INI");
    EXPECT_EQ(after.readString("RESET", "DEELTAL"), factor);
    EXPECT_EQ(after.readString("OverTimeCalc", "TimeWorkPaidPer"), basis);
}

// A payroll paid by the day is held to the Act's ordinary day, as an
// employee's own day is (s 9): "Save" refuses a longer one and stores
// nothing; so is an hourly or monthly payroll's "Normal Hours Per Day ", the
// ordinary day of whoever has none of his own.
TEST_F(SettingsForms, OvertimeSaveHoldsADayPaidPayrollsDayToTheActs)
{
    // The last two rows are refused for the day of 10 although `DEELTAL` would not hold it: basis
    // 0 would store 1 and basis 2 would store 195, as the two accepted rows with a day of 9 show.
    const struct {
        int basis;
        const char *typed;
        const char *saved; // `DEELTAL`; nothing: refused
    } cases[] = {{1, "9", "9"},       {1, "9,5", nullptr},  {1, "24", nullptr},
                 {1, "195", nullptr}, {1, "1000", nullptr}, {0, "9", "1"},
                 {2, "9", "195"},     {0, "10", nullptr},   {2, "10", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.basis) + " " + c.typed);
        // Puts back a value that no accepted case stores (those give 9, 1 or 195), so reading 8
        // afterwards proves that the save was refused and not that an earlier case's value
        // lingered.
        settingsFile("RESET.INI").writeString("RESET", "DEELTAL", "8");
        // The prompt keeps the texts of all the cases so far. The count taken here lets `mid`
        // below pick out this case's alone, an empty list when the save went through.
        const qsizetype shownBefore = fixture.prompt.texts().size();
        OvertimeCalcForm form(*fixture.session, data);
        form.show();
        form.timeWorkPaidPer->setCurrentIndex(c.basis);
        form.hoursPerPeriod->setText("195");
        // Selecting the old text makes the first key replace it; otherwise "9" would be added to
        // the hours already shown.
        form.hoursPerDay->selectAll();
        QTest::keyClicks(form.hoursPerDay, QLatin1String(c.typed));
        form.saveButton->click();
        EXPECT_EQ(settingsFile("RESET.INI").readString("RESET", "DEELTAL"),
                  QLatin1String(c.saved ? c.saved : "8"));
        const QString refusal =
            c.basis == 1
                ? QStringLiteral("The normal hours per day of a line 1 paid by the day, %1, are "
                                 "more than the 9 ordinary hours of a day the Act allows, as an "
                                 "employee's own day (Basic Conditions of Employment Act s 9): "
                                 "set \"Normal Hours Per Day \" in Setup > Overtime Calculation "
                                 "to at most 9. Nothing was saved.")
                : QStringLiteral("\"Normal Hours Per Day \" holds \"%1\", which is no ordinary "
                                 "day: type a number above 0 and at most the 9 ordinary hours of "
                                 "a day the Act allows (Basic Conditions of Employment Act s 9). "
                                 "Nothing was saved.");
        EXPECT_EQ(fixture.prompt.texts().mid(shownBefore),
                  c.saved ? QStringList() : QStringList{refusal.arg(QLatin1String(c.typed))});
    }
}

TEST_F(SettingsForms, OvertimeRatesAreStoredBySaveAndDroppedByCancel)
{
    // Cancel comes first because both cases share one company record: 1.5 is the rate stored
    // beforehand, and after the saving case it would be 1.75.
    const struct {
        bool save;
        double stored;
    } cases[] = {{false, 1.5}, {true, 1.75}};
    for (const auto &c : cases) {
        OvertimeCalcForm form(*fixture.session, data);
        form.normalRate->setText("1.75");
        (c.save ? form.saveButton : form.cancelButton)->click();
        auto company = fixture.openTable("FIRMA");
        EXPECT_DOUBLE_EQ(company->field("Oortydtarief1").asFloat(), c.stored);
    }
}

TEST_F(SettingsForms, OvertimeFormShowsTheStoredSettings)
{
    IniFile reset = settingsFile("RESET.INI");
    reset.writeString("OverTimeCalc", "TimeWorkPaidPer", "Day");
    reset.writeString("RESET", "DEELTAL", "7.5");
    OvertimeCalcForm form(*fixture.session, data);
    EXPECT_EQ(form.timeWorkPaidPer->currentText(), "Day");
    // `factor` shows `DEELTAL` as stored, while `hoursPerDay` stays at 9: a `DEELTAL` of 7.5 is
    // not taken for the normal day, even with the basis on "Day".
    EXPECT_EQ(form.factor->text(), "7.5");
    EXPECT_EQ(form.hoursPerDay->text(), "9");
    EXPECT_EQ(form.hoursPerPeriod->text(), "195");
}

// Where none were saved, "Normal Hours Per Period " shows the Act's for the
// payroll's pay frequency: 45 ordinary hours a week (s 9), 90 a fortnight,
// 45 x 52 / 12 = 195 a month.
TEST_F(SettingsForms, OvertimeFormShowsTheNormalHoursOfThePayFrequency)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Weekliks", "45"}, {"Twee Weekliks", "90"}, {"Maandeliks", "195"}};
    for (const auto &[frequency, hours] : cases) {
        SCOPED_TRACE(frequency);
        {
            // The inner scope closes this handle before the form is built, and the row is posted
            // by then, so the form finds the new frequency when it fills its boxes.
            auto company = fixture.openTable("FIRMA");
            company->edit();
            company->field("BetaalPeriode").setString(QLatin1String(frequency));
            company->post();
        }
        OvertimeCalcForm form(*fixture.session, data);
        EXPECT_EQ(form.hoursPerPeriod->text(), QLatin1String(hours));
    }
}

// Hours per period beyond 45 a week for the pay frequency are said before
// they are saved: No (the default) saves nothing and keeps the form open, Yes
// saves them; hours within the Act are saved without a word.
TEST_F(SettingsForms, OvertimeFormAsksBeforeSavingMoreThanTheActsHoursPerPeriod)
{
    {
        auto company = fixture.openTable("FIRMA");
        company->edit();
        company->field("BetaalPeriode").setString("Weekliks");
        company->post();
    }
    const QString question = QStringLiteral(
        "The normal hours per period, 195, are more than the 45 a \"Weekliks\" period holds at "
        "45 ordinary hours a week (Basic Conditions of Employment Act s 9). Save them all the "
        "same?");
    // The same 195 is tried with No and then Yes, so only the answer can make the difference. 45
    // is exactly the weekly limit and is not asked about.
    const struct {
        const char *typed;
        std::optional<Answer> answer; // none: not asked
        const char *saved;            // nothing: not saved
    } cases[] = {{"195", Answer::No, nullptr}, {"195", Answer::Yes, "195"}, {"45", {}, "45"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answer ? " asked" : ""));
        IniFile reset = settingsFile("RESET.INI");
        // Both keys are removed for each case, so the 195 saved after Yes cannot pass for the
        // result of the next case. A key still missing afterwards reads as "none".
        reset.deleteKey("OverTimeCalc", "NormalHoursPerPeriod");
        reset.deleteKey("RESET", "DEELTAL");
        OvertimeCalcForm form(*fixture.session, data);
        form.show();
        // On "Period" the hours go to `DEELTAL` as well as to `NormalHoursPerPeriod`, which is why
        // one expected value serves both checks below.
        form.timeWorkPaidPer->setCurrentText("Period");
        form.hoursPerPeriod->setText(QLatin1String(c.typed));
        const auto shown = fixture.prompt.shown().size();
        // Queued only where a question is expected, and before the click, because the form asks
        // during it.
        if (c.answer)
            fixture.prompt.queueAnswer(*c.answer);
        form.saveButton->click();
        // Stops the test here if the count is off, since `back()` would then be an earlier prompt
        // or none.
        ASSERT_EQ(fixture.prompt.shown().size(), shown + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_EQ(fixture.prompt.shown().back().text, question);
            EXPECT_EQ(fixture.prompt.defaultAnswerOf(question), Answer::No);
        }
        EXPECT_EQ(form.isVisible(), !c.saved);
        EXPECT_EQ(reset.readString("OverTimeCalc", "NormalHoursPerPeriod", "none"),
                  c.saved ? QLatin1String(c.saved) : QLatin1String("none"));
        EXPECT_EQ(reset.readString("RESET", "DEELTAL", "none"),
                  c.saved ? QLatin1String(c.saved) : QLatin1String("none"));
    }
}

TEST_F(SettingsForms, TimeCardIsUsedForAnythingButNee)
{
    // A missing key opens unticked, as "NEE" does, and closing writes the answer out in capitals
    // even if nobody touched the box: no key becomes "NEE" and "ja" becomes "JA".
    const struct {
        QString stored; // empty: no key
        bool ticked;
        QString afterClosing;
    } cases[] = {{"", false, "NEE"}, {"ja", true, "JA"}, {"NEE", false, "NEE"}};
    for (const auto &c : cases) {
        IniFile reset = settingsFile("RESET.INI");
        reset.deleteKey("RESET", "KLOKKAART");
        if (!c.stored.isEmpty())
            reset.writeString("RESET", "KLOKKAART", c.stored);
        MandatorySetupForm form(*fixture.session, data);
        EXPECT_EQ(form.settings->timeCardUsed->isChecked(), c.ticked) << c.stored.toStdString();
        // In this form `reject` is the way out that saves, unlike in `LeaveSetupForm`, where it
        // drops the changes.
        form.reject();
        EXPECT_EQ(reset.readString("RESET", "KLOKKAART"), c.afterClosing);
    }
}

TEST_F(SettingsForms, MandatoryCloseStoresTheCompanyChoices)
{
    {
        MandatorySetupForm form(*fixture.session, data);
        form.settings->biggestChange->setCurrentText("R50");
        form.settings->taxTables->setCurrentText("Namibia");
        // A `QDialog` hands `close()` on to `reject()` only while it is visible, so the form has
        // to be shown first.
        form.show();
        form.close();
    }
    auto company = fixture.openTable("FIRMA");
    EXPECT_EQ(company->field("Kleingeld_grootste").asString(), "R50");
    EXPECT_EQ(company->field("BelastingTabelle").asString(), "Namibia");
}

TEST_F(SettingsForms, MandatoryWithAnInvalidTaxYearStaysOpenOnTheChoices)
{
    MandatorySetupForm form(*fixture.session, data);
    form.show();
    form.settings->biggestChange->setCurrentText("R50");
    form.settings->taxTables->setCurrentText("Namibia");
    // The third character is the letter O, not a zero, so the year cannot be converted to a
    // number.
    form.settings->taxYear->setCurrentText("2O26");
    form.close();

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"'2O26' is not a valid floating point value"});
    EXPECT_EQ(form.settings->biggestChange->currentText(), "R50");
    EXPECT_EQ(form.settings->taxTables->currentText(), "Namibia");
    EXPECT_EQ(form.settings->taxYear->currentText(), "2O26");
    // Nothing is stored piecemeal: the valid choices made before the bad year are held back along
    // with it.
    EXPECT_NE(fixture.openTable("FIRMA")->field("Kleingeld_grootste").asString(), "R50");

    // Only the year is mended. The second close stores R50 from the box as it was left, which
    // shows that the refusal lost no typing.
    form.settings->taxYear->setCurrentText("2026");
    form.close();
    EXPECT_FALSE(form.isVisible());
    const auto company = fixture.openTable("FIRMA");
    EXPECT_EQ(company->field("Kleingeld_grootste").asString(), "R50");
    EXPECT_EQ(company->field("Belastingjaar").asInteger(), 2026);
}

// The tax year's list reaches the year after the last table: a payroll of
// March 2027 onward chooses 2028 from it.
TEST_F(SettingsForms, MandatoryTaxYearsReachTheYearAfterTheLastTable)
{
    {
        MandatorySetupForm form(*fixture.session, data);
        QComboBox *years = form.settings->taxYear;
        EXPECT_EQ(years->itemText(years->count() - 1), "2028");
        const int next = years->findText(QStringLiteral("2028"));
        // `findText` gives -1 when the year is not listed, and setting that index would merely
        // empty the box.
        ASSERT_GE(next, 0);
        form.show();
        years->setCurrentIndex(next);
        form.close();
    }
    EXPECT_EQ(fixture.openTable("FIRMA")->field("Belastingjaar").asInteger(), 2028);
}

TEST_F(SettingsForms, LeaveDefaultsWithoutPieceWorkFile)
{
    LeaveSetupForm form(*fixture.session, data);
    // Boxes 0, 1, 2 and 10 are ticked by default and 3 to 9 are not.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(form.hoursWorked[i]->isChecked(), i < 3 || i == 10) << i;
    EXPECT_FALSE(form.hourPerHoursWorked->isChecked());
    EXPECT_EQ(form.leaveFactor->text(), "17");
    EXPECT_TRUE(form.convertToDays->isChecked());
}

TEST_F(SettingsForms, LeaveMethodsExcludeEachOther)
{
    LeaveSetupForm form(*fixture.session, data);
    form.hourPerHoursWorked->setChecked(true);
    // `isHidden` is asked because this form is never shown: `isVisible` would be false for the
    // panel either way.
    EXPECT_FALSE(form.conversionPanel->isHidden());
    form.leaveIsIncrement->setChecked(true);
    EXPECT_FALSE(form.hourPerHoursWorked->isChecked());
    EXPECT_TRUE(form.conversionPanel->isHidden());
    form.hourPerHoursWorked->setChecked(true);
    EXPECT_FALSE(form.leaveIsIncrement->isChecked());
    form.convertToDays->setChecked(false);
    EXPECT_FALSE(form.hoursPerDay->isEnabled());
}

TEST_F(SettingsForms, LeaveOkWritesBothFilesAndCancelNothing)
{
    {
        LeaveSetupForm form(*fixture.session, data);
        form.hoursWorked[4]->setChecked(true);
        form.reject();
    }
    // Has to be checked before the second form's OK, which creates the file.
    EXPECT_FALSE(QDir(fixture.payrollFolder).exists("PieceWorkSetup.ini"));
    LeaveSetupForm form(*fixture.session, data);
    // A box's key in the file is its index plus 2: box 4 is stored under "6" and box 10 under
    // "12".
    form.hoursWorked[4]->setChecked(true);
    form.hoursWorked[10]->setChecked(false);
    form.hourPerHoursWorked->setChecked(true);
    form.leaveFactor->setText("20");
    form.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    const IniFile pieceWork = settingsFile("PieceWorkSetup.ini");
    // Each `readBool` here is given the opposite of the expected value as its default, so a key
    // that was not written fails the check.
    EXPECT_TRUE(pieceWork.readBool("PieceWork", "6", false));
    EXPECT_FALSE(pieceWork.readBool("PieceWork", "12", true));
    const IniFile process = settingsFile("VERWERK.INI");
    EXPECT_TRUE(process.readBool("KEUSE", "VERLOF17", false));
    EXPECT_EQ(process.readString("REGISTER", "VERLOFFAKTOR"), "20");
}

// The hours of a day are refused at OK as every road that reads them refuses
// them; the form stays open with the typing and nothing is written.
TEST_F(SettingsForms, LeaveOkRefusesHoursPerDayThatAreNoHoursOfADay)
{
    const struct {
        const char *typed;
        const char *saved; // nullptr: refused
    } cases[] = {{"8,5", "8,5"}, {"0", nullptr}, {"abc", nullptr}, {"25", nullptr}, {"", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Removed for each case, since the accepted "8,5" creates the file and the refused cases
        // check that it does not exist.
        QFile::remove(QDir(fixture.payrollFolder).filePath("VERWERK.INI"));
        LeaveSetupForm form(*fixture.session, data);
        form.show();
        form.hoursPerDay->setText(QLatin1String(c.typed));
        const size_t shown = fixture.prompt.shown().size();
        form.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        if (c.saved) {
            EXPECT_EQ(settingsFile("VERWERK.INI").readString("REGISTER", "UREPERDAG"), c.saved);
            continue;
        }
        ASSERT_EQ(fixture.prompt.shown().size(), shown + 1);
        EXPECT_EQ(
            fixture.prompt.shown().back().text.toStdString(),
            unusableHoursPerDayText("Hours per day--->", QLatin1String(c.typed)).toStdString());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.hoursPerDay->text(), QLatin1String(c.typed));
        EXPECT_FALSE(QDir(fixture.payrollFolder).exists("VERWERK.INI"));
    }
}

// Hours per day stored as no hours of a day, left as they were in a box the
// clerk cannot reach (leave not earned from hours hides it), do not stop the
// other leave settings being saved; the steps that read the box refuse them.
TEST_F(SettingsForms, LeaveOkSavesTheOtherSettingsBesideStoredHoursPerDayLeftAlone)
{
    // Typed in the test above, these same two values are refused. Here the box is not touched, and
    // that alone lets the save through.
    for (const char *stored : {"0", ""}) {
        SCOPED_TRACE(stored);
        QFile::remove(QDir(fixture.payrollFolder).filePath("VERWERK.INI"));
        settingsFile("VERWERK.INI").writeString("REGISTER", "UREPERDAG", QLatin1String(stored));
        LeaveSetupForm form(*fixture.session, data);
        form.show();
        ASSERT_TRUE(form.conversionPanel->isHidden());
        form.hoursWorked[4]->setChecked(true);
        const size_t shown = fixture.prompt.shown().size();
        form.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(fixture.prompt.shown().size(), shown);
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(settingsFile("PieceWorkSetup.ini").readBool("PieceWork", "6", false));
        // The default of "9" tells a lost key from one kept empty: a lost key would read "9", not
        // "".
        EXPECT_EQ(settingsFile("VERWERK.INI").readString("REGISTER", "UREPERDAG", "9"),
                  QLatin1String(stored));
    }
}

} // namespace
} // namespace velder

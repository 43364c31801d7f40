// The pay sheet's life without its screen: the settings files, the date
// window, the account cache, the numbering and the employment dates.
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "support/statement_counts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Drives the pay sheet's opening, showing, activation and closing directly, without a form.
// Settings files are changed on disk between the steps, and the results are read from the session,
// the data module and freshly opened tables.
class PaySheetLifeTest : public testing::Test {
protected:
    QString payrollFile(const char *name) const
    {
        return QDir(payroll.fixture.payrollFolder).filePath(QString::fromLatin1(name));
    }

    // Makes a new IniFile for each call, so the tests can change or check the file between two
    // steps without keeping an object of their own.
    IniFile reset() const { return IniFile(payrollFile("RESET.INI")); }

    // Sets a text field of the rows numbered 1, 2, 5 in that order.
    void setForEmployees(const char *table, const char *field, const QStringList &values)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        const QList<int> numbers{1, 2, 5};
        // The values are matched to the numbers by position, so three must be given, also where
        // only the first employee matters to the test.
        for (int i = 0; i < numbers.size(); ++i) {
            ASSERT_TRUE(rows->locate({"Nommer"}, {numbers[i]}));
            rows->edit();
            rows->field(QString::fromLatin1(field)).setString(values[i]);
            rows->post();
        }
    }

    // The order of these members matters. The references point into the payroll and the life is
    // built from them, so the payroll must be made first; being destroyed in reverse, the life is
    // gone before what it refers to.
    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    PaySheetLife life{session, data};
};

TEST_F(PaySheetLifeTest, WithoutResetIniTheDefaultsShowAndClosingWritesThem)
{
    // Removes the file the payroll came with, so that each value below can only be a default.
    QFile::remove(payrollFile("RESET.INI"));
    life.open();
    EXPECT_TRUE(session.paySheetOpen);
    EXPECT_FALSE(life.settings.timeCardUsed);
    EXPECT_EQ(life.settings.cashfocusFile, "Cashfocus.txt");
    EXPECT_EQ(life.settings.bankStatement, "Salary/Wage");
    EXPECT_EQ(life.settings.fnbClientCode, "4055");
    EXPECT_EQ(life.settings.clothing[0], "Oorpak");
    EXPECT_EQ(life.settings.clothing[1], "Werkskoene");
    EXPECT_EQ(life.settings.tools[0], QString::fromUtf8("Snoeisk\xC3\xAAr"));
    life.close();

    EXPECT_FALSE(session.paySheetOpen);
    const IniFile written = reset();
    EXPECT_EQ(written.readString("RESET", "KLOKKAART"), "NEE");
    EXPECT_EQ(written.readString("CASHFOCUS", "LEERNAAM"), "Cashfocus.txt");
    EXPECT_EQ(written.readString("CASHFOCUS", "BANKSTAAT"), "Salary/Wage");
    EXPECT_EQ(written.readString("FNBCAPTURE", "CLIENTCODE"), "4055");
    EXPECT_EQ(written.readString("KLERE", "Klere2"), "Werkskoene");
    // All ten places are written, also those without a text, so that the file is complete after
    // the first closing.
    EXPECT_EQ(written.keys("KLERE").size(), 10);
    // The tenth tool has the key "Tool0" and not "Tool10"; the first nine are Tool1 to Tool9.
    EXPECT_EQ(written.keys("TOOLS").last(), "Tool0");
    QFile file(payrollFile("RESET.INI"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In the file the accented letter is the single byte EA, not the two bytes of UTF-8 that the
    // test uses above, and the line ends in CR LF. Written as UTF-8 the bytes would differ and
    // this check would fail.
    EXPECT_TRUE(file.readAll().contains("Tool1=Snoeisk\xEAr\r\n"));
}

// Hours per day that are no number are refused as everywhere else, not taken as 9.
// Hours that are no number, or none, whatever line 1 is paid per.
TEST_F(PaySheetLifeTest, HoursPerDayThatIsNoNumberKeepThePaySheetClosed)
{
    const struct {
        const char *deeltal;
        const char *paidPer; // nothing: never chosen
    } cases[] = {{"abc", nullptr}, {"0", "Day"}, {"0", "Hour"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deeltal);
        reset().writeString("RESET", "DEELTAL", QLatin1String(c.deeltal));
        if (c.paidPer)
            setLineOnePaidPer(payroll.fixture, QLatin1String(c.paidPer));
        // Caught by hand rather than with EXPECT_THROW, because the message matters too: it must
        // quote the value just as it stands in the file.
        try {
            life.open();
            ADD_FAILURE() << "the pay sheet opened";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a number "
                                     "above 0, not \"%1\": set them in Setup > Overtime "
                                     "Calculation. Nothing was written.")
                          .arg(QLatin1String(c.deeltal)));
        }
        // The refusal has to leave nothing half open: the session does not count the pay sheet as
        // open, and the error is thrown to the caller without a message being shown here.
        EXPECT_FALSE(session.paySheetOpen);
        EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty());
    }
}

// The leave hours of a row count line 1 as its employee's line 1 is paid, at
// a stale 9 hours a day: 180 hours at R30.23 an hour are 180 hours, not
// 1 620; 20 days 180 hours; a month's wage (normal quantity 1) the normal
// hours of a period, not 9.
TEST_F(PaySheetLifeTest, LeaveHoursCountLineOneAsTheEmployeeIsPaid)
{
    // With 9 hours a day and 173.33 a period: 180 paid by the hour stay 180, 20 days give 20 x 9 =
    // 180, and a normal quantity of 1 makes the line a period's wage of 173.33 hours, whether it
    // is said to be paid by the hour, the day or the period. The normal quantity is therefore
    // looked at before the way of paying.
    const struct {
        const char *paidPer; // TimeWorkPaidPer
        double normalQuantity;
        double quantity; // Hoev1
        double leaveHours;
    } cases[] = {{"Hour", 195, 180, 180},
                 {"Day", 22, 20, 180},
                 {"Hour", 1, 1, 173.33},
                 {"Day", 1, 1, 173.33},
                 {"Period", 1, 1, 173.33}};
    IniFile file = reset();
    file.writeString("RESET", "DEELTAL", "9");
    file.writeString("OverTimeCalc", "NormalHoursPerPeriod", "173.33");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + std::to_string(c.normalQuantity));
        setLineOnePaidPer(payroll.fixture, QLatin1String(c.paidPer));
        // The normal quantity is in the employee file and the quantity itself in the pay sheet.
        // Both are set only for employee 1; the other two get 0.
        setForEmployees("AANSTEL", "Werksure", {QString::number(c.normalQuantity), "0", "0"});
        setForEmployees("BSTAAT", "Hoev1", {QString::number(c.quantity), "0", "0"});
        // Opened and closed for each case, after the settings and rows are in place, so that each
        // result is worked out from them afresh.
        life.open();
        ASSERT_TRUE(data.paySheet.findKey({1}));
        EXPECT_DOUBLE_EQ(data.paySheet.field("LeaveHrs").asFloat(), c.leaveHours);
        life.close();
    }
}

// A payroll that never chose how line 1 is paid, as an earlier build saved
// it, opens its pay sheet; a row's leave hours, which count line 1, show
// nothing rather than a guess, also as the row is edited, until the clerk
// answers in Setup > Overtime Calculation.
TEST_F(PaySheetLifeTest, LeaveHoursShowNothingWhileLineOnesPayIsNotChosen)
{
    reset().deleteKey("OverTimeCalc", "TimeWorkPaidPer");
    setForEmployees("BSTAAT", "Hoev1", {"20", "0", "0"});
    const auto editedLeaveHours = [this] {
        life.open();
        EXPECT_TRUE(data.paySheet.findKey({1}));
        data.paySheet.edit();
        data.paySheet.field("Hoev1").setFloat(22);
        data.paySheet.post();
        const Field hours = data.paySheet.field("LeaveHrs");
        const QString shown = hours.isNull() ? QString() : QString::number(hours.asFloat());
        life.close();
        return shown;
    };
    EXPECT_EQ(editedLeaveHours(), QString());

    setLineOnePaidPer(payroll.fixture, QStringLiteral("Hour"));
    // Paid by the hour, the 22 just entered count as 22 hours.
    EXPECT_EQ(editedLeaveHours(), QStringLiteral("22"));

    // Chosen, and the hours of a day changed, while the pay sheet stands
    // open: its rows count so at once, and no rule is kept past a refusal.
    reset().deleteKey("OverTimeCalc", "TimeWorkPaidPer");
    setForEmployees("AANSTEL", "Werksure", {"22", "0", "0"});
    life.open();
    const auto leaveHours = [this] {
        EXPECT_TRUE(data.paySheet.findKey({1}));
        const Field hours = data.paySheet.field("LeaveHrs");
        return hours.isNull() ? QString() : QString::number(hours.asFloat());
    };
    EXPECT_EQ(leaveHours(), QString());
    setLineOnePaidPer(payroll.fixture, QStringLiteral("Day"));
    reset().writeString("RESET", "DEELTAL", "8");
    QCoreApplication::processEvents(); // the clerk's next action
    data.paySheet.refresh();
    // 22 days at the new 8 hours make 176. The pay sheet was not closed in between, so neither the
    // missing choice nor the old hours may be held on to.
    EXPECT_EQ(leaveHours(), QStringLiteral("176"));

    // Hours that are no number are refused at every activation until mended,
    // never taken as read.
    reset().writeString("RESET", "DEELTAL", "x");
    EXPECT_THROW(life.activate(), Error);
    // Asked twice, because the first refusal must not mark the bad value as read and let the next
    // activation through.
    EXPECT_THROW(life.activate(), Error);
    reset().writeString("RESET", "DEELTAL", "9");
    life.activate();
    data.paySheet.refresh();
    // Once mended, the same 22 days count at 9 hours: 198.
    EXPECT_EQ(leaveHours(), QStringLiteral("198"));
    life.close();
}

// "Normal Hours Per Period " that is no number is said, and 195 used, only
// where some employee's line 1 is a period's wage.
TEST_F(PaySheetLifeTest, HoursPerPeriodThatIsNoNumberIsSaidWhereAPeriodsWageNeedsThem)
{
    const QString warning = QStringLiteral(
        "RESET.INI: NormalHoursPerPeriod \"abc\" is not a number - 195 hours per period are used.");
    reset().writeString("OverTimeCalc", "NormalHoursPerPeriod", "abc");
    setLineOnePaidPer(payroll.fixture, QStringLiteral("Hour"));
    setForEmployees("BSTAAT", "Hoev1", {"1", "0", "0"});
    // The order matters, since the prompt's messages add up over both rounds. With 195 the line is
    // 1 hour and no warning may have come; with 1 it is a period's wage, the unreadable hours are
    // needed, and the warning stands there once.
    for (const char *normalQuantity : {"195", "1"}) {
        SCOPED_TRACE(normalQuantity);
        setForEmployees("AANSTEL", "Werksure", {QLatin1String(normalQuantity), "0", "0"});
        life.open();
        const bool periodsWage = QLatin1String(normalQuantity) == QLatin1String("1");
        EXPECT_EQ(payroll.fixture.prompt.texts().count(warning), periodsWage ? 1 : 0);
        ASSERT_TRUE(data.paySheet.findKey({1}));
        EXPECT_DOUBLE_EQ(data.paySheet.field("LeaveHrs").asFloat(), periodsWage ? 195 : 1);
        life.close();
    }
}

TEST_F(PaySheetLifeTest, SettingsChangedOnTheScreenAreWrittenBack)
{
    IniFile file = reset();
    file.writeString("RESET", "KLOKKAART", "JA");
    // Written before the opening; the key "3" is place 2 in the session's list, which counts from
    // 0.
    IniFile(payrollFile("PaySlipSettings.ini")).writeString("Balance", "3", "1");
    life.open();
    EXPECT_TRUE(life.settings.timeCardUsed);
    std::array<bool, 10> expected{};
    expected[2] = true;
    EXPECT_EQ(session.payslipBalances, expected);

    life.settings.timeCardUsed = false;
    life.settings.tools[9] = "Graaf";
    session.payslipBalances[2] = false;
    session.payslipBalances[9] = true;
    life.close();
    EXPECT_EQ(reset().readString("RESET", "KLOKKAART"), "NEE");
    EXPECT_EQ(reset().readString("TOOLS", "Tool0"), "Graaf");
    const IniFile balances(payrollFile("PaySlipSettings.ini"));
    // These keys run from "1" to "10", unlike the tools, whose tenth is "0". Balance 3 was "1" in
    // the file, so closing has to overwrite it with a false and not just leave it out.
    for (int line = 1; line <= 10; ++line)
        EXPECT_EQ(balances.readBool("Balance", QString::number(line), false), line == 10) << line;
}

// Each opening reads the settings files as they stand then.
TEST_F(PaySheetLifeTest, SettingsChangedOnDiskBetweenTwoOpeningsShowInTheSecond)
{
    // A first opening and closing, so that anything kept in memory from it would show up as an old
    // value in the second.
    life.open();
    life.close();
    IniFile file = reset();
    file.writeString("CASHFOCUS", "LEERNAAM", "Ander.txt");
    file.writeString("TOOLS", "Tool0", "Graaf");
    file.writeString("RESET", "DEELTAL", "8");
    IniFile(payrollFile("PaySlipSettings.ini")).writeString("Balance", "4", "1");
    IniFile(payrollFile("PieceWorkSetup.ini")).writeString("PieceWork", "5", "1");
    IniFile(payrollFile("BankWindhoek.ini")).writeString("Edit", "7", "Tak");

    life.open();
    EXPECT_EQ(life.settings.cashfocusFile, "Ander.txt");
    EXPECT_EQ(life.settings.tools[9], "Graaf");
    EXPECT_TRUE(session.payslipBalances[3]);
    // The places in the lists are not the keys of the files. Key "5" of the piecework file is
    // place 3 here, and key "7" of the bank's file is place 4 below.
    EXPECT_TRUE(session.pieceWorkHourAccounts[3]);
    EXPECT_EQ(life.settings.bankWindhoekEdits[4], "Tak");
}

TEST_F(PaySheetLifeTest, AFailedOpeningLeavesThePaySheetClosed)
{
    // A folder with the name of the settings file makes the reading fail in the middle of the
    // opening.
    ASSERT_TRUE(QDir(payroll.fixture.payrollFolder).mkdir("PaySlipSettings.ini"));
    EXPECT_THROW(life.open(), Error);
    EXPECT_FALSE(session.paySheetOpen);
    // The settings file taken up earlier in the opening must be let go again.
    EXPECT_FALSE(life.resetIni);
    // Puts the pay sheet on a row first. Were the employees still linked to it, only the one
    // employee of that row would be counted and not all 3.
    data.paySheet.first();
    EXPECT_EQ(data.employees.recordCount(), 3); // no longer following the pay sheet
}

TEST_F(PaySheetLifeTest, ShowingWarnsOnlyOutsideThePayPeriod)
{
    // The times lie close to both ends of March 2025: its first minute and its last are still
    // inside, while the day before and one minute past midnight on 1 April are outside.
    const struct {
        QDateTime now;
        bool warns;
    } cases[] = {
        {QDateTime(QDate(2025, 2, 28), QTime(12, 0)), true},
        {QDateTime(QDate(2025, 3, 1), QTime(0, 0)), false},
        {QDateTime(QDate(2025, 3, 31), QTime(23, 59)), false},
        {QDateTime(QDate(2025, 4, 1), QTime(0, 1)), true},
    };
    life.open();
    for (const auto &c : cases) {
        payroll.setNow(c.now);
        // The messages add up over the cases, so each is judged by whether its own showing added
        // one.
        const int before = payroll.fixture.prompt.count(ShownKind::Inform);
        life.prepareShowing("Toetsplaas");
        const bool warned = payroll.fixture.prompt.count(ShownKind::Inform) > before;
        EXPECT_EQ(warned, c.warns) << c.now.toString().toStdString();
        if (warned) {
            EXPECT_EQ(payroll.fixture.prompt.shown().back().text, OutsidePayPeriodMessage);
        }
    }
    EXPECT_EQ(session.reportPayrollName, "Toetsplaas");
    EXPECT_EQ(data.company.field("Afronding1").asString(), "Na Bo");
}

TEST_F(PaySheetLifeTest, AccountCacheTakesTheFirstTwentyRowsAndFollowsChanges)
{
    {
        auto accounts = payroll.fixture.openTable("REKENING");
        // Leaves 18 accounts, fewer than the twenty places of the cache.
        for (int number : {19, 20}) {
            ASSERT_TRUE(accounts->locate({"No"}, {number}));
            accounts->deleteRecord();
        }
        ASSERT_TRUE(accounts->locate({"No"}, {1}));
        accounts->edit();
        accounts->field("Beskrywing").setString("Basiese salaris vir die maand");
        accounts->post();
    }
    life.open();
    // The name is cut after 20 characters, and the space that happens to be the twentieth stays.
    EXPECT_EQ(session.account(1).name, "Basiese salaris vir ");
    for (int number : {19, 20}) {
        // With 18 rows left, places 19 and 20 repeat the last row instead of staying empty.
        EXPECT_EQ(session.account(number).name, session.account(18).name);
        EXPECT_EQ(session.account(number).sarsCode, session.account(18).sarsCode);
    }

    ASSERT_TRUE(data.accounts.locate({"No"}, {3}));
    const bool before = session.account(3).paidInMoney;
    data.accounts.edit();
    // Going by the code, a 1 in Natura makes the account paid in money and a 0 makes it not so.
    // The test writes the opposite of what the cache holds.
    data.accounts.field("Natura").setInteger(before ? 0 : 1);
    data.accounts.post();
    // The cache is filled at the opening and again here; the change just posted is seen after this
    // call.
    life.activate();
    EXPECT_EQ(session.account(3).paidInMoney, !before);
}

TEST_F(PaySheetLifeTest, CreatingNumbersTheRowsAndCopiesJobTitleAndSex)
{
    // Numbers out of order and a 0, which the opening must replace: the rows are numbered 1, 2, 3
    // in the order of the employees, so 5 gets 3.
    setForEmployees("BSTAAT", "Volgnr", {"7", "3", "0"});
    setForEmployees("AANSTEL", "Posbenaming", {"Trekkerdrywer", "Klerk", "Opsigter"});
    setForEmployees("AANSTEL", "Geslag", {"Manlik", "Vroulik", "Manlik"});
    life.open();

    auto paySheet = payroll.fixture.openTable("BSTAAT");
    QStringList rows;
    for (paySheet->first(); !paySheet->eof(); paySheet->next())
        rows << QStringLiteral("%1:%2 %3 %4")
                    .arg(paySheet->field("Nommer").asInteger())
                    .arg(paySheet->field("Volgnr").asInteger())
                    .arg(paySheet->field("Posnaam").asString(),
                         paySheet->field("Geslag").asString());
    EXPECT_EQ(rows, QStringList(
                        {"1:1 Trekkerdrywer Manlik", "2:2 Klerk Vroulik", "5:3 Opsigter Manlik"}));
    ASSERT_EQ(payroll.fixture.prompt.progresses().size(), 1u);
    EXPECT_EQ(payroll.fixture.prompt.progresses()[0]->labels.first(), "Ken volgnommers toe");
    // The numbering goes through all rows, and the table must be back on the first employee
    // afterwards.
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 1);
}

// The account cache reads the twenty accounts together, not a statement (on
// a server a round trip) each.
TEST_F(PaySheetLifeTest, AccountCacheReadsTheAccountsTogether)
{
    life.open(); // the statements prepared
    BackendCalls calls(*payroll.fixture.databases);
    life.activate();
    // One statement for each of the twenty accounts would already reach 20, so staying below it
    // shows that they are read together.
    EXPECT_LT(calls.count(), 20);
}

// On a server the numbering's writes go out without waiting each for its
// answer: making the form over 43 pay sheets costs hardly more round trips
// than over 3 (the statements prepared by a first making).
TEST_F(PaySheetLifeTest, CreatingNumbersTheRowsWithoutARoundTripEach)
{
    if (!payroll.fixture.databases->connection().server())
        GTEST_SKIP() << "counts the round trips to a server";
    const auto roundTripsOfMaking = [this] {
        ServerRoundTrips trips(*payroll.fixture.databases);
        life.open();
        // Taken before closing, so that only the opening is counted.
        const int count = trips.count();
        life.close();
        return count;
    };
    // The result is not used. This round is there so that the preparing of statements does not
    // count in the two that are compared.
    roundTripsOfMaking();
    const int overThree = roundTripsOfMaking();
    addBareEmployees(payroll.fixture, 40);
    // There are now 43 rows, 40 more than before. A round trip for each would add 40, while fewer
    // than 10 are allowed.
    EXPECT_LT(roundTripsOfMaking() - overThree, 10);
}

TEST_F(PaySheetLifeTest, ShowingTakesTheLatestEngagementAndClearsEtiX)
{
    setForEmployees("AANSTEL", "ETI", {"X", "Y", "N"});
    {
        auto master = payroll.fixture.openTable("AANSTEL");
        // Employee 2 gets a date in the employee file but no engagement in the history, to show
        // that the date is then kept.
        ASSERT_TRUE(master->locate({"Nommer"}, {2}));
        master->edit();
        master->field("Datum indiens").setDate(QDate(2019, 6, 1));
        master->post();
        auto history = payroll.fixture.openTable("Ontslag");
        // Two engagements for employee 1, of which the later one, 2 August 2021, must be taken.
        for (const QDate &engaged : {QDate(2015, 1, 5), QDate(2021, 8, 2)}) {
            history->append();
            history->field("Nommer").setInteger(1);
            history->field("Indiensdatum").setDate(engaged);
            history->post();
        }
    }
    life.open();
    life.prepareShowing("Toetsplaas");

    auto master = payroll.fixture.openTable("AANSTEL");
    const struct {
        int number;
        const char *eti;
        // Only the X is cleared; Y and N stay. Employee 5 has neither a date nor a history and
        // must remain without a date.
        QDate engaged;
    } expected[] = {{1, "", QDate(2021, 8, 2)}, {2, "Y", QDate(2019, 6, 1)}, {5, "N", QDate()}};
    for (const auto &e : expected) {
        ASSERT_TRUE(master->locate({"Nommer"}, {e.number}));
        EXPECT_EQ(master->field("ETI").asString(), e.eti) << e.number;
        EXPECT_EQ(master->field("Datum indiens").asDate(), e.engaged) << e.number;
    }
}

TEST_F(PaySheetLifeTest, AFirstRowWithoutNumberGoesEvenForLevelOne)
{
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        // The row gets a name but no number, so it belongs to no employee.
        paySheet->append();
        paySheet->field("Naam").setString("Leeg");
        paySheet->post();
    }
    // Set before the opening, so that both steps run at level 1. The row must go without an error
    // message being shown.
    session.accessLevel = 1;
    life.open();
    life.prepareShowing("Toetsplaas");
    EXPECT_EQ(payroll.fixture.prompt.count(ShownKind::Error), 0);
    // Three rows are left, those of employees 1, 2 and 5, and the table stands on the first of
    // them.
    EXPECT_EQ(data.paySheet.recordCount(), 3);
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 1);
}

} // namespace
} // namespace velder

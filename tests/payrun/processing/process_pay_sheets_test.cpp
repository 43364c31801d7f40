// The pay run's walk over the selected pay sheets: what it stores on the pay
// sheets and the employees, that a run that fails stores nothing, and that
// a run names what another computer stored meanwhile.
#include "core/emp_handover.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_life.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/processing/processing_record.h"
#include "payslips/period_summary.h"
#include "platform/db/connection/query.h"
#include "platform/error.h"
#include "setup/accounts/account_settings_files.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/mandatory_setup_form.h"
#include "setup/payrules/mandatory_setup_widget.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace velder {
namespace {

class RecordingProgress : public ProcessingProgress {
public:
    void reset(ProcessingBar bar, int maximum) override { maxima[int(bar)] = maximum; }
    void step(ProcessingBar) override {}
    std::array<int, ProcessingBarCount> maxima{};
};

// Five monthly employees, 1 to 5, each with 6 days at 250.00 on the pay sheet,
// registered for UIF and SDL; employee 1 has twelve leave rows of 1.25 days
// earned, three of them with a day of leave taken, and took a day this period.
class ProcessingPayroll : public testing::Test {
protected:
    ProcessingPayroll()
    {
        fixture.addEmployee({3, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("250.00")});
        fixture.addEmployee({4, QStringLiteral("Els K"), QStringLiteral("Aktief"),
                             QStringLiteral("Boord"), QStringLiteral("250.00")});
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        accounts->locate({QStringLiteral("No")}, {12});
        accounts->edit();
        accounts->field("Plafon").setMoney(rands("17712.00"));
        accounts->post();

        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (master->first(); !master->eof(); master->next()) {
            master->edit();
            master->field("SkillsDev").setString(QStringLiteral("Geregistreer"));
            master->field("Verlofinkrement").setFloat(1.25);
            master->post();
            paySheet->append();
            paySheet->field("Nommer").setInteger(master->field("Nommer").asInteger());
            paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
            paySheet->field("WVF").setString(QStringLiteral("Geregistreer"));
            paySheet->field("Hoev1").setFloat(6);
            paySheet->field("Tarief1").setMoney(rands("250.00"));
            paySheet->field("Bedrag2").setMoney(rands("9.99"));
            paySheet->field("A_Vas2").setInteger(2);
            paySheet->post();
        }
        paySheet->locate({QStringLiteral("Nommer")}, {1});
        paySheet->edit();
        paySheet->field("BV").setFloat(1);
        paySheet->post();

        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        for (int month = 1; month <= 12; ++month) {
            leave->append();
            leave->field("KlokNr").setInteger(1);
            leave->field("Inkrement").setFloat(1.25);
            leave->field("BV").setFloat(month <= 3 ? 1 : 0);
            leave->post();
        }
        setRounding(QStringLiteral("01c"));
        options.uifAndFormulas = true;
        options.leaveEqualsIncrement = true;
        options.sdlAccounts.fill(false);
        std::fill_n(options.sdlAccounts.begin(), 10, true);
    }

    void run() { processPaySheets(*fixture.data, options, progress); }

    void setRounding(const QString &rounding)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(rounding);
        company->post();
    }

    // Employee 1's normal quantity (`Werksure`, 1 for a period's wage) and his
    // quantity of line 1.
    void setEmployeeOne(double normalQuantity, double quantity)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->locate({QStringLiteral("Nommer")}, {1});
        master->edit();
        master->field("Werksure").setFloat(normalQuantity);
        master->post();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->locate({QStringLiteral("Nommer")}, {1});
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(quantity);
        paySheet->post();
    }

    // The run's refusal; nothing was written.
    QString refusal()
    {
        const std::vector<std::string> paySheets = rowsOf(QStringLiteral("BSTAAT"));
        const std::vector<std::string> employees = rowsOf(QStringLiteral("AANSTEL"));
        QString message;
        try {
            run();
            ADD_FAILURE() << "the run went through";
        } catch (const Error &error) {
            message = error.message();
        }
        EXPECT_EQ(rowsOf(QStringLiteral("BSTAAT")), paySheets);
        EXPECT_EQ(rowsOf(QStringLiteral("AANSTEL")), employees);
        return message;
    }

    // Every row of a table as text, in the order of the employees' numbers.
    std::vector<std::string> rowsOf(const QString &table)
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("SELECT * FROM {db}.%1 ORDER BY Nommer").arg(table));
        query.open();
        std::vector<std::string> rows;
        for (query.first(); !query.eof(); query.next()) {
            QStringList values;
            for (const QString &column : query.columns())
                values.append(column + u'=' + query.value(column).toString());
            rows.push_back(values.join(u' ').toStdString());
        }
        return rows;
    }

    PayrollFixture fixture;
    RunOptions options;
    RecordingProgress progress;
};

TEST_F(ProcessingPayroll, StoresTheSelectedPaySheetsAndTheLeaveTotals)
{
    saveSdlSetup(fixture.payrollFolder, SdlSetup{QStringLiteral("2"), {}});
    Table &paySheet = fixture.data->paySheet;
    paySheet.open();
    paySheet.setFilter(Filter::where(QStringLiteral("Nommer"), Filter::NotEqual, 2));
    paySheet.setFiltered(true);
    run();

    EXPECT_EQ(progress.maxima, (std::array<int, ProcessingBarCount>{4, 4, 4, 4, 4, 4, 4}));
    paySheet.setFiltered(false);
    ASSERT_TRUE(paySheet.findKey({1}));
    EXPECT_EQ(paySheet.field("Bedrag2").asMoney(), rands("15.00"));
    EXPECT_EQ(paySheet.field("Netto").asMoney(), rands("1485.00"));
    EXPECT_EQ(paySheet.field("SDLCalcTot").asMoney(), rands("1500.00"));
    EXPECT_EQ(paySheet.field("SDLAmount").asMoney(), rands("30.00"));
    EXPECT_EQ(paySheet.field("Verlofink").asFloat(), 1.25);
    EXPECT_EQ(paySheet.field("Verlofbal").asFloat(), 12.25);
    ASSERT_TRUE(paySheet.findKey({2}));
    EXPECT_EQ(paySheet.field("Bedrag2").asMoney(), rands("9.99"));
    EXPECT_EQ(paySheet.field("SDLAmount").asMoney(), Money());

    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_EQ(master->field("Verlofopgehoop").asFloat(), 15);
    EXPECT_EQ(master->field("BV").asFloat(), 3);
}

// 1 % of R6 494.50 is R64.945: the employee's UIF and the levy of the same pay
// both come to R64.95, and the employer's UIF, as much again, to R129.90 in all.
TEST_F(ProcessingPayroll, HalfACentOfUifRoundsUpAsTheLevyDoes)
{
    saveSdlSetup(fixture.payrollFolder, SdlSetup{QStringLiteral("1"), {}});
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->locate({QStringLiteral("Nommer")}, {1});
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(1);
        paySheet->field("Tarief1").setMoney(rands("6494.50"));
        paySheet->post();
    }
    run();
    Table &paySheet = fixture.data->paySheet;
    paySheet.open();
    summarisePeriod(*fixture.data, {Filter::where(QStringLiteral("Nommer"), Filter::Equal, 1), {}});

    ASSERT_TRUE(paySheet.findKey({1}));
    EXPECT_EQ(paySheet.field("Bedrag2").asMoney(), rands("64.95"));
    EXPECT_EQ(paySheet.field("SDLAmount").asMoney(), rands("64.95"));
    EXPECT_EQ(fixture.session->periodTotals.uifTotal, rands("129.90"));
    EXPECT_EQ(fixture.session->periodTotals.sdlTotal, rands("64.95"));
}

// The ETI hours from normal time, which the payslip shows as "Hours worked",
// and the hours worked (`TotUreGewerk`), with the leave earned from them at
// one hour for every 17, count line 1 as the payroll's "TimeWork (Account 1)
// is paid per" says, whatever word account 1's unit shows, at a stale 9 hours
// a day: 180 hours paid by the hour are 180 hours, not 1 620; 20 days 180
// hours; a period's wage (the employee's normal quantity 1) the normal hours
// of a period.
TEST_F(ProcessingPayroll, HoursFromNormalTimeCountAsTheEmployeeIsPaid)
{
    const struct {
        const char *paidPer; // TimeWorkPaidPer
        const char *unit;    // account 1's
        double normalQuantity;
        double quantity;
        double hours;
    } cases[] = {{"Hour", "Per hour", 180, 180, 180},
                 {"Day", "Hours", 20, 20, 180},
                 {"Hour", "Hours", 1, 1, 173.33},
                 {"Period", "Period", 1, 1, 173.33}};
    options.etiChoice = EtiHoursChoice::FromAccounts;
    options.etiAccounts[0] = true;
    setLineOneHoursPerDay(fixture, 9);
    options.leaveEqualsIncrement = false;
    options.leaveFromHours = true;
    options.leaveFactor = QStringLiteral("17");
    options.convertLeaveHoursToDays = false;
    IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
    reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                      QStringLiteral("173.33"));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + "/" + c.unit);
        reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                          QString::fromLatin1(c.paidPer));
        setAccountUnit(fixture, 1, QLatin1String(c.unit));
        setEmployeeOne(c.normalQuantity, c.quantity);
        run();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        EXPECT_DOUBLE_EQ(paySheet->field("UreGewerk").asFloat(), c.hours);
        EXPECT_DOUBLE_EQ(paySheet->field("TotUreGewerk").asFloat(), c.hours);
        EXPECT_DOUBLE_EQ(paySheet->field("Verlofink").asFloat(), c.hours / 17);
    }
}

// A payroll paid by the day of 8 hours: employee 1's 22 days are 176 hours,
// an hour of leave for every 17, in days of the 8 hours his wage pays for
// whatever "Hours per day/period" holds: 1.29 days, not 1.15 of 9 hours.
TEST_F(ProcessingPayroll, LeaveFromHoursOfADayPaidEmployeeIsInTheDayHisWagePaysFor)
{
    setLineOneHoursPerDay(fixture, 8);
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    setEmployeeOne(22, 22);
    options.leaveEqualsIncrement = false;
    options.leaveFromHours = true;
    options.leaveFactor = QStringLiteral("17");
    options.convertLeaveHoursToDays = true;
    options.leaveHoursPerDay = QStringLiteral("9");
    run();
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_DOUBLE_EQ(paySheet->field("TotUreGewerk").asFloat(), 176);
    EXPECT_NEAR(paySheet->field("Verlofink").asFloat(), 1.29, 0.005);
}

// "Normal Hours Per Period " that is no number stops a run only where some
// employee's line 1 is a period's wage, and then before anything is written.
TEST_F(ProcessingPayroll, HoursPerPeriodThatIsNoNumberStopsOnlyARunThatCountsAPeriodsWage)
{
    options.etiChoice = EtiHoursChoice::FromAccounts;
    options.etiAccounts[0] = true;
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                     QStringLiteral("abc"));
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    setEmployeeOne(22, 20);
    run();
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
    EXPECT_DOUBLE_EQ(paySheet->field("UreGewerk").asFloat(), 180);

    setEmployeeOne(1, 1);
    EXPECT_EQ(refusal(), QStringLiteral("The normal hours per period must be a number, not 'abc'"));

    // Nor does none: a salary would pay for no hours.
    inFolder(fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                     QStringLiteral("0"));
    EXPECT_EQ(refusal(), QStringLiteral("The normal hours per period must be above 0, not '0'"));
}

// An unpaid pay sheet whose employee has no master row leaves every other
// employee's leave totals alone, even when leave rows carry his number.
TEST_F(ProcessingPayroll, APaySheetWithoutItsEmployeeTouchesNoOtherEmployee)
{
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {2}));
        master->deleteRecord();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {2}));
        paySheet->edit();
        paySheet->field("Betaal").setString(QStringLiteral("Betaal nie"));
        paySheet->post();
        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        leave->append();
        leave->field("KlokNr").setInteger(2);
        leave->field("Inkrement").setFloat(5);
        leave->post();
    }
    options.leaveBalances = true;
    run();

    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    for (int number : {1, 3}) {
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        EXPECT_EQ(master->field("Verlofopgehoop").asFloat(), number == 1 ? 15 : 0) << number;
    }
}

TEST_F(ProcessingPayroll, PaidPaySheetsWithoutTheirEmployeeAreNamedBeforeAnythingIsWritten)
{
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const int number : {2, 4}) {
            ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
            master->deleteRecord();
            ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
            paySheet->edit();
            paySheet->field("Naam").setString(QStringLiteral("Werker %1").arg(number));
            paySheet->post();
        }
    }
    EXPECT_EQ(refusal(), QStringLiteral("Paid pay sheets without an employee record: 2 Werker 2, "
                                        "4 Werker 4. Add the employee again or mark the pay sheet "
                                        "\"Betaal nie\". Nothing was processed."));
}

// Overtime or Sunday hours at a tariff of 0.00, or below the Act's least for
// the employee's hourly wage (s 16(1)(a): a Sunday hour at 2 x 30.23 =
// 60.46), are named line by line and nothing is processed.  Hours at the
// Act's tariff, a tariff without hours and an unpaid pay sheet stop nothing.
TEST_F(ProcessingPayroll, OvertimeOrSundayHoursPaidBelowTheActAreNamedBeforeAnythingIsWritten)
{
    const auto setAccount = [&](int number, const char *name, const char *unit) {
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {number}));
        accounts->edit();
        accounts->field("Beskrywing").setString(QLatin1String(name));
        accounts->field("Eenh").setString(QLatin1String(unit));
        accounts->post();
    };
    setAccount(1, "Normal time", "Hours");
    setAccount(2, "Overtime", "Hours");
    setAccount(3, "Sunday overtime", "Hours");
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        const struct {
            int number;
            const char *betaal;
            double overtime, sunday;
            const char *wage, *overtimeTariff, *sundayTariff;
        } sheets[] = {{1, "Betaal", 0, 5, "30.23", "0.00", "0.00"},
                      {2, "Betaal", 2.5, 4, "30.23", "0.00", "0.00"},
                      {3, "Betaal nie", 1, 3, "30.23", "0.00", "0.00"},
                      {4, "Betaal", 3, 5, "30.23", "45.35", "6.72"}};
        for (const auto &sheet : sheets) {
            ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {sheet.number}));
            paySheet->edit();
            paySheet->field("Naam").setString(QStringLiteral("Werker %1").arg(sheet.number));
            paySheet->field("Betaal").setString(QLatin1String(sheet.betaal));
            paySheet->field("Hoev2").setFloat(sheet.overtime);
            paySheet->field("Hoev3").setFloat(sheet.sunday);
            paySheet->field("Tarief1").setMoney(rands(sheet.wage));
            paySheet->field("Tarief2").setMoney(rands(sheet.overtimeTariff));
            paySheet->field("Tarief3").setMoney(rands(sheet.sundayTariff));
            paySheet->post();
        }
    }
    const QString advice = QStringLiteral(". Set the overtime factors and how basic time is paid "
                                          "in Setup > Overtime Calculation and let "
                                          "the processing work out rates 2 and 3, or type the "
                                          "tariffs, and process again. Nothing was processed.");
    const QString zeroTariffs =
        QStringLiteral("1 Werker 1: line 3 Sunday overtime, 5 hours at 0.00; 2 Werker 2: line 2 "
                       "Overtime, 2.5 hours at 0.00; "
                       "2 Werker 2: line 3 Sunday overtime, 4 hours at 0.00");
    const QString opening = QStringLiteral(
        "Overtime, Sunday or public-holiday hours or double days would be paid nothing or less "
        "than the Act asks (overtime one and a half times the hourly wage, Sundays and public "
        "holidays double, a double day two days' wages): ");
    EXPECT_EQ(refusal(), opening + zeroTariffs +
                             QStringLiteral("; 4 Werker 4: line 3 Sunday overtime, 5 hours at "
                                            "6.72 where the Act asks at least 60.46") +
                             advice);

    // Line 1 paid by the day: 30.23 over a 9-hour day is 3.3589 an hour, and
    // 6.72 its Sunday hour.
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    EXPECT_EQ(refusal(), opening + zeroTariffs + advice);
}

// With the Process command's overtime question answered Yes the run works out
// rates 2 and 3 of every pay sheet in its own transaction: the factor times
// an hourly wage (s 10(2): overtime at least one and a half times the wage;
// s 16(1)(a): Sunday at double), or times a day's wage over the hours per day
// or a period's wage over the normal hours per period (which Overtime
// Calculation saves for a payroll paid per period as its hours per day too).
// The run's check reads the new rates, and a run that stops leaves every rate
// as it was.
TEST_F(ProcessingPayroll, OvertimeRatesAreWorkedOutWithTheRunFromLineOnesWage)
{
    const struct {
        const char *paidPer;     // TimeWorkPaidPer
        const char *lineOneUnit; // account 1's unit
        double normalQuantity;   // every employee's `Werksure`; 1: a period's wage
        double hoursPerDay;
        const char *wage;
        double overtimeFactor;
        const char *rate2; // nullptr: the run stops
        const char *rate3;
    } cases[] = {
        // A new weekly payroll's hourly job title: 1.5 x 30.23 = 45.345, 2 x 30.23.
        {"Hour", "Hour", 0, 9, "30.23", 1.5, "45.35", "60.46"},
        // 180.00 a day over 9 hours is 20.00 an hour.
        {"Day", "Day", 0, 9, "180.00", 1.5, "30.00", "40.00"},
        // 1800.00 a week over 40 hours is 45.00 an hour.
        {"Period", "Period", 0, 40, "1800.00", 1.5, "67.50", "90.00"},
        // 1.25 x 30.23 = 37.7875 is below the Act's 45.345.
        {"Hour", "Hour", 0, 9, "30.23", 1.25, nullptr, nullptr},
        // A month's wage in a payroll paid by the day: 9000.00 over the 195
        // normal hours of a period is 46.1538 an hour; 1.5 x = 69.2307, 2 x =
        // 92.3076, each rounded up to the cent, never below the Act.
        {"Day", "Day", 1, 9, "9000.00", 1.5, "69.24", "92.31"},
    };
    options.overtimeRates = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + c.lineOneUnit + " " + c.wage);
        {
            setLineOnePaidPer(fixture, QLatin1String(c.paidPer));
            IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
            if (QLatin1String(c.paidPer) == QLatin1String("Period"))
                reset.writeString(QStringLiteral("OverTimeCalc"),
                                  QStringLiteral("NormalHoursPerPeriod"),
                                  QString::number(c.hoursPerDay));
            else
                reset.deleteKey(QStringLiteral("OverTimeCalc"),
                                QStringLiteral("NormalHoursPerPeriod"));
            setAccountUnit(fixture, 1, QLatin1String(c.lineOneUnit));
            auto master = fixture.openTable(QStringLiteral("AANSTEL"));
            for (master->first(); !master->eof(); master->next()) {
                master->edit();
                master->field("Werksure").setFloat(c.normalQuantity);
                master->post();
            }
            auto company = fixture.openTable(QStringLiteral("FIRMA"));
            company->first();
            company->edit();
            company->field("Oortydtarief1").setFloat(c.overtimeFactor);
            company->post();
            auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
            for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
                paySheet->edit();
                paySheet->field("Hoev2").setFloat(3);
                paySheet->field("Hoev3").setFloat(2);
                paySheet->field("Tarief1").setMoney(rands(c.wage));
                paySheet->field("Tarief2").setMoney(rands("12.34"));
                paySheet->field("Tarief3").setMoney(rands("56.78"));
                paySheet->post();
            }
        }
        setLineOneHoursPerDay(fixture, c.hoursPerDay);
        if (!c.rate2) {
            const QString message = refusal();
            EXPECT_TRUE(message.contains(QStringLiteral("line 2 Overtime, 3 hours at 37.79")))
                << message.toStdString();
            continue;
        }
        run();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            EXPECT_EQ(paySheet->field("Tarief2").asMoney(), rands(c.rate2));
            EXPECT_EQ(paySheet->field("Tarief3").asMoney(), rands(c.rate3));
        }
    }
}

// The normal hours of a period follow the pay frequency where none were
// saved (s 9: 45 ordinary hours a week, 45 x 52 / 12 = 195 a month), so that
// a period's wage of R31.00 an hour (s 35(1)) gets overtime at 1.5 x 31.00 =
// 46.50 (s 10(2)) and Sunday time at 2 x 31.00 = 62.00 (s 16(1)) whatever the
// frequency.  Hours beyond 45 a week, saved or kept in `DEELTAL` by a payroll
// paid per period, stop the run before an hour is priced from them.
TEST_F(ProcessingPayroll, TheNormalHoursOfAPeriodFollowThePayFrequencyAndTheAct)
{
    const QString beyond = QStringLiteral(
        "The normal hours per period, %1, are more than the %2 a \"%3\" period holds at 45 "
        "ordinary hours a week (Basic Conditions of Employment Act s 9). Correct \"Normal Hours "
        "Per Period \" in Setup > Overtime Calculation. Nothing was processed.");
    const struct {
        const char *frequency;
        const char *paidPer;
        const char *saved; // "Normal Hours Per Period "; nothing: never saved
        double deeltal;    // the hours per day, a period's hours where paid per period
        const char *wage;
        const char *refusal; // nothing: rates 46.50 and 62.00
    } cases[] = {
        {"Weekliks", "Day", nullptr, 9, "1395.00", nullptr},
        {"Twee Weekliks", "Day", nullptr, 9, "2790.00", nullptr},
        {"Maandeliks", "Day", nullptr, 9, "6045.00", nullptr},
        {"Twee Weekliks", "Day", "90", 9, "2790.00", nullptr},
        {"Weekliks", "Period", "45", 45, "1395.00", nullptr},
        {"Weekliks", "Day", "195", 9, "1395.00", "195|45"},
        {"Twee Weekliks", "Day", "90.5", 9, "2790.00", "90.5|90"},
        {"Weekliks", "Period", "195", 195, "1395.00", "195|45"},
    };
    options.overtimeRates = true;
    IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " " + c.paidPer + " " +
                     (c.saved ? c.saved : "none"));
        setLineOnePaidPer(fixture, QLatin1String(c.paidPer));
        reset.deleteKey(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"));
        if (c.saved)
            reset.writeString(QStringLiteral("OverTimeCalc"),
                              QStringLiteral("NormalHoursPerPeriod"), QLatin1String(c.saved));
        setLineOneHoursPerDay(fixture, c.deeltal);
        {
            auto company = fixture.openTable(QStringLiteral("FIRMA"));
            company->edit();
            company->field("BetaalPeriode").setString(QLatin1String(c.frequency));
            company->post();
            auto master = fixture.openTable(QStringLiteral("AANSTEL"));
            for (master->first(); !master->eof(); master->next()) {
                master->edit();
                master->field("Werksure").setFloat(1);
                master->post();
            }
            auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
            for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
                paySheet->edit();
                paySheet->field("Hoev1").setFloat(1);
                paySheet->field("Hoev2").setFloat(3);
                paySheet->field("Hoev3").setFloat(2);
                paySheet->field("Tarief1").setMoney(rands(c.wage));
                paySheet->field("Tarief2").setMoney(Money());
                paySheet->field("Tarief3").setMoney(Money());
                paySheet->post();
            }
        }
        if (c.refusal) {
            const QStringList figures = QString::fromLatin1(c.refusal).split(u'|');
            EXPECT_EQ(refusal(), beyond.arg(figures[0], figures[1], QLatin1String(c.frequency)));
            continue;
        }
        run();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next()) {
            EXPECT_EQ(paySheet->field("Tarief2").asMoney(), rands("46.50"));
            EXPECT_EQ(paySheet->field("Tarief3").asMoney(), rands("62.00"));
        }
    }
}

// A payroll that chose no rounding (as payrolls once began) is not paid as
// nothing: the run stops until Mandatory Setup chooses one.
TEST_F(ProcessingPayroll, WithoutARoundingTheRunWaitsForMandatorySetup)
{
    setRounding(QString());
    EXPECT_EQ(refusal(), QStringLiteral("No rounding of net pay is chosen for this payroll, so "
                                        "nobody would be paid: choose \"Rounding Off \" in "
                                        "Mandatory Setup and process again. Nothing was "
                                        "processed."));

    DataModule &data = *fixture.data;
    {
        MandatorySetupForm setup(*fixture.session, data);
        EXPECT_EQ(setup.settings->roundingOff->currentText(), QString());
        setup.settings->roundingOff->setCurrentText(QStringLiteral("01c"));
        setup.accept();
    }
    const ScopedOpen company(data.company); // as the pay sheet holds it
    data.paySheet.open();
    run();
    ASSERT_TRUE(data.paySheet.findKey({1}));
    EXPECT_EQ(data.paySheet.field("Netto").asMoney(), rands("1485.00"));
    EXPECT_EQ(data.paySheet.field("NKleing").asMoney(), rands("1485.00"));
}

// A payroll taxed by Namibia's or Eswatini's tables whose accounts still
// deduct South Africa's UIF is told which settings hold it; set to its own
// country's contributions, it deducts those: 0.9 % of employee 1's 1 500.00
// basic wage under Namibia's, nothing under Eswatini's.  With no account
// contributing, account 12's ceiling deducts nothing and stops no run.
TEST_F(ProcessingPayroll, UnderAnotherCountrysTablesSouthAfricasUifIsNamedNotDeducted)
{
    const struct {
        const char *tables;
        double basicWagePercent;
        const char *floor, *ceiling;
        const char *Bedrag2;
    } cases[] = {
        {"Namibia", 0.9, "4.50", "11000.00", "13.50"},
        {"Swaziland", 0, "0", "0", "0.00"},
        {"Swaziland", 0, "0", "17712.00", "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tables) + " " + c.ceiling);
        {
            auto company = fixture.openTable(QStringLiteral("FIRMA"));
            company->first();
            company->edit();
            company->field("BelastingTabelle").setString(QString::fromLatin1(c.tables));
            company->post();
            auto accounts = fixture.openTable(QStringLiteral("REKENING"));
            accounts->locate({QStringLiteral("No")}, {12});
            accounts->edit();
            accounts->field("Plafon").setMoney(rands("17712.00"));
            accounts->post();
            for (int account = 1; account <= 10; ++account) {
                accounts->locate({QStringLiteral("No")}, {account});
                accounts->edit();
                accounts->field("WVF").setFloat(account == 7 ? 0 : 1);
                accounts->post();
            }
        }
        EXPECT_EQ(refusal(),
                  QStringLiteral("The payroll is taxed by the %1 tables, but its accounts still "
                                 "deduct South Africa's UIF: account 12's ceiling 17712.00 a "
                                 "month; 1 % on accounts 1, 2, 3, 4, 5, 6, 8, 9, 10. Set its own "
                                 "country's contributions, each earning account's % in Accounts "
                                 "Setup (\"UIF Setup\") and account 12's floor and ceiling on "
                                 "the pay sheet (double-click account 12's line), or leave out "
                                 "\"UIF + special functions\", and process again. Nothing was "
                                 "processed.")
                      .arg(QString::fromLatin1(c.tables)));

        {
            auto accounts = fixture.openTable(QStringLiteral("REKENING"));
            for (int account = 1; account <= 10; ++account) {
                accounts->locate({QStringLiteral("No")}, {account});
                accounts->edit();
                accounts->field("WVF").setFloat(account == 1 ? c.basicWagePercent : 0);
                accounts->post();
            }
            accounts->locate({QStringLiteral("No")}, {12});
            accounts->edit();
            accounts->field("Vloer").setMoney(rands(c.floor));
            accounts->field("Plafon").setMoney(rands(c.ceiling));
            accounts->post();
        }
        run();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        EXPECT_EQ(paySheet->field("Bedrag2").asMoney(), rands(c.Bedrag2));
    }
}

// The run reads employees through a cursor of its own; after it, also after
// one that failed, the employee view follows the pay sheet again and the pay
// sheet's row shows its own employee's hours.
TEST_F(ProcessingPayroll, TheEmployeeViewFollowsThePaySheetAfterARun)
{
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        for (master->first(); !master->eof(); master->next()) {
            master->edit();
            master->field("Werksure").setFloat(double(100 + master->field("Nommer").asInteger()));
            master->post();
        }
    }
    DataModule &data = *fixture.data;
    data.paySheet.open();
    data.employees.open();
    linkEmployeeMasterToPaySheet(data);
    for (const int taxYear : {2027, 2021}) {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Belastingjaar").setInteger(taxYear);
        company->post();
        options.paye = taxYear == 2021;
        if (options.paye)
            EXPECT_THROW(run(), Error); // no tables for 2021: the first employee fails
        else
            run();
        const qint64 shown = data.paySheet.field("Nommer").asInteger();
        EXPECT_EQ(data.paySheet.field("PersoneelHoev").asFloat(), double(100 + shown)) << taxYear;
        ASSERT_TRUE(data.paySheet.findKey({3}));
        EXPECT_EQ(data.employees.field("Nommer").asInteger(), 3) << taxYear;
    }
}

// Two processings at the same moment are told apart by what they processed:
// the record's digest follows what a clerk changes of a pay sheet or its
// employee that the run reads, and stays while nothing changed.
TEST_F(ProcessingPayroll, TheRecordTellsProcessingsApartByWhatTheyProcessed)
{
    fixture.session->clock = [] { return QDateTime(QDate(2025, 3, 31), QTime(16, 0)); };
    const QString folder = empHandOverFolder(*fixture.session);
    const auto processedAs = [&] {
        run();
        const std::optional<ProcessingRecord> record = readProcessingRecord(folder);
        EXPECT_TRUE(record);
        return record ? record->identity() : QString();
    };
    const struct {
        const char *name;
        const char *table;
        int employee;
        std::function<void(Table &)> change;
    } changes[] = {
        {"a quantity", "BSTAAT", 3, [](Table &row) { row.field("Hoev1").setFloat(2); }},
        {"a rate", "BSTAAT", 4, [](Table &row) { row.field("Tarief5").setMoney(rands("1.00")); }},
        {"a deduction's code", "BSTAAT", 5,
         [](Table &row) { row.field("Kode14").setString(QStringLiteral("4005")); }},
        {"a deduction's reset mode", "BSTAAT", 1,
         [](Table &row) { row.field("A_Vas3").setInteger(1); }},
        {"the employee's levy registration", "AANSTEL", 2,
         [](Table &row) { row.field("SkillsDev").setString(QStringLiteral("Ongeregistreer")); }},
        {"the employee's birth date", "AANSTEL", 1,
         [](Table &row) { row.field("Geboortedatum").setDate(QDate(1950, 1, 1)); }},
    };
    QString last = processedAs();
    EXPECT_EQ(readProcessingRecord(folder)->paySheets, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(processedAs(), last) << "nothing changed";
    for (const auto &c : changes) {
        {
            auto table = fixture.openTable(QString::fromLatin1(c.table));
            ASSERT_TRUE(table->locate({QStringLiteral("Nommer")}, {c.employee})) << c.name;
            table->edit();
            c.change(*table);
            table->post();
        }
        const QString now = processedAs();
        EXPECT_NE(now, last) << c.name;
        last = now;
    }
}

struct FailedRun {
    const char *name;
    int taxYear;
    const char *leaveFactor;
    const char *hoursPerDay;
    bool hugeBonus; // employee 3 works so many days that his bonus is no amount
    const char *message;
};

// Employees 1 and 2 are processed (their bonus and leave totals written)
// before employee 3 fails where his case has him fail.
TEST_F(ProcessingPayroll, AFailedRunLeavesEveryRowAsItWas)
{
    const FailedRun cases[] = {
        {"NoTaxTablesForTheYear", 2021, "17", "8", false,
         "Employee 1: No tax tables for South Africa 2021"},
        {"LeaveFactorZero", 2027, "0", "8", false,
         "The leave factor must be a number other than 0, not '0'"},
        {"HoursPerDayNotANumber", 2027, "17", "8x", false,
         "\"Hours per day/period\" holds \"8x\", which is no hours of a day: type a number "
         "above 0 and at most 24. Nothing was written."},
        {"AmountOutOfRangeAtTheThird", 2027, "17", "8", true, "Employee 3: Amount out of range"},
    };
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->locate({QStringLiteral("Nommer")}, {3});
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(10000);
        paySheet->field("Tarief1").setMoney(Money());
        paySheet->post();
    }
    const std::vector<std::string> paySheets = rowsOf(QStringLiteral("BSTAAT"));
    const std::vector<std::string> employees = rowsOf(QStringLiteral("AANSTEL"));
    options.attendanceBonus = true;
    options.bonusPayLater = true;
    options.leaveFromHours = true;
    options.leaveBalances = true;
    // Rates 2 and 3 go back with the rest.
    options.overtimeRates = true;
    for (const FailedRun &c : cases) {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Belastingjaar").setInteger(c.taxYear);
        company->post();
        options.leaveFactor = QString::fromLatin1(c.leaveFactor);
        options.leaveHoursPerDay = QString::fromLatin1(c.hoursPerDay);
        options.bonusFixedAmount = c.hugeBonus ? Money::fromRands(100'000'000'000) : rands("2.50");
        options.paye = c.taxYear != 2027;
        try {
            run();
            ADD_FAILURE() << c.name << ": the run went through";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message)) << c.name;
        }
        EXPECT_EQ(rowsOf(QStringLiteral("BSTAAT")), paySheets) << c.name;
        EXPECT_EQ(rowsOf(QStringLiteral("AANSTEL")), employees) << c.name;
    }
}

// The checks name the pay sheets they refuse before any pay sheet's own
// error, also where the failing pay sheet comes first in the walk: employee
// 2's bonus is no amount, and then employee 4's record goes.
TEST_F(ProcessingPayroll, ARefusalIsNamedBeforeTheErrorOfAnEarlierPaySheet)
{
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {2}));
        paySheet->edit();
        paySheet->field("Hoev1").setFloat(10000);
        paySheet->field("Tarief1").setMoney(Money());
        paySheet->post();
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {4}));
        paySheet->edit();
        paySheet->field("Naam").setString(QStringLiteral("Werker 4"));
        paySheet->post();
    }
    options.attendanceBonus = true;
    options.bonusFixedAmount = Money::fromRands(100'000'000'000);
    EXPECT_EQ(refusal(), QStringLiteral("Employee 2: Amount out of range"));

    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {4}));
        master->deleteRecord();
    }
    EXPECT_EQ(refusal(), QStringLiteral("Paid pay sheets without an employee record: 4 Werker 4. "
                                        "Add the employee again or mark the pay sheet \"Betaal "
                                        "nie\". Nothing was processed."));
}

// A refusal leaves the pay sheet, and the employee view that follows it, on
// the row they showed, even where the walk had come to the refused pay sheet.
TEST_F(ProcessingPayroll, ARefusalLeavesTheViewsOnTheRowTheyShowed)
{
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {3}));
        master->deleteRecord();
    }
    DataModule &data = *fixture.data;
    data.paySheet.open();
    data.employees.open();
    linkEmployeeMasterToPaySheet(data);
    ASSERT_TRUE(data.paySheet.findKey({1}));
    EXPECT_THROW(run(), Error);
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 1);
    EXPECT_EQ(data.employees.field("Nommer").asInteger(), 1);
}

// The record names the period it processed, and the period update leaves it:
// the steps that read posted periods tell by it whether the current period
// has been processed.
TEST_F(ProcessingPayroll, TheRecordNamesThePeriodProcessed)
{
    auto company = fixture.openTable(QStringLiteral("FIRMA"));
    company->first();
    company->edit();
    company->field("Periode").setInteger(3);
    company->field("EPerDatum").setDate(QDate(2025, 5, 31));
    company->post();

    run();

    const std::optional<ProcessingRecord> record =
        readProcessingRecord(empHandOverFolder(*fixture.session));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->period, (ProcessedPeriod{3, QDate(2025, 5, 31)}));
}

// Another computer, in a process of its own, stores employee 1's levy
// registration once the run has read it (a run that keeps the leave totals
// as they are writes nothing of the employee): on a server the store lands
// and the run, once done, names the employee; on the SQLite files the run's
// transaction keeps the store out, refused as in use.
TEST_F(ProcessingPayroll, AStoreAnotherComputerMakesWhileTheRunWalksIsNamedWhenItEnds)
{
    class StoringMeanwhile : public ProcessingProgress {
    public:
        explicit StoringMeanwhile(PayrollFixture &fixture) : fixture_(fixture) {}
        void reset(ProcessingBar, int) override {}
        void step(ProcessingBar) override
        {
            if (stored_)
                return;
            const pid_t child = fork();
            if (child == 0) {
                int code = 1;
                try {
                    const auto otherComputer = fixture_.openDatabases();
                    otherComputer->connection().setBusyTimeout(200);
                    Table master(*otherComputer, QStringLiteral("AANSTEL"));
                    master.setDatabaseFolder(fixture_.payrollFolder);
                    master.open();
                    master.locate({QStringLiteral("Nommer")}, {1});
                    master.edit();
                    master.field("SkillsDev").setString(QStringLiteral("Ongeregistreer"));
                    master.post();
                    code = 0;
                } catch (...) {
                }
                _exit(code);
            }
            int status = 0;
            waitpid(child, &status, 0);
            stored_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            tried_ = true;
        }
        bool tried_ = false;
        bool stored_ = false;

    private:
        PayrollFixture &fixture_;
    };
    options.leaveBalances = false;
    options.leaveEqualsIncrement = false;
    StoringMeanwhile meanwhile(fixture);
    processPaySheets(*fixture.data, options, meanwhile);

    ASSERT_TRUE(meanwhile.tried_);
    const bool onServer = fixture.server.address().has_value();
    EXPECT_EQ(meanwhile.stored_, onServer);
    const QStringList named = {QStringLiteral(
        "Another computer stored values of these pay sheets or their employees while the "
        "processing ran: 1. Please click on VERWERK/PROCESS and process them again.")};
    EXPECT_EQ(fixture.prompt.texts(), onServer ? named : QStringList());
}

} // namespace
} // namespace velder

// The pay sheet's tools over every row: overtime rates, hours into days,
// hours.minutes into decimal hours, the envelope message and the adjusted
// rates copied to the employee file.  The pay sheet holds employees 1, 2
// and 5; the company's overtime factors are 1.5 and 2.0.
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "employees/pay_file.h"
#include "payrun/pay_sheet_form_support.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "payrun/posting/reset_pay_sheets.h"
#include "platform/db/transactions/transaction.h"
#include "platform/forms/show_errors.h"

#include <QAction>
#include <gtest/gtest.h>

namespace velder {
namespace {

using PaySheetToolStep = void (*)(Session &, DataModule &);

const QString NoDivisor =
    QStringLiteral("The hours per day (DEELTAL in RESET.INI) must be a number above 0, not "
                   "\"0\": set them in Setup > Overtime Calculation. Nothing was written.");

// What "Convert Hrs->Days" says of a pay sheet holding no employee paid by
// the hour or a period's wage: how many it converted and left as days.
const QString HoursToDaysSaid =
    QStringLiteral("Converted to days: %1 employees paid by the day, each in his own day. Left "
                   "as they are: 0 paid by the hour or a period's wage, and %2 whose basic "
                   "quantity is already days.");

class PaySheetToolsTest : public testing::Test {
protected:
    PaySheetToolsTest()
    {
        for (Table *view : {&data.company, &data.paySheet, &data.messages})
            view->open();
        // Line 1 paid by the day: the overtime rates divide it by the hours per day.
        setLineOnePaidPer(payroll.fixture, QStringLiteral("Day"));
        for (const auto &[factor, value] :
             {std::pair("Oortydtarief1", 1.5), std::pair("Oortydtarief2", 2.0)}) {
            data.company.edit();
            data.company.field(QString::fromLatin1(factor)).setFloat(value);
            data.company.post();
        }
    }

    void setPaySheet(int number, const char *field, double value)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->locate({"Nommer"}, {number}));
        paySheet->edit();
        const QString name = QString::fromLatin1(field);
        if (name.startsWith(QStringLiteral("Tarief")))
            paySheet->field(name).setMoney(Money::fromDouble(value));
        else
            paySheet->field(name).setFloat(value);
        paySheet->post();
    }

    QString stored(const char *table, int number, const char *field)
    {
        auto rows = payroll.fixture.openTable(QString::fromLatin1(table));
        EXPECT_TRUE(rows->locate({"Nommer"}, {number}));
        return rows->field(QString::fromLatin1(field)).asString();
    }

    // Runs the tool as the pay sheet does, its errors shown.
    void runTool(PaySheetToolStep tool, std::optional<Answer> answer)
    {
        if (answer)
            prompt.queueAnswer(*answer);
        showingErrors(prompt, [&] { tool(session, data); });
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
};

TEST(PaySheetToolFigures, HoursMinutesAndDays)
{
    const std::pair<double, double> decimal[] = {{10.15, 10.25}, {10.59, 10.98}, {10.6, 11.00},
                                                 {7.30, 7.50},   {8, 8},         {-1.30, -1.50}};
    for (const auto &[typed, hours] : decimal)
        EXPECT_DOUBLE_EQ(decimalHours(typed), hours) << typed;
    EXPECT_DOUBLE_EQ(daysFromHours(45, 9), 5);
    // 4.4444 days of R240.00 earn R1,066.67: 4.44 would pay R1,065.60.
    EXPECT_DOUBLE_EQ(daysFromHours(40, 9), 4.45);
}

// Employee 1's row through each tool, answered Yes; the divisor of 0 is
// refused before anything is asked or changed.
TEST_F(PaySheetToolsTest, RatesAndConversionsChangeEveryRowAsTheToolSays)
{
    const struct {
        PaySheetToolStep tool;
        double hoursPerDay;
        const char *field; // seeded with `value` on employee 1's row
        double value;
        QStringList expected; // Tarief2 and Tarief3, or Hoev1
        QString error;
    } cases[] = {
        {updateOvertimeRates, 1, "Tarief1", 25.00, {"37.50", "50.00"}, {}},
        {updateOvertimeRates, 9, "Tarief1", 180.00, {"30.00", "40.00"}, {}},
        {updateOvertimeRates, 9, "Tarief1", 450.00, {"75.00", "100.00"}, {}},
        {updateOvertimeRates, 0, "Tarief1", 450.00, {"0.00", "0.00"}, NoDivisor},
        {convertDecimalHours, 0, "Hoev1", 10.15, {"10.25"}, {}},
        {convertDecimalHours, 9, "Hoev1", 10.59, {"10.98"}, {}},
        {convertDecimalHours, 9, "Hoev1", 10.6, {"11"}, {}},
        {convertDecimalHours, 9, "Hoev1", 7.30, {"7.5"}, {}},
        {convertDecimalHours, 9, "Hoev1", 8, {"8"}, {}},
    };
    for (const auto &each : cases) {
        setPaySheet(1, "Tarief2", 0);
        setPaySheet(1, "Tarief3", 0);
        setPaySheet(1, each.field, each.value);
        setLineOneHoursPerDay(payroll.fixture, each.hoursPerDay);
        const int shownBefore = int(prompt.shown().size());
        runTool(each.tool, each.error.isEmpty() ? std::optional(Answer::Yes) : std::nullopt);
        const QStringList fields =
            each.expected.size() == 2 ? QStringList{"Tarief2", "Tarief3"} : QStringList{"Hoev1"};
        QStringList stored;
        for (const QString &field : fields)
            stored.append(this->stored("BSTAAT", 1, field.toLatin1().constData()));
        EXPECT_EQ(stored, each.expected) << each.field << " " << each.value;
        if (!each.error.isEmpty()) {
            ASSERT_EQ(int(prompt.shown().size()), shownBefore + 1);
            EXPECT_EQ(prompt.shown().back().text, each.error);
        }
    }
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
}

// A month's salary (normal quantity 1) is never divided into days of 9 hours.
TEST_F(PaySheetToolsTest, HoursToDaysLeavesAPeriodsWageAsItStands)
{
    for (const auto &[normalQuantity, days] : {std::pair(22.0, "5"), std::pair(1.0, "45")}) {
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.fixture, 1, QStringLiteral("Day"), normalQuantity));
        setPaySheet(1, "Hoev1", 45);
        setLineOneHoursPerDay(payroll.fixture, 9);
        runTool(convertHoursToDays, Answer::Yes);
        EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), days) << normalQuantity;
    }
}

// Line 1 of employee 1, paid by the day of 9 hours: a quantity a road wrote
// in days (its mark equal to it) stays, hours typed over it are converted,
// and a second convert leaves what the first made days.
TEST_F(PaySheetToolsTest, HoursToDaysNeverDividesDaysAgain)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 1, QStringLiteral("Day"), 22));
    setLineOneHoursPerDay(payroll.fixture, 9);
    session.english = true;
    const struct {
        const char *name;
        double quantity; // Hoev1, 2 days or 18 hours
        std::optional<double> mark;
        int converted;
    } cases[] = {
        {"days a road wrote", 2, 2, 0},
        {"hours typed over them", 18, 2, 1},
        {"hours never marked", 18, std::nullopt, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto paySheet = payroll.fixture.openTable("BSTAAT");
            ASSERT_TRUE(paySheet->locate({"Nommer"}, {1}));
            paySheet->edit();
            paySheet->field("Hoev1").setFloat(c.quantity);
            if (c.mark)
                paySheet->field("Hoev1Dae").setFloat(*c.mark);
            else
                paySheet->field("Hoev1Dae").clear();
            paySheet->post();
        }
        runTool(convertHoursToDays, Answer::Yes);
        EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), "2");
        EXPECT_EQ(prompt.texts().last().toStdString(),
                  HoursToDaysSaid.arg(c.converted).arg(1 - c.converted).toStdString());
        runTool(convertHoursToDays, Answer::Yes);
        EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), "2");
        EXPECT_EQ(prompt.texts().last().toStdString(), HoursToDaysSaid.arg(0).arg(1).toStdString());
    }
}

// Line 1 held 18 days a road marked; the period update's "Make account
// zero" empties it, and the 18 the clerk then types are hours to the convert.
TEST_F(PaySheetToolsTest, HoursToDaysConvertsHoursTypedAfterTheUpdateZeroedDays)
{
    ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 1, QStringLiteral("Day"), 22));
    setLineOneHoursPerDay(payroll.fixture, 9);
    const auto write = [&](const std::function<void(Table &)> &change) {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->locate({"Nommer"}, {1}));
        paySheet->edit();
        change(*paySheet);
        paySheet->post();
        data.paySheet.refresh();
    };
    write([](Table &row) {
        setLineOneQuantity(row, 18, true);
        row.field("Vas1").setInteger(0);
    });
    {
        Transaction transaction(*payroll.fixture.databases);
        resetPaySheets(data, 2, false, *prompt.progress());
        transaction.commit();
    }
    ASSERT_EQ(stored("BSTAAT", 1, "Hoev1"), "0");
    write([](Table &row) { row.field("Hoev1").setFloat(18); });
    runTool(convertHoursToDays, Answer::Yes);
    EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), "2");
}

// Employee 1's normal quantity put onto his line 1 by the period update
// (its reset mode "from the employee file") or by a new pay-file row while
// the payroll paid line 1 by the day or by the hour; the convert then runs
// with line 1 paid by the day of 9 hours.
TEST_F(PaySheetToolsTest, HoursToDaysLeavesTheDaysTheUpdateAndANewPayFileGive)
{
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        for (int number : {2, 5}) {
            ASSERT_TRUE(paySheet->locate({"Nommer"}, {number}));
            paySheet->deleteRecord();
        }
    }
    const std::function<void()> updatePeriod = [&] {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->locate({"Nommer"}, {1}));
        paySheet->edit();
        paySheet->field("Vas1").setInteger(6);
        paySheet->post();
        data.paySheet.refresh();
        Transaction transaction(*payroll.fixture.databases);
        resetPaySheets(data, 2, false, *prompt.progress());
        transaction.commit();
    };
    const std::function<void()> makePayFile = [&] {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        ASSERT_TRUE(paySheet->locate({"Nommer"}, {1}));
        paySheet->deleteRecord();
        data.paySheet.refresh();
        data.employees.open();
        ASSERT_TRUE(data.employees.locate({"Nommer"}, {1}));
        buildPaySheetRow(data);
    };
    setLineOneHoursPerDay(payroll.fixture, 9);
    session.english = true;
    const struct {
        const char *road;
        std::function<void()> put;
        const char *paidPer; // when it was put
        double normalQuantity;
        const char *quantity; // Hoev1 after the convert
        int converted;
    } cases[] = {
        {"period update", updatePeriod, "Day", 21, "21", 0},
        {"new pay file", makePayFile, "Day", 21, "21", 0},
        {"period update while paid by the hour", updatePeriod, "Hour", 45, "5", 1},
        {"new pay file while paid by the hour", makePayFile, "Hour", 45, "5", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(
            payroll.fixture, 1, QString::fromLatin1(c.paidPer), c.normalQuantity));
        ASSERT_NO_FATAL_FAILURE(c.put());
        ASSERT_NO_FATAL_FAILURE(
            setEmployeeLineOne(payroll.fixture, 1, QStringLiteral("Day"), c.normalQuantity));
        runTool(convertHoursToDays, Answer::Yes);
        EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), c.quantity);
        EXPECT_EQ(prompt.texts().last().toStdString(),
                  HoursToDaysSaid.arg(c.converted).arg(1 - c.converted).toStdString());
    }
}

class PaySheetToolsMenuTest : public PaySheetFormFixture {
protected:
    // The pay sheet's tool of that caption, from its menu; its question, when
    // `asked`, answered Yes.
    void runFromTheMenu(const QString &caption, bool asked)
    {
        for (QAction *action : form->findChildren<QAction *>())
            if (action->text() == caption) {
                if (asked)
                    payroll.fixture.prompt.queueAnswer(Answer::Yes);
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    QStringList storedQuantities()
    {
        QStringList quantities;
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        for (int number : {1, 2, 5, 101}) {
            paySheet->locate({"Nommer"}, {number});
            quantities.append(paySheet->field("Hoev1").asString());
        }
        return quantities;
    }
};

// Employees 1, 2 and 5 work days of 9 (the payroll's or his own), 8 and 4
// hours; 101 earns a month's wage.  Each of the payroll's settings is saved
// after the pay sheet opened and read when the tool runs.
TEST_F(PaySheetToolsMenuTest, HoursToDaysConvertsEachEmployeePaidByTheDayInHisOwnDay)
{
    addBareEmployees(payroll.fixture, 1);
    openForm();
    const QString converted = "Converted to days: %1 employees paid by the day, each in his own "
                              "day. Left as they are: %2 paid by the hour or a period's wage, and "
                              "0 whose basic quantity is already days.";
    const QStringList unchanged{"45", "40", "8", "1"};
    const struct {
        const char *paidPer;
        const char *payrollDay; // `DEELTAL`
        double firstOwnDay;     // employee 1's `Dagure`
        QStringList days;       // Hoev1 of 1, 2, 5 and 101, from 45, 40, 8 and 1
        QString said;
        bool refused = false; // before its question
    } cases[] = {
        {"Day", "9", 0, {"5", "5", "2", "1"}, converted.arg(3).arg(1)},
        {"Day", "8", 9, {"5", "5", "2", "1"}, converted.arg(3).arg(1)},
        {"Day", "8", 0, {"5.63", "5", "2", "1"}, converted.arg(3).arg(1)},
        {"Hour", "9", 0, unchanged, converted.arg(0).arg(4)},
        {"Period", "195", 0, unchanged, converted.arg(0).arg(4)},
        {"Day", "0", 0, unchanged,
         "The hours per day (DEELTAL in RESET.INI) must be a number above 0, not \"0\": set "
         "them in Setup > Overtime Calculation. Nothing was written.",
         true},
    };
    session.english = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        const QString paidPer = QString::fromLatin1(c.paidPer);
        setEmployeeLineOne(payroll.fixture, 1, paidPer, 20, c.firstOwnDay);
        setEmployeeLineOne(payroll.fixture, 2, paidPer, 20, 8);
        setEmployeeLineOne(payroll.fixture, 5, paidPer, 20, 4);
        setEmployeeLineOne(payroll.fixture, 101, paidPer, 1);
        inFolder(payroll.fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"),
                         QString::fromLatin1(c.payrollDay));
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        for (const auto &[number, hours] :
             {std::pair(1, 45), std::pair(2, 40), std::pair(5, 8), std::pair(101, 1)}) {
            paySheet->locate({"Nommer"}, {number});
            paySheet->edit();
            paySheet->field("Hoev1").setFloat(hours);
            paySheet->post();
        }
        data.paySheet.refresh();
        runFromTheMenu(QStringLiteral("Skakel ure om na dae"), !c.refused);
        EXPECT_EQ(storedQuantities(), c.days);
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), c.said);
    }
}

TEST_F(PaySheetToolsTest, NoLeavesEveryRowAsItWas)
{
    setPaySheet(1, "Tarief1", 180.00);
    setPaySheet(1, "Hoev1", 45);
    for (PaySheetToolStep tool : {updateOvertimeRates, convertHoursToDays, convertDecimalHours})
        runTool(tool, Answer::No);
    EXPECT_EQ(stored("BSTAAT", 1, "Tarief2"), QString());
    EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), "45");
}

// A row that cannot be converted stops the tool; the rows before it stay.
TEST_F(PaySheetToolsTest, AFailingRowLeavesEveryRowAsItWas)
{
    setPaySheet(1, "Hoev1", 45);
    setPaySheet(5, "Hoev1", 1e300);
    runTool(convertHoursToDays, Answer::Yes);
    EXPECT_EQ(prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(stored("BSTAAT", 1, "Hoev1"), "45");
}

TEST_F(PaySheetToolsTest, TheChosenMessageGoesIntoEveryEnvelope)
{
    runTool(giveEnvelopeMessage, std::nullopt);
    EXPECT_EQ(prompt.shown().back().text,
              "Daar is geen boodskap nie - tik eers een by \"Boodskappe\"");
    for (const char *message : {"Gelukkige Kersfees", "Fabriek sluit Vrydag"}) {
        data.messages.append();
        data.messages.field("Boodskap").setString(QString::fromLatin1(message));
        data.messages.post();
    }
    data.messages.first();
    runTool(giveEnvelopeMessage, Answer::No);
    EXPECT_EQ(stored("BSTAAT", 2, "Koevert_boodskap"), QString());
    runTool(giveEnvelopeMessage, Answer::Yes);
    EXPECT_EQ(prompt.shown().back().text, EnvelopeMessageQuestion);
    for (int employee : {1, 2, 5})
        EXPECT_EQ(stored("BSTAAT", employee, "Koevert_boodskap"), "Gelukkige Kersfees");
}

TEST_F(PaySheetToolsTest, AdjustedRatesAndHoursReachTheEmployeeFile)
{
    setPaySheet(1, "Tarief1", 275.5);
    setPaySheet(1, "Hoev1", 21);
    runTool(postAdjustedRates, std::nullopt);
    EXPECT_EQ(stored("AANSTEL", 1, "Uurtarief"), "275.50");
    EXPECT_EQ(stored("AANSTEL", 1, "Werksure"), "21");
    // An empty row empties the figures of its employee's file.
    EXPECT_EQ(stored("AANSTEL", 2, "Uurtarief"), "0.00");
}

} // namespace
} // namespace velder

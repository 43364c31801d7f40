// Leave earned by hours worked in a posted period: which posted pay sheets
// earn a row and how much, the inputs refused before any row, the period
// numbers read from the list's items, and the form.
#include "payrun/leave/earned_leave.h"
#include "payrun/leave/earned_leave_form.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/processing/processing_steps.h"
#include "setup/payrules/line_one_pay.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct PostedSheet {
    int employee;
    int period;
    const char *paid;
    std::optional<double> hours; // UreGewerk; nothing leaves it empty
};

class EarnedLeave : public testing::Test {
protected:
    EarnedLeave()
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 4, QDate(2025, 1, 27), QDate(2025, 2, 2));
        appendPeriod(*periods, 5, QDate(2025, 2, 3), QDate(2025, 2, 9));
    }

    void post(const PostedSheet &sheet)
    {
        auto posted = fixture.openTable(QStringLiteral("Bstaat1"));
        posted->append();
        posted->field("Nommer").setInteger(sheet.employee);
        posted->field("Periode").setInteger(sheet.period);
        posted->field("Betaal").setString(QString::fromLatin1(sheet.paid));
        if (sheet.hours)
            posted->field("UreGewerk").setFloat(*sheet.hours);
        posted->post();
    }

    // Every leave row as "KlokNr|BDatum|EDatum|Inkrement", in the order written.
    QStringList leaveRows()
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(QStringLiteral("SELECT KlokNr, BDatum, EDatum, Inkrement, BV, VerlofRede "
                                   "FROM {db}.LEAVE ORDER BY rowid"));
        rows.open();
        return joinedRows(rows);
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    DataModule &data = *fixture.data;
};

struct EarnedCase {
    const char *name;
    PostedSheet sheet;
    LeaveCalcRule rule;
    QStringList rows;
};

const LeaveCalcRule Hours{QStringLiteral("17"), false, QStringLiteral("9")};

LeaveCalcRule days(const char *hoursPerDay)
{
    return {QStringLiteral("17"), true, QString::fromLatin1(hoursPerDay)};
}

const EarnedCase EarnedCases[] = {
    {"HoursOfLeaveDatedWithThePeriod",
     {2, 5, "Betaal", 170},
     Hours,
     {"2|2025-02-03|2025-02-09|10||"}},
    {"DaysOfLeave", {2, 5, "Betaal", 170}, days("8"), {"2|2025-02-03|2025-02-09|1.25||"}},
    {"NotRounded",
     {2, 5, "Betaal", 100},
     Hours,
     {QStringLiteral("2|2025-02-03|2025-02-09|%1||").arg(QVariant(100.0 / 17).toString())}},
    {"NoHoursEarnNothing", {2, 5, "Betaal", std::nullopt}, Hours, {"2|2025-02-03|2025-02-09|0||"}},
    {"UnpaidEarnsNoRow", {2, 5, "Betaal nie", 170}, Hours, {}},
    {"OutsideTheWorkersEarnsNoRow", {5, 5, "Betaal", 170}, Hours, {}},
    {"AnotherPeriodEarnsNoRow", {2, 4, "Betaal", 170}, Hours, {}},
};

class EarnedLeaveCases : public EarnedLeave, public testing::WithParamInterface<EarnedCase> {};

TEST_P(EarnedLeaveCases, WriteTheLeaveRows)
{
    const EarnedCase &c = GetParam();
    post(c.sheet);
    EXPECT_TRUE(calcLeave(data, {5, 1, 2}, c.rule));
    EXPECT_EQ(leaveRows(), c.rows);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EarnedLeave, EarnedLeaveCases, testing::ValuesIn(EarnedCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    const char *name;
    LeaveCalcOptions options;
    LeaveCalcRule rule;
    const char *message;
};

const RefusedCase RefusedCases[] = {
    {"NOfZero", {5, 1, 2}, {QStringLiteral("0"), false, {}}, "N moet 'n getal groter as 0 wees"},
    {"NNotANumber",
     {5, 1, 2},
     {QStringLiteral("x"), false, {}},
     "N moet 'n getal groter as 0 wees"},
    {"NBelowZero",
     {5, 1, 2},
     {QStringLiteral("-17"), false, {}},
     "N moet 'n getal groter as 0 wees"},
    {"HoursPerDayNotANumber",
     {5, 1, 2},
     days("agt"),
     "\"Hours per day\" holds \"agt\", which is no hours of a day: type a number above 0 and at "
     "most 24. Nothing was written."},
    {"HoursPerDayZero",
     {5, 1, 2},
     days("0"),
     "\"Hours per day\" holds \"0\", which is no hours of a day: type a number above 0 and at "
     "most 24. Nothing was written."},
    {"NoPeriod", {std::nullopt, 1, 2}, Hours, "Kies eers 'n periode"},
    {"NoFirstWorker", {5, std::nullopt, 2}, Hours, "Kies eers die werkers"},
    {"NoLastWorker", {5, 1, std::nullopt}, Hours, "Kies eers die werkers"},
};

class RefusedLeaveCases : public EarnedLeave, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLeaveCases, SayWhyAndWriteNothing)
{
    const RefusedCase &c = GetParam();
    post({2, 5, "Betaal", 170});
    EXPECT_FALSE(calcLeave(data, c.options, c.rule));
    EXPECT_TRUE(leaveRows().isEmpty());
    EXPECT_EQ(fixture.prompt.texts(), QStringList{QString::fromUtf8(c.message)});
}

INSTANTIATE_TEST_SUITE_P(EarnedLeave, RefusedLeaveCases, testing::ValuesIn(RefusedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EarnedLeave, HoursPerDayAreNotReadWithoutTheConversion)
{
    post({2, 5, "Betaal", 170});
    EXPECT_TRUE(calcLeave(data, {5, 1, 2}, {QStringLiteral("17"), false, QStringLiteral("agt")}));
    EXPECT_EQ(leaveRows(), QStringList{"2|2025-02-03|2025-02-09|10||"});
}

TEST_F(EarnedLeave, RunningTwiceWritesTheRowsTwiceInTheOrderPosted)
{
    post({2, 5, "Betaal", 34});
    post({1, 5, "Betaal", 17});
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(calcLeave(data, {5, 1, 2}, Hours));
    const QStringList once{"2|2025-02-03|2025-02-09|2||", "1|2025-02-03|2025-02-09|1||"};
    EXPECT_EQ(leaveRows(), once + once);
}

TEST_F(EarnedLeave, ThePeriodNumberIsReadFromItsItem)
{
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    for (const int number : {7, 52, 365})
        appendPeriod(*periods, number, QDate(2025, 3, 1), QDate(2025, 3, 7));
    const QStringList items = leavePeriodItems(data);
    ASSERT_EQ(items.size(), 5);
    QList<std::optional<int>> numbers;
    for (const QString &item : items)
        numbers.append(periodNumberOfItem(item));
    EXPECT_EQ(numbers, (QList<std::optional<int>>{4, 5, 7, 52, 365}));
    EXPECT_TRUE(items[2].startsWith(QStringLiteral("7 - "))) << items[2].toStdString();
    EXPECT_TRUE(items[2].contains(QStringLiteral(" | "))) << items[2].toStdString();
}

TEST_F(EarnedLeave, TheFormWritesTheRowsOfItsChoicesAndCloses)
{
    post({1, 5, "Betaal", 170});
    post({2, 5, "Betaal", 170});
    EarnedLeaveForm form(data);
    form.show();
    EXPECT_FALSE(form.conversionPanel->isVisible());
    // Nothing chosen yet: the form stays open.
    form.calcLeaveButton->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Kies eers 'n periode"});
    EXPECT_TRUE(form.isVisible());

    const auto choose = [](QComboBox *box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    choose(form.periodBox, 1);
    choose(form.startWorkerBox, 0);
    choose(form.endWorkerBox, 0);
    EXPECT_EQ(form.options.Periode, 5);
    EXPECT_EQ(form.options.firstEmployee, 1);
    EXPECT_EQ(form.options.lastEmployee, 1);
    form.leaveFromHoursCheck->setChecked(true);
    EXPECT_TRUE(form.conversionPanel->isVisible());
    EXPECT_FALSE(form.hoursPerDayEdit->isEnabled());
    form.convertToDaysCheck->setChecked(true);
    EXPECT_TRUE(form.hoursPerDayEdit->isEnabled());
    form.hoursPerDayEdit->setText(QStringLiteral("8"));
    EXPECT_TRUE(form.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("calc_leave.png"))));

    form.calcLeaveButton->click();
    EXPECT_EQ(leaveRows(), QStringList{"1|2025-02-03|2025-02-09|1.25||"});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Through the form's button: 90 hours worked, one hour of leave for every
// 17, are days of each employee's own day (`Dagure`, read when the button is
// pressed), else of the day his wage pays for, the payroll's 9 hours
// (`DEELTAL`) whatever is typed: employee 1 works the payroll's or his own 9
// hours, 2 his own 8, 5 his own 4 (a half-day worker: 1.32 days, not 0.59).
TEST_F(EarnedLeave, DaysOfLeaveCountInEachEmployeesOwnDay)
{
    const struct {
        double firstOwnDay;
        const char *typed;
        double firstDay;
    } cases[] = {{0, "9", 9}, {9, "8", 9}, {0, "8", 9}};
    for (const auto &[employee, hours] : {std::pair(1, 90), std::pair(2, 90), std::pair(5, 90)})
        post({employee, 5, "Betaal", hours});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EarnedLeaveForm form(data);
        form.show();
        for (auto *box : {form.periodBox, form.startWorkerBox, form.endWorkerBox}) {
            const int index = box == form.startWorkerBox ? 0 : box->count() - 1;
            box->setCurrentIndex(index);
            emit box->activated(index);
        }
        form.leaveFromHoursCheck->setChecked(true);
        form.convertToDaysCheck->setChecked(true);
        form.hoursPerDayEdit->setText(QString::fromLatin1(c.typed));
        for (const auto &[employee, ownDay] :
             {std::pair(1, c.firstOwnDay), std::pair(2, 8.0), std::pair(5, 4.0)})
            ASSERT_NO_FATAL_FAILURE(
                setEmployeeLineOne(fixture, employee, QStringLiteral("Day"), 20, ownDay));
        form.calcLeaveButton->click();
        QStringList rows;
        for (const auto &[employee, day] :
             {std::pair(1, c.firstDay), std::pair(2, 8.0), std::pair(5, 4.0)})
            rows.append(QStringLiteral("%1|2025-02-03|2025-02-09|%2||")
                            .arg(employee)
                            .arg(QVariant(90.0 / 17 / day).toString()));
        EXPECT_EQ(leaveRows(), rows);
        Query clear(*fixture.databases);
        clear.setDatabaseFolder(fixture.payrollFolder);
        clear.setSql(QStringLiteral("DELETE FROM {db}.LEAVE"));
        clear.execute();
    }
}

// On a payroll paid by the day in days of 8 hours, "Calc Leave" with 9 typed
// counts 10 hours as the processing's leave does: a day-paid man in the day
// his wage pays for (1.25 days, not 1.11), his own day where he has one, and
// a salary, whose wage pays for no day, in the day typed.
TEST_F(EarnedLeave, ADayPaidManCountsInTheDayHisWageIsPaidForAsInThePayRun)
{
    setLineOnePaidPer(fixture, QStringLiteral("Day"));
    setLineOneHoursPerDay(fixture, 8);
    const struct {
        int employee;
        double normalQuantity, ownDay;
        double days;
    } cases[] = {{1, 20, 0, 1.25}, {2, 20, 4, 2.5}, {5, 1, 0, 10.0 / 9}};
    QStringList rows;
    for (const auto &c : cases) {
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, c.employee, QStringLiteral("Day"),
                                                   c.normalQuantity, c.ownDay));
        post({c.employee, 5, "Betaal", 10});
        rows.append(QStringLiteral("%1|2025-02-03|2025-02-09|%2||")
                        .arg(c.employee)
                        .arg(QVariant(c.days).toString()));
    }
    EXPECT_TRUE(calcLeave(data, {5, 1, 5}, {QStringLiteral("1"), true, QStringLiteral("9")}));
    EXPECT_EQ(leaveRows(), rows);

    RunContext run;
    run.options.leaveFromHours = true;
    run.options.convertLeaveHoursToDays = true;
    run.options.leaveFactor = QStringLiteral("1");
    run.options.leaveHoursPerDay = QStringLiteral("9");
    readLeaveInputs(run.options, run);
    const LineOnePays pays(data);
    run.lineOne = readLineOneHours(data, pays);
    setLeaveDays(run, pays);
    for (const auto &c : cases) {
        ProcessRow row;
        row.Nommer = c.employee;
        row.TotUreGewerk = 10;
        calcLeaveFromHours(row, run);
        EXPECT_DOUBLE_EQ(row.Verlofink, c.days) << c.employee;
    }
}

} // namespace
} // namespace velder

// The leave file's commands over a payroll with a pay sheet: the totals,
// consolidation, the deletes and the leave payout.
#include "core/line_one_hours.h"
#include "data/data_module.h"
#include "payrun/leave/leave_consolidation.h"
#include "payrun/leave/leave_deletion.h"
#include "payrun/leave/leave_payout.h"
#include "payrun/leave/leave_totals.h"
#include "payrun/pay_sheet_support.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "support/master_rows.h"
#include "support/money_text.h"
#include "support/table_rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

struct LeaveRowText {
    int employee;
    QDate begin, end;
    double earned = 0;
    double paid = 0;
    double sick = 0;
    QString reason = {};
};

class LeaveFile : public testing::Test {
protected:
    LeaveFile()
    {
        data.company.open();
        data.paySheet.open();
        data.employees.open();
        data.leave.open();
    }

    void addLeave(const LeaveRowText &row)
    {
        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        leave->append();
        leave->field("KlokNr").setInteger(row.employee);
        leave->field("BDatum").setDate(row.begin);
        leave->field("EDatum").setDate(row.end);
        leave->field("Inkrement").setFloat(row.earned);
        leave->field("BV").setFloat(row.paid);
        leave->field("SV").setFloat(row.sick);
        leave->field("VerlofRede").setString(row.reason);
        leave->post();
    }

    // Each of the employee's leave rows as "begin|end|Inkrement|BV|SV|reason".
    QStringList leaveOf(int employee)
    {
        Query rows(*fixture.databases);
        rows.setDatabaseFolder(fixture.payrollFolder);
        rows.setSql(QStringLiteral("SELECT BDatum, EDatum, Inkrement, BV, SV, VerlofRede FROM "
                                   "{db}.LEAVE WHERE KlokNr = :n ORDER BY BDatum"));
        rows.bind(QStringLiteral(":n"), employee);
        rows.open();
        return joinedRows(rows);
    }

    Table &masterOf(int employee) { return masterRowOf(data, employee); }

    void setMaster(int employee, const char *field, double value)
    {
        setMasterFigure(data, employee, field, value);
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    DataModule &data = *fixture.data;
};

TEST_F(LeaveFile, RecalcTotalsSumsEveryRowOfEachPaySheetEmployee)
{
    for (int month = 1; month <= 12; ++month)
        addLeave({1, QDate(2024, month, 1), QDate(2024, month, 1).addMonths(1).addDays(-1), 1.25});
    addLeave({1, QDate(2024, 7, 8), QDate(2024, 7, 10), 0, 3});
    setMaster(1, "Verlofinkrement", 1.25);
    // Employee 7 has a master but no pay sheet.
    fixture.addEmployee({7, QStringLiteral("Dlamini S"), QStringLiteral("Aktief"),
                         QStringLiteral("Boord"), QStringLiteral("100.00")});
    setMaster(7, "Verlofopgehoop", 99);
    addLeave({7, QDate(2024, 1, 1), QDate(2024, 1, 31), 2});

    recalcLeaveTotals(data);

    Table &one = masterOf(1);
    EXPECT_DOUBLE_EQ(one.field("Verlofopgehoop").asFloat(), 15.00);
    EXPECT_DOUBLE_EQ(one.field("BV").asFloat(), 3.00);
    EXPECT_DOUBLE_EQ(one.field("Beskikb").asFloat(), 12.00);
    EXPECT_DOUBLE_EQ(one.field("Verlofbal").asFloat(), 13.25);
    EXPECT_DOUBLE_EQ(masterOf(7).field("Verlofopgehoop").asFloat(), 99);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(LeaveFile, TotalsBetweenDatesCountOnlyRowsWhollyInside)
{
    setCompanyPeriodDates(fixture, QDate(2024, 3, 1), QDate(2024, 3, 31));
    addLeave({1, QDate(2024, 3, 5), QDate(2024, 3, 9), 1.25, 2});
    addLeave({1, QDate(2024, 2, 25), QDate(2024, 3, 3), 5, 4});
    addLeave({1, QDate(2024, 3, 28), QDate(2024, 4, 2), 7, 1});

    recalcLeaveTotals(data, companyLeaveDates(data));
    EXPECT_DOUBLE_EQ(masterOf(1).field("Verlofopgehoop").asFloat(), 1.25);
    EXPECT_DOUBLE_EQ(masterOf(1).field("BV").asFloat(), 2);

    recalcLeaveTotals(data);
    EXPECT_DOUBLE_EQ(masterOf(1).field("Verlofopgehoop").asFloat(), 13.25);
}

TEST_F(LeaveFile, ConsolidationReplacesTheRowsInsideByOneRowOfTheirSums)
{
    setCompanyPeriodDates(fixture, QDate(2024, 3, 1), QDate(2024, 5, 31));
    const struct {
        bool english;
        QString reason;
    } cases[] = {{true, QStringLiteral("Consolidated")}, {false, QStringLiteral("Gekonsolideer")}};
    for (const auto &c : cases) {
        fixture.prompt.queueAnswer(Answer::Yes);
        deleteAllLeave(data);
        addLeave({1, QDate(2024, 3, 5), QDate(2024, 3, 9), 1.25, 1});
        addLeave({1, QDate(2024, 4, 1), QDate(2024, 4, 30), 1.25, 0, 2});
        addLeave({1, QDate(2024, 2, 25), QDate(2024, 3, 3), 1.25});
        addLeave({1, QDate(2024, 5, 20), QDate(2024, 6, 2), 1.25});
        fixture.session->english = c.english;

        fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(consolidateLeave(data, {1, 2}));

        EXPECT_EQ(leaveOf(1), (QStringList{"2024-02-25|2024-03-03|1.25|0|0|",
                                           "2024-03-01|2024-05-31|2.5|1|2|" + c.reason,
                                           "2024-05-20|2024-06-02|1.25|0|0|"}))
            << c.english;
        // Employee 2 had no rows in the range.
        EXPECT_EQ(leaveOf(2), QStringList{"2024-03-01|2024-05-31|0|0|0|" + c.reason});
        EXPECT_EQ(fixture.prompt.texts().last(), "Consolidate leave between dates ?");
        EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    }
}

TEST_F(LeaveFile, AnswersNoChangeNothing)
{
    addLeave({1, QDate(2024, 3, 5), QDate(2024, 3, 9), 1.25});
    addLeave({2, QDate(2024, 3, 5), QDate(2024, 3, 9), 1.25});
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    for (int times = 0; times < 3; ++times)
        fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(consolidateLeave(data, {1, 2}));
    EXPECT_FALSE(deleteEmployeeLeave(data, 1));
    EXPECT_FALSE(deleteAllLeave(data));
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);
}

TEST_F(LeaveFile, DeletesRemoveTheEmployeesRowsOrTheWholeFile)
{
    addLeave({1, QDate(2024, 3, 5), QDate(2024, 3, 9), 1.25});
    addLeave({1, QDate(2024, 4, 5), QDate(2024, 4, 9), 1.25});
    addLeave({2, QDate(2024, 3, 5), QDate(2024, 3, 9), 2});

    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(deleteEmployeeLeave(data, 1));
    EXPECT_TRUE(leaveOf(1).isEmpty());
    EXPECT_EQ(leaveOf(2).size(), 1);

    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(deleteAllLeave(data));
    EXPECT_EQ(data.leave.recordCount(), 0);
    EXPECT_EQ(fixture.prompt.texts(), (QStringList{"Delete all leave detail for current person ?",
                                                   "Delete all leave detail for all employees ?"}));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

class LeavePayout : public LeaveFile {
protected:
    LeavePayout()
    {
        for (int account = 1; account <= AccountCount; ++account)
            fixture.session->account(account).paidInMoney = true;
        setCompanyPeriodDates(fixture, QDate(2025, 3, 1), QDate(2025, 3, 31));
        data.company.first();
        data.company.edit();
        data.company.field("BWspan").setString(QStringLiteral("A"));
        data.company.field("EWspan").setString(QStringLiteral("Z"));
        data.company.field("BKlok").setInteger(1);
        data.company.field("EKlok").setInteger(100);
        data.company.field("BetaalPeriode").setString(QStringLiteral("Maandeliks"));
        data.company.post();
        // R30.00 a day of the payroll's 9 hours.
        setLineOnePaidPer(fixture, QStringLiteral("Day"));
        // 1 with a balance, 2 with none, 5 in pay group 3.
        const struct {
            int employee;
            double balance;
            int payGroup;
        } sheets[] = {{1, 4.5, 1}, {2, 0, 2}, {5, 2, 3}};
        for (const auto &sheet : sheets) {
            EXPECT_TRUE(data.paySheet.findKey({sheet.employee}));
            data.paySheet.edit();
            data.paySheet.field("Werkspan").setString(QStringLiteral("B"));
            data.paySheet.field("Betaal").setString(QStringLiteral("Betaal"));
            data.paySheet.field("Verlofbal").setFloat(sheet.balance);
            data.paySheet.field("Tarief1").setMoney(rands("30.00"));
            data.paySheet.field("BetaalGrp").setInteger(sheet.payGroup);
            data.paySheet.post();
            setEmployeeLineOne(fixture, sheet.employee, QStringLiteral("Day"), 20);
        }
    }

    void usePayGroups(const QString &first, const QString &last)
    {
        IniFile file(QDir(fixture.payrollFolder).filePath(QStringLiteral("VERWERK.INI")));
        file.writeBool(QStringLiteral("BETAALGROEP"), QStringLiteral("GEBRUIK"), true);
        file.writeString(QStringLiteral("BETAALGROEP"), QStringLiteral("BEGIN"), first);
        file.writeString(QStringLiteral("BETAALGROEP"), QStringLiteral("EIND"), last);
    }

    // The pay out with the script answering Yes; whether the options were shown.
    bool payOut(int line)
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        bool optionsShown = false;
        payOutLeave(data, {line}, [&] { optionsShown = true; });
        return optionsShown;
    }

    // Earning line `line` of the employee's pay sheet: "Hoev|Tarief|Beskr|Bedr".
    QString lineOf(int employee, int line = 6)
    {
        EXPECT_TRUE(data.paySheet.findKey({employee}));
        const auto field = [&](const char *name) {
            return data.paySheet.field(QString::fromLatin1(name) + QString::number(line));
        };
        return QStringList{field("Hoev").asString(), field("Tarief").asMoney().toString(),
                           field("Beskr").asString(), field("Bedr").asMoney().toString()}
            .join(u'|');
    }
};

TEST_F(LeavePayout, CarriesTheBalanceOntoTheLineAndIntoTheLeaveFile)
{
    usePayGroups(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_TRUE(payOut(6));

    EXPECT_EQ(lineOf(1), "4.5|30.00|Verlof/Leave|135.00");
    EXPECT_EQ(leaveOf(1), QStringList{"2025-03-01|2025-03-31||4.5||Leave has been paid out"});
    // No balance: the row is posted as it was and no leave row is written.
    EXPECT_EQ(lineOf(2), "|0.00||0.00");
    EXPECT_TRUE(leaveOf(2).isEmpty());
    // Pay group 3 lies outside 1-2.
    EXPECT_EQ(lineOf(5), "|0.00||0.00");
    EXPECT_TRUE(leaveOf(5).isEmpty());
    EXPECT_FALSE(data.paySheet.filtered());
}

TEST_F(LeavePayout, StopsBeforeAnyChangeOnAMissingAccountOrABadFigure)
{
    const struct {
        int line;
        QString firstGroup;
        QString message;
        const char *paidPer = "Day"; // "": the payroll never chose
    } cases[] = {
        {0, QStringLiteral("1"), QStringLiteral("No transferring account is selected!")},
        {6, QStringLiteral("een"), QStringLiteral("'een' is not a valid pay group number")},
        {6, QStringLiteral("1"), lineOnePayNotChosenText(), ""},
    };
    for (const auto &c : cases) {
        setLineOnePaidPer(fixture, QString::fromLatin1(c.paidPer));
        usePayGroups(c.firstGroup, QStringLiteral("2"));
        const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
        const std::size_t shown = fixture.prompt.shown().size();
        if (c.line == 0) {
            payOutLeave(data, {c.line}, [] { FAIL() << "options shown"; });
            EXPECT_EQ(fixture.prompt.shown().back().text, c.message);
        } else {
            try {
                payOut(c.line);
                ADD_FAILURE() << "no error for " << c.message.toStdString();
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), c.message);
            }
        }
        EXPECT_GT(fixture.prompt.shown().size(), shown);
        EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before) << c.message.toStdString();
    }
}

TEST_F(LeavePayout, NoToTheQuestionStopsAnyOtherAnswerGoesOn)
{
    const QStringList before = everyRowOf(fixture, DatabaseKind::Payroll);
    fixture.prompt.queueAnswer(Answer::No);
    payOutLeave(data, {6}, [] { FAIL() << "options shown"; });
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), before);

    fixture.prompt.queueAnswer(Answer::Close);
    bool optionsShown = false;
    payOutLeave(data, {6}, [&] { optionsShown = true; });
    EXPECT_TRUE(optionsShown);
    EXPECT_EQ(leaveOf(1).size(), 1);
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

// A second payout in the period asks first and then replaces the first, on
// whichever line, so the days are paid and booked once; No leaves the first.
TEST_F(LeavePayout, ASecondPayoutInThePeriodAsksThenReplacesTheFirst)
{
    addLeave({1, QDate(2025, 2, 1), QDate(2025, 2, 28), 4.5});
    const auto available = [this] {
        recalcLeaveTotals(data);
        return masterOf(1).field("Beskikb").asFloat();
    };
    EXPECT_DOUBLE_EQ(available(), 4.5);
    payOut(6);
    const QStringList first = everyRowOf(fixture, DatabaseKind::Payroll);

    fixture.prompt.queueAnswer(Answer::Yes);
    fixture.prompt.queueAnswer(Answer::No);
    payOutLeave(data, {6}, [] {});
    EXPECT_EQ(everyRowOf(fixture, DatabaseKind::Payroll), first);
    const QString asked = fixture.prompt.texts().last();
    EXPECT_TRUE(asked.startsWith("Leave has already been paid out in this period to:\n1 - "))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains("\n5 - ")) << asked.toStdString();
    EXPECT_EQ(fixture.prompt.defaultAnswerOf(asked), Answer::No);

    for (int line : {6, 7}) {
        fixture.prompt.queueAnswer(Answer::Yes);
        payOut(line);
        EXPECT_EQ(lineOf(1, line), "4.5|30.00|Verlof/Leave|135.00") << line;
        EXPECT_EQ(leaveOf(1).size(), 2) << line;
        EXPECT_EQ(leaveOf(1).last(), "2025-03-01|2025-03-31||4.5||Leave has been paid out");
        EXPECT_EQ(leaveOf(5).size(), 1) << line;
        EXPECT_DOUBLE_EQ(available(), 0) << line;
    }
    EXPECT_EQ(lineOf(1, 6), "|0.00||0.00");
}

// A day of leave paid out pays the wage of a day of the employee's ordinary
// week, however his line 1 is paid: 10 days of balance on line 6 of a
// monthly payroll whose ordinary day is 9 hours (a month of 195).
TEST_F(LeavePayout, ADayPaysTheWageOfHisOwnDayHoweverLineOneIsPaid)
{
    const struct {
        const char *name;
        const char *paidPer;
        double normalQuantity, ownDay, ownWeek;
        const char *rate;     // Tarief1
        const char *dayWages; // Tarief6
    } cases[] = {
        {"R240.00 a day of the payroll's 8 hours", "Day", 20, 0, 0, "240.00", "240.00"},
        {"R120.00 a day, his own 4-hour day", "Day", 20, 4, 0, "120.00", "120.00"},
        {"R30.00 an hour, his own 8-hour day", "Hour", 160, 8, 0, "30.00", "240.00"},
        {"R30.00 an hour, his own 4-hour day", "Hour", 80, 4, 0, "30.00", "120.00"},
        {"R30.00 an hour, the payroll's 9-hour day", "Hour", 180, 0, 0, "30.00", "270.00"},
        {"R5,200.00 a month of 195 hours", "Hour", 1, 0, 0, "5200.00", "240.00"},
        {"R5,200.00 a month, his own week of 40 hours", "Period", 1, 0, 40, "5200.00", "240.00"},
        {"R5,200.00 a month, his own 6-hour day", "Period", 1, 6, 0, "5200.00", "160.00"},
        // A balance of days stands for days of his whole week alike: 45 hours as 8, 8,
        // 8, 8, 8 and 5 are six days of 7.5 hours, 40 as 9, 9, 9, 9 and 4 five of 8;
        // a day paid by the day is the day his wage pays for, as his leave is counted.
        {"R5,850.00 a month, his own week of 45 in days of 8", "Period", 1, 8, 45, "5850.00",
         "225.00"},
        {"R30.00 an hour, his own week of 45 in days of 8", "Hour", 195, 8, 45, "30.00", "225.00"},
        {"R30.00 an hour, his own week of 40 in days of 9", "Hour", 173, 9, 40, "30.00", "240.00"},
        {"R240.00 a day, his own week of 45 in days of 8", "Day", 26, 8, 45, "240.00", "240.00"},
    };
    setLineOneHoursPerDay(fixture, 8);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setLineOnePaidPer(fixture, QString::fromLatin1(c.paidPer));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(fixture, 1, QString::fromLatin1(c.paidPer),
                                                   c.normalQuantity, c.ownDay, c.ownWeek));
        ASSERT_TRUE(data.paySheet.findKey({1}));
        data.paySheet.edit();
        data.paySheet.field("Tarief1").setMoney(rands(c.rate));
        data.paySheet.field("Verlofbal").setFloat(10);
        data.paySheet.post();
        if (!leaveOf(1).isEmpty())
            fixture.prompt.queueAnswer(Answer::Yes); // replaces the case before
        payOut(6);
        EXPECT_EQ(lineOf(1),
                  QStringLiteral("10|%1|Verlof/Leave|%2")
                      .arg(QString::fromLatin1(c.dayWages), (rands(c.dayWages) * 10).toString()));
    }
}

} // namespace
} // namespace velder

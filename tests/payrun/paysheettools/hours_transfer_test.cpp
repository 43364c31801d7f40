// The hours tools of "Funksies": hours worked gathered from the posted pay
// sheets of a range of periods and carried into an earning line, and hours
// added to a line for the paid employees inside the company's ranges.
#include "data/data_module.h"
#include "data/paysheet/line_one_days.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheettools/hours_transfer.h"
#include "payrun/paysheettools/pay_sheet_tools.h"
#include "platform/forms/show_errors.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

class HoursTransferTest : public testing::Test {
protected:
    HoursTransferTest()
    {
        for (Table *view : {&data.company, &data.paySheet})
            view->open();
        data.company.first();
    }

    void setCompany(const std::function<void(Table &)> &write)
    {
        Table &company = data.company;
        company.edit();
        write(company);
        company.post();
    }

    double quantity(int employee, const QString &field)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        EXPECT_TRUE(paySheet->locate({"Nommer"}, {employee}));
        return paySheet->field(field).asFloat();
    }

    // The ranges as the print options leave them: work teams `firstTeam` to
    // C and numbers 1 to 50.
    void setRanges(const QString &firstTeam)
    {
        setCompany([&](Table &company) {
            company.field("BWspan").setString(firstTeam);
            company.field("EWspan").setString("C");
            company.field("BKlok").setInteger(1);
            company.field("EKlok").setInteger(50);
        });
    }

    // A row of the pay sheet, in work team B.
    struct Row {
        int employee;
        const char *paid;
        int payGroup;
        bool payGroupsUsed; // pay groups 1 to 1
        const char *firstTeam;
        double hoev3 = 4;
    };

    // `hours` added to line 3 of the rows' employees, the only rows of the
    // pay sheet, the ranges chosen work teams from the first row's first team
    // to C and numbers 1 to 50; how often the ranges were asked for.
    int addedToLineThree(const QList<Row> &rows, const char *hours)
    {
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        paySheet->emptyTable();
        for (const Row &row : rows) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(row.employee);
            paySheet->field("Werkspan").setString("B");
            paySheet->field("Betaal").setString(QString::fromLatin1(row.paid));
            paySheet->field("BetaalGrp").setInteger(row.payGroup);
            paySheet->field("Hoev3").setFloat(row.hoev3);
            paySheet->post();
        }
        const Row &row = rows.first();
        IniFile ini(QDir(payroll.fixture.payrollFolder).filePath("VERWERK.INI"));
        ini.writeBool("BETAALGROEP", "GEBRUIK", row.payGroupsUsed);
        ini.writeString("BETAALGROEP", "BEGIN", "1");
        ini.writeString("BETAALGROEP", "EIND", "1");
        int rangesShown = 0;
        // The print options are where the ranges are chosen.
        const auto chooseRanges = [&] {
            ++rangesShown;
            setRanges(QString::fromLatin1(row.firstTeam));
        };
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] {
            addHoursToLine(session, data, QString::fromLatin1(hours), 3, chooseRanges);
        });
        return rangesShown;
    }

    int addedToLineThree(const Row &row, const char *hours)
    {
        return addedToLineThree(QList<Row>{row}, hours);
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
};

// Employee 1 was posted in periods 2, 3, 5 and 6, employee 2 in period 4.
TEST_F(HoursTransferTest, HoursOfThePeriodRangeAreGatheredAndCarriedToTheChosenLine)
{
    auto posted = payroll.fixture.openTable("Bstaat1");
    const std::tuple<int, int, double> rows[] = {
        {1, 2, 10.0}, {1, 3, 40.0}, {1, 5, 42.5}, {1, 6, 7.0}, {2, 4, 8.0}};
    for (const auto &[employee, period, hours] : rows) {
        posted->append();
        posted->field("Nommer").setInteger(employee);
        posted->field("Periode").setInteger(period);
        posted->field("UreGewerk").setFloat(hours);
        posted->post();
    }
    setCompany([](Table &company) {
        company.field("BPeriode").setInteger(3);
        company.field("EPeriode").setInteger(5);
    });
    showingErrors(prompt, [&] { accumulateHoursWorked(session, data); });
    EXPECT_EQ(quantity(1, "UreOpgehoop"), 82.5);
    EXPECT_EQ(quantity(2, "UreOpgehoop"), 8.0);
    EXPECT_EQ(quantity(5, "UreOpgehoop"), 0.0);
    EXPECT_EQ(data.paySheet.field("Nommer").asInteger(), 1);

    const struct {
        Answer answer;
        int line;
        double hoev6; // employee 1's
    } carried[] = {{Answer::No, 6, 0}, {Answer::Yes, 0, 0}, {Answer::Yes, 6, 82.5}};
    for (const auto &each : carried) {
        prompt.queueAnswer(each.answer);
        showingErrors(prompt, [&] { carryAccumulatedHours(session, data, each.line); });
        EXPECT_EQ(quantity(1, "Hoev6"), each.hoev6) << each.line;
    }
    EXPECT_EQ(prompt.shown().back().text, CarryOverQuestion);
    EXPECT_EQ(prompt.shown().back().question, QuestionKind::Information);
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
}

// 2.5 hours on line 3 (4 hours before) of employee 10 or 60, with the ranges
// of work teams A to C and numbers 1 to 50.
TEST_F(HoursTransferTest, HoursAreAddedOnlyForThePaidEmployeesInsideTheRanges)
{
    const QString added = QStringLiteral("Done: 2.5 hours added to line 3 of employee 10.");
    const QString none =
        QStringLiteral("No paid employee is inside the ranges: nothing was changed.");
    const struct {
        Row row;
        const char *hours;
        double hoev3;
        QString said;
    } cases[] = {
        {{10, "Betaal nie", 1, false, "A"}, "2.5", 4, none},
        {{60, "Betaal", 1, false, "A"}, "2.5", 4, none},
        {{10, "Betaal", 1, false, "A"}, "2.5", 6.5, added},
        {{10, "Betaal", 1, false, "A"},
         "2,5x",
         4,
         "\"Ure\" holds \"2,5x\", which is no number of hours: type digits with at most one "
         "\".\" or \",\", and a \"-\" before them to take hours off, such as 8, 8,5 or -2. "
         "Nothing was written."},
        {{10, "Betaal", 2, true, "A"}, "2.5", 4, none},
        {{10, "Betaal", 1, true, "A"}, "2.5", 6.5, added},
        // Hours added to a line below none, as a correction leaves it.
        {{10, "Betaal", 1, false, "A", -5}, "2.5", -2.5, added},
        // A range bound is a value, not a piece of a query: "A'" sorts before "B".
        {{10, "Betaal", 1, false, "A'"}, "2.5", 6.5, added},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(testing::Message() << each.row.employee << " " << each.row.paid << " group "
                                        << each.row.payGroup << " " << each.hours);
        const int rangesShown = addedToLineThree(each.row, each.hours);
        EXPECT_EQ(quantity(each.row.employee, "Hoev3"), each.hoev3);
        EXPECT_EQ(rangesShown, each.said.startsWith(u'"') ? 0 : 1);
        EXPECT_EQ(prompt.shown().back().text, each.said);
    }
}

// Hours are taken off with a "-" down to none; a line that would hold fewer
// than none is refused by its employee, and no line of any employee changes.
TEST_F(HoursTransferTest, HoursTakenOffStopAtNone)
{
    const struct {
        const char *hours;
        double hoev3Of10, hoev3Of20;
        const char *said;
    } cases[] = {
        {"-1", 3, 0, "Done: 1 hour taken off line 3 of employees 10, 20."},
        {"-1,5", 4, 1,
         "Taking 1.5 hours off line 3 would leave fewer than none for employee 20 (1 hour). "
         "Nothing was written."},
        {"-4.5", 4, 1,
         "Taking 4.5 hours off line 3 would leave fewer than none for employees 10 (4 hours), "
         "20 (1 hour). Nothing was written."},
        {"0", 4, 1, "0 hours change no line: nothing was changed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hours);
        Row tenHours{10, "Betaal", 1, false, "A"};
        Row oneHour{20, "Betaal", 1, false, "A", 1};
        addedToLineThree({tenHours, oneHour}, c.hours);
        EXPECT_EQ(quantity(10, "Hoev3"), c.hoev3Of10);
        EXPECT_EQ(quantity(20, "Hoev3"), c.hoev3Of20);
        EXPECT_EQ(prompt.shown().back().text, c.said);
    }
    // Taken off in tenths, a line reaches none, not a binary remainder below it.
    addedToLineThree({{20, "Betaal", 1, false, "A", 0.3}}, "-0.1");
    for (int again = 0; again < 2; ++again) {
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] { addHoursToLine(session, data, "-0.1", 3, [] {}); });
    }
    EXPECT_EQ(prompt.shown().back().text, "Done: 0.1 hours taken off line 3 of employee 20.");
    EXPECT_EQ(quantity(20, "Hoev3"), 0.0);
}

// The hours added read as every box of hours reads them, "," or "." as the
// decimal mark whatever the desktop's: on a German desktop "0.25" is a
// quarter of an hour as "0,25" is; a plus sign or an exponent is refused by
// the box's caption and nothing is added.
TEST_F(HoursTransferTest, TheHoursAddedReadAlikeOnEveryDesktop)
{
    const struct {
        const char *hours;
        double hoev3;
    } cases[] = {{"0.25", 4.25}, {"0,25", 4.25}, {"-0,25", 3.75}, {"+1", 4}, {"1e0", 4}};
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hours);
        addedToLineThree({10, "Betaal", 1, false, "A"}, c.hours);
        EXPECT_EQ(quantity(10, "Hoev3"), c.hoev3);
    }
    QLocale::setDefault(desktop);
}

// Line 1 of employees 1 and 2 (own days of 8 and 9 hours, the payroll's 6)
// holds days a road marked, 2, and 3 or 3 hours; 5's holds 16 hours.  Paid
// by the day, a line 1 holding days takes the hours as days of his own day
// and stays days, which "Convert Hrs->Days" then leaves; paid by the hour,
// every line 1 takes the hours.
TEST_F(HoursTransferTest, HoursOnALineOneHoldingDaysAreDaysOfHisOwnDay)
{
    const struct {
        const char *paidPer;
        bool secondInDays; // else his 3 are hours
        const char *hours;
        double hoev1Of1, hoev1Of2, hoev1Of5;
        QList<int> holdingDays; // after
        const char *said;
    } cases[] = {
        {"Day",
         true,
         "8",
         3,
         3.89,
         24,
         {1, 2},
         "Done: 8 hours added to line 1 of employees 1, 2, 5; for employees 1, 2 line 1 holds "
         "days: the hours were added as days of each one's own day."},
        {"Day",
         true,
         "-4",
         1.5,
         2.56,
         12,
         {1, 2},
         "Done: 4 hours taken off line 1 of employees 1, 2, 5; for employees 1, 2 line 1 holds "
         "days: the hours were taken off as days of each one's own day."},
        {"Day",
         false,
         "8",
         3,
         11,
         24,
         {1},
         "Done: 8 hours added to line 1 of employees 1, 2, 5; for employee 1 line 1 holds days: "
         "the hours were added as days of his own day."},
        {"Day",
         true,
         "-18",
         2,
         3,
         16,
         {1, 2},
         "Taking 18 hours off line 1 would leave fewer than none for employees 1 (2 days), 5 "
         "(16 hours). Nothing was written."},
        {"Hour", true, "8", 10, 11, 24, {}, "Done: 8 hours added to line 1 of employees 1, 2, 5."},
    };
    setLineOneHoursPerDay(payroll.fixture, 6);
    setRanges("A");
    session.english = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << " " << c.hours);
        const QString paidPer = QString::fromLatin1(c.paidPer);
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 1, paidPer, 20, 8));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 2, paidPer, 20, 9));
        ASSERT_NO_FATAL_FAILURE(setEmployeeLineOne(payroll.fixture, 5, paidPer, 20));
        {
            auto paySheet = payroll.fixture.openTable("BSTAAT");
            for (const auto &[employee, hoev1, inDays] :
                 {std::tuple(1, 2.0, true), std::tuple(2, 3.0, c.secondInDays),
                  std::tuple(5, 16.0, false)}) {
                ASSERT_TRUE(paySheet->locate({"Nommer"}, {employee}));
                paySheet->edit();
                paySheet->field("Werkspan").setString("B");
                paySheet->field("Betaal").setString("Betaal");
                setLineOneQuantity(*paySheet, hoev1, inDays);
                paySheet->post();
            }
        }
        prompt.queueAnswer(Answer::Yes);
        showingErrors(
            prompt, [&] { addHoursToLine(session, data, QString::fromLatin1(c.hours), 1, [] {}); });
        EXPECT_EQ(prompt.shown().back().text, c.said);
        const std::pair<int, double> added[] = {{1, c.hoev1Of1}, {2, c.hoev1Of2}, {5, c.hoev1Of5}};
        auto paySheet = payroll.fixture.openTable("BSTAAT");
        for (const auto &[employee, hoev1] : added) {
            ASSERT_TRUE(paySheet->locate({"Nommer"}, {employee}));
            EXPECT_EQ(paySheet->field("Hoev1").asFloat(), hoev1) << employee;
            EXPECT_EQ(lineOneHoldsDays(*paySheet), c.holdingDays.contains(employee)) << employee;
        }
        prompt.queueAnswer(Answer::Yes);
        showingErrors(prompt, [&] { convertHoursToDays(session, data); });
        EXPECT_TRUE(prompt.shown().back().text.endsWith(
            QStringLiteral("and %1 whose basic quantity is already days.")
                .arg(c.holdingDays.size())));
        paySheet->refresh();
        for (const auto &[employee, hoev1] : added)
            if (c.holdingDays.contains(employee)) {
                ASSERT_TRUE(paySheet->locate({"Nommer"}, {employee}));
                EXPECT_EQ(paySheet->field("Hoev1").asFloat(), hoev1) << employee;
            }
    }
}

TEST_F(HoursTransferTest, AddingHoursAsksFirstAndNeedsALine)
{
    const auto addHours = [&](int line) {
        showingErrors(prompt, [&] { addHoursToLine(session, data, "2", line, [] {}); });
    };
    addHours(0);
    EXPECT_EQ(prompt.shown().back().text, "Kies eers die verdienste rekening");
    prompt.queueAnswer(Answer::No);
    addHours(1);
    EXPECT_EQ(prompt.shown().back().text, AddHoursQuestion);
    EXPECT_EQ(prompt.shown().back().question, QuestionKind::Warning);
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_EQ(quantity(1, "Hoev1"), 0.0);
}

} // namespace
} // namespace velder

// The pay periods: adding a next period by frequency, dating the current row
// (the first period on an empty table), choosing the current period, and the
// technician's code that unlocks the grid.
#include "core/program_settings.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"
#include "platform/secrets/password_hash.h"
#include "setup/periods/pay_periods.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

const NextPeriodTexts Texts{QStringLiteral("Add next period?"),
                            QStringLiteral("First enter the first line"),
                            QStringLiteral("First select the pay period, eg. Weekly")};

struct Period {
    int number;
    QDate start;
    QDate end;
};

class PayPeriodsTest : public ::testing::Test {
protected:
    PayPeriodsTest()
    {
        periods.open();
        company.open();
    }

    void addPeriod(const Period &period)
    {
        appendPeriod(periods, period.number, period.start, period.end);
    }

    void setFrequency(const QString &frequency)
    {
        company.edit();
        company.field("BetaalPeriode").setString(frequency);
        company.post();
    }

    Period periodAt(int position)
    {
        periods.setRecNo(position);
        return {int(periods.field("Periodenr").asInteger()), periods.field("Begindatum").asDate(),
                periods.field("Einddatum").asDate()};
    }

    bool addNext()
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        return addNextPeriod(fixture.prompt, periods, company, Texts);
    }

    PayrollFixture fixture;
    Table &periods = fixture.data->periods;
    Table &company = fixture.data->company;
};

TEST_F(PayPeriodsTest, NextPeriodFollowsTheLastByTheFrequencysLength)
{
    const struct {
        const char *frequency;
        QDate lastStart, lastEnd, start, end;
    } cases[] = {
        {"Maandeliks", {2026, 1, 1}, {2026, 1, 31}, {2026, 2, 1}, {2026, 2, 28}},
        {"Maandeliks", {2026, 1, 15}, {2026, 2, 13}, {2026, 2, 14}, {2026, 3, 15}},
        {"Weekliks", {2024, 3, 1}, {2024, 3, 7}, {2024, 3, 8}, {2024, 3, 14}},
        {"Twee Weekliks", {2024, 3, 1}, {2024, 3, 14}, {2024, 3, 15}, {2024, 3, 28}},
        {"Daagliks", {2024, 3, 1}, {2024, 3, 1}, {2024, 3, 2}, {2024, 3, 2}},
    };
    for (const auto &c : cases) {
        periods.emptyTable();
        setFrequency(QString::fromLatin1(c.frequency));
        addPeriod({1, c.lastStart.addDays(-100), c.lastStart.addDays(-90)});
        addPeriod({2, c.lastStart, c.lastEnd});
        periods.first(); // the grid moved back: the next period still follows the last
        ASSERT_TRUE(addNext()) << c.frequency;
        ASSERT_EQ(periods.recordCount(), 3);
        const Period added = periodAt(2);
        EXPECT_EQ(added.number, 3) << c.frequency;
        EXPECT_EQ(added.start, c.start) << c.frequency;
        EXPECT_EQ(added.end, c.end) << c.frequency;
        EXPECT_EQ(periods.field("Opdateer").asString(), "NEE");
    }
}

// A monthly year that starts on the first of a month keeps to the calendar
// months, February of a leap year too; one that starts mid-month keeps its
// 30 days.
TEST_F(PayPeriodsTest, MonthlyPeriodsAreTheMonthsOfTheTaxYear)
{
    setFrequency(QStringLiteral("Maandeliks"));
    const struct {
        QDate firstStart, firstEnd;
        QDate lastStart, lastEnd; // of the twelfth period
    } cases[] = {
        {{2026, 3, 1}, {2026, 3, 31}, {2027, 2, 1}, {2027, 2, 28}},
        {{2027, 3, 1}, {2027, 3, 31}, {2028, 2, 1}, {2028, 2, 29}},
        {{2026, 3, 15}, {2026, 4, 13}, {2027, 2, 8}, {2027, 3, 9}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstStart.toString(Qt::ISODate).toStdString());
        periods.emptyTable();
        addPeriod({1, c.firstStart, c.firstEnd});
        for (int period = 2; period <= 12; ++period)
            ASSERT_TRUE(addNext());
        const bool calendar = c.firstStart.day() == 1;
        ASSERT_EQ(periods.recordCount(), 12);
        for (int position = 1; position < 12; ++position) {
            const Period before = periodAt(position - 1);
            const Period period = periodAt(position);
            EXPECT_EQ(period.start, before.end.addDays(1));
            if (calendar) {
                EXPECT_EQ(period.start.day(), 1);
                EXPECT_EQ(period.end, period.start.addMonths(1).addDays(-1));
            } else {
                EXPECT_EQ(period.start.daysTo(period.end), 29);
            }
        }
        EXPECT_EQ(periodAt(11).start, c.lastStart);
        EXPECT_EQ(periodAt(11).end, c.lastEnd);
    }
}

TEST_F(PayPeriodsTest, NextPeriodNeedsAFirstLineAndAFrequency)
{
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(addNextPeriod(fixture.prompt, periods, company, Texts));
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Add next period?"}));

    EXPECT_FALSE(addNext());
    EXPECT_EQ(fixture.prompt.texts().back(), "First enter the first line");

    addPeriod({1, {2026, 3, 1}, {2026, 3, 31}});
    setFrequency(QString());
    EXPECT_FALSE(addNext());
    EXPECT_EQ(fixture.prompt.texts().back(), "First select the pay period, eg. Weekly");
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Warn);
    EXPECT_EQ(periods.recordCount(), 1);
}

TEST_F(PayPeriodsTest, PeriodLengthsByFrequency)
{
    EXPECT_EQ(payFrequencies(),
              QStringList({"Jaarliks", "Maandeliks", "Vier Weekliks", "Drie Weekliks",
                           "Twee Weekliks", "Weekliks", "Daagliks"}));
    const int days[] = {365, 30, 28, 21, 14, 7, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(periodLength(payFrequencies()[i]), days[i]);
    EXPECT_EQ(periodLength(QStringLiteral("Monthly")), 0);
}

TEST_F(PayPeriodsTest, PickingADateOnAnEmptyTableMakesPeriodOne)
{
    setPeriodDate(*fixture.databases, periods, company, PeriodBoundary::Start, {2026, 3, 1});
    ASSERT_EQ(periods.recordCount(), 1);
    EXPECT_EQ(periods.field("Periodenr").asInteger(), 1);
    EXPECT_EQ(periods.field("Opdateer").asString(), "NEE");
    EXPECT_EQ(periods.field("Begindatum").asDate(), QDate(2026, 3, 1));
    // Period 1 is the fixture's current period.
    EXPECT_EQ(company.field("BPerDatum").asDate(), QDate(2026, 3, 1));
}

TEST_F(PayPeriodsTest, OnlyTheCurrentPeriodsDatesReachTheCompany)
{
    addPeriod({1, {2026, 3, 1}, {2026, 3, 31}});
    addPeriod({2, {2026, 4, 1}, {2026, 4, 30}});
    company.edit();
    company.field("EPerDatum").setDate({2026, 3, 31});
    company.post();
    periods.setRecNo(1);
    setPeriodDate(*fixture.databases, periods, company, PeriodBoundary::End, {2026, 4, 29});
    EXPECT_EQ(periodAt(1).end, QDate(2026, 4, 29));
    EXPECT_EQ(company.field("EPerDatum").asDate(), QDate(2026, 3, 31));

    periods.setRecNo(0);
    setPeriodDate(*fixture.databases, periods, company, PeriodBoundary::End, {2026, 3, 30});
    EXPECT_EQ(company.field("EPerDatum").asDate(), QDate(2026, 3, 30));
}

TEST_F(PayPeriodsTest, ARefusedCompanyRecordLeavesTheCurrentPeriodsDateUnchanged)
{
    addPeriod({1, {2026, 3, 1}, {2026, 3, 31}});
    company.setBeforePost([](Table &) { throw Error(QStringLiteral("refused")); });
    periods.first();
    EXPECT_THROW(
        setPeriodDate(*fixture.databases, periods, company, PeriodBoundary::End, {2026, 3, 30}),
        Error);
    EXPECT_EQ(fixture.openTable(QStringLiteral("PERIODES"))->field("Einddatum").asDate(),
              QDate(2026, 3, 31));
}

TEST_F(PayPeriodsTest, ChoosingTheCurrentPeriodTakesItsDates)
{
    addPeriod({1, {2026, 3, 1}, {2026, 3, 31}});
    addPeriod({2, {2026, 4, 1}, {2026, 4, 30}});
    setCurrentPeriod(*fixture.databases, periods, company, 2);
    auto stored = fixture.openTable(QStringLiteral("FIRMA"));
    EXPECT_EQ(stored->field("Periode").asInteger(), 2);
    EXPECT_EQ(stored->field("BPerDatum").asDate(), QDate(2026, 4, 1));
    EXPECT_EQ(stored->field("EPerDatum").asDate(), QDate(2026, 4, 30));
}

TEST_F(PayPeriodsTest, PayFrequencyIsPostedWhenItsPanelCloses)
{
    setPayFrequency(company, QStringLiteral("Weekliks"));
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BetaalPeriode").asString(),
              "Maandeliks");
    postCompany(company);
    EXPECT_EQ(fixture.openTable(QStringLiteral("FIRMA"))->field("BetaalPeriode").asString(),
              "Weekliks");
}

TEST_F(PayPeriodsTest, TechnicianCodeUnlocksAndIsASetting)
{
    const struct {
        std::optional<QString> typed;
        bool unlocks;
        QStringList shown;
    } cases[] = {
        {QStringLiteral("1357"), true, {}},
        {QStringLiteral("1358"), false, {"Incorrect Password"}},
        {std::nullopt, false, {}},
    };
    for (const auto &c : cases) {
        ScriptedPrompt prompt;
        Session session(prompt, *fixture.databases);
        session.programFolder = fixture.programFolder;
        prompt.queueInput(c.typed);
        EXPECT_EQ(askTechnicianCode(session), c.unlocks);
        ASSERT_EQ(prompt.shown().size(), 1 + c.shown.size());
        EXPECT_EQ(prompt.shown()[0].text, "Please enter the technician password:");
        EXPECT_EQ(prompt.shown()[0].caption, "Password");
        EXPECT_EQ(prompt.texts().mid(1), c.shown);
    }

    IniFile(QDir(fixture.programFolder).filePath(ProgramSettings::FileName))
        .writeString(QStringLiteral("Logins"), QStringLiteral("TechnicianCode"),
                     hashPassword(QStringLiteral("2468")));
    fixture.prompt.queueInput(QStringLiteral("2468"));
    EXPECT_TRUE(askTechnicianCode(*fixture.session));
    fixture.prompt.queueInput(QStringLiteral("1357"));
    EXPECT_FALSE(askTechnicianCode(*fixture.session));
}

} // namespace
} // namespace velder

// The tools of the pay sheet's "Periodes" page: the next period by the pay
// frequency, a period dated from today, and the posted flag by access level.
#include "payrun/paysheetperiods/period_tools.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/pay_periods.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the period tools against a payroll fixture and checks each call three ways: the value
// returned, the rows then read back from PERIODES, and the prompt texts shown. Period is the
// common currency: addPeriod writes one, stored() reads them back, and whole lists are compared,
// so an extra, missing or altered row fails the test. The tools get `periods` and `company`
// directly, so the frequency and rows must be posted there before a call. Prompt texts pile up
// over a test, so loops note their count first and compare only what follows.
struct Period {
    int number;
    QDate start;
    QDate end;
    QString posted;
    bool operator==(const Period &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Period's namespace.
// Without it a failed comparison would not show readable numbers and dates.
void PrintTo(const Period &period, std::ostream *out)
{
    *out << period.number << " " << period.start.toString("yyyy/MM/dd").toStdString() << "-"
         << period.end.toString("yyyy/MM/dd").toStdString() << " " << period.posted.toStdString();
}

class PeriodToolsTest : public ::testing::Test {
protected:
    PeriodToolsTest()
    {
        periods.open();
        company.open();
        // Fixes today at 10 May 2024. The dates expected from the date tools are counted from this
        // day, so changing it means changing them.
        session.clock = [] { return QDateTime(QDate(2024, 5, 10), QTime(9, 0)); };
    }

    void addPeriod(const Period &period)
    {
        appendPeriod(periods, period.number, period.start, period.end, period.posted);
    }

    void setFrequency(const QString &frequency)
    {
        setPayFrequency(company, frequency);
        postCompany(company);
    }

    // Walks a table opened just for this, so the check does not move the row that `periods` stands
    // on.
    QList<Period> stored()
    {
        auto table = fixture.openTable("PERIODES");
        QList<Period> rows;
        for (table->first(); !table->eof(); table->next())
            rows.append({int(table->field("Periodenr").asInteger()),
                         table->field("Begindatum").asDate(), table->field("Einddatum").asDate(),
                         table->field("Opdateer").asString()});
        return rows;
    }

    // Must be declared before the references below, which are initialized from it in declaration
    // order.
    PayrollFixture fixture;
    Session &session = *fixture.session;
    Table &periods = fixture.data->periods;
    Table &company = fixture.data->company;
};

TEST_F(PeriodToolsTest, NextPeriodFollowsTheLastOrSaysWhatIsMissing)
{
    const Period weekly{1, {2024, 3, 1}, {2024, 3, 7}, "NEE"};
    // January of a leap year: the next period has to be 1 to 29 February, which neither a fixed
    // count of 31 days nor the same closing day number would give.
    const Period monthly{1, {2024, 1, 1}, {2024, 1, 31}, "NEE"};
    const QString frequencyFirst = "Kies eers die betaal periode, bv. weekliks";
    const struct {
        const char *name;
        // No value means the table starts empty.
        std::optional<Period> last;
        const char *frequency;
        Answer answer;
        QString warning; // empty: a period is added
        // No value means the call must return false and leave the rows as they were; the expected
        // return value is derived from this.
        std::optional<Period> added;
    } cases[] = {
        {"weekly",
         weekly,
         "Weekliks",
         Answer::Yes,
         {},
         Period{2, {2024, 3, 8}, {2024, 3, 14}, "NEE"}},
        {"monthly",
         monthly,
         "Maandeliks",
         Answer::Yes,
         {},
         Period{2, {2024, 2, 1}, {2024, 2, 29}, "NEE"}},
        {"empty table",
         std::nullopt,
         "Weekliks",
         Answer::Yes,
         "Vul eers self die eerste re\u00EBl",
         {}},
        {"no frequency", weekly, "", Answer::Yes, frequencyFirst, {}},
        // A frequency of none of the seven would end the period before it begins.
        {"unknown frequency", weekly, "Monthly", Answer::Yes, frequencyFirst, {}},
        {"No", weekly, "Weekliks", Answer::No, {}, {}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        periods.emptyTable();
        const qsizetype from = fixture.prompt.texts().size();
        setFrequency(QString::fromLatin1(each.frequency));
        QList<Period> expected;
        if (each.last) {
            addPeriod(*each.last);
            expected.append(*each.last);
        }
        if (each.added)
            expected.append(*each.added);
        // Queued before the call because the question is asked during it.
        fixture.prompt.queueAnswer(each.answer);
        EXPECT_EQ(addNextPeriodOnPaySheet(session, periods, company), each.added.has_value());
        EXPECT_EQ(stored(), expected);
        // The question comes first in every case, even where a missing row or frequency then stops
        // the work. After "No" it is the only text.
        QStringList texts = {"Voeg volgende periode by ?"};
        if (!each.warning.isEmpty())
            texts.append(each.warning);
        EXPECT_EQ(fixture.prompt.texts().mid(from), texts);
    }
}

TEST_F(PeriodToolsTest, NextPeriodSpeaksEnglishWithEng)
{
    session.english = true;
    // Each case lacks just one thing: the first has a frequency but no row, the second a row but
    // no frequency.
    const struct {
        bool withRow;
        const char *frequency;
        const char *warning;
    } cases[] = {{false, "Weekliks", "First enter the first line"},
                 {true, "", "First select the pay period, eg. Weekly"}};
    for (const auto &each : cases) {
        periods.emptyTable();
        const qsizetype from = fixture.prompt.texts().size();
        if (each.withRow)
            addPeriod({1, {2024, 3, 1}, {2024, 3, 7}, {}});
        setFrequency(QString::fromLatin1(each.frequency));
        fixture.prompt.queueAnswer(Answer::Yes);
        EXPECT_FALSE(addNextPeriodOnPaySheet(session, periods, company));
        EXPECT_EQ(fixture.prompt.texts().mid(from),
                  QStringList({"Add next period ?", each.warning}));
        // The last thing shown must be a warning, not another question.
        EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Warn);
    }
}

TEST_F(PeriodToolsTest, DateToolsCountOnePeriodFromTodayAndReopenIt)
{
    const Period posted{3, {2024, 4, 1}, {2024, 4, 7}, "JA"};
    // A week counts today as one of its seven days: 10 May plus 6 is 16 May, and 10 May minus 6 is
    // 4 May. The existing row keeps number 3 and goes from "JA" to "NEE"; with no row, period 1 is
    // created.
    const struct {
        const char *name;
        std::optional<Period> row;
        DayOfToday day;
        Period after;
    } cases[] = {
        {"begins", posted, DayOfToday::BeginsToday, {3, {2024, 5, 10}, {2024, 5, 16}, "NEE"}},
        {"ends", posted, DayOfToday::EndsToday, {3, {2024, 5, 4}, {2024, 5, 10}, "NEE"}},
        {"no row", std::nullopt, DayOfToday::BeginsToday, {1, {2024, 5, 10}, {2024, 5, 16}, "NEE"}},
    };
    setFrequency("Weekliks");
    // Company dates that differ from every expected period date, so a tool that wrote its result
    // here as well would be noticed below.
    company.edit();
    company.field("BPerDatum").setDate({2024, 3, 1});
    company.field("EPerDatum").setDate({2024, 3, 7});
    company.post();
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        periods.emptyTable();
        if (each.row)
            addPeriod(*each.row);
        EXPECT_TRUE(datePeriodFromToday(session, periods, company, each.day));
        // Comparing the whole list shows that the row was redated in place and that no second one
        // was added.
        EXPECT_EQ(stored(), QList<Period>({each.after}));
        auto firma = fixture.openTable("FIRMA");
        EXPECT_EQ(firma->field("BPerDatum").asDate(), QDate(2024, 3, 1));
        EXPECT_EQ(firma->field("EPerDatum").asDate(), QDate(2024, 3, 7));
    }
}

TEST_F(PeriodToolsTest, DateToolsWithoutAKnownFrequencyChangeNothing)
{
    const Period row{3, {2024, 4, 1}, {2024, 4, 7}, "JA"};
    // Added once, outside the loops: no call may change it, so all four passes compare with the
    // same row. Being posted, it would also reveal a status that was reset.
    addPeriod(row);
    for (const char *frequency : {"", "Monthly"}) {
        setFrequency(QString::fromLatin1(frequency));
        for (const DayOfToday day : {DayOfToday::BeginsToday, DayOfToday::EndsToday}) {
            const qsizetype from = fixture.prompt.texts().size();
            EXPECT_FALSE(datePeriodFromToday(session, periods, company, day)) << frequency;
            EXPECT_EQ(stored(), QList<Period>({row})) << frequency;
            EXPECT_EQ(fixture.prompt.texts().mid(from),
                      QStringList({"Kies eers die betaal periode, bv. weekliks"}));
        }
    }
}

TEST_F(PeriodToolsTest, PostedStatusFlipsAtLevelFiveOnly)
{
    // At level 5 only "NEE" turns into "JA"; "JA", an empty status and an unknown one all become
    // "NEE". At the lower levels tried the status stays exactly as it was, even when empty.
    const struct {
        int level;
        const char *before;
        const char *after;
    } cases[] = {
        {5, "NEE", "JA"},  {5, "JA", "NEE"}, {5, "", "NEE"}, {5, "X", "NEE"},
        {1, "NEE", "NEE"}, {3, "JA", "JA"},  {3, "", ""},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(std::to_string(each.level) + " " + each.before);
        periods.emptyTable();
        const qsizetype from = fixture.prompt.texts().size();
        addPeriod({1, {2024, 3, 1}, {2024, 3, 7}, {}});
        // The status is written in a separate edit, so the row holds exactly `before`, without
        // relying on what appendPeriod makes of its argument.
        periods.edit();
        periods.field("Opdateer").setString(QString::fromLatin1(each.before));
        periods.post();
        session.accessLevel = each.level;
        // Serves both as the expected return value and as the switch for whether a refusal text is
        // expected.
        const bool allowed = each.level == 5;
        EXPECT_EQ(changePostedStatus(session, periods), allowed);
        EXPECT_EQ(stored().value(0).posted, QString::fromLatin1(each.after));
        EXPECT_EQ(fixture.prompt.texts().mid(from),
                  allowed ? QStringList() : QStringList({"Wagwoord te laag"}));
    }
    session.english = true;
    // Level 4 is just below the one required, and the row of the last case is still there to be
    // refused.
    session.accessLevel = 4;
    changePostedStatus(session, periods);
    EXPECT_EQ(fixture.prompt.texts().back(), "Access too low");
}

} // namespace
} // namespace velder

// Deleting a pay period: what goes with it, what stays, the current period's
// row, the ticked parts, and a failure half-way that leaves every table as
// it was.
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "setup/periods/delete_period.h"
#include "support/payroll_fixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Five monthly periods from March 2026; period 3 runs through May.
QDate periodEnd(int number)
{
    return QDate(2026, 2 + number, 1).addMonths(1).addDays(-1);
}

class DeletePeriodTest : public ::testing::Test {
protected:
    DeletePeriodTest()
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        auto posted = fixture.openTable(QStringLiteral("Bstaat1"));
        auto debts = fixture.openTable(QStringLiteral("SKULD2"));
        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        for (int number = 1; number <= 5; ++number) {
            const QDate end = periodEnd(number);
            periods->append();
            periods->field("Periodenr").setInteger(number);
            periods->field("Begindatum").setDate(QDate(end.year(), end.month(), 1));
            periods->field("Einddatum").setDate(end);
            periods->field("Opdateer").setString(QStringLiteral("JA"));
            periods->post();
            for (int employee : {1, 2}) {
                history->append();
                history->field("Periode").setInteger(number);
                history->field("Klok").setInteger(employee);
                history->field("Rekening").setInteger(1);
                history->post();
                posted->append();
                posted->field("Periode").setInteger(number);
                posted->field("Nommer").setInteger(employee);
                posted->post();
            }
            for (const char *reference : {"GEGENEREER", "Lening"}) {
                debts->append();
                debts->field("Verw").setString(QString::fromLatin1(reference));
                debts->field("Datum").setDate(end);
                debts->field("Klok").setInteger(1);
                debts->post();
            }
            leave->append();
            leave->field("KlokNr").setInteger(number);
            leave->field("BDatum").setDate(end.addDays(-3));
            leave->field("EDatum").setDate(end);
            leave->post();
        }
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Periode").setInteger(5);
        company->post();
    }

    // The period numbers of a table's rows, in stored order.
    QList<int> numbersIn(const char *table, const char *field)
    {
        auto rows = fixture.openTable(QString::fromLatin1(table));
        QList<int> numbers;
        for (rows->first(); !rows->eof(); rows->next())
            numbers.append(int(rows->field(QString::fromLatin1(field)).asInteger()));
        return numbers;
    }

    // The debt rows as "<month>:<reference>".
    QStringList debtRows()
    {
        auto rows = fixture.openTable(QStringLiteral("SKULD2"));
        QStringList found;
        for (rows->first(); !rows->eof(); rows->next())
            found.append(QStringLiteral("%1:%2")
                             .arg(rows->field("Datum").asDate().month())
                             .arg(rows->field("Verw").asString()));
        return found;
    }

    bool remove(int number, const PeriodParts &parts = {})
    {
        fixture.prompt.queueAnswer(Answer::Yes);
        const auto progress = fixture.prompt.progress();
        return deletePeriod(*fixture.session, *fixture.data,
                            PeriodChoice{number, {}, periodEnd(number)}, parts, *progress);
    }

    PayrollFixture fixture;
};

TEST_F(DeletePeriodTest, PeriodThreeOfFiveGoesWithEverythingPostedForIt)
{
    EXPECT_TRUE(remove(3));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"PERIODE GAAN PERMANENT VERWYDER WORD - GAAN VOORT ?"}));
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(), QStringList());
    EXPECT_EQ(numbersIn("PERIODES", "Periodenr"), QList<int>({1, 2, 4, 5}));
    EXPECT_EQ(numbersIn("Trsaksie", "Periode"), QList<int>({1, 1, 2, 2, 4, 4, 5, 5}));
    EXPECT_EQ(numbersIn("Bstaat1", "Periode"), QList<int>({1, 1, 2, 2, 4, 4, 5, 5}));
    EXPECT_EQ(debtRows(),
              QStringList({"3:GEGENEREER", "3:Lening", "4:GEGENEREER", "4:Lening", "5:Lening",
                           "6:GEGENEREER", "6:Lening", "7:GEGENEREER", "7:Lening"}));
    EXPECT_EQ(numbersIn("LEAVE", "KlokNr"), QList<int>({1, 2, 4, 5}));
    const auto &progress = *fixture.prompt.progresses().back();
    EXPECT_EQ(progress.maximum, 10 + 10 + 5);
    EXPECT_EQ(progress.steps, 25);
}

TEST_F(DeletePeriodTest, TheCurrentPeriodKeepsItsRow)
{
    EXPECT_TRUE(remove(5));
    EXPECT_EQ(numbersIn("PERIODES", "Periodenr"), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersIn("Bstaat1", "Periode"), QList<int>({1, 1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(numbersIn("LEAVE", "KlokNr"), QList<int>({1, 2, 3, 4}));
}

TEST_F(DeletePeriodTest, OnlyTheTickedPartsGo)
{
    EXPECT_TRUE(remove(3, {false, false, true}));
    EXPECT_EQ(numbersIn("PERIODES", "Periodenr"), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersIn("Trsaksie", "Periode").size(), 10);
    EXPECT_EQ(debtRows().size(), 10);
    EXPECT_EQ(numbersIn("LEAVE", "KlokNr"), QList<int>({1, 2, 4, 5}));
}

TEST_F(DeletePeriodTest, AFailureHalfWayLeavesEveryTableAsItWas)
{
    // The history rows are gone by the time the posted pay sheets refuse.
    fixture.data->paymentHistory.setBeforeDelete(
        [](Table &) { throw Error(QStringLiteral("Table is busy")); });
    EXPECT_THROW(remove(3), Error);
    EXPECT_EQ(numbersIn("PERIODES", "Periodenr"), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(numbersIn("Trsaksie", "Periode").size(), 10);
    EXPECT_EQ(numbersIn("Bstaat1", "Periode").size(), 10);
    EXPECT_EQ(debtRows().size(), 10);
    EXPECT_EQ(numbersIn("LEAVE", "KlokNr").size(), 5);
}

TEST_F(DeletePeriodTest, NoOrNoPeriodDeletesNothing)
{
    const auto progress = fixture.prompt.progress();
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(deletePeriod(*fixture.session, *fixture.data, PeriodChoice{3, {}, periodEnd(3)},
                              {}, *progress));
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_FALSE(deletePeriod(*fixture.session, *fixture.data, std::nullopt, {}, *progress));
    EXPECT_EQ(fixture.prompt.texts().back(), "Periode nommer is ongeldig");
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(numbersIn("PERIODES", "Periodenr").size(), 5);
}

TEST_F(DeletePeriodTest, ChoicesListEveryPeriodWithShortDates)
{
    const QList<PeriodChoice> choices = periodChoices(*fixture.databases, fixture.payrollFolder);
    ASSERT_EQ(choices.size(), 5);
    EXPECT_EQ(choices[2].end, QDate(2026, 5, 31));
    const QLocale locale;
    EXPECT_EQ(periodChoiceText(choices[2]),
              "3 - " + locale.toString(QDate(2026, 5, 1), QLocale::ShortFormat) + " tot " +
                  locale.toString(QDate(2026, 5, 31), QLocale::ShortFormat));
}

} // namespace
} // namespace velder

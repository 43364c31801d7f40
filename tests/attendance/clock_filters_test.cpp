// The clock form's filters and searches on the tables.
#include "attendance/clock_filters.h"
#include "attendance/clock_support.h"
#include "core/search/number_search.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ClockFilters, TheClockNumberRangeComparesTextAndQuotesSelectExactly)
{
    ClockPayroll payroll;
    Table punches(payroll.session.databases, QStringLiteral("Data"), DatabaseKind::DataRoot);
    punches.setDatabaseFolder(payroll.fixture.dataRoot);
    punches.open();
    for (const char *clock : {"100000", "1A", "12", "A1", "O'Brien", "0"}) {
        punches.append();
        punches.field("Magneetnr").setString(QString::fromLatin1(clock));
        punches.field("Datum").setDate(QDate(2024, 3, 4));
        punches.post();
    }
    const auto shown = [&punches](const Filter &filter) {
        punches.setFilter(filter);
        punches.setFiltered(true);
        QStringList clocks;
        for (const QVariantList &row : punches.valuesOfRows({"Magneetnr"}))
            clocks.append(row[0].toString());
        clocks.sort();
        return clocks;
    };
    EXPECT_EQ(shown(clockNumberRange("1", "9999")), (QStringList{"100000", "12", "1A"}));
    EXPECT_EQ(shown(clockNumberRange("O'Brien", "O'Brien")), QStringList{"O'Brien"});
    EXPECT_EQ(shown(clockNumberRangeOn("1", "9999", QDate(2024, 3, 5))), QStringList{});
    EXPECT_EQ(shown(clockNumberRangeOn("1", "9999", QDate(2024, 3, 4))),
              (QStringList{"100000", "12", "1A"}));
}

TEST(ClockFilters, TheWorkGroupSelectsExactly)
{
    ClockPayroll payroll;
    Table &paySheet = payroll.data.paySheet;
    const auto shownIn = [&](const QString &group) {
        paySheet.setFilter(workGroupFilter(group));
        paySheet.setFiltered(true);
        return payroll.shownNumbers();
    };
    EXPECT_EQ(shownIn("O'Brien"), QList<int>{2});
    EXPECT_EQ(shownIn("Boord"), QList<int>{1});
    EXPECT_EQ(shownIn("Boord' OR 'x'='x"), QList<int>{});
    EXPECT_EQ(shownIn(QStringLiteral("Pakhuis") + QString(20, QLatin1Char(' ')) + "tail"),
              QList<int>{});
    EXPECT_EQ(
        workGroupFilter(QString(25, QLatin1Char('W'))).conditions()[0].value.toString().size(), 20);
}

TEST(ClockSearches, NumberAndName)
{
    ClockPayroll payroll;
    Table &paySheet = payroll.data.paySheet;
    auto names = payroll.fixture.openTable("BSTAAT");
    names->locate({"Nommer"}, {2});
    names->edit();
    names->field("Naam").setString("SMITH J");
    names->post();
    paySheet.refresh();

    paySheet.first();
    EXPECT_TRUE(searchByNumber(paySheet, "5"));
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 5);
    EXPECT_FALSE(searchByNumber(paySheet, "1x"));
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 5);

    EXPECT_TRUE(searchPaySheetName(paySheet, "smith"));
    EXPECT_EQ(paySheet.field("Naam").asString(), "SMITH J");
    EXPECT_FALSE(searchPaySheetName(paySheet, ""));
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 1);
    paySheet.last();
    EXPECT_FALSE(searchPaySheetName(paySheet, "nobody"));
    EXPECT_EQ(paySheet.field("Nommer").asInteger(), 1);
}

TEST(HolidayColumns, OnlyTheChosenAccountsColumnShowsWhileTicked)
{
    EXPECT_EQ(holidayAccountColumns().size(), 7);
    EXPECT_EQ(shownHolidayColumn(true, 3), "Acc5");
    EXPECT_EQ(shownHolidayColumn(true, 8), "Acc10");
    EXPECT_EQ(shownHolidayColumn(true, 1), "");
    EXPECT_EQ(shownHolidayColumn(true, 0), "");
    EXPECT_EQ(shownHolidayColumn(false, 3), "");
    EXPECT_EQ(holidayAccountOf(1), 3);
    EXPECT_EQ(holidayAccountOf(0), 0);
}

} // namespace
} // namespace velder

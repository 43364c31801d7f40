// The month map's repair as one table of maps: what each month holds before
// and after CheckMonthPeriods, over periods 1 to 12.
#include "payrolls/month_map_rows.h"
#include "returns/journal/month_map.h"
#include "returns/journal/month_map_check.h"
#include "support/payroll_fixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace velder {
namespace {

// "1-4": StartPer 1, EndPer 4; "1-": StartPer only; "": empty.  Months left
// out of a list are empty.
using MapText = QStringList;

std::optional<int> endOf(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<int>(text.toInt());
}

MapText mapText(const QList<MonthRange> &months)
{
    MapText texts;
    for (const MonthRange &month : months)
        texts.append(!month.startPer && !month.endPer
                         ? QString()
                         : QStringLiteral("%1-%2")
                               .arg(month.startPer ? *month.startPer : -1)
                               .arg(month.endPer ? *month.endPer : -1));
    return texts;
}

MapText twelve(MapText months)
{
    while (months.size() < 12)
        months.append(QString());
    return months;
}

TEST(MonthMapCheck, ClearsWhatBreaksTheRunOfMappedMonths)
{
    const struct {
        const char *name;
        MapText before;
        QList<int> missingPeriods;
        MapText after;
    } cases[] = {
        {"a deleted period empties its month and every later one",
         {"1-4", "5-8", "9-12"},
         {5},
         {"1-4"}},
        {"an overlap breaks the run", {"1-4", "5-8", "8-12"}, {}, {"1-4", "5-8"}},
        {"a gap between months stays", {"1-4", "6-9"}, {}, {"1-4", "6-9"}},
        {"empty months before the first mapped one",
         {"", "", "1-4", "5-8"},
         {},
         {"", "", "1-4", "5-8"}},
        {"an end before the start", {"4-1", "5-8"}, {}, {}},
        {"a start without an end", {"1-", "5-8"}, {}, {"", "5-8"}},
        {"an end without a start", {"-4"}, {}, {}},
        {"a month of one period", {"1-1", "2-4"}, {}, {"1-1", "2-4"}},
        {"an empty month after a mapped one", {"1-4", "", "9-12"}, {}, {"1-4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PayrollFixture fixture;
        fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
        {
            auto periods = fixture.openTable(QStringLiteral("PERIODES"));
            for (int number = 1; number <= 12; ++number) {
                if (c.missingPeriods.contains(number))
                    continue;
                periods->append();
                periods->field("Periodenr").setInteger(number);
                periods->field("Begindatum").setDate(QDate(2026, 3, 1).addDays(7 * (number - 1)));
                periods->post();
            }
        }
        auto map = fixture.openTable(MonthMapTable);
        map->first();
        for (const QString &month : c.before) {
            const QStringList ends = month.split(u'-');
            map->edit();
            if (const auto start = endOf(ends.value(0)))
                map->field("StartPer").setInteger(*start);
            if (const auto end = endOf(ends.value(1)))
                map->field("EndPer").setInteger(*end);
            map->post();
            map->next();
        }

        checkMonthPeriods(*fixture.databases, fixture.payrollFolder, *map);

        EXPECT_EQ(mapText(readMonthMap(*fixture.databases, fixture.payrollFolder)),
                  twelve(c.after));
    }
}

} // namespace
} // namespace velder

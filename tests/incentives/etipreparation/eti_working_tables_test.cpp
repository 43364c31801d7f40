// The rebuild of the ETI working tables: what it makes, what it leaves and
// that it is all or nothing.
#include "incentives/eti_fixture.h"
#include "incentives/etipreparation/eti_working_tables.h"
#include "platform/error.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>

using namespace velder;

namespace {

class EtiRebuildTest : public testing::Test {
protected:
    void SetUp() override
    {
        Table &periods = eti.data.periods;
        periods.open();
        periods.emptyTable();
        appendPeriod(periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("JA"));
        appendPeriod(periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30));
        periods.close();
        // An old row of employee 1 and the rows of 9, who left the master.
        for (int employee : {1, 9}) {
            eti.addRow(QStringLiteral("ETI_split"),
                       {{"Klok", QString::number(employee)}, {"Periode", "7"}});
            eti.addRow(QStringLiteral("ETIReport"),
                       {{"No", QString::number(employee)}, {"Month", "5"}, {"ETI", "12.5"}});
        }
        eti.open();
    }

    QStringList periodRows()
    {
        return eti.lines(QStringLiteral(
            "SELECT Klok || ':' || Periode || ':' || ifnull(BeginDatum, '') || ':' || "
            "ifnull(EindDatum, '') || ':' || ifnull(ETI, '') AS v FROM {db}.ETI_split "
            "ORDER BY Klok, Periode"));
    }

    QStringList monthRows()
    {
        return eti.lines(QStringLiteral("SELECT No || ':' || Month || ':' || ifnull(StartPer, '') "
                                        "|| '-' || ifnull(EndPer, '') || "
                                        "':' || ifnull(ETI, '') "
                                        "AS v FROM {db}.ETIReport ORDER BY No, Month"));
    }

    EtiFixture eti;
};

TEST_F(EtiRebuildTest, EveryEmployeeGetsARowPerPeriodAndTwelveMonths)
{
    eti.fixture.prompt.queueAnswer(Answer::Yes);

    const auto ranges = resetWorkingTables(*eti.fixture.session, eti.data);

    ASSERT_TRUE(ranges);
    EXPECT_EQ(ranges->EndPer[4], 2);
    QStringList periods;
    for (int employee : {1, 2, 5})
        periods << QStringLiteral("%1:1:2025-03-01:2025-03-31:").arg(employee)
                << QStringLiteral("%1:2:2025-04-01:2025-04-30:").arg(employee);
    periods << QStringLiteral("9:7:::");
    EXPECT_EQ(periodRows(), periods);
    QStringList months;
    for (int employee : {1, 2, 5})
        for (int month = 1; month <= 12; ++month)
            months << QStringLiteral("%1:%2:%3:")
                          .arg(employee)
                          .arg(month)
                          .arg(month == 3   ? "1-1"
                               : month == 4 ? "2-2"
                                            : "0-0");
    months << QStringLiteral("9:5:-:125000");
    EXPECT_EQ(monthRows(), months);
    const auto &progresses = eti.fixture.prompt.progresses();
    ASSERT_EQ(progresses.size(), 4u);
    EXPECT_EQ(progresses[0]->labels, QStringList{"Clearing working tables"});
    EXPECT_EQ(progresses[3]->labels, QStringList{"Creating new reconciliation tables"});
    EXPECT_EQ(progresses[3]->steps, 3);
    EXPECT_TRUE(progresses[3]->closed);
}

TEST_F(EtiRebuildTest, NoOrAFailureHalfWayLeavesTheOldRows)
{
    const QStringList periods = periodRows();
    const QStringList months = monthRows();
    eti.fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(resetWorkingTables(*eti.fixture.session, eti.data));
    EXPECT_EQ(eti.fixture.prompt.texts(), QStringList{"Create new working tables?"});

    eti.data.etiReportOfEmployees.setBeforePost([](Table &row) {
        if (row.field("No").asInteger() == 2 && row.field("Month").asInteger() == 6)
            throw Error(QStringLiteral("disk full"));
    });
    EXPECT_THROW(rebuildWorkingTables(*eti.fixture.session, eti.data), Error);

    EXPECT_EQ(periodRows(), periods);
    EXPECT_EQ(monthRows(), months);
}

} // namespace

// Reading the month map needs no dialog and changes nothing around it.
#include "payrolls/month_map_rows.h"
#include "platform/db/table/table.h"
#include "returns/journal/month_map.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MonthMap, ReadingLeavesTheSettingsAndExitPayrollAlone)
{
    PayrollFixture fixture;
    fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
    {
        auto map = fixture.openTable(MonthMapTable);
        map->next();
        map->edit();
        map->field("StartPer").setInteger(5);
        map->field("EndPer").setInteger(8);
        map->post();
    }
    const QString settings = QDir(fixture.payrollFolder).filePath(QStringLiteral("VERWERK.INI"));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[IRP5]\r\nSIBWM2014=750\r\n");
    file.close();
    fixture.session->exitPayroll = true;

    const QList<MonthRange> months = readMonthMap(*fixture.databases, fixture.payrollFolder);

    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[0], (MonthRange{"Mar / Mrt", std::nullopt, std::nullopt}));
    EXPECT_EQ(months[1], (MonthRange{"Apr", 5, 8}));
    EXPECT_EQ(months[11].month, "Feb");
    EXPECT_EQ(bytesOf(settings), QByteArray("[IRP5]\r\nSIBWM2014=750\r\n"));
    EXPECT_TRUE(fixture.session->exitPayroll);
}

} // namespace
} // namespace velder

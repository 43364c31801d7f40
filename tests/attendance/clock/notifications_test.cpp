// "Atten.txt": reading, writing, quoting and the lines that do not read.
#include "attendance/clock/notifications.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class NotificationsTest : public testing::Test {
protected:
    QTemporaryDir root;
    QString path = QDir(root.path()).filePath("Atten.txt");
    SystemFormats formats;
};

TEST_F(NotificationsTest, NoFileGivesAnEmptyList)
{
    const NotificationsRead read = readNotifications(path, formats);
    EXPECT_TRUE(read.notifications.isEmpty());
    EXPECT_TRUE(read.warnings.isEmpty());
}

TEST_F(NotificationsTest, ANoteWithACommaReadsBackWhole)
{
    const Notification late{QDate(2024, 3, 4), 12, "Smith \"Jo\"", "Absent", "late, sick", {}};
    writeNotifications(path, {late}, formats);
    const QStringList lines = readAnsiLines(path);
    EXPECT_EQ(lines, QStringList{"2024/03/04,12,\"Smith \"\"Jo\"\"\",Absent,\"late, sick\""});
    const NotificationsRead read = readNotifications(path, formats);
    ASSERT_EQ(read.notifications.size(), 1);
    EXPECT_EQ(read.notifications[0].date, QDate(2024, 3, 4));
    EXPECT_EQ(read.notifications[0].number, 12);
    EXPECT_EQ(read.notifications[0].name, "Smith \"Jo\"");
    EXPECT_EQ(read.notifications[0].notes, "late, sick");
}

TEST_F(NotificationsTest, ANoteIsWrittenAsItStandsWhereTheLineHoldsIt)
{
    const Notification late{QDate(2024, 3, 4), 12, "Smith J", "-", "late - sick; again", {}};
    writeNotifications(path, {late}, formats);
    EXPECT_EQ(readAnsiLines(path), QStringList{"2024/03/04,12,Smith J,-,late - sick; again"});
    EXPECT_EQ(readNotifications(path, formats).notifications[0].notes, "late - sick; again");
}

TEST_F(NotificationsTest, OldLinesReadAndABadLineIsKeptWhileTheRestAreRead)
{
    writeAnsiLines(path,
                   {"ab", "2024/03/01,5,Adams J,Absent,late, sick", "2024/13/01,6,Botha P,Leave,x",
                    "2024/03/02,x7,Zulu T,Leave,", "2024/03/03,8,Du Toit A,Sick,"});
    const NotificationsRead read = readNotifications(path, formats);
    ASSERT_EQ(read.notifications.size(), 4);
    EXPECT_EQ(read.notifications[0].notes, "late, sick");
    EXPECT_EQ(read.notifications[3].number, 8);
    ASSERT_EQ(read.warnings.size(), 2);
    EXPECT_TRUE(read.warnings[0].contains("line 3")) << read.warnings[0].toStdString();
    EXPECT_TRUE(read.warnings[1].contains("line 4")) << read.warnings[1].toStdString();

    writeNotifications(path, read.notifications, formats);
    EXPECT_EQ(
        readAnsiLines(path),
        (QStringList{"2024/03/01,5,Adams J,Absent,\"late, sick\"", "2024/13/01,6,Botha P,Leave,x",
                     "2024/03/02,x7,Zulu T,Leave,", "2024/03/03,8,Du Toit A,Sick,"}));
}

} // namespace
} // namespace velder

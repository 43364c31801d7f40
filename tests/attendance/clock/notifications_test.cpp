// "Atten.txt": reading, writing, quoting and the lines that do not read.
#include "attendance/clock/notifications.h"
#include "platform/text/cp1252.h"
#include "platform/workbook/comma_lines.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Each notification's values, "|" between them.
QStringList shown(const QList<Notification> &notifications)
{
    QStringList shown;
    for (const Notification &notification : notifications)
        shown.append(QStringList{
            notification.date.toString(Qt::ISODate), QString::number(notification.number),
            notification.name, notification.attendance, notification.notes, notification.unreadLine}
                         .join(u'|'));
    return shown;
}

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

// Names and notes of every awkward kind, each between two plain lines: the
// line holds them as they stand where it can, the file is written in the
// program's own form where it cannot (",VL" first, a line end written as
// "r "n), and every one comes back.
TEST_F(NotificationsTest, EveryNameAndNoteReadsBackWhole)
{
    const struct {
        const char *name;
        const char *notes;
        bool ownForm;
        const char *line;
    } cases[] = {
        {"Smith \"Jo\"", "late, sick", false, "Smith \"Jo\",Absent,late, sick"},
        {"5\" pyp", "'n Boer", false, "5\" pyp,Absent,'n Boer"},
        {"'=1+1", "=HYPERLINK(\"http://example.com\";\"x\")", false,
         "'=1+1,Absent,=HYPERLINK(\"http://example.com\";\"x\")"},
        {"\"Jo\"", "\"sick\"", false, "\"Jo\",Absent,\"sick\""},
        {"Smith\nJo", "late\r\nsick", true, "\"Smith\"nJo\",Absent,\"late\"r\"nsick\""},
        {"Smith, J", "", false, "\"Smith, J\",Absent,"},
        {"\"Siek", "by dokter\"", false, "\"Siek,Absent,by dokter\""},
    };
    const Notification plain{QDate(2024, 3, 1), 1, "Adams J", "Leave", "", {}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const Notification awkward{QDate(2024, 3, 4),
                                   12,
                                   QString::fromLatin1(c.name),
                                   "Absent",
                                   QString::fromLatin1(c.notes),
                                   {}};
        writeNotifications(path, {plain, awkward, plain}, formats);
        EXPECT_EQ(readAnsiText(path), QByteArray(c.ownForm ? ",VL\r\n" : "") +
                                          "2024/03/01,1,Adams J,Leave,\r\n2024/03/04,12," +
                                          QByteArray(c.line) +
                                          "\r\n2024/03/01,1,Adams J,Leave,\r\n");
        const NotificationsRead read = readNotifications(path, formats);
        ASSERT_EQ(read.notifications.size(), 3);
        const Notification &back = read.notifications[1];
        EXPECT_EQ(back.date, QDate(2024, 3, 4));
        EXPECT_EQ(back.number, 12);
        EXPECT_EQ(back.name, awkward.name);
        EXPECT_EQ(back.notes, awkward.notes);
        EXPECT_EQ(read.notifications[2].name, plain.name);
        EXPECT_TRUE(read.warnings.isEmpty());
    }
}

// The mobile program's file, or one made by hand: a note opening with a
// double quote and the next line's note closing with one are two
// notifications, each as it stands, and they are written back so.
TEST_F(NotificationsTest, AFileWrittenElsewhereGivesANotificationALine)
{
    const QStringList lines = {"2026/12/01,10,Piet,Afwesig,\"Siek",
                               "2026/12/02,11,Jan,Afwesig,by dokter\"", "2026/12/03,12,\",\",x"};
    writeAnsiLines(path, lines);
    const NotificationsRead read = readNotifications(path, formats);
    ASSERT_EQ(read.notifications.size(), 3);
    EXPECT_EQ(read.notifications[0].notes, "\"Siek");
    EXPECT_EQ(read.notifications[1].name, "Jan");
    EXPECT_EQ(read.notifications[1].notes, "by dokter\"");
    EXPECT_EQ(read.notifications[2].name, "\"");
    EXPECT_EQ(read.notifications[2].attendance, "\"");
    EXPECT_TRUE(read.warnings.isEmpty());

    writeNotifications(path, read.notifications, formats);
    EXPECT_EQ(readAnsiLines(path), lines);
}

// "Atten.txt" as the build before wrote it, a value holding a comma, a
// separator or a quote in double quotes: every notification reads as it was
// written and is saved back so.
TEST_F(NotificationsTest, TheFileOfTheBuildBeforeReadsAsItWasWritten)
{
    writeAnsiLines(path, {"2024/03/04,12,\"Smit, Jan\",Afwesig,\"Siek, by dokter\"",
                          "2024/03/05,13,\"Botha \"\"Piet\"\"\",\"Laat; weer\",-",
                          "2024/03/06,14,Adams,Verlof,"});
    const QList<Notification> written = {
        {QDate(2024, 3, 4), 12, "Smit, Jan", "Afwesig", "Siek, by dokter", {}},
        {QDate(2024, 3, 5), 13, "Botha \"Piet\"", "Laat; weer", "-", {}},
        {QDate(2024, 3, 6), 14, "Adams", "Verlof", "", {}}};
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        const NotificationsRead read = readNotifications(path, formats);
        EXPECT_EQ(shown(read.notifications), shown(written));
        EXPECT_TRUE(read.warnings.isEmpty());
        writeNotifications(path, read.notifications, formats);
    }
}

// Random names, attendances and notes of the characters that made the build
// before quote a value, written by its writer (the comma line it wrote
// "Atten.txt" with) and read back, then saved and read again.  A name or an
// attendance never begins with a comma, where its quote would stand as a
// ditto mark does.
TEST_F(NotificationsTest, EveryNotificationTheBuildBeforeWroteReadsWhole)
{
    QRandomGenerator random(197);
    const QString characters = QStringLiteral("ab ,;\"'-=|");
    const auto value = [&] {
        QString text;
        for (int length = random.bounded(7); length > 0; --length)
            text += characters[random.bounded(int(characters.size()))];
        return text.startsWith(u',') ? u'a' + text : text;
    };
    QList<Notification> notifications;
    QStringList lines;
    for (int number = 1; number <= 1800; ++number) {
        const Notification notification{
            QDate(2024, 3, 1).addDays(number % 28), number, value(), value(), value(), {}};
        notifications.append(notification);
        lines.append(commaLine({formats.dateText(notification.date), QString::number(number),
                                notification.name, notification.attendance, notification.notes}));
    }
    writeAnsiLines(path, lines);
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        const NotificationsRead read = readNotifications(path, formats);
        ASSERT_EQ(read.notifications.size(), notifications.size());
        for (qsizetype at = 0; at < notifications.size(); ++at)
            ASSERT_EQ(shown({read.notifications[at]}), shown({notifications[at]}))
                << lines[at].toStdString();
        writeNotifications(path, read.notifications, formats);
    }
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
    writeAnsiLines(path, {"ab", "2024/03/01,5,Adams J,Absent,late, sick",
                          "2024/13/01,6,Botha P,Leave,x", "2024/03/02,x7,Zulu T,Leave,",
                          "2024/03/03,8,'n Boer \"Koos,Sick,5\" pyp, 'nee'"});
    const NotificationsRead read = readNotifications(path, formats);
    ASSERT_EQ(read.notifications.size(), 4);
    EXPECT_EQ(read.notifications[0].notes, "late, sick");
    EXPECT_EQ(read.notifications[3].number, 8);
    EXPECT_EQ(read.notifications[3].name, "'n Boer \"Koos");
    EXPECT_EQ(read.notifications[3].notes, "5\" pyp, 'nee'");
    ASSERT_EQ(read.warnings.size(), 2);
    EXPECT_TRUE(read.warnings[0].contains("line 3")) << read.warnings[0].toStdString();
    EXPECT_TRUE(read.warnings[1].contains("line 4")) << read.warnings[1].toStdString();

    writeNotifications(path, read.notifications, formats);
    EXPECT_EQ(readAnsiLines(path),
              (QStringList{"2024/03/01,5,Adams J,Absent,late, sick", "2024/13/01,6,Botha P,Leave,x",
                           "2024/03/02,x7,Zulu T,Leave,",
                           "2024/03/03,8,'n Boer \"Koos,Sick,5\" pyp, 'nee'"}));
}

} // namespace
} // namespace velder

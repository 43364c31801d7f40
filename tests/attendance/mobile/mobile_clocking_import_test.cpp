// "Mobile Import" of the authorised clock file with its positions, and the
// second clock numbers made from cell numbers.
#include "attendance/imports/clock_imports.h"
#include "attendance/mobile/mobile_clocking_files.h"
#include "attendance/mobile/mobile_clocking_import.h"
#include "attendance/open_clock_support.h"
#include "core/servers/file_server.h"
#include "platform/text/cp1252.h"

#include <array>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QDate Today(2025, 3, 12);

class MobileImportTest : public testing::Test {
protected:
    MobileImportTest()
    {
        clock.payroll.session.clock = [] { return QDateTime(Today, QTime(9, 0)); };
        // The next backup takes 5, so with the fixed day its name is Mobi_20250312_5.dat.
        clock.life.values.backupCounter = 4;
    }

    // The file chosen in the chooser, "Fill in the names?" left to the stand-in.
    bool import(const QStringList &lines, const QString &latitude = QStringLiteral("10.0"),
                const QString &longitude = QStringLiteral("20.0"))
    {
        const QString path =
            QDir(clock.payroll.fixture.payrollFolder).filePath(QStringLiteral("mobile.txt"));
        // Written before the chooser's answer is queued, in the same ANSI encoding that
        // readAnsiLines uses for the backup.
        writeAnsiLines(path, lines);
        clock.prompt.queueFile(path);
        // The callback only counts, so a test can tell whether the import got as far as filling in
        // names without any name being changed.
        const ClockImportPlace place{clock.payroll.session, clock.life.clockDetailsView,
                                     clock.data.paySheet,   clock.life.values.backupCounter,
                                     pinnedFormats(),       [this] { ++namesFilled; }};
        return importAuthorisedFile(place, latitude, longitude);
    }

    // Each punch as "clock date time status", and its position and distance.
    struct Read {
        QString punch;
        // Latitude, longitude and distance, in that order. An empty field is kept as an invalid
        // QVariant, so QVariantList(3) stands for a punch with no position at all.
        QVariantList position;
    };
    QList<Read> punches()
    {
        QList<Read> rows;
        Table &table = clock.life.clockDetailsView;
        for (table.first(); !table.eof(); table.next()) {
            Read row{QStringList{table.field("Magneetnr").asString(),
                                 table.field("Datum").asDate().toString(Qt::ISODate),
                                 table.field("Tyd").asTime().toString(Qt::ISODate),
                                 table.field("Status").asString()}
                         .join(u' '),
                     {}};
            // The null check tells an empty field from a real 0.0, which would be a valid
            // coordinate or distance.
            for (const char *field : {"Lat", "Lon", "Distance"})
                row.position.append(table.field(field).isNull()
                                        ? QVariant()
                                        : QVariant(table.field(field).asFloat()));
            rows.append(row);
        }
        return rows;
    }

    OpenClock clock;
    int namesFilled = 0;
};

TEST_F(MobileImportTest, PunchesWithTheirDistanceAndEveryLineInTheBackup)
{
    // One line with a position, one without a clock number, and one with dashes, a "T" and an
    // unreadable latitude. The third is still a punch, but its good longitude is dropped too: a
    // position is stored whole or not at all.
    const QStringList lines = {"12,2024/03/01 07:58:00,IN,10.3,20.4",
                               ",2024/03/01 07:59:00,IN,10.3,20.4",
                               "7,2024-03-01T17:05:09,OUT,x,20.4"};
    ASSERT_TRUE(import(lines));

    const QList<Read> rows = punches();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].punch, "12 2024-03-01 07:58:00 IN");
    // Against the reference point 10.0, 20.0 the differences are 0.3 and 0.4, which gives a
    // distance of 0.5.
    EXPECT_EQ(rows[0].position, (QVariantList{10.3, 20.4, 0.5}));
    EXPECT_EQ(rows[1].punch, "7 2024-03-01 17:05:09 OUT");
    EXPECT_EQ(rows[1].position, QVariantList(3));

    EXPECT_EQ(clock.life.values.backupCounter, 5);
    // The backup holds the lines as they came, including the one skipped for want of a clock
    // number.
    EXPECT_EQ(readAnsiLines(QDir(clock.payroll.fixture.dataRoot).filePath("Mobi_20250312_5.dat")),
              lines);
    EXPECT_EQ(namesFilled, 1);
    // The chooser is the first thing shown and must open in the folder that the mobile download
    // writes to.
    const Shown &chooser = clock.prompt.shown().front();
    EXPECT_EQ(chooser.text, QStringLiteral("Get Mobile ClockData file"));
    EXPECT_EQ(chooser.folder, exchangeDownloadFolder(clock.payroll.fixture.programFolder));
    EXPECT_TRUE(chooser.filter.contains("*attlog.dat") && chooser.filter.contains("*.txt"))
        << chooser.filter.toStdString();
    EXPECT_EQ(clock.prompt.texts().last(),
              QStringLiteral("Done\n1 line(s) without a clock number skipped: line 2."));
}

TEST_F(MobileImportTest, AReferencePointOrPositionThatDoesNotReadLeavesThePositionEmpty)
{
    // Covers a reference point that is no number, an empty longitude, and a line that ends after
    // the status. In each case the punch itself must still be added.
    const struct {
        const char *what;
        QString line;
        QString latitude;
    } cases[] = {
        {"reference", "12,2024/03/01 07:58:00,IN,10.3,20.4", "north"},
        {"longitude", "12,2024/03/01 07:58:00,IN,10.3,", "10.0"},
        {"position missing", "12,2024/03/01 07:58:00,IN", "10.0"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        // Clears the punches of the previous case so that the count of one row holds again.
        // Deleting brings up the following record, so the loop needs no next().
        clock.life.clockDetailsView.first();
        while (!clock.life.clockDetailsView.eof())
            clock.life.clockDetailsView.deleteRecord();
        ASSERT_TRUE(import({test.line}, test.latitude));
        const QList<Read> rows = punches();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].position, QVariantList(3));
    }
}

TEST_F(MobileImportTest, ALineWithoutADateAddsNothingAndACancelStillFillsTheNames)
{
    // A bad month, and a line cut short before its first comma.
    for (const char *second : {"7,2024/13/01 07:58:00,IN,10.3,20.4", "7 2024/03/01 07:5"}) {
        EXPECT_FALSE(import({"12,2024/03/01 07:58:00,IN,10.3,20.4", second}));
        EXPECT_TRUE(punches().isEmpty());
        EXPECT_TRUE(clock.prompt.texts().last().contains("Line 2 has no date and time"))
            << clock.prompt.texts().last().toStdString();
    }
    // A refused file must not lead to names being filled in, unlike the cancel below.
    EXPECT_EQ(namesFilled, 0);

    // An empty choice stands for a cancelled chooser. The import reports false but still fills the
    // names, so the count goes from 0 to 1.
    clock.prompt.queueFile(std::nullopt);
    const ClockImportPlace place{clock.payroll.session, clock.life.clockDetailsView,
                                 clock.data.paySheet,   clock.life.values.backupCounter,
                                 pinnedFormats(),       [this] { ++namesFilled; }};
    EXPECT_FALSE(importAuthorisedFile(place, "10", "20"));
    EXPECT_EQ(namesFilled, 1);
    // The two refused files each used up a backup number, 4 to 5 to 6, and the cancel used none.
    EXPECT_EQ(clock.life.values.backupCounter, 6);
}

class MobileNumbersTest : public testing::Test {
protected:
    // Employee 1 has a usable number, employee 2 has none, and the number of employee 5 lacks the
    // leading 0.
    MobileNumbersTest() { setCells({"0821234567", "", "821234567"}); }

    // The cell numbers of employees 1, 2 and 5.
    void setCells(const std::array<const char *, 3> &cells)
    {
        auto employees = clock.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        // Runs parallel to `cells`: the first cell number goes to employee 1, the second to 2 and
        // the third to 5.
        const int numbers[] = {1, 2, 5};
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(employees->locate({QStringLiteral("Nommer")}, {numbers[i]}));
            employees->edit();
            employees->field("Cell").setString(QString::fromLatin1(cells[i]));
            employees->post();
        }
    }

    // Opens the pay sheet table afresh, so it reads what was stored and does not depend on the
    // cursor of the table the function worked on.
    QList<QVariantList> secondNumbers()
    {
        auto paySheet = clock.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        return paySheet->valuesOfRows({"Nommer", "Alfanommer"});
    }

    OpenClock clock;
};

TEST_F(MobileNumbersTest, CellNumbersBeginningWithTheTrunkDigitBecomeSecondClockNumbers)
{
    clock.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(autocreateMobileNumbers(clock.payroll.session, clock.data.paySheet));
    // Employees 2 and 5 have no number that can be converted. They keep what they had, "12" and
    // nothing, although the question speaks of replacing, and the last message names them.
    EXPECT_EQ(secondNumbers(), (QList<QVariantList>{{1, "+27821234567"}, {2, "12"}, {5, ""}}));
    EXPECT_EQ(
        clock.prompt.texts().first(),
        QStringLiteral(
            "Autocreate a clocknumber from mobile no. Are you sure - current second clocknumbers "
            "will be replaced?"));
    const QString named = clock.prompt.texts().last();
    EXPECT_TRUE(named.contains("2 Botha P") && named.contains("5 Cloete M") &&
                !named.contains("Adams"))
        << named.toStdString();
}

TEST_F(MobileNumbersTest, EmployeesSharingACellNumberKeepTheirsAndAreNamed)
{
    // The space before employee 5's number is trimmed, so it equals that of employee 1. A clock
    // number must point to one person, so neither of them gets it.
    setCells({"0821234567", "", " 0821234567"});
    clock.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(autocreateMobileNumbers(clock.payroll.session, clock.data.paySheet));
    EXPECT_EQ(secondNumbers(), (QList<QVariantList>{{1, ""}, {2, "12"}, {5, ""}}));
    const QString named = clock.prompt.texts().last();
    const qsizetype shared = named.indexOf("share a cell number");
    // The message has two parts: employees without a usable number come before the words about
    // sharing, and those who share one come after.
    EXPECT_TRUE(named.indexOf("2 Botha P") < shared && named.indexOf("1 Adams") > shared &&
                named.indexOf("5 Cloete M") > shared)
        << named.toStdString();
}

TEST(MobileNumberTest, OnlyANumberAfterTheTrunkDigitIsMadeInternational)
{
    // The number is trimmed, its leading 0 is dropped and +27 is put in front. A lone "0" leaves
    // nothing after the trunk digit and so gives no number, with or without spaces around it.
    const struct {
        const char *cell;
        std::optional<QString> made;
    } cases[] = {
        {"0821234567", QStringLiteral("+27821234567")},
        {" 0821234567 ", QStringLiteral("+27821234567")},
        {"", std::nullopt},
        {"821234567", std::nullopt},
        {"0", std::nullopt},
        {" 0 ", std::nullopt},
    };
    for (const auto &test : cases)
        EXPECT_EQ(internationalCellNumber(QString::fromLatin1(test.cell)), test.made) << test.cell;
}

TEST_F(MobileNumbersTest, NoChangesNothing)
{
    clock.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(autocreateMobileNumbers(clock.payroll.session, clock.data.paySheet));
    // Employee 1 has a number that could be converted, so the empty second number shows that the
    // answer No stopped the change.
    EXPECT_EQ(secondNumbers(), (QList<QVariantList>{{1, ""}, {2, "12"}, {5, ""}}));
}

} // namespace
} // namespace velder

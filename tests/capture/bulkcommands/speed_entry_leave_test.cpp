// "Post to Leave File" of the speed entries over the five employees of the
// speed-entry payroll (1, 2 and 4 paid; 3 and 5 not), period 1 to 31 March 2025.
#include "capture/bulkcommands/speed_entry_leave.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_settings.h"
#include "core/line_one_hours.h"
#include "payrun/pay_sheet_support.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"
#include "support/statement_counts.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <string>

namespace velder {
namespace {

const QString PeriodQuestion = "Post values to Leave File with Pay Period dates?";
const QList<QString> NoneStored{"", "", "", "", ""};

// The leave-file rows, one a line: "number|first|last|Inkrement|BV|OV|SV|MV|ASV|reason".
std::string leaveRows(SpeedEntryPayroll &payroll)
{
    auto leave = payroll.payroll.fixture.openTable(QStringLiteral("LEAVE"));
    QStringList rows;
    for (leave->first(); !leave->eof(); leave->next()) {
        QStringList values{leave->field("KlokNr").asString(),
                           leave->field("BDatum").asDate().toString(Qt::ISODate),
                           leave->field("EDatum").asDate().toString(Qt::ISODate)};
        for (const char *field : {"Inkrement", "BV", "OV", "SV", "MV", "ASV", "VerlofRede"})
            values.append(leave->field(QString::fromLatin1(field)).asString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows.join(QLatin1Char('\n')).toStdString();
}

void writeLinkSettings(SpeedEntryPayroll &payroll, bool convert, const QString &hoursPerLeaveDay)
{
    saveLeaveConvertToDays(payroll.session.payrollFolder, convert);
    inFolder(payroll.session.payrollFolder, SpeedEntrySettingsFile)
        .writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"), hoursPerLeaveDay);
}

// How line 1 is paid ("Hour", "Day", "Period"; "" never chosen) and the
// payroll's ordinary day ("Normal Hours Per Day ").
void writePayrollDay(SpeedEntryPayroll &payroll, const char *paidPer, const char *ordinaryDay)
{
    IniFile reset = inFolder(payroll.session.payrollFolder, ResetFile);
    reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                      QString::fromLatin1(paidPer));
    reset.writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"),
                      QString::fromLatin1(ordinaryDay));
}

// The posting's refusal; empty where it posted.
QString refusalOf(SpeedEntryPayroll &payroll, const SpeedLeavePosting &posting)
{
    try {
        postSpeedLeave(payroll.data, posting, nullptr);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

SpeedLeavePosting linkedTo6(bool add)
{
    SpeedLeavePosting posting;
    posting.autoSickLeave = true;
    posting.linkedAccount = 6;
    posting.addToOldValues = add;
    return posting;
}

TEST(SpeedLeave, PostsThePaidRowsLeaveAndEmptiesEveryFilteredRow)
{
    SpeedEntryPayroll payroll;
    payroll.store(1, {{"BV", "2"},
                      {"SV", "1"},
                      {"Opmerking", "Griep"},
                      {"Verlofbal", "5"},
                      {"Verlofink", "1.25"}});
    payroll.store(2, {{"Hoev1", "100"}}); // paid, no leave
    payroll.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(postSpeedLeave(payroll.data, {}, nullptr));
    EXPECT_EQ(leaveRows(payroll), "1|2025-03-01|2025-03-31||2||1|||Griep");
    for (const QString &cell : speedLeaveCells())
        if (cell != "Verlofink")
            EXPECT_EQ(payroll.stored(cell), NoneStored) << cell.toStdString();
    // Leave earned, which the update files, stays for it.
    EXPECT_EQ(payroll.stored("Verlofink"), (QList<QString>{"1.25", "", "", "", ""}));
    EXPECT_EQ(payroll.stored("Verlofbal"), (QList<QString>{"5", "", "", "", ""}));
    EXPECT_EQ(payroll.stored("Hoev1"), (QList<QString>{"", "100", "", "", ""}));
    EXPECT_EQ(payroll.prompt.texts(), (QStringList{PeriodQuestion, "Done"}));
}

TEST(SpeedLeave, AsksByModeAndDatesAndWritesTheDatesOfTheRun)
{
    const struct {
        bool opening;
        bool custom;
        QString question;
        const char *rows;
    } cases[] = {
        {false, true, "Post values to Leave File with coustom dates?",
         "1|2024-03-01|2024-03-15|||3||||\n2|2024-03-01|2024-03-15|||||1||Verlof"},
        {false, false, PeriodQuestion,
         "1|2025-03-01|2025-03-31|||3||||\n2|2025-03-01|2025-03-31|||||1||Verlof"},
        {true, true, "Post opening balances with coustom dates?",
         "1|2024-03-01|2024-03-15|12.5||||||Opening Balance"},
        {true, false, "Post opening balances with Pay Period dates?",
         "1|2025-03-01|2025-03-31|12.5||||||Opening Balance"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        SpeedEntryPayroll payroll;
        payroll.store(1, {{"OV", "3"}, {"Verlofink", "12.5"}});
        payroll.store(2, {{"MV", "1"}, {"Opmerking", "Verlof"}, {"Verlofink", "0"}});
        SpeedLeavePosting posting;
        posting.openingBalances = c.opening;
        if (c.custom) {
            posting.customBegin = QDate(2024, 3, 1);
            posting.customEnd = QDate(2024, 3, 15);
        }
        payroll.prompt.queueAnswer(Answer::No);
        EXPECT_FALSE(postSpeedLeave(payroll.data, posting, nullptr));
        EXPECT_EQ(payroll.stored("Verlofink"), (QList<QString>{"12.5", "0", "", "", ""}));
        payroll.prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(postSpeedLeave(payroll.data, posting, nullptr));
        EXPECT_EQ(leaveRows(payroll), c.rows);
        EXPECT_EQ(payroll.prompt.texts(), (QStringList{c.question, c.question, "Done"}));
        // Filed here only as an opening balance.
        EXPECT_EQ(payroll.stored("Verlofink"),
                  c.opening ? NoneStored : (QList<QString>{"12.5", "0", "", "", ""}));
        EXPECT_EQ(payroll.stored("OV"), NoneStored);
    }
}

// Line 1 gives its sick days in its own unit: hours of a 9-hour day at R50.00
// an hour, or a day at R450.00 a day.
TEST(SpeedLeave, SickDaysMoveToTheLinkedAccount)
{
    const struct {
        const char *name;
        SpeedLeavePosting posting;
        bool convert;
        QList<std::pair<const char *, const char *>> row;
        QList<QString> after;               // Hoev6, Tarief6, Hoev1, Hoev1Dae
        const char *hoursPerLeaveDay = "9"; // U
        const char *paidPer = "Hour";
        double lineOneDay = 9; // `DEELTAL`
    } cases[] = {
        {"days, by the hour, replace",
         linkedTo6(false),
         true,
         {{"Tarief1", "50"}, {"Hoev1", "180"}, {"Hoev6", "7"}},
         {"2", "450.00", "162", ""}},
        {"hours, by the day, add",
         linkedTo6(true),
         false,
         {{"Tarief1", "450"}, {"Hoev1", "180"}, {"Hoev6", "3"}},
         {"21", "50.00", "178", ""},
         "9",
         "Day"},
        // days a road wrote onto line 1 stay days, so that no convert divides them
        {"days marked, by the day",
         linkedTo6(true),
         false,
         {{"Tarief1", "450"}, {"Hoev1", "20"}, {"Hoev1Dae", "20"}, {"Hoev6", "3"}},
         {"21", "50.00", "18", "18"},
         "9",
         "Day"},
        // a day's R160.39 over 8 hours is 20.04875 exactly, half way: held
        // to four decimals with halves to the even one, 20.0488 (the double
        // nearest the quotient gave 20.0487)
        {"hours, by the day, a day of 8 hours",
         linkedTo6(true),
         false,
         {{"Tarief1", "160.39"}, {"Hoev1", "180"}, {"Hoev6", "3"}},
         {"19", "20.0488", "178", ""},
         "8",
         "Day",
         8},
        // the day his wage pays for, not the hours of a leave day
        {"hours, by the day of 9 hours, a leave day of 8",
         linkedTo6(true),
         false,
         {{"Tarief1", "160.39"}, {"Hoev1", "180"}, {"Hoev6", "3"}},
         {"21", "17.8211", "178", ""},
         "8",
         "Day"},
        {"hours, by the hour",
         linkedTo6(true),
         false,
         {{"Tarief1", "50"}, {"Hoev1", "180"}, {"Hoev6", "3"}},
         {"21", "50.00", "162", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, c.convert, QString::fromLatin1(c.hoursPerLeaveDay));
        writePayrollDay(payroll, c.paidPer, "9");
        setLineOneHoursPerDay(payroll.payroll.fixture, c.lineOneDay);
        payroll.store(1, c.row);
        payroll.store(1, {{"SV", "2"}});
        payroll.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(postSpeedLeave(payroll.data, c.posting, nullptr));
        EXPECT_EQ((QList<QString>{payroll.stored("Hoev6")[0], payroll.stored("Tarief6")[0],
                                  payroll.stored("Hoev1")[0], payroll.stored("Hoev1Dae")[0]}),
                  c.after);
        EXPECT_EQ(leaveRows(payroll), "1|2025-03-01|2025-03-31||||2|||");
    }
}

// The linked line pays the sick days: a road's words on it for what it paid
// before ("Saturday", the carry's "DagX2") give way to its account's name
// where it held nothing; replacing or added to a quantity those words still
// describe (which would be lost, or paid at the sick days' rate and judged
// as that pay), they are refused by name before any question, nothing
// written; the clerk's own words stay.
TEST(SpeedLeave, TheLinkedLineIsDescribedAsWhatItPays)
{
    const struct {
        bool add;
        const char *quantity; // Hoev6 before
        const char *description;
        const char *after; // nullptr: refused
    } cases[] = {
        {false, "2", "DagX2", nullptr},
        {false, "0", "Saturday", "Allowance"},
        {true, "0", "Normal Overtime", "Allowance"},
        {true, "2", "Saturday", nullptr},
        {false, "1", "Sick pay", "Sick pay"},
        {true, "1", "Sick pay", "Sick pay"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, true, "9");
        writePayrollDay(payroll, "Day", "9");
        payroll.store(1, {{"Tarief1", "240"},
                          {"Hoev1", "21"},
                          {"Hoev6", c.quantity},
                          {"Beskr6", c.description},
                          {"SV", "1"}});
        if (!c.after) {
            EXPECT_EQ(refusalOf(payroll, linkedTo6(c.add)),
                      QStringLiteral("The sick days would %1 a line that pays something else: "
                                     "1 Adams J: line 6 %2, 2. Link another account and post "
                                     "again. Nothing was written.")
                          .arg(c.add ? "be added to" : "replace", c.description));
            EXPECT_TRUE(payroll.prompt.texts().isEmpty());
            EXPECT_EQ(payroll.stored("Hoev6")[0], "2");
            EXPECT_EQ(payroll.stored("SV")[0], "1");
            continue;
        }
        payroll.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(postSpeedLeave(payroll.data, linkedTo6(c.add), nullptr));
        EXPECT_EQ(payroll.stored("Beskr6")[0], c.after);
    }
}

// The hours of a leave day read as every other box reads hours, with "." or
// "," whatever the desktop: 8.5 on a desktop writing "8,5" moves 2 sick days
// of an hourly worker as 17 hours at his R50.00.
TEST(SpeedLeave, TheHoursOfALeaveDayReadWithEitherDecimalMark)
{
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::Afrikaans, QLocale::SouthAfrica));
    for (const char *hours : {"8.5", "8,5"}) {
        SCOPED_TRACE(hours);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, false, QString::fromLatin1(hours));
        writePayrollDay(payroll, "Hour", "9");
        payroll.store(1, {{"Tarief1", "50"}, {"Hoev1", "180"}, {"Hoev6", "3"}, {"SV", "2"}});
        payroll.prompt.queueAnswer(Answer::Yes);
        EXPECT_TRUE(postSpeedLeave(payroll.data, linkedTo6(true), nullptr));
        EXPECT_EQ((QList<QString>{payroll.stored("Hoev6")[0], payroll.stored("Tarief6")[0],
                                  payroll.stored("Hoev1")[0]}),
                  (QList<QString>{"20", "50.00", "163"}));
    }
    QLocale::setDefault(desktop);
}

// A salary pays its sick days: no day comes off line 1 of an employee of
// normal quantity 1 (which would leave 1 - 2 = -1 months) and his linked
// line stays as it was, whichever way the payroll pays line 1; his sick days
// still reach the leave file.
TEST(SpeedLeave, ASalaryKeepsItsSickDays)
{
    for (const char *paidPer : {"Hour", "Period"}) {
        SCOPED_TRACE(paidPer);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, true, "9");
        inFolder(payroll.session.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                         QString::fromLatin1(paidPer));
        auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {1}));
        master->edit();
        master->field("Werksure").setFloat(1);
        master->post();
        payroll.store(1, {{"Tarief1", "6045"}, {"Hoev1", "1"}, {"Hoev6", "7"}, {"SV", "2"}});
        payroll.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(postSpeedLeave(payroll.data, linkedTo6(false), nullptr));
        EXPECT_EQ((QList<QString>{payroll.stored("Hoev1")[0], payroll.stored("Hoev6")[0],
                                  payroll.stored("Tarief6")[0]}),
                  (QList<QString>{"1", "7", ""}));
        EXPECT_EQ(leaveRows(payroll), "1|2025-03-01|2025-03-31||||2|||");
    }
}

TEST(SpeedLeave, RefusalsWriteNothing)
{
    const struct {
        const char *name;
        bool convert;
        const char *hoursPerLeaveDay;
        QString message;               // empty: the unpaid list is answered No
        const char *paidPer = "Hour";  // line 1's, "" never chosen
        const char *ordinaryDay = "9"; // "Normal Hours Per Day "
    } cases[] = {
        {"the payroll's day abc", true, "9",
         "The hours per day (\"Normal Hours Per Day \") must be a number above 0, not \"abc\": "
         "set them in Setup > Overtime Calculation. Nothing was written.",
         "Hour", "abc"},
        {"a sick day of 0 hours", true, "9",
         "The hours per day (\"Normal Hours Per Day \") must be a number above 0, not \"0\": "
         "set them in Setup > Overtime Calculation. Nothing was written.",
         "Hour", "0"},
        {"hours x", false, "x",
         "\"Leave Setup > Hours per day\" holds \"x\", which is no hours of a day: type a number "
         "above 0 and at most 24. Nothing was written."},
        {"hours 0 by the day", false, "0",
         "\"Leave Setup > Hours per day\" holds \"0\", which is no hours of a day: type a number "
         "above 0 and at most 24. Nothing was written.",
         "Day"},
        {"unpaid leave kept", true, "9", {}},
        {"line 1 never chosen", true, "9", lineOnePayNotChosenText(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, c.convert, QString::fromLatin1(c.hoursPerLeaveDay));
        writePayrollDay(payroll, c.paidPer, c.ordinaryDay);
        payroll.store(1, {{"SV", "2"}, {"Tarief1", "50"}, {"Hoev1", "180"}});
        payroll.store(3, {{"BV", "1"}});
        payroll.store(5, {{"Afwesig", "0.5"}});
        if (c.message.isEmpty()) {
            payroll.prompt.queueAnswer(Answer::Yes);
            payroll.prompt.queueAnswer(Answer::No);
            EXPECT_FALSE(postSpeedLeave(payroll.data, linkedTo6(false), nullptr));
            EXPECT_EQ(
                payroll.prompt.texts(),
                (QStringList{PeriodQuestion, "These employees are not paid; their leave is cleared "
                                             "without a leave-file row:\n3 Zulu T\n5 Cloete M"}));
        } else {
            try {
                postSpeedLeave(payroll.data, linkedTo6(false), nullptr);
                ADD_FAILURE() << "not refused";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(), c.message);
            }
            EXPECT_TRUE(payroll.prompt.texts().isEmpty());
        }
        EXPECT_EQ(leaveRows(payroll), "");
        EXPECT_EQ(payroll.stored("SV"), (QList<QString>{"2", "", "", "", ""}));
        EXPECT_EQ(payroll.stored("BV"), (QList<QString>{"", "", "1", "", ""}));
        EXPECT_EQ(payroll.stored("Hoev1"), (QList<QString>{"180", "", "", "", ""}));
    }
}

// Sick days move out of line 1 only as far as it holds them: 1 sick day of
// 9 hours out of 8 hours, or a day out of half a day, would leave line 1
// below nothing and is refused by name before any question, nothing written;
// a line 1 holding exactly the sick days is left at nothing, also where the
// hours of 3 days of 8.8 differ from 26.4 in the last binary place.
TEST(SpeedLeave, SickDaysBeyondLineOneAreRefusedByName)
{
    const struct {
        const char *paidPer;
        const char *day;
        const char *lineOne;
        const char *sickDays;
        const char *refused; // nullptr: posted
    } cases[] = {
        {"Hour", "9", "8", "1", "1 Adams J: line 1 8, 1 sick day(s)"},
        {"Day", "9", "0.5", "1", "1 Adams J: line 1 0.5, 1 sick day(s)"},
        {"Hour", "9", "9", "1", nullptr},
        {"Hour", "8.8", "26.4", "3", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.paidPer) + " " + c.lineOne);
        SpeedEntryPayroll payroll;
        writeLinkSettings(payroll, true, "9");
        writePayrollDay(payroll, c.paidPer, c.day);
        payroll.store(1, {{"Tarief1", "30"}, {"Hoev1", c.lineOne}, {"SV", c.sickDays}});
        payroll.store(2, {{"Tarief1", "30"}, {"Hoev1", "180"}, {"SV", "1"}});
        if (!c.refused) {
            payroll.prompt.queueAnswer(Answer::Yes);
            ASSERT_TRUE(postSpeedLeave(payroll.data, linkedTo6(false), nullptr));
            EXPECT_EQ(payroll.stored("Hoev1")[0], "0");
            continue;
        }
        EXPECT_EQ(refusalOf(payroll, linkedTo6(false)),
                  QStringLiteral("The sick days would take line 1 below nothing, as it does "
                                 "not hold them: %1. Put the days or hours of the period, "
                                 "sick days with them, on line 1 first, or untick \"Auto Sick "
                                 "Leave Ajust\", and post again. Nothing was written.")
                      .arg(QLatin1String(c.refused)));
        EXPECT_TRUE(payroll.prompt.texts().isEmpty());
        EXPECT_EQ(leaveRows(payroll), "");
        EXPECT_EQ(payroll.stored("Hoev1"), (QList<QString>{c.lineOne, "180", "", "", ""}));
        EXPECT_EQ(payroll.stored("SV"), (QList<QString>{c.sickDays, "1", "", "", ""}));
    }
}

// The sick-day checks before the question read the pay sheets together, not
// row by row.
TEST(SpeedLeave, TheSickDayChecksReadThePaySheetsTogether)
{
    SpeedEntryPayroll payroll;
    writeLinkSettings(payroll, true, "9");
    writePayrollDay(payroll, "Hour", "9");
    payroll.store(1, {{"Tarief1", "30"}, {"Hoev1", "180"}, {"SV", "1"}});
    const auto callsOfChecks = [&payroll] {
        BackendCalls calls(*payroll.payroll.fixture.databases);
        payroll.prompt.queueAnswer(Answer::No);
        EXPECT_FALSE(postSpeedLeave(payroll.data, linkedTo6(true), nullptr));
        return calls.count();
    };
    const int few = callsOfChecks();
    addBareEmployees(payroll.payroll.fixture, 40);
    payroll.data.paySheet.refresh();
    EXPECT_LT(callsOfChecks() - few, 10);
}

TEST(SpeedLeave, WithTheLinkOffNoDayIsRead)
{
    SpeedEntryPayroll payroll;
    writeLinkSettings(payroll, false, QStringLiteral("x"));
    writePayrollDay(payroll, "Hour", "abc");
    payroll.store(1, {{"SV", "2"}, {"Hoev1", "180"}});
    payroll.store(3, {{"BV", "1"}});
    SpeedLeavePosting posting = linkedTo6(false);
    posting.autoSickLeave = false;
    payroll.prompt.queueAnswer(Answer::Yes);
    payroll.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(postSpeedLeave(payroll.data, posting, nullptr));
    EXPECT_EQ(leaveRows(payroll), "1|2025-03-01|2025-03-31||||2|||");
    EXPECT_EQ(payroll.stored("Hoev1"), (QList<QString>{"180", "", "", "", ""}));
    EXPECT_EQ(payroll.stored("BV"), NoneStored);
}

} // namespace
} // namespace velder

// The leave grid's tools and its "Verlof.csv" over the speed-entry payroll,
// work group A (employees 1 and 3) under the filter where a case says so.
#include "capture/bulkcommands/speed_entry_leave.h"
#include "capture/bulkcommands/speed_entry_leave_tools.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_exports.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "platform/error.h"
#include "setup/payroll_settings_files.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Employee `number`'s stored field as a number (an empty one reads 0).
double storedFloat(SpeedEntryPayroll &payroll, int number, const char *field)
{
    auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {number});
    return paySheet->field(QString::fromLatin1(field)).asFloat();
}

void setNormalHours(SpeedEntryPayroll &payroll, int number, double hours)
{
    auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
    ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
    master->edit();
    master->field("Werksure").setFloat(hours);
    master->post();
    payroll.data.employees.refresh();
}

// The payroll's line 1 paid per `paidPer`, its day of line 1 (`DEELTAL`),
// its ordinary day ("Normal Hours Per Day ") and a period's hours.
void setPayrollDays(SpeedEntryPayroll &payroll, const char *paidPer, const char *lineOneDay,
                    const char *ordinaryDay = "9", const char *periodHours = "195")
{
    IniFile reset = inFolder(payroll.session.payrollFolder, ResetFile);
    reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                      QString::fromLatin1(paidPer));
    reset.writeString(QStringLiteral("RESET"), QStringLiteral("DEELTAL"),
                      QString::fromLatin1(lineOneDay));
    reset.writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"),
                      QString::fromLatin1(ordinaryDay));
    reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                      QString::fromLatin1(periodHours));
}

// Employee 1 paid per `paidPer`, with the normal quantity `normal` and his
// own day `ownDay`, in a payroll whose day of line 1 is `lineOneDay`; his
// row holds `typed` and the tool writes `result` (none: refused).
struct EmployeeOneCase {
    const char *paidPer;
    const char *lineOneDay; // `DEELTAL`
    double normal;
    double ownDay; // `Dagure`
    const char *typed;
    std::optional<double> result;
    double ownWeek = 0; // `Weekure`
};

// The case's payroll, `field` of employee 1's row typed and the tool's
// question to be answered Yes.
std::unique_ptr<SpeedEntryPayroll> employeeOnePayroll(const EmployeeOneCase &c, const char *field)
{
    auto payroll = std::make_unique<SpeedEntryPayroll>();
    setPayrollDays(*payroll, c.paidPer, c.lineOneDay);
    setEmployeeLineOne(payroll->payroll.fixture, 1, QString::fromLatin1(c.paidPer), c.normal,
                       c.ownDay, c.ownWeek);
    payroll->store(1, {{field, c.typed}});
    payroll->prompt.queueAnswer(Answer::Yes);
    return payroll;
}

TEST(LeaveTools, ResetPageEmptiesTheLeaveCellsOfTheFilteredRowsOnly)
{
    SpeedEntryPayroll payroll;
    const QList<std::pair<const char *, const char *>> leave{
        {"Afwesig", "1"},     {"BV", "2"},        {"OV", "3"},
        {"SV", "4"},          {"MV", "5"},        {"Opmerking", "Siek"},
        {"Verlofink", "1.5"}, {"Verlofbal", "7"}, {"Hoev1", "160"}};
    payroll.store(1, leave);
    payroll.store(2, leave);
    applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
    payroll.prompt.queueAnswer(Answer::No);
    resetLeavePage(payroll.data);
    EXPECT_EQ(payroll.stored("BV"), (QList<QString>{"2", "2", "", "", ""}));
    payroll.prompt.queueAnswer(Answer::Yes);
    resetLeavePage(payroll.data);
    for (const QString &cell : speedLeaveCells())
        EXPECT_EQ(payroll.stored(cell)[0], QString()) << cell.toStdString();
    EXPECT_EQ(payroll.stored("BV"), (QList<QString>{"", "2", "", "", ""}));
    EXPECT_EQ(payroll.stored("Opmerking"), (QList<QString>{"", "Siek", "", "", ""}));
    EXPECT_EQ(payroll.stored("Verlofbal"), (QList<QString>{"7", "7", "", "", ""}));
    EXPECT_EQ(payroll.stored("Hoev1"), (QList<QString>{"160", "160", "", "", ""}));
    EXPECT_EQ(payroll.prompt.texts(), (QStringList{"Reset leave ?", "Reset leave ?"}));
}

TEST(LeaveTools, DetermineAbsenceFromTheMastersNormalHours)
{
    SpeedEntryPayroll payroll;
    setNormalHours(payroll, 1, 180);
    setNormalHours(payroll, 2, 180);
    payroll.store(1, {{"Hoev1", "162"}});
    payroll.store(2, {{"Hoev1", "190"}});
    payroll.store(6, {{"Hoev1", "9"}}); // no master record
    payroll.prompt.queueAnswer(Answer::Yes);
    determineAbsence(payroll.data, nullptr);
    EXPECT_DOUBLE_EQ(storedFloat(payroll, 1, "Afwesig"), 2);
    EXPECT_DOUBLE_EQ(storedFloat(payroll, 2, "Afwesig"), -10.0 / 9);
    EXPECT_DOUBLE_EQ(storedFloat(payroll, 6, "Afwesig"), -1);
    EXPECT_EQ(payroll.prompt.shown().front().kind, ShownKind::Ask);
    EXPECT_EQ(payroll.prompt.texts(),
              QStringList{"Calc absence using personnel file as reference?"});
}

// Line 1 paid by the day counts days: 20 normal days, 18 paid, are two days
// absent whatever the hours of a day, his own or the payroll's; an hour
// short is an hour over the hours of his day (9 of the payroll's ordinary
// day, not of `DEELTAL`, which is 1); a month's wage paid is none.  A normal
// quantity of 22 where line 1 pays a period's wage counts no known hours (22
// periods would be 8.5 x 195 / 9 = 184.17 days for 8.5 hours): refused by
// name, nothing written.
TEST(LeaveTools, DetermineAbsenceCountsLineOneAsItIsPaid)
{
    const EmployeeOneCase cases[] = {
        {"Day", "8", 20, 0, "18", 2},    {"Day", "9", 20, 8, "18", 2},
        {"Day", "9", 20, 4, "19", 1},    {"Hour", "1", 180, 0, "171", 1},
        {"Hour", "1", 180, 8, "172", 1}, {"Hour", "1", 180, 4, "170", 2.5},
        {"Period", "195", 1, 0, "1", 0}, {"Period", "195", 22, 0, "13.5", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << " " << c.normal << " " << c.ownDay);
        const auto owned = employeeOnePayroll(c, "Hoev1");
        SpeedEntryPayroll &payroll = *owned;
        if (c.result) {
            determineAbsence(payroll.data, nullptr);
            EXPECT_DOUBLE_EQ(storedFloat(payroll, 1, "Afwesig"), *c.result);
            continue;
        }
        try {
            determineAbsence(payroll.data, nullptr);
            ADD_FAILURE() << "not refused";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(),
                      "Line 1 pays a period's wage (Setup > Overtime Calculation), but the normal "
                      "quantity of these employees counts other units than one period, so the "
                      "wage of their hour and their hours worked are not known: 1 Adams J (22). "
                      "Give each the normal quantity 1 and his period's wage on line 1, or pay "
                      "line 1 per hour or day, and determine absence again. Nothing was written.");
        }
        EXPECT_EQ(payroll.stored("Afwesig"), (QList<QString>{"", "", "", "", ""}));
    }
}

// One hour of leave for every 17 worked, in days of his own day, else of the
// payroll's ordinary day: 180 hours are 1.18 days of 9 hours, not 10.59 days
// of the hourly payroll's `DEELTAL` 1; a month of 195 hours 1.27, not 0.06
// days of the period's 195 hours; a salary of his own week of 40 hours
// counts in its 8-hour days, 1.43, also where his longest day is 9; one of
// 45 hours in days of 8 over six days in its 7.5-hour days, 1.53, not the
// 1.27 of five days of 9.
TEST(LeaveTools, DetermineLeaveIncrementCountsInEachEmployeesOwnDay)
{
    const EmployeeOneCase cases[] = {
        {"Day", "9", 20, 0, "180", 1.18},         {"Day", "9", 20, 8, "180", 1.32},
        {"Day", "9", 20, 4, "180", 2.65},         {"Hour", "1", 180, 0, "180", 1.18},
        {"Hour", "1", 180, 4, "180", 2.65},       {"Period", "195", 1, 0, "195", 1.27},
        {"Period", "195", 1, 8, "195", 1.43},     {"Period", "195", 1, 0, "195", 1.43, 40},
        {"Period", "195", 1, 9, "195", 1.43, 40}, {"Period", "195", 1, 8, "195", 1.53, 45}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paidPer << " " << c.ownDay << " " << c.ownWeek);
        const auto payroll = employeeOnePayroll(c, "UreGewerk");
        determineLeaveIncrement(payroll->data, nullptr);
        EXPECT_NEAR(storedFloat(*payroll, 1, "Verlofink"), *c.result, 0.005);
    }
}

TEST(LeaveTools, DetermineLeaveIncrementByFactor)
{
    const struct {
        const char *ordinaryDay;
        double increment;
    } cases[] = {{"5", 2}, {"2,5", 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ordinaryDay);
        SpeedEntryPayroll payroll;
        setPayrollDays(payroll, "Hour", "1", c.ordinaryDay);
        payroll.store(1, {{"UreGewerk", "170"}});
        payroll.prompt.queueAnswer(Answer::Yes);
        determineLeaveIncrement(payroll.data, nullptr);
        EXPECT_DOUBLE_EQ(storedFloat(payroll, 1, "Verlofink"), c.increment);
        EXPECT_EQ(payroll.prompt.texts(), QStringList{"Recalc leave increment?"});
    }
}

// The day a tool counts in is read, and refused by the setting's name, before
// it asks or changes a row: no hours of a day, or more than the Act's.
TEST(LeaveTools, AFactorThatIsNoHoursOfADayChangesNothing)
{
    SpeedEntryPayroll payroll;
    setNormalHours(payroll, 1, 180);
    payroll.store(1, {{"UreGewerk", "170"}, {"Hoev1", "162"}});
    for (auto *tool : {&determineAbsence, &determineLeaveIncrement})
        for (const char *ordinaryDay : {"x", "0"}) {
            setPayrollDays(payroll, "Hour", "1", ordinaryDay);
            try {
                tool(payroll.data, nullptr);
                ADD_FAILURE() << "not refused";
            } catch (const Error &error) {
                EXPECT_EQ(error.message(),
                          QStringLiteral("The hours per day (\"Normal Hours Per Day \") must be a "
                                         "number above 0, not \"%1\": set them in Setup > "
                                         "Overtime Calculation. Nothing was written.")
                              .arg(QLatin1String(ordinaryDay)));
            }
        }
    // Longer than the Act's ordinary day (s 9): a sick day of 25 hours.
    for (auto *tool : {&determineAbsence, &determineLeaveIncrement}) {
        setPayrollDays(payroll, "Hour", "1", "25");
        EXPECT_THROW(tool(payroll.data, nullptr), Error);
    }
    EXPECT_EQ(payroll.stored("Afwesig")[0], QString());
    EXPECT_EQ(payroll.stored("Verlofink")[0], QString());
    EXPECT_TRUE(payroll.prompt.texts().isEmpty());
}

TEST(LeaveTools, FillsHoursWorkedWithNormalTime)
{
    SpeedEntryPayroll payroll;
    payroll.saveLineOne("Day", 8.5);
    payroll.store(1, {{"Hoev1", "20"}, {"UreGewerk", "1"}});
    payroll.prompt.queueAnswer(Answer::Yes);
    fillNormalWorkingHours(payroll.data);
    EXPECT_EQ(payroll.stored("UreGewerk"), (QList<QString>{"170", "0", "0", "0", "0"}));
    EXPECT_EQ(payroll.prompt.texts(),
              QStringList{"Maak die \"Uregewerk\" kolom gelyk aan normale ure alleen ?"});
}

QString leaveTitle(const QString &field)
{
    static const QHash<QString, QString> titles{{"Verlofbal", "Balance"},
                                                {"Verlofink", "Inc"},
                                                {"Afwesig", "AWOL"},
                                                {"BV", "PL"},
                                                {"OV", "UL"},
                                                {"SV", "SL"},
                                                {"MV", "CL"},
                                                {"Opmerking", "Remarks"}};
    return titles.value(field);
}

class NoProgramOpens : public DocumentOpener {
public:
    bool open(const QString &) override { return false; }
    void openAddress(const QString &) override {}
};

TEST(LeaveTools, VerlofCsvHasOneLabelOverEachColumn)
{
    SpeedEntryPayroll payroll;
    payroll.store(1, {{"Verlofbal", "5"},
                      {"Verlofink", "1.25"},
                      {"Afwesig", "0.5"},
                      {"BV", "2"},
                      {"Opmerking", "Siek, dokter"}});
    applySpeedEntryFilter(payroll.data, {.workGroup = "A"}, payroll.prompt, nullptr);
    RecordingDocumentOpener opener;
    const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
    exportSpeedPage(payroll.data, opener, SpeedExportPage::Leave, leaveTitle, britain);
    const QString path = QDir(payroll.session.payrollFolder).filePath("Verlof.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("LEAVE FOR THIS PERIOD\r\n"
                                         "Number,Name,Balance,Inc,AWOL,PL,UL,SL,CL,Remarks\r\n"
                                         "1,Adams J,5,1.25,0.5,2,,,,\"Siek, dokter\"\r\n"
                                         "3,Zulu T,,,,,,,,\r\n"));
    file.close();
    EXPECT_EQ(opener.opened, QStringList{path});

    applySpeedEntryFilter(payroll.data, {.workGroup = "none"}, payroll.prompt, nullptr);
    NoProgramOpens failing;
    exportSpeedPage(payroll.data, failing, SpeedExportPage::Leave, leaveTitle, britain);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("LEAVE FOR THIS PERIOD\r\n"
                                         "Number,Name,Balance,Inc,AWOL,PL,UL,SL,CL,Remarks\r\n"));
    EXPECT_EQ(payroll.prompt.texts().last(), "Filename: Verlof.csv");
}

} // namespace
} // namespace velder

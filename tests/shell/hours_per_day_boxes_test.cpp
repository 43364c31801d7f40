// A box that holds the hours of a day is read one way on every road that
// turns leave hours into days: "," or "." as the decimal mark whatever the
// desktop's, above 0 and at most 24.  Anything else is refused with one
// message naming the box and what it holds, and nothing is written: no "0"
// read as 1 hour, no text read as 0.
#include "attendance/register/register_steps.h"
#include "payrun/leave/earned_leave.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/processing/processing_steps.h"
#include "platform/error.h"
#include "setup/payrules/line_one_pay.h"
#include "support/period_rows.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace velder {
namespace {

// 17 hours of leave in days of the typed hours, or the road's refusal.
struct Road {
    const char *name;
    const char *caption; // the box as the refusal names it
    std::function<QString(const QString &typed)> daysOfSeventeenHours;
};

// "Calc Leave": 289 hours worked, one hour of leave for every 17.
QString earnedLeaveDays(const QString &typed)
{
    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), 5, QDate(2025, 2, 3),
                 QDate(2025, 2, 9));
    auto posted = fixture.openTable(QStringLiteral("Bstaat1"));
    posted->append();
    posted->field("Nommer").setInteger(1);
    posted->field("Periode").setInteger(5);
    posted->field("Betaal").setString(QStringLiteral("Betaal"));
    posted->field("UreGewerk").setFloat(289);
    posted->post();
    const bool written = calcLeave(*fixture.data, {5, 1, 1}, {QStringLiteral("17"), true, typed});
    auto leave = fixture.openTable(QStringLiteral("LEAVE"));
    if (!written) {
        EXPECT_TRUE(leave->isEmpty());
        return fixture.prompt.texts().join(QLatin1Char('\n'));
    }
    leave->first();
    return leave->field("Inkrement").asString();
}

// The processing's leave from 289 hours worked, one hour for every 17.
QString processingLeaveDays(const QString &typed)
{
    RunContext run;
    run.options.leaveFromHours = true;
    run.options.convertLeaveHoursToDays = true;
    run.options.leaveFactor = QStringLiteral("17");
    run.options.leaveHoursPerDay = typed;
    try {
        readLeaveInputs(run.options, run);
        setLeaveDays(run, LineOnePays(LineOnePay::Hour, {}));
    } catch (const Error &error) {
        return error.message();
    }
    ProcessRow row;
    row.TotUreGewerk = 289;
    calcLeaveFromHours(row, run);
    return QString::number(row.Verlofink);
}

// The register's "Dra oor na verlof by SPOED": a day of 17 hours' sick leave.
QString registerLeaveDays(const QString &typed)
{
    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    auto entries = fixture.openTable(QStringLiteral("RegInlees"));
    fixture.data->paySheet.open();
    entries->append();
    entries->field("No").setInteger(1);
    entries->field("Datum").setDate(QDate(2026, 3, 2));
    // His rows' day of 8.5 hours: D is read and refused by its box, no one's day.
    entries->field("Normale Ure").setFloat(8.5);
    entries->field("SV").setFloat(17);
    entries->post();
    auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
    const QString refusal =
        carryLeave(*fixture.data, *entries, typed, true, WorkedWeekdays{}, settings);
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    paySheet->locate({QStringLiteral("Nommer")}, {1});
    if (!refusal.isEmpty()) {
        EXPECT_TRUE(paySheet->field("SV").isNull());
        EXPECT_FALSE(
            settings.readBool(QStringLiteral("SPOEDINSKRYWINGS"), QStringLiteral("ASV"), false));
        return refusal;
    }
    return paySheet->field("SV").asString();
}

TEST(HoursPerDayBoxes, EveryRoadReadsTheHoursOfADayAlikeAndRefusesTheRestByTheBox)
{
    const Road roads[] = {
        {"Calc Leave", "Hours per day", earnedLeaveDays},
        {"the processing's leave", "Hours per day/period", processingLeaveDays},
        {"the register's leave carry", "Week Opstelling > Gemiddelde Normale werksure per dag",
         registerLeaveDays},
    };
    // 17 hours of leave over 8.5 hours a day are 2 days, whichever mark the
    // clerk types on a desktop of English (South Africa).
    const struct {
        const char *typed;
        const char *days; // nothing: refused
    } cases[] = {
        {"8.5", "2"},     {"8,5", "2"},  {"0", nullptr},  {"+8.5", nullptr},
        {"abc", nullptr}, {"", nullptr}, {"25", nullptr}, {"1e1", nullptr},
    };
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::SouthAfrica));
    for (const Road &road : roads)
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(road.name) + " \"" + c.typed + "\"");
            const QString typed = QString::fromLatin1(c.typed);
            const QString expected =
                c.days ? QString::fromLatin1(c.days)
                       : QStringLiteral("\"%1\" holds \"%2\", which is no hours of a day: type a "
                                        "number above 0 and at most 24. Nothing was written.")
                             .arg(QLatin1String(road.caption), typed);
            EXPECT_EQ(road.daysOfSeventeenHours(typed), expected);
        }
    QLocale::setDefault(desktop);
}

} // namespace
} // namespace velder

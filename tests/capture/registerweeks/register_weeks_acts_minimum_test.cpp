// What the register weeks pay a worked Sunday or public holiday, totalled
// either way and posted in hours to the pay sheet's lines at R30.00, R45.00
// and R60.00 an hour, against the Basic Conditions of Employment Act worked
// out by hand.
#include "capture/registerweeks/register_totals.h"
#include "capture/registerweeks/week_registers_support.h"
#include "platform/money/money.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class RegisterWeeksActsMinimum : public WeekRegisters {
protected:
    RegisterWeeksActsMinimum()
    {
        // An ordinary day of 8 hours, R240.00.
        Table &days = payroll.data.paySheetHours;
        for (days.first(); !days.eof(); days.next())
            if (days.field("Nhrs").asFloat() > 0) {
                days.edit();
                days.field("Nhrs").setFloat(8);
                days.post();
            }
        set(1, {{"Tarief1", 30}, {"Tarief2", 45}, {"Tarief3", 60}});
    }

    Money paidFor(RegisterTotalling way, const WeekHours &hours)
    {
        setWeek(1, 1, hours);
        totalRegister(payroll.data, way, nullptr);
        payroll.prompt.queueAnswer(Answer::Yes);
        postRegister(payroll.data, payroll.prompt, RegisterPosting::Hours, {}, nullptr);
        Table &paySheet = payroll.data.paySheet;
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        Money paid;
        for (const char *line : {"Bedr1", "Bedr2", "Bedr3"})
            paid += paySheet.field(QLatin1String(line)).asMoney();
        return paid;
    }
};

TEST_F(RegisterWeeksActsMinimum, AWorkedSundayOrPublicHolidayIsPaidAtLeastTheActsMinimum)
{
    const struct {
        const char *words;
        const char *holiday; // the day of week 1 marked a public holiday, if any
        WeekHours hours;
        const char *rands;
    } cases[] = {
        {"s 16(1)(a): double the wage for each hour worked, 2 x 3 x 30.00 = 180.00; s 16(2): not "
         "less than the ordinary daily wage, 240.00",
         nullptr,
         {0, 0, 0, 0, 0, 0, 3},
         "240.00"},
        {"s 16(1)(a): double the wage for each hour worked, 2 x 5 x 30.00 = 300.00, more than the "
         "ordinary daily wage (s 16(2))",
         nullptr,
         {0, 0, 0, 0, 0, 0, 5},
         "300.00"},
        {"s 18(3), a Saturday he does not ordinarily work: the ordinary daily wage plus the "
         "amount earned for the work that day, 240.00 + 3 x 30.00",
         "1S",
         {0, 0, 0, 0, 0, 3, 0},
         "330.00"},
        {"s 18(2), a Monday he ordinarily works: at least double the ordinary daily wage, "
         "2 x 240.00, or the ordinary daily wage plus the amount earned for the work that day, "
         "240.00 + 3 x 30.00, whichever is greater",
         "1M",
         {3, 0, 0, 0, 0, 0, 0},
         "480.00"},
    };
    for (const RegisterTotalling way :
         {RegisterTotalling::DailyBasis, RegisterTotalling::AfterFullHours})
        for (const auto &c : cases) {
            if (c.holiday)
                setDay(QLatin1String(c.holiday), c.holiday[1] == 'S' ? 0 : 8, true);
            EXPECT_EQ(paidFor(way, c.hours).toString().toStdString(), c.rands)
                << c.words << (way == RegisterTotalling::DailyBasis ? " daily" : " full hours");
            if (c.holiday)
                setDay(QLatin1String(c.holiday), c.holiday[1] == 'S' ? 0 : 8, false);
        }
}

} // namespace
} // namespace velder

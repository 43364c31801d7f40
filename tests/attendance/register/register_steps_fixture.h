// The attendance register's test payroll: employee 1's pay sheet, the week
// template, the period setup and the register rows, and the helpers that
// type rows and read what a carry wrote.
#pragma once

#include "attendance/register/register_steps.h"
#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace velder {

// Builds the payroll that the register tests run against and turns the carried results into short
// strings to compare. A test sets rates, period or week template, appends rows to the register
// table, runs a carry and reads the pay sheet back through the data module. The week, setup and
// register tables stay open for the whole test, while the helpers open their own handles on the
// other tables. For that reason the pay sheet is refreshed before it is read.
inline TimeBlock block(int beginHour, int endHour)
{
    return {QTime(beginHour, 0), QTime(endHour, 0)};
}

// W hours worked from 08:00 (whole and half hours).
inline TimeBlock hoursFromEight(double worked)
{
    const QTime begin(8, 0);
    // Half an hour survives the conversion to whole seconds: 2.5 gives 9000 seconds and an end of
    // 10:30. QTime wraps at midnight, so 16 hours would end at 00:00.
    return {begin, begin.addSecs(int(worked * 3600))};
}

// What a split pays at R30.00 an hour.
inline double randsAtThirty(const RegisterSplit &split, double hoursPerDay)
{
    // The first three quantities are hours, but doubleDays counts days and needs hoursPerDay to
    // become hours: one double day of 8 hours pays 2 x 8 x 30 = 480.
    return 30 * (split.wage + 1.5 * split.overtime + 2 * split.double_ +
                 2 * hoursPerDay * split.doubleDays);
}

class RegisterStepsTest : public testing::Test {
protected:
    RegisterStepsTest()
    {
        week = fixture.openTable(QStringLiteral("RegWeek"));
        setup = fixture.openTable(QStringLiteral("RegPeriode"));
        entries = fixture.openTable(QStringLiteral("RegInlees"));
        // The carries are handed this data module and line() reads through its pay sheet, so it
        // has to be open before either is used.
        data().paySheet.open();
    }

    DataModule &data() { return *fixture.data; }
    Databases &databases() { return data().session().databases; }

    void setPeriod(int number, const QDate &begin, const QDate &end)
    {
        appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), number, begin, end);
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), number);
    }

    std::optional<RegisterPeriod> period()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        return currentRegisterPeriod(*company, *periods);
    }

    // The row is found by its present name and then renamed, so a later call must look for the new
    // name. A failed lookup ends only this helper; the caller goes on unless it checks for fatal
    // failures.
    void setWeekDay(const QString &day, const QString &renamed, TimeBlock first, TimeBlock second)
    {
        ASSERT_TRUE(week->locate({QStringLiteral("Dag")}, {day}));
        week->edit();
        week->field("Dag").setString(renamed);
        week->field("Begin1").setTime(first.begin);
        week->field("Eind1").setTime(first.end);
        week->field("Begin2").setTime(second.begin);
        week->field("Eind2").setTime(second.end);
        week->post();
    }

    // One register row for `number` on `date` worked from 08:00.
    void addRow(int number, const QDate &date, double normal, double worked, double sickLeave = 0,
                const QString &remark = {})
    {
        addRow(number, date, normal, hoursFromEight(worked), sickLeave, remark);
    }

    // Only the first pair of times is written. An end earlier than the begin stands for a shift
    // past midnight, as 22:00 to 06:00 does, and belongs to the row of the day it began.
    void addRow(int number, const QDate &date, double normal, const TimeBlock &times,
                double sickLeave = 0, const QString &remark = {})
    {
        entries->append();
        entries->field("No").setInteger(number);
        entries->field("Datum").setDate(date);
        entries->field("Normale Ure").setFloat(normal);
        entries->field("Begin1").setTime(times.begin);
        entries->field("Eind1").setTime(times.end);
        entries->field("SV").setFloat(sickLeave);
        entries->field("Opmerking").setString(remark);
        entries->post();
    }

    // Employee 1 paid R30.00 an hour, 1.5 x, 2 x and a double day of 8 hours
    // (2 x 8 x 30.00), and a week template of Monday to Friday, 08:00-17:00
    // less an hour's lunch.
    void payThirtyMondayToFriday()
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        for (const auto &[field, rands] : {std::pair("Tarief1", 30), std::pair("Tarief2", 45),
                                           std::pair("Tarief3", 60), std::pair("Tarief5", 480)})
            paySheet->field(QLatin1String(field)).setMoney(Money::fromDouble(rands));
        paySheet->post();
        seedWeekTemplate(databases(), *week);
        for (const char *day : {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrydag"})
            setWeekDay(QLatin1String(day), QLatin1String(day), block(8, 12), block(13, 17));
        setWeekDay(QStringLiteral("Saterdag"), QStringLiteral("Saterdag"), TimeBlock{},
                   TimeBlock{});
        // The flags run from Monday to Sunday, so the two false ones are the Saturday blanked
        // above and the Sunday never given hours.
        ASSERT_EQ(workedWeekdays(*week),
                  (WorkedWeekdays{true, true, true, true, true, false, false}));
    }

    struct Row {
        QDate date;
        // Ordinary hours of the date, or SpecialDay for a Sunday or public holiday marked as such.
        double normal;
        TimeBlock times;
    };

    struct CarriedCase {
        const char *words;
        QList<Row> rows;
        const char *line; // Hoev1|Hoev2|Hoev3|Hoev5|UreGewerk|TotVerd|Afwesig
    };

    // Employee 1's `rows` carried with an 8-hour day:
    // Hoev1|Hoev2|Hoev3|Hoev5|UreGewerk|TotVerd|Afwesig.
    std::string carriedLine(const QList<Row> &rows)
    {
        // Rows of an earlier case would otherwise be added to this one's sums.
        entries->emptyTable();
        for (const Row &row : rows)
            addRow(1, row.date, row.normal, row.times);
        auto settings = inFolder(fixture.payrollFolder, QStringLiteral("VERWERK.INI"));
        carryQuantities(data(), *entries, QStringLiteral("8"), workedWeekdays(*week));
        // The absence in the result comes from this carry, and false asks for hours instead of
        // days: 4 hours worked of 8 normal ones read as 4.
        carryLeave(data(), *entries, QStringLiteral("8"), false, workedWeekdays(*week), settings);
        return line(1, {"Hoev1", "Hoev2", "Hoev3", "Hoev5", "UreGewerk", "TotVerd", "Afwesig"});
    }

    std::string line(int number, const QStringList &fields)
    {
        // through the data module's pay sheet, whose record rules give `Bedr1`
        Table *paySheet = &data().paySheet;
        paySheet->refresh();
        // An ASSERT cannot be used in a function that returns a value, so a missing employee is
        // reported and the reading goes on.
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        QStringList values;
        // Number fields print with up to six significant digits and no trailing zeros, so 8 hours
        // read "8"; other fields give their own text, such as "480.00" for money.
        for (const QString &field : fields)
            values.append(paySheet->field(field).type() == FieldType::Number
                              ? QString::number(paySheet->field(field).asFloat(), 'g', 6)
                              : paySheet->field(field).asString());
        return values.join(u'|').toStdString();
    }

    PaySheetPayroll payroll;
    // This refers into payroll, which must therefore be declared before it.
    PayrollFixture &fixture = payroll.fixture;
    // Declared last, the tables are destroyed before the payroll they were opened from.
    std::unique_ptr<Table> week, setup, entries;
};

} // namespace velder

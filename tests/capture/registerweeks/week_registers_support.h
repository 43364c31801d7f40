// The speed entries' payroll with the shipped day table (9 h Monday to
// Friday, none at the weekend, weeks 1 to 6), for the register weeks'
// commands: rows set and read by employee number, days of the table changed.
#pragma once

#include "capture/registerweeks/register_totals.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "data/day_table_rows.h"
#include "setup/payroll_settings_files.h"

#include <gtest/gtest.h>

namespace velder {

class WeekRegisters : public testing::Test {
protected:
    WeekRegisters()
    {
        Table &days = payroll.data.paySheetHours;
        days.open();
        appendStandardDayRows(days); // 9 h Monday to Friday, none at the weekend, weeks 1 to 6
        days.first();
    }

    // Sets fields of employee `number`'s pay sheet.
    void set(int number, const QList<std::pair<QString, double>> &values)
    {
        Table &paySheet = payroll.data.paySheet;
        ASSERT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
        paySheet.edit();
        for (const auto &[field, value] : values)
            paySheet.field(field).setFloat(value);
        paySheet.post();
    }

    void setWeek(int number, int week, const WeekHours &hours)
    {
        QList<std::pair<QString, double>> values;
        for (int day = 0; day < 7; ++day)
            values.append({registerCell(week, day), hours[day]});
        set(number, values);
    }

    // Employee `number`'s stored fields, "null" for an empty one.
    QStringList stored(int number, const QStringList &fields)
    {
        auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        QStringList values;
        for (const QString &field : fields)
            values.append(paySheet->field(field).isNull() ? QStringLiteral("null")
                                                          : paySheet->field(field).asString());
        return values;
    }

    void setDay(const QString &day, double normal, bool holiday)
    {
        Table &days = payroll.data.paySheetHours;
        ASSERT_TRUE(days.locate({QStringLiteral("Day")}, {day}));
        days.edit();
        days.field("Nhrs").setFloat(normal);
        days.field("Holiday").setBool(holiday);
        days.post();
    }

    // The day table's normal hours of each day that has some, and the
    // payroll's day of line 1 (`DEELTAL`).
    void setOrdinaryDay(double tableDay, const char *hoursPerDay)
    {
        Table &days = payroll.data.paySheetHours;
        for (days.first(); !days.eof(); days.next())
            if (days.field("Nhrs").asFloat() > 0) {
                days.edit();
                days.field("Nhrs").setFloat(tableDay);
                days.post();
            }
        inFolder(payroll.payroll.fixture.payrollFolder, ResetFile)
            .writeString(ResetSection, DeeltalKey, QLatin1String(hoursPerDay));
    }

    // "Normal Hours Per Period ".
    void setHoursPerPeriod(const char *hours)
    {
        inFolder(payroll.payroll.fixture.payrollFolder, ResetFile)
            .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("NormalHoursPerPeriod"),
                         QLatin1String(hours));
    }

    void filterOnWorkGroupA() // employees 1 and 3
    {
        applySpeedEntryFilter(payroll.data, {.workGroup = QStringLiteral("A")}, payroll.prompt,
                              nullptr);
    }

    static QStringList texts(const WeekFigures &figures)
    {
        QStringList list;
        for (const double value :
             {figures.total, figures.normal, figures.overtime1, figures.overtime2})
            list.append(QString::number(value));
        return list;
    }

    SpeedEntryPayroll payroll;
};

} // namespace velder

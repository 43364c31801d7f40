// The open clock with day rows written straight into the attendance register
// and a pay-sheet row read back as text ("2|0|14").
#pragma once

#include "attendance/open_clock_support.h"

#include <QTime>
#include <gtest/gtest.h>

namespace velder {

// Writes day rows and pay-sheet values through the tables of an open clock and reads both back as
// short text for tests to compare. Each helper first calls clock.goTo with the number it is given
// and then uses clock.data's tables; none of them writes that number into a row, so the goTo
// decides whose rows are touched.
struct DayRowValues {
    QDate date;
    const char *dagno = "";
    double NHrs = 0;
    double WHrs = 0, OT1 = 0, OT2 = 0, HHrs = 0;
    bool holiday = false;
    QTime in = {}, out = {}; // one time pair, when both are set
    int shift = 0;
};

class RegisterDaysTest : public testing::Test {
protected:
    // Values a test leaves out are still stored, as zero, false or empty text; only the time pair
    // can stay unwritten.
    void addDays(int number, const QList<DayRowValues> &days)
    {
        clock.goTo(number);
        Table &rows = clock.data.attendanceRegister;
        for (const DayRowValues &day : days) {
            rows.append();
            rows.field("Date").setDate(day.date);
            rows.field("Dagno").setString(QString::fromLatin1(day.dagno));
            rows.field("NHrs").setFloat(day.NHrs);
            rows.field("WHrs").setFloat(day.WHrs);
            rows.field("OT1").setFloat(day.OT1);
            rows.field("OT2").setFloat(day.OT2);
            rows.field("HHrs").setFloat(day.HHrs);
            rows.field("Holiday").setBool(day.holiday);
            rows.field("Shift").setInteger(day.shift);
            // A default QTime is invalid, so giving one time alone writes neither field. Midnight,
            // QTime(0, 0), is valid and counts as set.
            if (day.in.isValid() && day.out.isValid()) {
                rows.field("In0").setTime(day.in);
                rows.field("Out0").setTime(day.out);
            }
            rows.post();
        }
    }

    // Stores the same value in each named field with one edit and post; different values need
    // separate calls.
    void setPaySheet(int number, const QStringList &fields, double value)
    {
        clock.goTo(number);
        Table &paySheet = clock.data.paySheet;
        paySheet.edit();
        for (const QString &field : fields)
            paySheet.field(field).setFloat(value);
        paySheet.post();
    }

    std::string line(int number, const QStringList &fields)
    {
        clock.goTo(number);
        QStringList values;
        for (const QString &field : fields) {
            const Field cell = clock.data.paySheet.field(field);
            // Six significant digits without trailing zeros: 8.0 reads "8", 7.25 reads "7.25", but
            // 1234567 would read "1.23457e+06".
            values.append(cell.type() == FieldType::Number ? QString::number(cell.asFloat(), 'g', 6)
                                                           : cell.asString());
        }
        return values.join(u'|').toStdString();
    }

    // The day rows' split, "WHrs/OT1/OT2/HHrs" per row in date order.
    QStringList splits(int number)
    {
        clock.goTo(number);
        QStringList list;
        Table &rows = clock.data.attendanceRegister;
        // The walk moves the shared table's own cursor and leaves it past the last row.
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList hours;
            for (const char *field : {"WHrs", "OT1", "OT2", "HHrs"})
                hours.append(QString::number(rows.field(QLatin1String(field)).asFloat(), 'g', 6));
            list.append(hours.join(u'/'));
        }
        return list;
    }

    OpenClock clock;
    // Refers into clock, so it has to stay declared after it: members are initialised in
    // declaration order.
    ScriptedPrompt &prompt = clock.prompt;
};

} // namespace velder

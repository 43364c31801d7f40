// The hours window's payroll: the pay sheet's three employees in the
// period 1 to 31 March 2025, employee 1's line at R25.00 a unit with 10, 1
// and 2 on lines 1 to 3 and 7.5 in each day of week 3, the week setup and
// the hours sheet written directly, and the pay sheet and leave file read back.
#pragma once

#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "platform/db/table/table.h"
#include "platform/money/money.h"
#include "setup/payroll_settings_files.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>

namespace velder {

using Days = std::array<double, 7>;

const char *const DayFields[] = {"Ma", "Di", "Wo", "Do", "Vr", "Sa", "So"};

struct SetupWeek {
    Days normal;
    std::array<bool, 7> holiday;
};

// Monday to Friday 8, Saturday 4, Sunday 0 marked `Vakansie`.
const SetupWeek StandardWeek = {{8, 8, 8, 8, 8, 4, 0},
                                {false, false, false, false, false, false, true}};

class WeekHoursTest : public testing::Test {
protected:
    WeekHoursTest()
    {
        setSetup(StandardWeek);
        setOrdinaryDay("8");
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        EXPECT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {1}));
        paySheet->edit();
        paySheet->field("Tarief1").setMoney(Money::fromDouble(25));
        paySheet->field("Hoev1").setFloat(10);
        paySheet->field("Hoev2").setFloat(1);
        paySheet->field("Hoev3").setFloat(2);
        for (const char *cell : {"M", "T", "W", "Th", "F", "S", "Su"})
            paySheet->field(QStringLiteral("3") + QLatin1String(cell)).setFloat(7.5);
        paySheet->post();
        data().paySheet.open();
    }

    DataModule &data() { return *fixture.data; }

    // The payroll's ordinary day: its day of line 1 (`DEELTAL`) and "Normal
    // Hours Per Day ".
    void setOrdinaryDay(const char *hours)
    {
        IniFile reset = inFolder(fixture.payrollFolder, ResetFile);
        reset.writeString(ResetSection, DeeltalKey, QLatin1String(hours));
        reset.writeString(QStringLiteral("REGISTER"), QStringLiteral("UREPERDAG"),
                          QLatin1String(hours));
    }

    void setSetup(const SetupWeek &week, int extraRows = 0)
    {
        auto setup = fixture.openTable(QStringLiteral("UreOpstel"));
        setup->emptyTable();
        for (int day = 0; day < 7 + extraRows; ++day) {
            setup->append();
            setup->field("Dag").setString(day < 7 ? QLatin1String(DayFields[day])
                                                  : QLatin1String("X"));
            setup->field("Normale").setFloat(day < 7 ? week.normal[day] : 50);
            setup->field("Vakansie").setBool(day < 7 && week.holiday[day]);
            setup->post();
        }
    }

    // Five setup days of `day` normal hours, the Sunday marked, and no leave
    // rows yet.
    void setFiveDayWeekAndNoLeave(double day)
    {
        const double d = day;
        setSetup({{d, d, d, d, d, 0, 0}, {false, false, false, false, false, false, true}});
        fixture.openTable(QStringLiteral("LEAVE"))->emptyTable();
    }

    // The hours sheet's row of `number`, made when missing.
    void setHours(int number, const Days &hours, double sickLeave = 0, const QString &reason = {})
    {
        auto sheet = fixture.openTable(QStringLiteral("Ure"));
        if (!sheet->locate({QStringLiteral("No")}, {number})) {
            sheet->append();
            sheet->field("No").setInteger(number);
        } else {
            sheet->edit();
        }
        for (int day = 0; day < 7; ++day)
            sheet->field(QLatin1String(DayFields[day])).setFloat(hours[day]);
        sheet->field("SV").setFloat(sickLeave);
        sheet->field("Rede").setString(reason);
        sheet->post();
    }

    QStringList hoursRows(const QStringList &fields)
    {
        auto sheet = fixture.openTable(QStringLiteral("Ure"));
        QStringList rows;
        for (sheet->first(); !sheet->eof(); sheet->next()) {
            QStringList values;
            for (const QString &field : fields)
                values.append(sheet->field(field).asString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    // Read through the data module's pay sheet, whose record rules give `Bedr1`;
    // its cursor is left where it stood.
    QString paySheetLine(int number, const QStringList &fields)
    {
        Table &paySheet = data().paySheet;
        const qint64 shown = paySheet.field(QStringLiteral("Nommer")).asInteger();
        paySheet.refresh();
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {number}));
        QStringList values;
        for (const QString &field : fields)
            values.append(paySheet.field(field).asString());
        paySheet.locate({QStringLiteral("Nommer")}, {shown});
        return values.join(u'|');
    }

    QStringList leaveRows()
    {
        auto leave = fixture.openTable(QStringLiteral("LEAVE"));
        QStringList rows;
        for (leave->first(); !leave->eof(); leave->next()) {
            QStringList values;
            for (const char *field :
                 {"KlokNr", "BV", "OV", "SV", "MV", "ASV", "BDatum", "EDatum", "VerlofRede"})
                values.append(leave->field(QLatin1String(field)).asString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    PaySheetPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
};

} // namespace velder

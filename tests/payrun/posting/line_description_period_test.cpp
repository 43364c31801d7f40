// A line's description belongs to the period of the quantity it describes:
// the register's carry describes the double days it puts on line 5, the
// update empties them, and next period line 5 pays what the road that
// writes it then pays, judged as that.
#include "attendance/register/register_rows.h"
#include "attendance/register/register_steps.h"
#include "capture/bulkcommands/speed_entry_leave.h"
#include "core/scoped_open.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/posting_support.h"
#include "payrun/processing/process_pay_sheets.h"
#include "payrun/silent_processing_progress.h"
#include "platform/db/table/table.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/payroll_settings_files.h"
#include "setup/payrules/overtime_settings.h"
#include "support/money_text.h"

#include <QDate>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>
#include <utility>

namespace velder {
namespace {

constexpr WorkedWeekdays MondayToFriday{true, true, true, true, true, false, false};

// Employee 1 earns R240.00 for his own 8-hour day, line 1 paid by the day;
// line 5 ("Leave pay", emptied by the update as the accounts ship it) takes
// the register's double days at two days' wages.
class LineDescriptionPeriod : public testing::Test, public PostingPayroll {
public:
    LineDescriptionPeriod()
    {
        setLineOnePaidPer(fixture, QStringLiteral("Day"));
        setLineOneHoursPerDay(fixture, 8);
        setEmployeeLineOne(fixture, 1, QStringLiteral("Day"), 22, 8);
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("Afronding").setString(QStringLiteral("01c"));
        company->post();
        editSheet(1, [](Table &sheet) {
            sheet.field("Tarief1").setMoney(rands("240.00"));
            sheet.field("Vas5").setInteger(0);
            sheet.field("Tarief5").setMoney(rands("480.00"));
        });
        fixture.data->paySheet.open();
    }

    // His register: Monday 17 March 2025 worked 8 hours, Human Rights Day
    // (a Friday) worked 3, carried with D 8.
    void carryTheRegister()
    {
        auto entries = fixture.openTable(QStringLiteral("RegInlees"));
        const std::pair<QDate, double> days[] = {{QDate(2025, 3, 17), 8},
                                                 {QDate(2025, 3, 21), SpecialDay}};
        for (const auto &[date, normal] : days) {
            entries->append();
            entries->field("No").setInteger(1);
            entries->field("Datum").setDate(date);
            entries->field("Normale Ure").setFloat(normal);
            entries->field("Begin1").setTime(QTime(8, 0));
            entries->field("Eind1").setTime(QTime(normal > 0 ? 16 : 11, 0));
            entries->post();
        }
        carryQuantities(*fixture.data, *entries, QStringLiteral("8"), MondayToFriday);
        fixture.data->paySheet.refresh();
    }

    // Sick days moved out of line 1 into line 5 as days, replacing it, with
    // the company record open as the speed entries keep it.
    void linkSickLeaveToLineFive()
    {
        const ScopedOpen company(fixture.data->company);
        saveLeaveConvertToDays(fixture.payrollFolder, true);
        SpeedLeavePosting posting;
        posting.autoSickLeave = true;
        posting.linkedAccount = 5;
        fixture.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(postSpeedLeave(*fixture.data, posting, nullptr));
    }

    // The run's refusal, or nothing where it processed.
    QString process()
    {
        SilentProcessingProgress progress;
        try {
            processPaySheets(*fixture.data, {}, progress);
        } catch (const Error &error) {
            return error.message();
        }
        return {};
    }

    // Employee 1's pay-sheet fields as the pay sheet shows them, "DagX2|1".
    QString lineOf(const QStringList &fields)
    {
        Table &paySheet = fixture.data->paySheet;
        paySheet.refresh();
        EXPECT_TRUE(paySheet.locate({QStringLiteral("Nommer")}, {1}));
        QStringList values;
        for (const QString &field : fields)
            values.append(paySheet.field(field).asString());
        return values.join(u'|');
    }
};

TEST_F(LineDescriptionPeriod, NextPeriodsSickDayOnTheCarriedLineIsJudgedAndPaidAsASickDay)
{
    ASSERT_NO_FATAL_FAILURE(carryTheRegister());
    ASSERT_EQ(lineOf({"Beskr5", "Hoev5"}), "DagX2|1");
    ASSERT_EQ(process(), QString());
    ASSERT_TRUE(post());
    EXPECT_EQ(lineOf({"Beskr5", "Hoev5", "Tarief5"}), "Leave pay|0|0.00");

    editSheet(1, [](Table &sheet) {
        sheet.field("Betaal").setString(QStringLiteral("Betaal"));
        sheet.field("Hoev1").setFloat(21);
        sheet.field("Tarief1").setMoney(rands("240.00"));
        sheet.field("SV").setFloat(1);
    });
    fixture.data->paySheet.refresh();
    ASSERT_NO_FATAL_FAILURE(linkSickLeaveToLineFive());
    EXPECT_EQ(process(), QString());
    // 20 days worked and the sick day, each at his day's R240.00.
    EXPECT_EQ(lineOf({"Hoev1", "Beskr5", "Hoev5", "Tarief5", "TotVerd"}),
              "20|Leave pay|1|240.00|5040.00");
}

} // namespace
} // namespace velder

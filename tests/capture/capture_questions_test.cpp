// The capture room's questions before a step that replaces or posts: No is
// their default button, and No (what Enter and Escape then answer) leaves
// every table as it was.
#include "capture/bulkcommands/speed_entry_leave.h"
#include "capture/bulkcommands/speed_entry_tariffs.h"
#include "capture/costing/farm_costing_export.h"
#include "capture/costing/labour_allocation.h"
#include "capture/registerweeks/register_extra_commands.h"
#include "capture/registerweeks/register_totals.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_master.h"
#include "support/table_rows.h"

#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

QStringList everyStoredRow(PayrollFixture &fixture)
{
    QStringList rows;
    for (DatabaseKind kind :
         {DatabaseKind::Payroll, DatabaseKind::ProgramFolder, DatabaseKind::DataRoot})
        rows += everyRowOf(fixture, kind);
    return rows;
}

// Line 1 paid by the day, which a post of days fits: the setting alone, no row.
void payLineOneByTheDay(SpeedEntryPayroll &p)
{
    inFolder(p.payroll.fixture.payrollFolder, ResetFile)
        .writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                     QStringLiteral("Day"));
}

TEST(CaptureQuestions, NoIsTheDefaultAndChangesNothing)
{
    using Step = std::function<void(SpeedEntryPayroll &)>;
    const struct {
        const char *question;
        Step step;
    } cases[] = {
        {"Verander alle werknemers na 'n 'Betaal' status ?",
         [](SpeedEntryPayroll &p) { changePayStatus(p.data, PayStatusChange::Pay, nullptr); }},
        {"Fill all PieceWHrs Records with 5 ?",
         [](SpeedEntryPayroll &p) {
             p.prompt.queueInput(QStringLiteral("5"));
             fillPieceWorkHours(p.data, p.prompt, nullptr);
         }},
        {"Post totals to paysheet and convert hrs to days?",
         [](SpeedEntryPayroll &p) {
             payLineOneByTheDay(p);
             postRegister(p.data, p.prompt, RegisterPosting::ConvertToDays, nullptr);
         }},
        {"Post totals to paysheet and do not convert hrs to days?",
         [](SpeedEntryPayroll &p) {
             postRegister(p.data, p.prompt, RegisterPosting::Hours, nullptr);
         }},
        {"Bring into account - unpaid lunch hours ? ",
         [](SpeedEntryPayroll &p) { deductLunchHours(p.data, p.prompt, nullptr); }},
        {"Post totals to paysheet and convert hrs to days?",
         [](SpeedEntryPayroll &p) {
             payLineOneByTheDay(p);
             specialPost(p.data, p.prompt, nullptr);
         }},
        {"Reset huidige toedelings?",
         [](SpeedEntryPayroll &p) { resetAllocation(p.session, p.data); }},
        {"Doen spoed indelings?",
         [](SpeedEntryPayroll &p) {
             quickAllocation(p.session, p.data, QStringLiteral("P1"), QStringLiteral("A1"),
                             QStringLiteral("3"));
         }},
        {"Opdateer?", [](SpeedEntryPayroll &p) { postAllocationHistory(p.session, p.data); }},
        {"Toedelings word volgens die opsies gedoen.  Gaan voort?",
         [](SpeedEntryPayroll &p) { allocateLabour(p.session, p.data, false); }},
        {"Post values to Leave File with Pay Period dates?",
         [](SpeedEntryPayroll &p) { postSpeedLeave(p.data, {}, nullptr); }},
        {"Before you export make sure the workers are synchronized in VelderBoer. Continue?",
         [](SpeedEntryPayroll &p) {
             exportLabourCosting(p.session, p.data.paySheet, p.payroll.fixture.payrollFolder);
         }},
        {"Transfer current tariff1 to the personnel files for the selected persons. Remove all "
         "filters to do "
         "this for everyone.",
         [](SpeedEntryPayroll &p) { postNewTariffs(p.data, nullptr); }},
        {"Increase the current tariff1 for the selected persons. Remove all filters to do this for "
         "everyone.",
         [](SpeedEntryPayroll &p) { increaseTariff1ByAmount(p.data, nullptr); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        SpeedEntryPayroll payroll;
        const QStringList before = everyStoredRow(payroll.payroll.fixture);
        payroll.prompt.queueAnswer(Answer::No);
        c.step(payroll);
        ASSERT_FALSE(payroll.prompt.shown().empty());
        const Shown &asked = payroll.prompt.shown().back();
        EXPECT_EQ(asked.kind, ShownKind::Ask);
        EXPECT_EQ(asked.text.toStdString(), c.question);
        EXPECT_EQ(asked.defaultAnswer, Answer::No);
        EXPECT_EQ(everyStoredRow(payroll.payroll.fixture), before);
    }
}

} // namespace
} // namespace velder

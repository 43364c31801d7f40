// The clock form's questions before a step that deletes, replaces or posts:
// No is their default button, and No (what Enter and Escape then answer)
// leaves every table as it was.
#include "attendance/clock_hooks_support.h"
#include "attendance/imports/clock_import_hooks_gui.h"
#include "support/table_rows.h"

namespace velder {
namespace {

class ClockQuestionsTest : public ClockHooksTest {
protected:
    ClockQuestionsTest()
    {
        payroll.session.programFolder = payroll.fixture.payrollFolder + QStringLiteral("/program/");
        prompt.queueAnswer(Answer::No); // "Autocalc on form show"
        form = openForm();
        addClockImportHooks(*form, payroll.session, payroll.data);
        addPunches();
        addWorkedDays();
    }

    // Employee 2 (clock 7) clocked in and out on 4 March, and once in February.
    void addPunches()
    {
        Table &punches = form->life().clockDetailsView;
        const struct {
            QDate date;
            QTime time;
            const char *status;
        } rows[] = {{QDate(2024, 2, 28), QTime(7, 0), "IN"},
                    {QDate(2024, 3, 4), QTime(7, 58), "IN"},
                    {QDate(2024, 3, 4), QTime(16, 2), "OUT"}};
        for (const auto &row : rows) {
            punches.append();
            punches.field("Datum").setDate(row.date);
            punches.field("Tyd").setTime(row.time);
            punches.field("Magneetnr").setString("7");
            punches.field("Status").setString(row.status);
            punches.post();
        }
    }

    // Employee 1 worked 4 March, and his pay sheet holds hours already.
    void addWorkedDays()
    {
        DataModule &data = payroll.data;
        data.paySheet.locate({QStringLiteral("Nommer")}, {1});
        data.paySheet.edit();
        data.paySheet.field("Hoev1").setFloat(40);
        data.paySheet.post();
        Table &rows = data.attendanceRegister;
        rows.append();
        rows.field("Date").setDate(QDate(2024, 3, 4));
        rows.field("Dagno").setString("2M");
        rows.field("NHrs").setFloat(8);
        rows.field("WHrs").setFloat(9);
        rows.field("In0").setTime(QTime(7, 0));
        rows.field("Out0").setTime(QTime(16, 0));
        rows.post();
    }

    QStringList everyRow()
    {
        QStringList rows;
        for (DatabaseKind kind :
             {DatabaseKind::Payroll, DatabaseKind::ProgramFolder, DatabaseKind::DataRoot})
            rows += everyRowOf(payroll.fixture, kind);
        return rows;
    }

    std::unique_ptr<ClockForm> form;
};

TEST_F(ClockQuestionsTest, NoIsTheDefaultAndChangesNothing)
{
    const struct {
        ClockCommand command;
        int yesBefore; // questions answered Yes on the way
        const char *question;
    } cases[] = {
        {ClockCommand::WorkerDayTotals, 1,
         "The summary replaces the hours already on the pay sheet of 1 employee(s): 1 Adams J "
         "(lines 1 to 3). Replace them?"},
        {ClockCommand::DayTotals, 0, "Summarize day total only?"},
        {ClockCommand::SummarizeHours, 0,
         "Bring into account - unpaid lunch hours + holidays + allowance? "},
        {ClockCommand::FullHoursBeforeOvertime, 0, "Recalc overtime?"},
        {ClockCommand::ResetRegisterOfAll, 0, "Reset the attendance register?"},
        {ClockCommand::ResetClockData, 0, "Reset clock data?"},
        {ClockCommand::TrimToPeriod, 0, "Trim Clock Data to Pay Period dates?"},
        {ClockCommand::ResetAndProcessShift0, 0, "Process clock data?"},
        {ClockCommand::SetClockInToStartingTime, 0, "Set CLOCK IN times to STARTING time?"},
        {ClockCommand::StatusByTimeSlots, 0, "Change STATUS according to WINDOW setup?"},
        {ClockCommand::StatusByTimeSlotsFromCurrent, 0,
         "Change STATUS according to TIME SLOTS setup?"},
        {ClockCommand::FillNormalHours, 0, "Fill normal hours?"},
        {ClockCommand::SetShiftForPeriod, 0, "Set SHIFTS to filtered WORKGROUPS?"},
        {ClockCommand::AllocateClockNumbers, 0,
         "2 employee(s) already have a clock number, from the employee file or typed here, and "
         "these would be "
         "replaced. Make the ClockNo The same as the EmployeNo for all?"},
        {ClockCommand::ApplyStartingTimesShift0All, 0,
         "Apply Starting Times to shift0 for all workers?"},
        {ClockCommand::ReadCoinIntoClockNumber, 0, "Read coin and replace coin number?"},
        {ClockCommand::ImportCsv, 0, "Import clock data to Velder Lone - are you sure?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        const QStringList before = everyRow();
        const std::size_t asked = prompt.shown().size();
        for (int yes = 0; yes < c.yesBefore; ++yes)
            prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::No);
        form->runCommand(c.command);
        QStringList questions;
        for (std::size_t index = asked; index < prompt.shown().size(); ++index)
            if (prompt.shown()[index].kind == ShownKind::Ask)
                questions.append(prompt.shown()[index].text);
        ASSERT_FALSE(questions.isEmpty());
        EXPECT_EQ(questions.last().toStdString(), c.question);
        EXPECT_EQ(prompt.defaultAnswerOf(questions.last()), Answer::No);
        EXPECT_EQ(everyRow(), before);
    }
    EXPECT_EQ(prompt.questionsNotDefaultingToNo(), QStringList());
}

} // namespace
} // namespace velder

// The update command: refused before the period's last day, stopped by the
// EMP201 month dialog or the warning, and otherwise the period posted and
// every pay sheet reset together, or neither.
#include "payrun/posting/period_update.h"
#include "payrun/posting/period_warning.h"
#include "payrun/posting_support.h"
#include "support/table_lock.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A payroll on the last day of period 1 with its pay sheets recorded as processed, so an update
// gets through unless a test spoils something. The two dialogs are lambdas that count their calls
// and answer from empAnswer and goOn, and the counts tell how far an update came before it
// stopped.
class PeriodUpdateTest : public testing::Test, public PostingPayroll {
protected:
    PeriodUpdateTest()
    {
        setNow(QDateTime(QDate(2025, 3, 31), QTime(16, 0)));
        editSheet(2, [](Table &sheet) {
            sheet.field("Hoev1").setFloat(4);
            sheet.field("Tarief1").setMoney(rands("100.00"));
            sheet.field("Vas1").setInteger(4); // overtime: the quantity goes
        });
        // The record comes after the edit of pay sheet 2, since a pay sheet changed later than its
        // processing is refused.
        recordPaySheetsProcessed(fixture);
    }

    // Yes to the posting's last warning.
    bool updateToThePosting()
    {
        // The question comes up inside updatePeriod, so its answer has to wait in the queue
        // beforehand.
        fixture.prompt.queueAnswer(Answer::Yes);
        return updatePeriod(*fixture.data, dialogs);
    }

    // Queues no answer, so it fits updates that end before the posting asks its last question.
    bool stoppedUpdate() { return updatePeriod(*fixture.data, dialogs); }

    // The processing reports' hand-over of `run`, of the last processing
    // unless it names another; without one, a record that names no run.
    void leaveHandOver(const std::optional<EmpHandOverRun> &run)
    {
        // Without a run the files are still written, with March, and the run's file is then
        // removed, which leaves the amounts with nothing to say where they come from.
        EmpHandOverRun left = run.value_or(March);
        // An empty processing takes the identity of the present record, which must therefore exist
        // at this point. A run that names its own keeps it, and so can pose as one of an earlier
        // processing.
        if (left.processing.isEmpty())
            left.processing = readProcessingRecord(fixture.payrollFolder)->identity();
        writeEmpHandOver(fixture.payrollFolder, handOver.amounts, left);
        if (!run)
            QFile::remove(handOverFile(EmpHandOverRunFileName));
    }

    QString handOverFile(const QString &name) const
    {
        return QDir(fixture.payrollFolder).filePath(name);
    }

    // Period 1 with its dates; `true` says the reports covered every paid employee. The empty last
    // field is filled in by leaveHandOver.
    const EmpHandOverRun March{1, QDate(2025, 3, 1), QDate(2025, 3, 31), true, QString()};

    // "JA" once posted, "NEE" while open; a missing row gives an empty string, which matches
    // neither.
    QString periodState() { return rowsOf("PERIODES", "Opdateer", "WHERE Periodenr = 1").value(0); }

    int empDialogs = 0;
    int warnings = 0;
    // No value stands for a cancelled month dialog.
    std::optional<EmpMonthHandOver> empAnswer = handOver;
    bool goOn = true;
    // The lambdas read the members when called, so a test can change empAnswer or goOn after the
    // fixture is built. The month dialog comes first and the warning second.
    PeriodUpdateDialogs dialogs{[this] {
                                    ++empDialogs;
                                    return empAnswer;
                                },
                                [this](const PeriodWarning &) {
                                    ++warnings;
                                    return goOn;
                                }};
};

TEST_F(PeriodUpdateTest, IsRefusedBeforeThePeriodsLastDay)
{
    // One minute before the last day begins. The constructor's 16:00 on 31 March is late enough,
    // so the date decides and the last day need not be over.
    setNow(QDateTime(QDate(2025, 3, 30), QTime(23, 59)));
    const QStringList before = everyTableRow(fixture);
    EXPECT_FALSE(stoppedUpdate());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{"Velder Lone will not allow you to update this period as the end date "
                          "of the period has not been reached yet!"});
    EXPECT_EQ(empDialogs, 0);
    EXPECT_EQ(everyTableRow(fixture), before);
}

TEST_F(PeriodUpdateTest, StopsWhenTheMonthDialogOrTheWarningIsCancelled)
{
    const QStringList before = everyTableRow(fixture);
    empAnswer = std::nullopt;
    EXPECT_FALSE(stoppedUpdate());
    // No warning after a cancelled month dialog shows the order of the two.
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(everyTableRow(fixture), before);

    empAnswer = handOver;
    goOn = false;
    EXPECT_FALSE(stoppedUpdate());
    // Still one in all: the first update did not get this far, the second stopped here.
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(everyTableRow(fixture), before);
    EXPECT_FALSE(fixture.session->periodPosted);
}

// Only pay sheets the last processing processed are posted: none after a
// processing that failed (it leaves no record), and not those outside its
// selection.
TEST_F(PeriodUpdateTest, RefusesPaidPaySheetsTheLastProcessingDidNotProcess)
{
    const struct {
        const char *name;
        std::function<void()> process;
        QString unprocessed;
    } cases[] = {
        {"a failed processing", [this] { forgetProcessing(fixture.payrollFolder); },
         "1 Adams J, 2 Botha P, 5 Cloete M"},
        {"a processing of some employees",
         [this] {
             // The record now covers pay sheet 2 alone, so 1 and 5, both paid, are the ones named.
             recordPaySheetsProcessed(fixture,
                                      Filter::where(QStringLiteral("Nommer"), Filter::Equal, 2));
         },
         "1 Adams J, 5 Cloete M"},
    };
    // Written before the loop because leaveHandOver reads the processing record, which the first
    // case forgets.
    leaveHandOver(March);
    const QStringList before = everyTableRow(fixture);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.process();
        EXPECT_FALSE(stoppedUpdate());
        EXPECT_EQ(fixture.prompt.texts().last(),
                  "The last processing did not process these paid pay sheets: " + c.unprocessed +
                      ". Please click on VERWERK/PROCESS and process every employee, then "
                      "UPDATE the period.");
        EXPECT_EQ(empDialogs, 0);
        EXPECT_EQ(everyTableRow(fixture), before);
        EXPECT_FALSE(fixture.session->periodPosted);
    }
}

// A pay sheet is posted only as the last processing left it: a rate
// corrected afterwards would be posted with the processing's PAYE, UIF and
// SDL, and one marked "Betaal nie" after the reports would leave the EMP201
// declaring what the history does not hold.
TEST_F(PeriodUpdateTest, RefusesPaySheetsChangedOrNoLongerPaidSinceTheProcessing)
{
    const QString again = QStringLiteral(" Please click on VERWERK/PROCESS, process every employee "
                                         "and run the reports again, then UPDATE the period.");
    const struct {
        const char *name;
        std::function<void()> change;
        QString shown;
    } cases[] = {
        {"a rate corrected",
         [this] {
             editSheet(2, [](Table &sheet) { sheet.field("Tarief1").setMoney(rands("300.00")); });
         },
         "These pay sheets changed after the last processing: 2 Botha P." + again},
        {"an employee marked not paid",
         [this] {
             editSheet(5, [](Table &sheet) {
                 sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
             });
         },
         "These pay sheets were paid when the last processing processed them and are no longer "
         "paid: 5 Cloete M." +
             again},
    };
    leaveHandOver(March);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Records anew in each case, so the change of the case before counts as processed: in the
        // second case pay sheet 2 stands at 300.00 in the record and only employee 5 is reported.
        recordPaySheetsProcessed(fixture);
        c.change();
        // Taken after the change, so the comparison shows what the update itself wrote: nothing.
        const QStringList before = everyTableRow(fixture);
        EXPECT_FALSE(stoppedUpdate());
        EXPECT_EQ(fixture.prompt.texts().last(), c.shown);
        EXPECT_EQ(empDialogs, 0);
        EXPECT_EQ(everyTableRow(fixture), before);
        // A refused update leaves the hand-over in place.
        EXPECT_TRUE(QFile::exists(handOverFile(EmpHandOverFileName)));
    }
}

// The month's figures pass on only when the reports of this period over
// every paid employee left them after the last processing.
TEST_F(PeriodUpdateTest, RefusesAHandOverOfAnotherPeriodOfSomeEmployeesOrAnEarlierProcessing)
{
    const QString again = QStringLiteral(" Please click on VERWERK/PROCESS and print the reports "
                                         "over every employee, then UPDATE the period.");
    const struct {
        const char *name;
        std::optional<EmpHandOverRun> run;
        QString shown;
    } cases[] = {
        {"another period",
         EmpHandOverRun{2, QDate(2025, 2, 1), QDate(2025, 2, 28), true, QString()},
         "The EMP201 figures in EMP_Detail.dat are of the period 2025/02/01 to 2025/02/28, not "
         "of the period to update, 2025/03/01 to 2025/03/31." +
             again},
        {"some employees",
         EmpHandOverRun{1, QDate(2025, 3, 1), QDate(2025, 3, 31), false, QString()},
         "The EMP201 figures in EMP_Detail.dat are of a run over some of the paid employees "
         "only." +
             again},
        {"no run", std::nullopt,
         "The EMP201 figures in EMP_Detail.dat do not say which period they are of." + again},
        {"an earlier processing",
         EmpHandOverRun{1, QDate(2025, 3, 1), QDate(2025, 3, 31), true,
                        "2025-03-31T15:00:00.000 0123abcd"},
         "The EMP201 figures in EMP_Detail.dat are of an earlier processing. Please click on "
         "VERWERK/PROCESS and run the reports again, then UPDATE the period."},
    };
    // One snapshot serves the four cases, as the hand-over lies in files and not in the tables.
    const QStringList before = everyTableRow(fixture);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Writes both files afresh, which brings back the run's file after the case that removed
        // it.
        leaveHandOver(c.run);
        EXPECT_FALSE(stoppedUpdate());
        EXPECT_EQ(fixture.prompt.texts().last(), c.shown);
        EXPECT_EQ(empDialogs, 0);
        EXPECT_EQ(everyTableRow(fixture), before);
        EXPECT_TRUE(QFile::exists(handOverFile(EmpHandOverFileName)));
    }
}

TEST_F(PeriodUpdateTest, TheHandOverOfThePeriodIsPostedAndThenRemoved)
{
    leaveHandOver(March);
    EXPECT_TRUE(updateToThePosting());
    // A fitting hand-over does not skip the month dialog; it still shows once.
    EXPECT_EQ(empDialogs, 1);
    EXPECT_EQ(periodState(), "JA");
    EXPECT_FALSE(QFile::exists(handOverFile(EmpHandOverFileName)));
    EXPECT_FALSE(QFile::exists(handOverFile(EmpHandOverRunFileName)));
}

TEST_F(PeriodUpdateTest, PostsThePeriodAndResetsEveryPaySheet)
{
    EXPECT_TRUE(updateToThePosting());
    EXPECT_TRUE(fixture.session->periodPosted);
    EXPECT_EQ(periodState(), "JA");
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Periode 1 is bygewerk; periode 2 is nou die huidige periode.");
    // Money is stored in ten-thousandths, so 1000000 is the rate of 100.00, kept by the reset
    // while the quantity goes to 0.
    EXPECT_EQ(rowsOf("BSTAAT", "Nommer, Hoev1, Tarief1", "WHERE Nommer = 2"),
              QStringList{"2|0|1000000"});
    // The posted copy has the quantity 4 from before the reset, so the pay sheet must be copied
    // before it is reset.
    EXPECT_EQ(rowsOf("Bstaat1", "Nommer, Hoev1", "WHERE Nommer = 2"), QStringList{"2|4"});
}

// A paid one is named before anything is posted; an unpaid one is reset
// unpaid and named after the posting.
TEST_F(PeriodUpdateTest, PaySheetWithoutAnEmployeeIsNamed)
{
    fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord(); // employee 1
    const QStringList before = everyTableRow(fixture);
    EXPECT_FALSE(stoppedUpdate());
    EXPECT_EQ(fixture.prompt.shown().back().kind, ShownKind::Error);
    EXPECT_EQ(fixture.prompt.texts().last(),
              "Paid pay sheets without an employee record: 1 Adams J. Add the employee again or "
              "mark the pay sheet \"Betaal nie\". Nothing was posted.");
    EXPECT_EQ(everyTableRow(fixture), before);

    editSheet(1,
              [](Table &sheet) { sheet.field("Betaal").setString(QStringLiteral("Betaal nie")); });
    // Marking pay sheet 1 unpaid is a change since the processing, which the update would refuse;
    // recording again makes it part of what was processed.
    recordPaySheetsProcessed(fixture);
    EXPECT_TRUE(updateToThePosting());
    EXPECT_EQ(rowsOf("BSTAAT", "Betaal", "WHERE Nommer = 1"), QStringList{"Betaal nie"});
    EXPECT_TRUE(fixture.prompt.texts().contains("Pay sheets without an employee record: 1"));
}

// A reset that fails half-way takes the posting back with it.
TEST_F(PeriodUpdateTest, FailedResetLeavesThePeriodOpenAndEveryPaySheetAsItWas)
{
    // The condition limits the lock to employee 5's row, so updates of the other employees in
    // AANSTEL are not held up by it.
    lockTable(fixture, QStringLiteral("UPDATE"), QStringLiteral("AANSTEL"),
              QStringLiteral("NEW.Nommer = 5"));
    // Taken with the lock in place, so the comparison below covers only what the update did.
    const QStringList locked = everyTableRow(fixture);
    EXPECT_FALSE(updateToThePosting());
    EXPECT_EQ(fixture.prompt.count(ShownKind::Error), 1);
    EXPECT_EQ(periodState(), "NEE");
    EXPECT_EQ(everyTableRow(fixture), locked);
    EXPECT_FALSE(fixture.session->periodPosted);
}

} // namespace
} // namespace velder

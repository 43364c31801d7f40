// The update after a real processing and its reports: a pay sheet changed
// after them is refused until the clerk processes again and runs the reports,
// and then what the EMP201 declares is what the history holds.
#include "payrun/posting/period_update.h"
#include "payrun/posting_support.h"
#include "payrun/wizard_support.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// The wizard's payroll in period 1, March 2026 (tax year 2027), on its last
// day; employee 4 (paid, registered for PAYE) works 173 hours at R150.00.
class UpdateAfterProcessing : public WizardPayroll {
public:
    // The period's dates, the clock and employee 4's sheet must stand before the wizard opens,
    // since processing and update both work from them.
    UpdateAfterProcessing()
    {
        PayrollFixture &fixture = payroll.fixture;
        setCompanyPeriodDates(fixture, QDate(2026, 3, 1), QDate(2026, 3, 31));
        appendPeriod(*fixture.openTable(QStringLiteral("PERIODES")), 1, QDate(2026, 3, 1),
                     QDate(2026, 3, 31));
        payroll.setNow(QDateTime(QDate(2026, 3, 31), QTime(16, 0)));
        editSheet(4, [](Table &sheet) {
            sheet.field("Hoev1").setFloat(173);
            sheet.field("Tarief1").setMoney(rands("150.00"));
        });
    }

    // The change runs between edit() and post() on the located row. If no sheet has the number,
    // the assertion leaves this method before anything is edited, and the caller goes on.
    void editSheet(int number, const std::function<void(Table &)> &change)
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        change(*paySheet);
        paySheet->post();
    }

    // Every employee processed and the reports run, through the wizard to FINISH.
    void processAndRunTheReports()
    {
        open();
        chooseRanges(1, 6, "A", "Z");
        // Each click must land on the page named before the next is made, so a page that refuses
        // to go on fails here and not later. Entering Verwerk is what processes.
        for (const P page : {P::ETIHours, P::LeaveHrs, P::Keuse, P::Verwerk, P::Verslae}) {
            wizard->nextButton->click();
            ASSERT_EQ(wizard->currentPage(), page);
        }
        wizard->nextButton->click();
        ASSERT_EQ(wizard->nextButton->text(), "VOLTOOI");
        wizard->nextButton->click();
        // The wizard is freed so that a second call in the same test starts from a new one.
        closeAndFree();
    }

    // The update with Yes to its last warning; the month dialog takes the
    // reports' figures.
    bool update()
    {
        // The answer is queued first because the prompt is asked during updatePeriod.
        prompt.queueAnswer(Answer::Yes);
        return updatePeriod(data, dialogs);
    }

    QString rows(const QString &table, const QString &columns, const QString &where = {})
    {
        return tableRows(payroll.fixture, table, columns, where).join(u' ');
    }

    int monthDialogs = 0;
    // The hand-over is read when the dialog is asked for, not when this object is built, so it
    // holds the figures of the latest reports. It is dereferenced unchecked: the reports must have
    // run before an update gets this far.
    PeriodUpdateDialogs dialogs{[this] {
                                    ++monthDialogs;
                                    return std::optional<EmpMonthHandOver>(EmpMonthHandOver{
                                        *readEmpHandOver(payroll.fixture.payrollFolder),
                                        QStringLiteral("2027"), QStringLiteral("Mar"),
                                        QDate(2026, 3, 31)});
                                },
                                [](const PeriodWarning &) { return true; }};
};

TEST(UpdateAfterProcessingTest, AChangeAfterTheReportsIsPostedOnlyAfterProcessingAgain)
{
    const QString again = QStringLiteral(" Please click on VERWERK/PROCESS, process every employee "
                                         "and run the reports again, then UPDATE the period.");
    const struct {
        const char *name;
        std::function<void(UpdateAfterProcessing &)> change;
        QString refusal;
        QString postedSheet; // employee 4's posted copy: paid, rate, hours
    } cases[] = {
        {"a rate corrected",
         [](UpdateAfterProcessing &p) {
             p.editSheet(4, [](Table &sheet) { sheet.field("Tarief1").setMoney(rands("300.00")); });
         },
         "These pay sheets changed after the last processing: 4 Werker 4." + again,
         "Betaal|300.00|173"},
        {"an employee marked not paid",
         [](UpdateAfterProcessing &p) {
             // Only the paid mark changes. Hours and rate stay at 173 and 150.00, so the refusal
             // differs from that of a changed sheet that is still paid.
             p.editSheet(4, [](Table &sheet) {
                 sheet.field("Betaal").setString(QStringLiteral("Betaal nie"));
             });
         },
         "These pay sheets were paid when the last processing processed them and are no longer "
         "paid: 4 Werker 4." +
             again,
         "Betaal nie|150.00|173"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        UpdateAfterProcessing payroll;
        payroll.processAndRunTheReports();
        c.change(payroll);
        // Taken after the change, so the comparison below shows only what the refused update
        // wrote.
        const QStringList before = everyTableRow(payroll.payroll.fixture);
        // Called directly and not through update(), which would queue a Yes that this refusal
        // never uses and a later question could take.
        EXPECT_FALSE(updatePeriod(payroll.data, payroll.dialogs));
        EXPECT_EQ(payroll.prompt.texts().last(), c.refusal);
        EXPECT_EQ(payroll.monthDialogs, 0);
        EXPECT_EQ(everyTableRow(payroll.payroll.fixture), before);

        payroll.processAndRunTheReports();
        // Money is stored in ten-thousandths, so 1500000 reads as 150.00. The sum is taken before
        // the update because posting writes to BSTAAT too.
        const QString payeProcessed =
            payroll.rows("BSTAAT", "printf('%.2f', COALESCE(SUM(Bedrag1), 0) / 10000.0)",
                         "WHERE Betaal = 'Betaal'");
        ASSERT_TRUE(payroll.update()) << payroll.prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(payroll.rows("Bstaat1", "Betaal, printf('%.2f', Tarief1 / 10000.0), Hoev1",
                               "WHERE Nommer = 4"),
                  c.postedSheet);
        const QString payePosted =
            payroll.rows("Bstaat1", "printf('%.2f', COALESCE(SUM(Bedrag1), 0) / 10000.0)",
                         "WHERE Betaal = 'Betaal'");
        EXPECT_EQ(payePosted, payeProcessed);
        // This amount came through the reports' hand-over and the history's sum from the sheets,
        // so equality ties the two paths together. A second PAYE row would be joined on with a
        // space and fail.
        EXPECT_EQ(
            payroll.rows("EMP_Detail", "printf('%.2f', Amount / 10000.0)", "WHERE Code = 'PAYE'"),
            payePosted);
    }
}

} // namespace
} // namespace velder

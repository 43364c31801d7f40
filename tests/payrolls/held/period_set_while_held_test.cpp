// "Set Current Period" on another computer while a step has the payroll to
// itself, as the year end and the update hold it: each window that sets it is
// refused at once with the in-use message and writes nothing, the step then
// ends as it would have alone, and once the step has let go the period is set.
#include "core/servers/open_payroll_hold.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/yearend/year_end.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "payrun/paysheetperiods/period_tools.h"
#include "payrun/posting/two_clerks_support.h"
#include "platform/forms/show_errors.h"
#include "setup/periods/pay_periods_form.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <functional>

namespace velder {
namespace {

// A period picked from a look-up list, as a click picks it.
void pickPeriod(QComboBox *list, int period)
{
    list->setCurrentIndex(list->findData(period));
    ASSERT_GE(list->currentIndex(), 0) << "period " << period << " is not listed";
    emit list->activated(list->currentIndex());
}

// The windows a clerk sets the current period in.
const struct PeriodSetter {
    const char *name;
    void (*set)(Clerk &, int period);
} PeriodSetters[] = {
    {"the pay periods window",
     [](Clerk &clerk, int period) {
         PayPeriodsForm form(clerk.session, *clerk.data);
         form.setCurrentPeriodButton->click();
         pickPeriod(form.currentPeriodList, period);
     }},
    {"the pay sheet's periods page",
     [](Clerk &clerk, int period) {
         const ScopedOpen periods(clerk.data->periods);
         const ScopedOpen company(clerk.data->company);
         PayPeriodsPage page(clerk.session, *clerk.data, {});
         page.redigeer->click();
         pickPeriod(page.currentPeriod, period);
     }},
    {"the pay sheet's second update of a period",
     [](Clerk &clerk, int period) {
         DataModule &data = *clerk.data;
         const ScopedOpen periods(data.periods);
         const ScopedOpen company(data.company);
         data.company.first();
         showingErrors(clerk.session.prompt, [&] {
             chooseUpdatePeriod(clerk.session, data.periods, data.company, period);
         });
     }},
};

const QString NextYearPayroll = QStringLiteral("LONE2028");

// The year end from period 13, its questions answered; what it does once it
// holds the payroll, true where it made the next year's payroll.
std::function<bool()> yearEndAsked(PayrollFixture &fixture)
{
    fixture.addStandardPaySheetRows();
    fixture.session->payrollName = PayrollFixture::PayrollName;
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, QDate(2027, 3, 1), QDate(2027, 3, 31), PostedPeriodMark);
        appendPeriod(*periods, 13, QDate(2028, 3, 1), QDate(2028, 3, 31), OpenPeriodMark);
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 13);
    }
    for (int question = 0; question < 3; ++question)
        fixture.prompt.queueAnswer(Answer::Yes);
    const auto period = confirmYearEnd(*fixture.session, *fixture.data, NextYearPayroll);
    return [&fixture, period] {
        if (!period)
            return false;
        performYearEnd(*fixture.session, *fixture.data, NextYearPayroll, *period);
        return payrollFolders(fixture.dataRoot).contains(NextYearPayroll);
    };
}

// The update of period 1 with periods 2 and 3 ahead; it asks as it runs.
std::function<bool()> updateAsked(PayrollFixture &fixture)
{
    fillKilledPayroll(fixture);
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    appendPeriod(*periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), OpenPeriodMark);
    appendPeriod(*periods, 3, QDate(2025, 5, 1), QDate(2025, 5, 31), OpenPeriodMark);
    return [&fixture] {
        fixture.prompt.queueAnswer(Answer::Yes);
        return updateKilledPayroll(*fixture.data);
    };
}

// What "Set Current Period" writes: the company's period and its dates, and
// the pay sheets' stamps.
QStringList periodAsStored(PayrollFixture &fixture)
{
    return tableRows(fixture, QStringLiteral("FIRMA"),
                     QStringLiteral("Periode, BPerDatum, EPerDatum")) +
           tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Stempel"));
}

QStringList currentPeriod(PayrollFixture &fixture)
{
    return tableRows(fixture, QStringLiteral("FIRMA"), QStringLiteral("Periode"));
}

TEST(PeriodSetWhileHeldTest, RefusedAtOnceWhileAStepHoldsThePayrollAndSetOnceItLetsGo)
{
    const struct {
        const char *name;
        HeldFor heldFor;
        std::function<std::function<bool()>(PayrollFixture &)> askFirst;
        int chosenElsewhere;
        int currentAfter; // once the step is done
    } steps[] = {
        {"year end", HeldFor::Step, yearEndAsked, 1, 13},
        {"update", HeldFor::Posting, updateAsked, 3, 2},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        PayrollFixture fixture;
        const std::function<bool()> onceHeld = step.askFirst(fixture);
        Clerk other(fixture);
        bool done = false;
        {
            // held as the step holds it; its own hold, taken inside, nests in this one
            const auto hold = holdOpenPayroll(*fixture.session, step.heldFor);
            ASSERT_TRUE(hold);
            const QStringList before = periodAsStored(fixture);
            for (const PeriodSetter &setter : PeriodSetters) {
                SCOPED_TRACE(setter.name);
                const qsizetype told = other.prompt.texts().size();
                QElapsedTimer waited;
                waited.start();
                setter.set(other, step.chosenElsewhere);
                EXPECT_LT(waited.elapsed(), 2000) << "it waited for the step";
                EXPECT_EQ(other.prompt.texts().mid(told), QStringList{payrollInUse().message()});
                EXPECT_EQ(periodAsStored(fixture), before);
            }
            done = onceHeld();
        }
        EXPECT_TRUE(done) << fixture.prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(currentPeriod(fixture), QStringList{QString::number(step.currentAfter)});

        const qsizetype told = other.prompt.texts().size();
        PeriodSetters[0].set(other, step.chosenElsewhere);
        EXPECT_EQ(other.prompt.texts().mid(told), QStringList{});
        EXPECT_EQ(currentPeriod(fixture), QStringList{QString::number(step.chosenElsewhere)});
    }
}

} // namespace
} // namespace velder

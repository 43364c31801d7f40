// "Set Current Period" on another computer while a step has the payroll to
// itself, as the year end holds it: each window that sets it is refused at
// once with the in-use message, writes nothing and shows the period still
// current, the step then ends as it would have alone, and once the step has
// let go the period is set.
#include "core/scoped_open.h"
#include "core/servers/open_payroll_hold.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "payrolls/payroll_folders.h"
#include "payrolls/yearend/year_end.h"
#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "payrun/paysheetperiods/period_tools.h"
#include "payrun/posting/two_clerks_support.h"
#include "platform/forms/show_errors.h"
#include "setup/periods/pay_periods_form.h"

#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <optional>

namespace velder {
namespace {

// A period picked from a look-up list, as a click picks it.
void pickPeriod(QComboBox *list, int period)
{
    list->setCurrentIndex(list->findData(period));
    ASSERT_GE(list->currentIndex(), 0) << "period " << period << " is not listed";
    emit list->activated(list->currentIndex());
}

// The windows a clerk sets the current period in; each gives the period it
// shows as current afterwards, where it shows one.
const struct PeriodSetter {
    const char *name;
    std::optional<int> (*set)(Clerk &, int period);
} PeriodSetters[] = {
    {"the pay periods window",
     [](Clerk &clerk, int period) -> std::optional<int> {
         PayPeriodsForm form(clerk.session, *clerk.data);
         form.setCurrentPeriodButton->click();
         pickPeriod(form.currentPeriodList, period);
         return form.currentPeriodList->currentData().toInt();
     }},
    {"the pay sheet's periods page",
     [](Clerk &clerk, int period) -> std::optional<int> {
         const ScopedOpen periods(clerk.data->periods);
         const ScopedOpen company(clerk.data->company);
         PayPeriodsPage page(clerk.session, *clerk.data, {});
         page.redigeer->click();
         pickPeriod(page.currentPeriod, period);
         return page.currentPeriod->currentData().toInt();
     }},
    {"the pay sheet's second update of a period",
     [](Clerk &clerk, int period) -> std::optional<int> {
         DataModule &data = *clerk.data;
         const ScopedOpen periods(data.periods);
         const ScopedOpen company(data.company);
         data.company.first();
         showingErrors(clerk.session.prompt, [&] {
             chooseUpdatePeriod(clerk.session, data.periods, data.company, period);
         });
         return std::nullopt;
     }},
};

const QString NextYearPayroll = QStringLiteral("LONE2028");
constexpr int YearEndPeriod = 13;
constexpr int ChosenElsewhere = 1; // the year's first, by the other clerk

// The year end from period 13, its questions answered; what it does once it
// holds the payroll, true where it made the next year's payroll.
std::function<bool()> yearEndAsked(PayrollFixture &fixture)
{
    fixture.addStandardPaySheetRows();
    fixture.session->payrollName = PayrollFixture::PayrollName;
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, ChosenElsewhere, QDate(2027, 3, 1), QDate(2027, 3, 31),
                     PostedPeriodMark);
        appendPeriod(*periods, YearEndPeriod, QDate(2028, 3, 1), QDate(2028, 3, 31),
                     OpenPeriodMark);
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), YearEndPeriod);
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
    PayrollFixture fixture;
    const std::function<bool()> yearEnd = yearEndAsked(fixture);
    Clerk other(fixture);
    bool done = false;
    {
        // held as the year end holds it; its own hold, taken inside, nests in this one
        const auto hold = holdOpenPayroll(*fixture.session);
        ASSERT_TRUE(hold);
        const QStringList before = periodAsStored(fixture);
        for (const PeriodSetter &setter : PeriodSetters) {
            SCOPED_TRACE(setter.name);
            const qsizetype told = other.prompt.texts().size();
            const std::optional<int> shown = setter.set(other, ChosenElsewhere);
            EXPECT_EQ(other.prompt.texts().mid(told), QStringList{payrollInUse().message()});
            EXPECT_EQ(periodAsStored(fixture), before);
            if (shown)
                EXPECT_EQ(*shown, YearEndPeriod) << "the window shows the refused period";
        }
        done = yearEnd();
    }
    EXPECT_TRUE(done) << fixture.prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(currentPeriod(fixture), QStringList{QString::number(YearEndPeriod)});

    const qsizetype told = other.prompt.texts().size();
    EXPECT_EQ(PeriodSetters[0].set(other, ChosenElsewhere), ChosenElsewhere);
    EXPECT_EQ(other.prompt.texts().mid(told), QStringList{});
    EXPECT_EQ(currentPeriod(fixture), QStringList{QString::number(ChosenElsewhere)});
}

// A window still showing period 3 after another computer set period 4 sets 3
// again: the period moved, so the pay sheets take its stamp and an edit
// begun under period 4 is refused.
TEST(PeriodSetWhileHeldTest, APeriodSetBackFromAnotherComputersStampsThePaySheets)
{
    PayrollFixture fixture;
    fixture.addStandardPaySheetRows();
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 3, QDate(2026, 5, 1), QDate(2026, 5, 31), OpenPeriodMark);
        appendPeriod(*periods, 4, QDate(2026, 6, 1), QDate(2026, 6, 30), OpenPeriodMark);
        setCurrentPeriod(*fixture.openTable(QStringLiteral("FIRMA")), 3);
    }
    DataModule &shown = *fixture.data;
    const ScopedOpen periods(shown.periods);
    const ScopedOpen company(shown.company);
    shown.company.first();
    ASSERT_EQ(shown.company.field("Periode").asInteger(), 3);

    Clerk other(fixture);
    {
        const ScopedOpen otherPeriods(other.data->periods);
        const ScopedOpen otherCompany(other.data->company);
        other.data->company.first();
        setCurrentPeriodHoldingPayroll(other.session, other.data->periods, other.data->company, 4);
    }
    setCurrentPeriodHoldingPayroll(*fixture.session, shown.periods, shown.company, 3);

    EXPECT_EQ(currentPeriod(fixture), QStringList{QStringLiteral("3")});
    const std::optional<StampedChange> stamp =
        stampedChangeOf(storedPaySheetStamp(*fixture.databases, fixture.payrollFolder));
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->change, SheetChange::PeriodSet);
    EXPECT_EQ(stamp->period, 3);
}

} // namespace
} // namespace velder

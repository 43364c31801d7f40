// The current period the attendance register and the hours window store
// into, while another computer, in a process of its own, sets it, on the
// SQLite files and on a database server alike: the one shown on opening, and
// the one set elsewhere once the clerk is back at the window.
#include "attendance/hours/week_hours_form.h"
#include "attendance/register/register_form.h"
#include "payrun/pay_sheet_support.h"
#include "support/period_moved_elsewhere.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

// The strip's period with its dates, and the register's caption where the
// window has one.
QStringList periodShownWithDates(QDialog &window)
{
    QStringList texts = {periodShown(window)};
    const auto *strip = window.findChild<QWidget *>(QStringLiteral("currentPeriodStrip"));
    for (const char *date : {"BPerDatum", "EPerDatum"})
        if (const auto *label = strip ? strip->findChild<QLabel *>(QLatin1String(date)) : nullptr)
            texts.append(label->text());
    if (const auto *caption = window.findChild<QLabel *>(QStringLiteral("periodPanel")))
        texts.append(caption->text());
    return texts;
}

TEST(AttendancePeriodStripTest, ShowsTheCurrentPeriodAndTheOneSetElsewhereWhenActiveAgain)
{
    using Opening = std::function<std::unique_ptr<QDialog>(Session &, DataModule &)>;
    const QStringList periodOne = {"1", "2025-03-01", "2025-03-31"};
    const QStringList periodTwo = {"2", "2025-04-01", "2025-04-30"};
    const struct {
        const char *window;
        Opening open;
        QStringList first;
        QStringList second;
    } windows[] = {
        {"RegisterForm",
         [](Session &session, DataModule &data) {
             return std::make_unique<RegisterForm>(session, data);
         },
         periodOne + QStringList{"Huidige periode : 1 - 2025/03/01 tot 2025/03/31"},
         periodTwo + QStringList{"Huidige periode : 2 - 2025/04/01 tot 2025/04/30"}},
        {"WeekHoursForm",
         [](Session &session, DataModule &data) {
             return std::make_unique<WeekHoursForm>(session, data);
         },
         periodOne, periodTwo},
    };
    for (const auto &window : windows) {
        SCOPED_TRACE(window.window);
        PaySheetPayroll payroll;
        PayrollFixture &fixture = payroll.fixture;
        PeriodMovedElsewhere another(fixture);
        const std::unique_ptr<QDialog> form = window.open(*fixture.session, *fixture.data);
        form->show();
        EXPECT_EQ(periodShownWithDates(*form), window.first);

        QWidget elsewhere; // the clerk at another window meanwhile
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";

        EXPECT_EQ(periodShownWithDates(*form), window.second);
    }
}

} // namespace
} // namespace velder

// The clock window's register while another computer, in a process of its
// own, sets the current period, on the SQLite files and on a database server
// alike: hours typed into a day before are refused once with Enter, naming
// the period the window then shows, nothing stored while the message shows;
// entered again, stored.
#include "attendance/clock/clock_form.h"
#include "attendance/clock_support.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "support/period_moved_elsewhere.h"
#include "support/recording_document_opener.h"
#include "support/typing_gui.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ClockTwoClerksTest,
     HoursTypedIntoTheRegisterBeforeThePeriodWasSetAreStoredOnlyWhenEnteredAgain)
{
    ClockPayroll payroll;
    PayrollFixture &fixture = payroll.fixture;
    QStringList storedWhileShown;
    Table &days = payroll.data.attendanceRegister;
    const auto storedHours = [&] {
        return fixture.openTable(QStringLiteral("register"))->field("WHrs").asString();
    };
    PeriodMovedElsewhere another(fixture);
    RecordingDocumentOpener opener;
    ClockForm form(payroll.session, payroll.data, opener, nullptr, pinnedFormats());
    form.show();
    payroll.data.paySheet.locate({QStringLiteral("Nommer")}, {1});
    days.append();
    days.field("Date").setDate(QDate(2024, 3, 6));
    days.field("WHrs").setFloat(8);
    days.post();
    form.showTab(QStringLiteral("Attendance"));
    RecordGridWidget *grid = form.registerGrid;
    grid->showCurrent();
    const QModelIndex hours = grid->model()->index(0, columnTitled(grid, QStringLiteral("WHrs")));
    messagesTakeTheFocus(fixture.prompt, [&] { storedWhileShown.append(storedHours()); });
    const QString refusal = periodSetToTwo(QStringLiteral("register 1"));

    const qsizetype toldBefore = fixture.prompt.texts().size();
    const auto told = [&] { return fixture.prompt.texts().mid(toldBefore); };
    EXPECT_EQ(periodShown(form), "1");
    startTypingInCell(grid, hours, QStringLiteral("5"));
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";
    enterInCell();
    EXPECT_EQ(told(), QStringList{refusal});
    EXPECT_EQ(storedWhileShown, QStringList{"8"});
    EXPECT_EQ(storedHours(), "8");
    EXPECT_EQ(hours.data(Qt::EditRole).toString(), "5");
    EXPECT_EQ(periodShown(form), "2");

    startTypingInCell(grid, hours, {});
    enterInCell();
    EXPECT_EQ(told(), QStringList{refusal});
    EXPECT_EQ(storedHours(), "5");
    fixture.prompt.whileShown({});
}

} // namespace
} // namespace velder

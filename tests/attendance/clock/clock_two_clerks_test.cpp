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

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ClockTwoClerksTest, HoursTypedIntoTheRegisterBeforeThePeriodWasSetAreStoredOnlyWhenEnteredAgain)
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
    QModelIndex hours;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() ==
            u"WHrs")
            hours = grid->model()->index(0, column);
    ASSERT_TRUE(hours.isValid());
    fixture.prompt.whileShown([&](const Shown &) {
        QWidget message;
        message.show();
        QApplication::setActiveWindow(&message);
        storedWhileShown.append(storedHours());
    });
    // Types into the cell's editor, the text it shows replaced.
    const auto type = [&](const char *typed) {
        QApplication::setActiveWindow(&form);
        grid->setCurrentIndex(hours);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(hours));
        ASSERT_NE(editor, nullptr) << "no editor open";
        if (*typed)
            editor->selectAll();
        QTest::keyClicks(editor, typed);
    };
    // The editor commits the cell once the key is handled.
    const auto pressEnter = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const QString refusal = periodSetToTwo(QStringLiteral("register 1"));

    const qsizetype toldBefore = fixture.prompt.texts().size();
    const auto told = [&] { return fixture.prompt.texts().mid(toldBefore); };
    EXPECT_EQ(periodShown(form), "1");
    type("5");
    const pid_t child = another.setPeriodTwo();
    ASSERT_GT(child, 0);
    ASSERT_EQ(PeriodMovedElsewhere::exitCode(child), 0) << "the other computer's step failed";
    pressEnter();
    EXPECT_EQ(told(), QStringList{refusal});
    EXPECT_EQ(storedWhileShown, QStringList{"8"});
    EXPECT_EQ(storedHours(), "8");
    EXPECT_EQ(hours.data(Qt::EditRole).toString(), "5");
    EXPECT_EQ(periodShown(form), "2");

    type("");
    pressEnter();
    EXPECT_EQ(told(), QStringList{refusal});
    EXPECT_EQ(storedHours(), "5");
    fixture.prompt.whileShown({});
}

} // namespace
} // namespace velder

// The employee window while another computer, in a process of its own, sets
// the current period, on the SQLite files and on a database server alike:
// what the clerk typed before is refused once, naming the period, and nothing
// of it is stored; posted again, it is stored.
#include "employees/employee_file_support.h"
#include "employees/employeefile/employee_file_gui.h"
#include "employees/employeefile/employee_form.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "support/period_moved_elsewhere.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(EmployeeFormTwoClerksTest, ANameTypedBeforeThePeriodWasSetIsStoredOnlyWhenPostedAgain)
{
    PayrollFixture fixture;
    fixture.session->payrollName = PayrollFixture::PayrollName;
    const EmployeeFileTables open(*fixture.data);
    givePaySheetRow(fixture, 1);
    PeriodMovedElsewhere another(fixture);
    EmployeeForm form(*fixture.session, *fixture.data, {});
    form.show();
    const auto storedName = [&] {
        return storedEmployee(fixture, 1)->field("Van & voorletters").asString();
    };
    const QString before = storedName();
    form.editName();
    form.nameField->selectAll();
    QTest::keyClicks(form.nameField, "Adams JJ");
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";

    form.postNavigator->button(NavigatorButton::Post)->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{SetToTwo});
    EXPECT_EQ(storedName(), before);
    EXPECT_EQ(form.nameField->text(), "Adams JJ");

    form.postNavigator->button(NavigatorButton::Post)->click();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{SetToTwo});
    EXPECT_EQ(storedName(), "Adams JJ");
}

} // namespace
} // namespace velder

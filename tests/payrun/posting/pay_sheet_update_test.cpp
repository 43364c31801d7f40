// The pay sheet's "<== Update period": the month dialog's figures through its
// hook, then the warning shown modally; "Kanselleer" posts nothing and the
// pay sheet stays open.
#include "payrun/pay_sheet_form_support.h"
#include "payrun/posting/period_warning_form.h"
#include "payrun/posting_support.h"

#include <QPushButton>
#include <QTimer>

namespace velder {
namespace {

class PaySheetUpdateTest : public PaySheetFormFixture {};

TEST_F(PaySheetUpdateTest, CancelOnTheWarningPostsNothingAndKeepsTheSheetOpen)
{
    payroll.setNow(QDateTime(QDate(2025, 3, 31), QTime(16, 0)));
    recordPaySheetsProcessed(payroll.fixture);
    int monthDialogs = 0;
    hooks.empMonth = [&monthDialogs](QWidget *) -> std::optional<EmpMonthHandOver> {
        ++monthDialogs;
        return EmpMonthHandOver{
            {}, QStringLiteral("2025"), QStringLiteral("Mar"), QDate(2025, 3, 31)};
    };
    PaySheetForm &shown = openForm();
    QString warned;
    QTimer::singleShot(0, [&warned] {
        auto *warning = dynamic_cast<PeriodWarningForm *>(QApplication::activeModalWidget());
        if (!warning)
            return;
        warned = warning->windowTitle();
        warning->cancelButton->click();
    });
    shown.findChild<QPushButton *>(QStringLiteral("UpdatePeriod"))->click();

    EXPECT_EQ(monthDialogs, 1);
    EXPECT_EQ(warned, "Waarskuwing");
    EXPECT_FALSE(session.periodPosted);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(payroll.fixture.prompt.texts().isEmpty());
}

} // namespace
} // namespace velder

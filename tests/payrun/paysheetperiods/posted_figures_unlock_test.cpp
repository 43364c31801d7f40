// The periods grid's "Wysig syfers reeds gepos": the authorization code,
// asked masked, opens the posted figures for typing until the pay sheet closes.
#include "payrun/pay_sheet_form_support.h"

#include "payrun/paysheetperiods/pay_periods_page_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "support/money_text.h"
#include "support/period_rows.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <functional>

namespace velder {
namespace {

// Opens the pay sheet form on its periods page, runs the unlock tool from the grid's menu and then
// types into a posted period through the grid model. periodsPage() must come first, since it
// stores the company and period rows before the form opens; unlock() and typePaye() then work on
// the page it returns. Each attempt to type is checked twice, by what the model's setData returns
// and by the amount read back from PERIODES.
class PostedFiguresUnlockTest : public PaySheetFormFixture {
protected:
    PayPeriodsPage &periodsPage()
    {
        auto company = payroll.fixture.openTable("FIRMA");
        company->edit();
        company->field("Periode").setInteger(4);
        company->post();
        auto periods = payroll.fixture.openTable("PERIODES");
        // Periods 1 to 3 are posted and 4, the company's current one, is not. Each runs a calendar
        // month from March 2025, so period 4 is 1 to 30 June.
        for (int period = 1; period <= 4; ++period) {
            const QDate start = QDate(2025, 3, 1).addMonths(period - 1);
            appendPeriod(*periods, period, start, start.addMonths(1).addDays(-1),
                         period < 4 ? "JA" : "NEE");
        }
        PaySheetForm &shown = openForm();
        for (QAction *action : shown.findChildren<QAction *>())
            if (action->text() == "SETUP")
                action->trigger();
        return *shown.periodsPage;
    }

    // A `code` without a value stands for a cancelled input box.
    void unlock(PayPeriodsPage &page, std::optional<QString> code)
    {
        payroll.fixture.prompt.queueInput(std::move(code));
        for (QAction *tool : page.gridMenu->actions())
            if (tool->text() == "Wysig syfers reeds gepos")
                tool->trigger();
        const std::vector<Shown> &shown = payroll.fixture.prompt.shown();
        // Searched from the end because a refused code shows a message after the input box, so the
        // box need not be the last thing shown.
        const Shown &box = *std::find_if(shown.rbegin(), shown.rend(), [](const Shown &each) {
            return each.kind == ShownKind::Input;
        });
        EXPECT_EQ(box.caption, "Authorization Code to edit values of Period table");
        EXPECT_EQ(box.text, "Please submit authorization code");
        EXPECT_TRUE(box.masked);
    }

    // Types `amount` into PAYE of the period on `row`.
    bool typePaye(PayPeriodsPage &page, int row, const QString &amount)
    {
        GridModel &model = *page.model();
        // The column is looked up by field name, so the grid's column order does not matter.
        // Without a PAYE column the result is false, the same as a refused edit.
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.column(column).field == "PAYE")
                return model.setData(model.index(row, column), amount, Qt::EditRole);
        return false;
    }

    QString storedPaye(int period)
    {
        auto periods = payroll.fixture.openTable("PERIODES");
        periods->findKey({period});
        return periods->field("PAYE").asMoney().toString(2);
    }
};

TEST_F(PostedFiguresUnlockTest, WrongOrCancelledCodeKeepsTheFiguresLocked)
{
    PayPeriodsPage &page = periodsPage();
    for (const std::optional<QString> &code :
         {std::optional<QString>("9999"), std::optional<QString>()}) {
        unlock(page, code);
        EXPECT_EQ(payroll.fixture.prompt.texts().last(), "Invalid code!");
        // Grid rows count from zero: row 2 is period 3, which is posted.
        EXPECT_FALSE(typePaye(page, 2, "123.45"));
        EXPECT_EQ(storedPaye(3), "0.00");
    }
}

TEST_F(PostedFiguresUnlockTest, RightCodeOpensThePostedFigures)
{
    PayPeriodsPage &page = periodsPage();
    unlock(page, QStringLiteral("1357"));
    EXPECT_TRUE(page.model()->editable());
    EXPECT_TRUE(typePaye(page, 2, "123.45"));
    EXPECT_EQ(storedPaye(3), "123.45");

    // Leaving the page, after its own "Redigeer" or not, keeps them open.
    QTabWidget &panel = *page.window()->findChild<QTabWidget *>(QStringLiteral("functionPanel"));
    // The ways of leaving run one after another on the same page after a single unlock, so each
    // also builds on those before it. "another page" picks index 0 or 1, whichever is not current.
    const std::pair<const char *, std::function<void()>> leavings[] = {
        {"Terug", [&] { page.window()->findChild<QPushButton *>("PanelBack")->click(); }},
        {"another page", [&] { panel.setCurrentIndex(panel.currentIndex() == 0 ? 1 : 0); }},
        {"Redigeer, then Terug",
         [&] {
             page.redigeer->click();
             page.window()->findChild<QPushButton *>("PanelBack")->click();
         }},
    };
    int cents = 100;
    for (const auto &[name, leaveThePage] : leavings) {
        SCOPED_TRACE(name);
        leaveThePage();
        EXPECT_TRUE(page.model()->editable());
        // A new amount on each pass, 101.00, 102.00 and 103.00, so a figure left by the previous
        // pass cannot satisfy the check.
        const QString amount = QStringLiteral("%1.00").arg(++cents);
        EXPECT_TRUE(typePaye(page, 2, amount));
        EXPECT_EQ(storedPaye(3), amount);
    }
}

} // namespace
} // namespace velder

// The pay sheet's tax-adjustment entries: both languages' "Belasting
// aanpassing" take the ranges, then show TaxAdjustmentForm; "Pos belasting
// verskille" asks before it writes.
#include "payrun/pay_sheet_form_support.h"
#include "payrun/taxadjust/tax_adjustment_form.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace velder {
namespace {

// Finds a menu action of the open pay sheet by its exact caption, triggers it, and checks what the
// user then meets. The first test collects the hook's call and the form's title in one list, so
// the order of the two is checked as well. A caption that no action has is recorded as a failure,
// and the test runs on.
class PaySheetTaxAdjustment : public PaySheetFormFixture {
protected:
    void trigger(PaySheetForm &shown, const QString &caption)
    {
        for (QAction *action : shown.findChildren<QAction *>())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << caption.toStdString();
    }
};

TEST_F(PaySheetTaxAdjustment, RangesFirstThenTheForm)
{
    QStringList steps;
    hooks.taxAdjustmentRanges = [&steps](QWidget *) { steps.append(QStringLiteral("ranges")); };
    data.employees.open();
    PaySheetForm &shown = openForm();
    for (const QString &caption :
         {QStringLiteral("Belasting aanpassing"), QStringLiteral("Tax adjustments")}) {
        // Queued before the trigger because the form is modal: the timer fires in the event loop
        // that runs while the form is open, notes its title and closes it. If another window were
        // active, no title would be added and the comparison would fail.
        QTimer::singleShot(0, [&steps] {
            if (auto *form = dynamic_cast<TaxAdjustmentForm *>(QApplication::activeModalWidget())) {
                steps.append(form->windowTitle());
                form->backButton->click();
            }
        });
        trigger(shown, caption);
    }
    const QString title = QStringLiteral("BELASTING AANPASSING / BELASTING KOMPENSASIE");
    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("ranges"), title, QStringLiteral("ranges"), title}));
}

TEST_F(PaySheetTaxAdjustment, PostingTheDifferencesAsksFirst)
{
    session.accessLevel = 3;
    PaySheetForm &shown = openForm();
    // With No given, the question must be the only text shown.
    payroll.fixture.prompt.queueAnswer(Answer::No);
    trigger(shown, QStringLiteral("Pos belasting verskille alleenlik na die transaksie l\u00EAer"));
    EXPECT_EQ(payroll.fixture.prompt.texts(),
              QStringList{QStringLiteral("Pos net BELASTING BEREKEN vir die gemerk BETAAL?")});
    EXPECT_EQ(payroll.fixture.prompt.questionsNotDefaultingToNo(), QStringList());
}

} // namespace
} // namespace velder

// TaxAdjustmentForm offscreen: a calculation from its button, its report shown,
// and "Terug".
#include "payrun/taxadjust/tax_adjustment_form.h"
#include "payrun/taxadjust/tax_adjustment_support.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velder {
namespace {

class TaxAdjustmentFormTest : public testing::Test, public AdjustmentPayroll {};

TEST_F(TaxAdjustmentFormTest, CalculatesAndShowsItsReport)
{
    addService(1, periodStart(6));
    addHistory(6, 1, 1, "0", "110000.00");
    addHistory(12, 1, 11, "9000.00", "0");
    unregister(2);
    unregister(5);
    openPaySheetViews();
    // Puts the view on the last pay sheet, so that finding number 1 at the end shows the view was
    // moved in between.
    fixture.data->paySheet.last();
    TaxAdjustmentForm form(*fixture.session, *fixture.data);
    EXPECT_FALSE(form.reportButton->isEnabled());
    fixture.prompt.queueAnswer(Answer::No);
    form.previousYearButton->click();
    EXPECT_FALSE(form.reportButton->isEnabled());
    EXPECT_EQ(paye().first(), QStringLiteral("1|0.00"));
    fixture.prompt.queueAnswer(Answer::Yes);
    form.previousYearButton->click();
    EXPECT_EQ(fixture.prompt.texts(),
              (QStringList{QStringLiteral("Bepaal belasting tekorte/oorskotte ?"),
                           QStringLiteral("Bepaal belasting tekorte/oorskotte ?"),
                           QStringLiteral("Done")}));
    EXPECT_EQ(paye().first(), QStringLiteral("1|405.00"));
    ASSERT_TRUE(form.reportButton->isEnabled());
    form.reportButton->click();
    EXPECT_EQ(form.reportMemo->toPlainText(), report().join(u'\n'));
    form.backButton->click();
    EXPECT_EQ(fixture.data->paySheet.field("Nommer").asInteger(), 1);
}

} // namespace
} // namespace velder

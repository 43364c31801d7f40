// The outside-envelope form offscreen: the deduction accounts only, names
// added to the current account on "Yes", and "Done" asking while entries
// remain.
#include "setup/envelopes/outside_envelope_form.h"
#include "support/payroll_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(OutsideEnvelopeForm, AddNamesThenDoneAsksBeforeLeaving)
{
    PayrollFixture fixture;
    fixture.data->paySheet.open();
    for (int number : {1, 2}) {
        fixture.data->paySheet.append();
        fixture.data->paySheet.field("Nommer").setInteger(number);
        fixture.data->paySheet.post();
    }
    OutsideEnvelopeForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.AccountGrid->model()->rowCount(), 10);
    EXPECT_EQ(form.currentAccount(), 11);
    form.AccountGrid->setCurrentIndex(form.AccountGrid->model()->index(6, 0));
    EXPECT_EQ(form.currentAccount(), 17);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.AddNamesButton->click();
    EXPECT_EQ(form.BatchGrid->model()->rowCount(), 2);

    form.show();
    fixture.prompt.queueAnswer(Answer::No);
    form.DoneButton->click();
    EXPECT_TRUE(form.isVisible());
    fixture.prompt.queueAnswer(Answer::Yes);
    form.DoneButton->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Add names to current account ?",
                           "Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?",
                           "Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?"}));
}

TEST(OutsideEnvelopeForm, PayGroupThatIsNoNumberIsRefusedWithAMessage)
{
    PayrollFixture fixture;
    OutsideEnvelopeForm form(*fixture.session, *fixture.data);
    form.PayGroup->setText("abc");
    form.PayGroupBox->setChecked(true);
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"'abc' is not a valid pay group number"}));
    EXPECT_FALSE(fixture.data->paySheet.filtered());
}

} // namespace
} // namespace velder

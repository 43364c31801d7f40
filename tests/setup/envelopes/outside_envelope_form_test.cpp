// The outside-envelope form offscreen: the deduction accounts only, names
// added to the current account on "Yes", posting and removing them asked
// with No as default, and "Done" asking while entries remain.
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"
#include "setup/envelopes/outside_envelope_form.h"
#include "support/payroll_fixture.h"
#include "support/table_rows.h"
#include "support/typing_gui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

void addTwoPaySheetLines(DataModule &data)
{
    data.paySheet.open();
    for (int number : {1, 2}) {
        data.paySheet.append();
        data.paySheet.field("Nommer").setInteger(number);
        data.paySheet.post();
    }
}

TEST(OutsideEnvelopeForm, AddNamesThenDoneAsksBeforeLeaving)
{
    PayrollFixture fixture;
    addTwoPaySheetLines(*fixture.data);
    OutsideEnvelopeForm form(*fixture.session, *fixture.data);
    EXPECT_EQ(form.accountGrid->model()->rowCount(), 10);
    EXPECT_EQ(form.currentAccount(), 11);
    form.accountGrid->setCurrentIndex(form.accountGrid->model()->index(6, 0));
    EXPECT_EQ(form.currentAccount(), 17);
    fixture.prompt.queueAnswer(Answer::Yes);
    form.addNamesButton->click();
    EXPECT_EQ(form.batchGrid->model()->rowCount(), 2);
    // Posting and removing the entries ask with No as default; No keeps them.
    for (QPushButton *step : {form.postButton, form.removeButton}) {
        fixture.prompt.queueAnswer(Answer::No);
        step->click();
        EXPECT_EQ(form.batchGrid->model()->rowCount(), 2);
    }
    EXPECT_EQ(fixture.prompt.questionsNotDefaultingToNo(),
              QStringList{"Add names to current account ?"});

    form.show();
    fixture.prompt.queueAnswer(Answer::No);
    form.doneButton->click();
    EXPECT_TRUE(form.isVisible());
    fixture.prompt.queueAnswer(Answer::Yes);
    form.doneButton->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Add names to current account ?", "Post entries to current account ?",
                           "Remove all entries from current account ?",
                           "Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?",
                           "Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?"}));
}

// The form shown with the names of the two pay-sheet lines added to the
// first account's batch.
class OutsideEnvelopeNames : public testing::Test {
protected:
    void SetUp() override
    {
        addTwoPaySheetLines(*fixture.data);
        form.show();
        fixture.prompt.queueAnswer(Answer::Yes);
        form.addNamesButton->click();
        ASSERT_EQ(form.batchGrid->model()->rowCount(), 2);
    }
    QStringList references() { return sortedValuesOf(fixture, "BuiteBondel", "Verw"); }

    PayrollFixture fixture;
    OutsideEnvelopeForm form{*fixture.session, *fixture.data};
};

// Leaving an entry's row posts it, so the next row takes typing.
TEST_F(OutsideEnvelopeNames, EntriesTakeTypingOnRowAfterRow)
{
    typeRowAfterRow(form.batchGrid, QStringLiteral("Ref"), {"R1", "R2"});
    EXPECT_EQ(references(), (QStringList{"R1", "R2"}));
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Add names to current account ?"});
}

// An entry typed and not yet posted is stored when the clerk picks another
// account, not dropped with the batch the grid showed.
TEST_F(OutsideEnvelopeNames, AnEntryTypedBeforeAnotherAccountIsPickedIsKept)
{
    typeIntoCell(form.batchGrid, 0, QStringLiteral("Ref"), QStringLiteral("R1"));
    form.accountGrid->setCurrentIndex(form.accountGrid->model()->index(6, 0));
    EXPECT_EQ(form.currentAccount(), 17);
    EXPECT_EQ(references(), (QStringList{"", "R1"}));
}

// One the table refuses is said, keeps its typing and its account, the grid
// showing that account's row as current.
TEST_F(OutsideEnvelopeNames, AnEntryRefusedKeepsItsAccountShown)
{
    Query refuse(*fixture.databases);
    refuse.setDatabaseFolder(fixture.payrollFolder);
    refuse.setSql(QStringLiteral("CREATE TRIGGER {db}.refuse BEFORE UPDATE ON BuiteBondel "
                                 "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    refuse.execute();
    typeIntoCell(form.batchGrid, 0, QStringLiteral("Ref"), QStringLiteral("R1"));
    form.accountGrid->setCurrentIndex(form.accountGrid->model()->index(6, 0));
    EXPECT_EQ(form.currentAccount(), 11);
    EXPECT_EQ(form.accountGrid->currentIndex().row(), 0);
    EXPECT_EQ(form.batchGrid->model()->index(0, columnTitled(form.batchGrid, "Ref")).data(), "R1");
    ASSERT_FALSE(fixture.prompt.texts().isEmpty());
    EXPECT_TRUE(fixture.prompt.texts().last().contains("locked"));
}

TEST(OutsideEnvelopeForm, PayGroupThatIsNoNumberIsRefusedWithAMessage)
{
    PayrollFixture fixture;
    OutsideEnvelopeForm form(*fixture.session, *fixture.data);
    form.payGroup->setText("abc");
    form.payGroupBox->setChecked(true);
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"'abc' is not a valid pay group number"}));
    EXPECT_FALSE(fixture.data->paySheet.filtered());
}

} // namespace
} // namespace velder

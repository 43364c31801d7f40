// The reference-table editor's rules over the job titles: an add that stores
// one whole row or nothing, editing in place, and deleting after a question
// that names the row in capitals.
#include "platform/db/table/table.h"
#include "setup/reference/reference_editor.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

class ReferenceEditorTest : public ::testing::Test {
protected:
    ReferenceEditorTest() { titles.open(); }

    int storedTitles() { return fixture.openTable(QStringLiteral("POSNAAM"))->recordCount(); }

    PayrollFixture fixture;
    Table &titles = fixture.data->jobTitles;
    ReferenceEditor editor{fixture.prompt, titles, jobTitlesTable()};
};

TEST_F(ReferenceEditorTest, AddStoresOneRowFromThePanelsTexts)
{
    ASSERT_TRUE(editor.add({"Tractor driver", "9", "28.5", "Drives the tractor"}));
    auto stored = fixture.openTable(QStringLiteral("POSNAAM"));
    ASSERT_EQ(stored->recordCount(), 1);
    EXPECT_EQ(stored->field("Posbenaming").asString(), "Tractor driver");
    EXPECT_EQ(stored->field("Ure").asFloat(), 9.0);
    EXPECT_EQ(stored->field("Uurtarief").asFloat(), 28.5);
    EXPECT_EQ(stored->field("Omskrywing").asString(), "Drives the tractor");
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(ReferenceEditorTest, FiguresThatAreNoNumbersStoreNothing)
{
    const struct {
        const char *hours;
        const char *rate;
        const char *named;
    } cases[] = {{"nine", "28.50", "Days or Hours per Pay Period: 'nine' is not a valid amount"},
                 {"9", "R28", "Daily or Hourly rate: 'R28' is not a valid amount"},
                 {"", "28.50", "Days or Hours per Pay Period: '' is not a valid amount"},
                 {"9", "", "Daily or Hourly rate: '' is not a valid amount"}};
    for (const auto &c : cases) {
        EXPECT_FALSE(editor.add({"Packer", c.hours, c.rate, ""})) << c.hours << " / " << c.rate;
        EXPECT_EQ(fixture.prompt.texts().back(),
                  QString::fromLatin1(c.named) +
                      "\nVerify the figures in the second and third fields.");
        EXPECT_EQ(titles.state(), DatasetState::Browse);
    }
    EXPECT_EQ(storedTitles(), 0);
}

TEST_F(ReferenceEditorTest, EditShowsTheRowAndPostsOrCancels)
{
    editor.add({"Packer", "8", "25", "Packs"});
    EXPECT_EQ(editor.edit(), QStringList({"Packer", "8", "25", "Packs"}));
    EXPECT_FALSE(editor.post({"Packer", "eight", "25", "Packs"}));
    EXPECT_TRUE(editor.post({"Senior packer", "8", "27.25", "Packs and checks"}));
    editor.edit();
    editor.cancel();
    auto stored = fixture.openTable(QStringLiteral("POSNAAM"));
    EXPECT_EQ(stored->field("Posbenaming").asString(), "Senior packer");
    EXPECT_EQ(stored->field("Uurtarief").asFloat(), 27.25);
}

TEST_F(ReferenceEditorTest, DeleteAsksWithTheTitleInCapitals)
{
    editor.add({"Tractor driver", "9", "28.5", ""});
    fixture.prompt.queueAnswer(Answer::No);
    EXPECT_FALSE(editor.deleteCurrent());
    EXPECT_EQ(storedTitles(), 1);
    fixture.prompt.queueAnswer(Answer::Yes);
    EXPECT_TRUE(editor.deleteCurrent());
    EXPECT_EQ(storedTitles(), 0);
    const Shown &question = fixture.prompt.shown().back();
    EXPECT_EQ(question.kind, ShownKind::Ask);
    EXPECT_EQ(question.question, QuestionKind::Warning);
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    EXPECT_EQ(question.text, "Delete Job Title : TRACTOR DRIVER");
    EXPECT_TRUE(question.buttons == Buttons::YesNo);
}

} // namespace
} // namespace velder

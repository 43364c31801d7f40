// The scripted prompt that every other suite leans on: answers are handed out
// in order from their own queues, everything shown is kept, and a script
// that does not fit the command fails the test instead of passing quietly.
#include "support/scripted_prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Runs the scripted prompt through a complete session and then through scripts that do not match
// what is asked. Answers are queued first and used up by the calls, while a record of each call
// stays readable afterwards. A mismatch is reported as a test failure, which the second test
// catches and compares by its text.
TEST(ScriptedPromptTest, HandsOutAnswersInOrderAndKeepsWhatWasShown)
{
    ScriptedPrompt prompt;
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    prompt.queueInput(QStringLiteral("1234"));
    prompt.queueFolder(std::nullopt);

    prompt.inform("Done");
    EXPECT_EQ(prompt.ask("Sure?", QuestionKind::Confirmation, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(prompt.inputText("Login", "Password", {}, true), QStringLiteral("1234"));
    EXPECT_EQ(prompt.chooseFolder("Backup to", "/"), std::nullopt);
    EXPECT_EQ(prompt.ask("LAST WARNING", QuestionKind::Warning, Buttons::YesNoCancel, "Delete"),
              Answer::No);

    EXPECT_EQ(prompt.texts(),
              (QStringList{"Done", "Sure?", "Password", "Backup to", "LAST WARNING"}));
    EXPECT_EQ(prompt.count(ShownKind::Ask), 2);
    // The records stand in call order, counting from 0: the password input is third, after the
    // message and the first question.
    EXPECT_EQ(prompt.shown()[2].kind, ShownKind::Input);
    EXPECT_EQ(prompt.shown()[4].caption, "Delete");
    EXPECT_EQ(prompt.shown()[4].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(prompt.shown()[1].question, QuestionKind::Confirmation);
    EXPECT_EQ(prompt.shown()[4].question, QuestionKind::Warning);
    EXPECT_EQ(prompt.shown()[0].question, std::nullopt);

    {
        const auto progress = prompt.progress("Posting");
        progress->setMaximum(2);
        progress->step();
        progress->setLabel("Employee 2");
        progress->step();
        // The record is read while the progress object still lives; leaving this block destroys
        // the object, and that alone must mark the record closed.
        EXPECT_FALSE(prompt.progresses()[0]->closed);
    }
    const ProgressRecord &record = *prompt.progresses()[0];
    EXPECT_EQ(record.labels, (QStringList{"Posting", "Employee 2"}));
    EXPECT_EQ(record.maximum, 2);
    EXPECT_EQ(record.steps, 2);
    EXPECT_TRUE(record.closed);
}

TEST(ScriptedPromptTest, ScriptThatDoesNotFitTheCommandFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt prompt;
            prompt.ask("Delete the period?", QuestionKind::Warning, Buttons::YesNo);
        },
        "no answer scripted for the question \"Delete the period?\"");
    // The queued file must not serve the folder question. chooseFile then takes it, since a
    // leftover answer would add a second failure and the macro accepts exactly one.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt prompt;
            prompt.queueFile(QStringLiteral("a.xlsx"));
            prompt.chooseFolder("Export to", "/");
            prompt.chooseFile("Export to", "/", "*.xlsx");
        },
        "no chooseFolder answer scripted for \"Export to\"");
    // The failure comes from the prompt's destructor, so the prompt has to go out of scope inside
    // the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompt prompt;
            prompt.queueAnswer(Answer::Yes);
        },
        "1 scripted answer(s) never asked for");
}

} // namespace
} // namespace velder

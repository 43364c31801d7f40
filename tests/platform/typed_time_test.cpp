// Typed times: colons or points between the parts, digits run together, or
// as shown; anything else is no time.
#include "platform/forms/editors/typed_time_edit_gui.h"
#include "support/scripted_prompt.h"

#include <QTest>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(TypedTimeTest, ReadsATimeAsAClerkTypesItAndRefusesWhatIsNone)
{
    const struct {
        const char *typed;
        QTime time; // invalid: refused
    } cases[] = {
        {"06:30", QTime(6, 30)},
        {"6:30", QTime(6, 30)},
        {"0630", QTime(6, 30)},
        {"630", QTime(6, 30)},
        {"063000", QTime(6, 30)},
        {"6.30", QTime(6, 30)},
        {" 16:00:15 ", QTime(16, 0, 15)},
        {"6", QTime(6, 0)},
        {"23:59:59", QTime(23, 59, 59)},
        {"0:00", QTime(0, 0)},
        {"6:30 PM", QTime(18, 30)}, // as shown
        {"24:00", QTime()},
        {"6:75", QTime()},
        {"6:3", QTime()},
        {"06300", QTime()},
        {"2500", QTime()},
        {"6:30:", QTime()},
        {"half six", QTime()},
        {"", QTime()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QTime> time =
            readTypedTime(QString::fromLatin1(c.typed), QStringLiteral("h:mm AP"));
        EXPECT_EQ(time.value_or(QTime()), c.time);
    }
    EXPECT_EQ(notATimeText(QStringLiteral(" 6:75")), "6:75 is not a time");
}

// Enter in a slot that holds no time, left empty, asks nothing; a text
// typed there that is no time is still refused.
TEST(TypedTimeTest, AnEmptySlotPassedThroughAsksNothing)
{
    ScriptedPrompt prompt;
    TypedTimeEdit slot(prompt, QTime(), QStringLiteral("HH:mm:ss"));
    QTest::keyClick(&slot, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList());
    QTest::keyClicks(&slot, QStringLiteral("ab"));
    QTest::keyClick(&slot, Qt::Key_Return);
    EXPECT_EQ(prompt.texts(), QStringList{"ab is not a time"});
    EXPECT_FALSE(slot.time().isValid());
}

} // namespace
} // namespace velder

// The program's prompt, offscreen: the out-of-date notice after an undone step.
#include "platform/prompt/dialog_prompt_gui.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

// The notice waits for the failed step's own message, shows over the window
// the person works in and closes it.
TEST(DialogPromptTest, OutOfDateNoticeFollowsTheFailureAndClosesTheWindow)
{
    QDialog window;
    window.setModal(true);
    window.show();
    QStringList shown;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->accept();
        }
    });
    person.start(10);
    DialogPrompt prompt;

    prompt.screenOutOfDate(QStringLiteral("may be out of date"));
    prompt.error(QStringLiteral("disk full"));

    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }, 5000));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("disk full"), QStringLiteral("may be out of date")}));
}

} // namespace
} // namespace velder

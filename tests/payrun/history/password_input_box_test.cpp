// The history form's authorization code box: laid out by hand at its fixed
// places, masked, and answered by OK, Cancel or Escape.
#include "payrun/history/password_input_box_gui.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(PasswordInputBoxTest, FixedLayoutOverAWhiteBackgroundCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 50, 800, 600);
    PasswordInputForm box(&owner, QStringLiteral("Authorization Code"), QStringLiteral("12"),
                          QStringLiteral("Please submit authorization code:"));
    EXPECT_EQ(box.windowTitle(), "Authorization Code");
    EXPECT_EQ(box.width(), 250);
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    const QRect prompt = box.promptLabel->geometry();
    const QRect edit = box.edit->geometry();
    const QRect ok = box.okButton->geometry();
    const QRect cancel = box.cancelButton->geometry();
    EXPECT_EQ(box.promptLabel->text(), "Please submit authorization code:");
    EXPECT_EQ(prompt.topLeft(), QPoint(8, 8));
    EXPECT_EQ(prompt.width(), 250 - 8);
    EXPECT_EQ(edit.left(), 8);
    EXPECT_EQ(edit.width(), prompt.width());
    EXPECT_EQ(edit.top(), prompt.bottom() + 1 + 8);
    EXPECT_EQ(box.edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(box.edit->text(), "12");
    EXPECT_EQ(box.edit->validator(), nullptr);

    EXPECT_EQ(box.cancelButton->text(), "Cancel");
    EXPECT_EQ(box.okButton->text(), "OK");
    EXPECT_EQ(cancel.top(), edit.bottom() + 1 + 16);
    EXPECT_EQ(cancel.right() + 1, 250 - 8);
    EXPECT_EQ(ok.top(), cancel.top());
    EXPECT_EQ(ok.right() + 1 + 4, cancel.left());
    EXPECT_TRUE(box.okButton->isDefault());
    EXPECT_EQ(box.height(), cancel.bottom() + 1 + 8);

    EXPECT_EQ(box.background->geometry(), QRect(0, 0, 250, cancel.top() - 8));
    EXPECT_EQ(box.background->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(box.background->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box.childAt(prompt.center()), box.promptLabel); // the background lies behind
    EXPECT_EQ(box.geometry().center(), owner.geometry().center());
}

TEST(PasswordInputBoxTest, OkGivesWhatWasTypedCancelAndEscapeGiveNothing)
{
    const struct {
        const char *name;
        std::function<void(PasswordInputForm &)> answer;
        bool accepted;
        QString text;
    } cases[] = {
        {"OK", [](PasswordInputForm &box) { box.okButton->click(); }, true, "13a7"},
        {"Enter", [](PasswordInputForm &box) { QTest::keyClick(box.edit, Qt::Key_Return); }, true,
         "13a7"},
        {"Cancel", [](PasswordInputForm &box) { box.cancelButton->click(); }, false, "as given"},
        {"Escape", [](PasswordInputForm &box) { QTest::keyClick(box.edit, Qt::Key_Escape); }, false,
         "as given"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        QTimer::singleShot(0, [&c] {
            auto *box = dynamic_cast<PasswordInputForm *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->edit->clear();
            QTest::keyClicks(box->edit, QStringLiteral("13a7"));
            c.answer(*box);
        });
        QString text = QStringLiteral("as given");
        EXPECT_EQ(passwordInputBox(&owner, QStringLiteral("Authorization Code"), text,
                                   QStringLiteral("Please submit authorization code:")),
                  c.accepted);
        EXPECT_EQ(text, c.text);
    }
}

} // namespace
} // namespace velder
